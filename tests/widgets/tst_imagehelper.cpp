// Picture style sheets on widgets not shown yet wait for the first show; icons are shared by path.
#include "widgets/ImageHelper.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class TestImageHelper : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    QString mRed;
    QString mBlue;

    QString picture(const char *name, Qt::GlobalColor colour)
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = mDir.filePath(QLatin1String(name));
        image.save(path);
        return path;
    }

    static QRgb centre(QWidget *widget) { return widget->grab().toImage().pixel(10, 10); }

private slots:
    void initTestCase()
    {
        QVERIFY(mDir.isValid());
        mRed = picture("red.png", Qt::red);
        mBlue = picture("blue.png", Qt::blue);
    }

    // A vector picture on a label is drawn at the label's size, not scaled from its own: a one-pixel
    // line stays one pixel wide and sharp, where a bitmap shrunk from 4x would blur it to grey.
    void vectorLabelDrawnAtItsSize()
    {
        const QString path = mDir.filePath(QStringLiteral("line.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240\" height=\"96\" viewBox=\"0 0 60 24\">"
            "<rect width=\"60\" height=\"24\" fill=\"#ffffff\"/>"
            "<rect x=\"10\" y=\"0\" width=\"1\" height=\"24\" fill=\"#000000\"/></svg>");
        file.close();
        QLabel label;
        label.resize(60, 24);
        ImageHelper::setLabelImage(&label, path);
        const QImage shown = label.grab().toImage();
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(60, 24));
        QCOMPARE(QColor(shown.pixel(10, 12)), QColor(Qt::black));
        QCOMPARE(QColor(shown.pixel(11, 12)), QColor(Qt::white));
        QCOMPARE(ImageHelper::imagePath(&label), path);
    }

    void backgroundWaitsForFirstShow_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QRgb>("shown");
        // 0: one picture; 1: a second picture before the show wins; 2: a sheet set directly in
        // between wins over the held one.
        QTest::newRow("held") << 0 << QColor(Qt::red).rgb();
        QTest::newRow("replaced before show") << 1 << QColor(Qt::blue).rgb();
        QTest::newRow("own sheet in between") << 2 << QColor(Qt::green).rgb();
    }

    void backgroundWaitsForFirstShow()
    {
        QFETCH(int, step);
        QFETCH(QRgb, shown);
        QFrame frame;
        frame.setObjectName(QStringLiteral("frame"));
        frame.resize(20, 20);
        ImageHelper::setBackgroundImage(&frame, mRed);
        if (step == 1)
            ImageHelper::setBackgroundImage(&frame, mBlue);
        if (step == 2)
            frame.setStyleSheet(QStringLiteral("#frame{border:none;background:#00ff00;}"));
        else
            QVERIFY(frame.styleSheet().isEmpty());
        const QString expected = ImageHelper::styleSheetWhenShown(&frame);
        QCOMPARE(ImageHelper::imagePath(&frame), step == 1 ? mBlue : mRed);

        frame.show();
        QCOMPARE(frame.styleSheet(), expected);
        QCOMPARE(ImageHelper::styleSheetWhenShown(&frame), expected);
        QCOMPARE(centre(&frame), shown);
    }

    void shownWidgetsAndButtonsChangeAtOnce()
    {
        QWidget window;
        window.resize(40, 40);
        auto *button = new QPushButton(&window);
        button->setGeometry(0, 0, 20, 20);
        ImageHelper::setButtonImages(button, mRed, mRed, mRed);
        QVERIFY(button->styleSheet().isEmpty());
        QVERIFY(ImageHelper::styleSheetWhenShown(button).contains(mRed));
        window.show();
        QVERIFY(button->styleSheet().contains(mRed));
        QCOMPARE(centre(button), QColor(Qt::red).rgb());

        ImageHelper::setButtonImages(button, mBlue, mBlue, mBlue);
        QVERIFY(button->styleSheet().contains(mBlue));
        QCOMPARE(centre(button), QColor(Qt::blue).rgb());

        // Hidden again after its first show, it is held back again until shown.
        button->hide();
        ImageHelper::setButtonImages(button, mRed, mRed, mRed);
        QVERIFY(button->styleSheet().contains(mBlue));
        button->show();
        QVERIFY(button->styleSheet().contains(mRed));
    }

    // Widgets are often destroyed after the event loop has ended: what held their sheet goes
    // with them then, not at a deferred delete that would never run. The sheet's text is shared
    // with what holds it, so it is alone again once that is freed.
    void heldSheetGoesWithItsWidget_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("never shown") << false;
        QTest::newRow("shown") << true;
    }

    void heldSheetGoesWithItsWidget()
    {
        QFETCH(bool, shown);
        const QString sheet = QStringLiteral("#frame{border-image:url(%1);}").arg(mRed);
        QVERIFY(sheet.isDetached());
        auto *frame = new QFrame;
        frame->setObjectName(QStringLiteral("frame"));
        ImageHelper::setImageSheetOnFirstShow(frame, sheet, mRed);
        QVERIFY(!sheet.isDetached());
        if (shown) {
            frame->show();
            QCOMPARE(frame->styleSheet(), sheet);
        }
        delete frame;
        QVERIFY(sheet.isDetached());
    }

    void iconsAreSharedByPath()
    {
        const QIcon red = ImageHelper::sharedIcon(mRed);
        QCOMPARE(ImageHelper::sharedIcon(mRed).cacheKey(), red.cacheKey());
        QVERIFY(ImageHelper::sharedIcon(mBlue).cacheKey() != red.cacheKey());
        QCOMPARE(red.pixmap(20, 20).toImage().pixel(5, 5), QColor(Qt::red).rgb());
        QCOMPARE(ImageHelper::sharedIcon(mBlue).pixmap(20, 20).toImage().pixel(5, 5), QColor(Qt::blue).rgb());
    }
};

QTEST_MAIN(TestImageHelper)
#include "tst_imagehelper.moc"
