#include "daemon/MainWindowFactory.h"
#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QtTest>

Q_DECLARE_METATYPE(ResolutionSet)

class TestDaemonWindow : public QObject
{
    Q_OBJECT
private slots:
    void desktopWidthChoosesTheSet_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("className");
        QTest::newRow("3840, two screens") << 3840 << "MainWindow4096";
        QTest::newRow("3000") << 3000 << "MainWindow4096";
        QTest::newRow("2999") << 2999 << "MainWindow1920";
        QTest::newRow("1920") << 1920 << "MainWindow1920";
        QTest::newRow("1919") << 1919 << "MainWindow1600";
        QTest::newRow("1600") << 1600 << "MainWindow1600";
        QTest::newRow("1599") << 1599 << "MainWindow1366";
        QTest::newRow("800") << 800 << "MainWindow1366";
    }
    void desktopWidthChoosesTheSet()
    {
        QFETCH(int, width);
        QFETCH(QString, className);
        const auto window = createMainWindow(width);
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), className);
        QCOMPARE(window->objectName(), className);
        QVERIFY(!window->isVisible());
    }

    void formFollowsItsSet_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1366") << 1366;
        QTest::newRow("1600") << 1600;
        QTest::newRow("1920") << 1920;
        QTest::newRow("4096") << 4096;
    }
    void formFollowsItsSet()
    {
        QFETCH(int, width);
        const auto window = createMainWindow(width);
        const DaemonWindowSet &set = daemonWindowSet(chooseResolutionSet(width));
        const DaemonWindowForm &form = window->form();

        QCOMPARE(window->size(), set.size);
        QCOMPARE(window->centralWidget(), form.centralWidget);
        QCOMPARE(form.Bg->geometry(), QRect(QPoint(0, 0), set.size));
        QCOMPARE(form.mButtonReLuanch->geometry(), set.relaunchButton);
        QCOMPARE(form.mButtonQuit->geometry(), set.quitButton);
        QCOMPARE(form.label->geometry(), set.label);
        // Everything lies inside the window, and the two buttons do not overlap.
        const QRect inside(QPoint(0, 0), set.size);
        QVERIFY(inside.contains(set.relaunchButton) && inside.contains(set.quitButton) &&
                inside.contains(set.label));
        QVERIFY(!set.relaunchButton.intersects(set.quitButton));

        QCOMPARE(form.label->text(), QStringLiteral("Vorlix发现了异常"));
        QVERIFY(form.label->styleSheet().contains(QStringLiteral("%1px").arg(set.labelFontPx)));
        QVERIFY(form.label->styleSheet().contains("#008CAA"));
        QVERIFY(form.mButtonReLuanch->text().isEmpty() && form.mButtonQuit->text().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("VorlixStandardDaemon"));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(window->windowType(), Qt::Window); // not a tool window
    }

    void buttonsShowTheirPictures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stem");
        QTest::newRow("relaunch") << "mButtonReLuanch"
                                  << ":/res/1/1abnormal_btn_restart";
        QTest::newRow("quit") << "mButtonQuit"
                              << ":/res/1/1abnormal_btn_drop_out";
    }
    void buttonsShowTheirPictures()
    {
        QFETCH(QString, button);
        QFETCH(QString, stem);
        const auto window = createMainWindow(1920);
        const auto *widget = window->findChild<QPushButton *>(button);
        QVERIFY(widget);
        QCOMPARE(ImageHelper::imagePath(widget), stem + "1.svg");
        QCOMPARE(widget->property(ImageHelper::kHoverImageProperty).toString(), stem + "2.svg");
        QCOMPARE(widget->property(ImageHelper::kPressedImageProperty).toString(), stem + "3.svg");
        for (int state = 1; state <= 3; ++state) {
            QSvgRenderer picture(stem + QString::number(state) + ".svg");
            QVERIFY2(picture.isValid(), qPrintable(stem));
        }
    }

    // The kit the window uses: a misspelt picture is reported, and labels record theirs too.
    void imageHelperRecordsAndReportsMissingPictures()
    {
        QCOMPARE(ImageHelper::resolve(":/res/1", "a.svg"), QStringLiteral(":/res/1/a.svg"));
        QCOMPARE(ImageHelper::resolve(":/res/1/", "a.svg"), QStringLiteral(":/res/1/a.svg"));
        QLabel label;
        label.resize(110, 32);
        const QString picture = ":/res/1/1abnormal_btn_restart1.svg";
        ImageHelper::setLabelImage(&label, picture);
        QCOMPARE(ImageHelper::imagePath(&label), picture);
        QVERIFY(!label.pixmap(Qt::ReturnByValue).isNull());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing picture.*nothing\\.svg"));
        QPushButton button;
        ImageHelper::setButtonImages(&button, picture, ":/res/1/nothing.svg", picture);
        QCOMPARE(button.property(ImageHelper::kHoverImageProperty).toString(),
                 QStringLiteral(":/res/1/nothing.svg"));
    }

    void relaunchStartsTheMainProgramAndHides()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath("Vorlix_Standard");
        const QString record = dir.filePath("launched.txt");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$PPID $#\" >> \"$(dirname \"$0\")/launched.txt\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const auto window = createMainWindow(1920);
        window->setMainProgramPath(program);
        window->show();
        QTest::mouseClick(window->form().mButtonReLuanch, Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(QFileInfo(record).size() > 0);
        QFile out(record);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QList<QByteArray> fields = out.readAll().trimmed().split(' ');
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields[1], QByteArray("0")); // no arguments
        // Detached: the program is not our child, so nothing is left to reap.
        QVERIFY(fields[0].toLongLong() != QCoreApplication::applicationPid());
    }

    void relaunchFailureKeepsTheWindow()
    {
        const auto window = createMainWindow(1366);
        window->setMainProgramPath("/nonexistent/Vorlix_Standard");
        window->show();
        QTest::mouseClick(window->form().mButtonReLuanch, Qt::LeftButton);
        QVERIFY(window->isVisible());
    }

    void dragsWithTheMouse()
    {
        const auto window = createMainWindow(1920);
        window->move(100, 100);
        window->show();
        const auto send = [&](QEvent::Type type, QPoint global) {
            QMouseEvent event(type, window->mapFromGlobal(global), global, Qt::RightButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton,
                              Qt::NoModifier);
            QApplication::sendEvent(window.get(), &event);
        };
        send(QEvent::MouseButtonPress, {200, 200});
        send(QEvent::MouseMove, {230, 210});
        QCOMPARE(window->pos(), QPoint(130, 110));
        send(QEvent::MouseButtonRelease, {240, 230});
        QCOMPARE(window->pos(), QPoint(140, 130));
        send(QEvent::MouseMove, {400, 400}); // no longer dragging
        QCOMPARE(window->pos(), QPoint(140, 130));
    }

    // Last: once the application has been told to quit, no later event loop would run.
    void quitButtonEndsTheEventLoop()
    {
        const auto window = createMainWindow(1600);
        window->show();
        QEventLoop loop;
        QTimer::singleShot(0, window.get(),
                           [&] { QTest::mouseClick(window->form().mButtonQuit, Qt::LeftButton); });
        QTimer::singleShot(3000, &loop, [&] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
    }
};

QTEST_MAIN(TestDaemonWindow)
#include "tst_daemon_window.moc"
