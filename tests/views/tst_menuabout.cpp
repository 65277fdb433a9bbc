#include "FakeUrlOpener.h"
#include "views/menuabout/AboutUsDialog.h"
#include "views/menuabout/MainwindowMenuDialog.h"
#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

struct TestMenu : MainwindowMenuDialog
{
    explicit TestMenu(ResolutionSet set)
        : MainwindowMenuDialog(set, nullptr)
    {}
};

struct TestAbout : AboutUsDialog
{
    explicit TestAbout(ResolutionSet set)
        : AboutUsDialog(set, nullptr)
    {}
};

void expectPictures(QWidget *root)
{
    int count = 0;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString path = ImageHelper::imagePath(w);
        if (path.isEmpty())
            continue;
        ++count;
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
    QVERIFY(count >= 4);
}

} // namespace

// The main window's drop-down menu and about dialog in the four sets.
class TestMenuAbout : public QObject
{
    Q_OBJECT
    FakeUrlOpener urls;

private slots:
    void initTestCase() { UrlOpener::setInstance(&urls); }
    void cleanupTestCase() { UrlOpener::setInstance(nullptr); }

    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<QSize>("menu");
        QTest::addColumn<QRect>("about");
        QTest::addColumn<QSize>("aboutSize");
        QTest::addColumn<QRect>("qrCode");
        QTest::newRow("1366") << ResolutionSet::R1366 << QSize(70, 96) << QRect(0, 72, 70, 24)
                              << QSize(357, 250) << QRect(215, 80, 94, 94);
        QTest::newRow("1600") << ResolutionSet::R1600 << QSize(82, 112) << QRect(0, 84, 82, 28)
                              << QSize(420, 294) << QRect(253, 90, 111, 111);
        QTest::newRow("1920") << ResolutionSet::R1920 << QSize(96, 132) << QRect(0, 99, 96, 33)
                              << QSize(494, 346) << QRect(300, 110, 130, 130);
        // The about entry overhangs the 4096 menu by 2 px.
        QTest::newRow("4096") << ResolutionSet::R4096 << QSize(192, 264) << QRect(0, 200, 192, 66)
                              << QSize(988, 692) << QRect(605, 220, 260, 260);
    }
    void form()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(QSize, menu);
        QFETCH(QRect, about);
        QFETCH(QSize, aboutSize);
        QFETCH(QRect, qrCode);
        TestMenu m(set);
        QCOMPARE(m.objectName(), QStringLiteral("MainwindowMenuDialog%1").arg(int(set)));
        QCOMPARE(m.size(), menu);
        QCOMPARE(m.mButtonAboutUs->geometry(), about);
        QVERIFY(m.mButtonCheckUpdated->y() == 0 && m.mButtonWebsite->y() < m.mButtonProxySetting->y());
        QCOMPARE(ImageHelper::imagePath(m.mButtonProxySetting),
                 QStringLiteral(":/res_svg/1home/home_icon_proxy1.svg"));
        expectPictures(&m);
        TestAbout a(set);
        QCOMPARE(a.objectName(), QStringLiteral("AboutUsDialog%1").arg(int(set)));
        QCOMPARE(a.size(), aboutSize);
        QCOMPARE(a.mLabelQRCode->geometry(), qrCode);
        QCOMPARE(a.label->text(), QStringLiteral("关于我们"));
        QCOMPARE(ImageHelper::imagePath(a.mLabelQRCode), QStringLiteral(":/res_svg/8about_us/81F8E6F.jpg"));
        expectPictures(&a);
    }

    void menuClosesBeforeItsSignal()
    {
        TestMenu m(ResolutionSet::R1920);
        const std::pair<QPushButton *, void (MainwindowMenuDialog::*)()> entries[] = {
            {m.mButtonCheckUpdated, &MainwindowMenuDialog::signalCheckUpdated},
            {m.mButtonWebsite, &MainwindowMenuDialog::signalOpenWebsite},
            {m.mButtonProxySetting, &MainwindowMenuDialog::signalProxySettings},
            {m.mButtonAboutUs, &MainwindowMenuDialog::signalAboutUs}};
        for (const auto &entry : entries) {
            m.show();
            bool hiddenAtSignal = false;
            const auto c = connect(&m, entry.second, this, [&] { hiddenAtSignal = m.isHidden(); });
            QTest::mouseClick(entry.first, Qt::LeftButton);
            QVERIFY2(hiddenAtSignal, qPrintable(entry.first->objectName()));
            disconnect(c);
        }
    }

    void aboutButtons()
    {
        TestAbout a(ResolutionSet::R1920);
        a.show();
        QTest::mouseClick(a.mButtonToHomeWebsite, Qt::LeftButton);
        QVERIFY(a.isHidden());
        QCOMPARE(urls.opened.size(), 1);
        QVERIFY(urls.opened[0].toString().endsWith(QStringLiteral("/index.html")));
        a.show();
        QTest::mouseClick(a.mButtonSubmit, Qt::LeftButton);
        QVERIFY(a.isHidden());
        QCOMPARE(a.result(), 1);
        a.show();
        QTest::mouseClick(a.mButtonClose, Qt::LeftButton);
        QCOMPARE(a.result(), 0);
    }
};

QTEST_MAIN(TestMenuAbout)
#include "tst_menuabout.moc"
