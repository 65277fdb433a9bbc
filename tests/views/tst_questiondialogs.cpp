#include "DaemonSocketRecorder.h"
#include "MainWindowRig.h"
#include "PictureChecks.h"
#include "views/dialogs/question/DeletePopupDialog.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/dialogs/question/QuitDialog.h"
#include "widgets/ImageHelper.h"
#include "widgets/SetRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

class TestWindow : public MainWindowBase
{
public:
    TestWindow(ResolutionSet set, MainWindowServices services)
        : MainWindowBase(set, nullptr, services)
    {}
};

struct TestDelete : DeletePopupDialog
{
    explicit TestDelete(ResolutionSet set)
        : DeletePopupDialog(set, nullptr)
    {}
};

struct TestQuit : QuitDialog
{
    explicit TestQuit(ResolutionSet set)
        : QuitDialog(set, nullptr)
    {}
};

} // namespace

// The delete and quit questions: their form in the four sets, the modal answer, and the quit
// message to the daemon.
class TestQuestionDialogs : public QObject
{
    Q_OBJECT

private slots:
    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("submit");
        QTest::addColumn<QRect>("label");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<QString>("deleteLabel");
        QTest::newRow("1366") << ResolutionSet::R1366 << QSize(263, 168) << QRect(40, 130, 80, 24)
                              << QRect(0, 50, 264, 70) << 15 << "label";
        QTest::newRow("1600") << ResolutionSet::R1600 << QSize(311, 198) << QRect(40, 150, 94, 28)
                              << QRect(0, 50, 312, 85) << 18 << "label";
        QTest::newRow("1920") << ResolutionSet::R1920 << QSize(374, 238) << QRect(57, 180, 110, 32)
                              << QRect(0, 60, 375, 105) << 24 << "label_2";
        QTest::newRow("4096") << ResolutionSet::R4096 << QSize(749, 476) << QRect(100, 380, 220, 64)
                              << QRect(0, 120, 750, 250) << 36 << "label_2";
    }
    void form()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(QSize, size);
        QFETCH(QRect, submit);
        QFETCH(QRect, label);
        QFETCH(int, fontPx);
        QFETCH(QString, deleteLabel);
        TestDelete question(set);
        TestQuit quit(set);
        QCOMPARE(question.objectName(), QStringLiteral("DeletePopupDialog%1").arg(int(set)));
        QCOMPARE(quit.objectName(), QStringLiteral("QuitDialog%1").arg(int(set)));
        for (QDialog *dialog : {static_cast<QDialog *>(&question), static_cast<QDialog *>(&quit)}) {
            QCOMPARE(dialog->size(), size);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
            QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        }
        QVERIFY(quit.windowFlags() & Qt::WindowStaysOnTopHint);
        auto *deleteSubmit = question.findChild<QPushButton *>("mButtonSubmit");
        auto *quitSubmit = quit.findChild<QPushButton *>("mQuitButtonSubmit");
        QVERIFY(deleteSubmit && quitSubmit && question.findChild<QPushButton *>("mButtonCancel") &&
                quit.findChild<QPushButton *>("mQuitButtonCancel"));
        QCOMPARE(deleteSubmit->geometry(), submit);
        QCOMPARE(quitSubmit->geometry(), submit);
        QLabel *text = question.findChild<QLabel *>(deleteLabel);
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("是否删除？"));
        QCOMPARE(text->geometry(), label);
        QVERIFY(text->styleSheet().contains(QStringLiteral("font:%1px").arg(fontPx)));
        QCOMPARE(quit.findChild<QLabel *>("label_2")->text(), QStringLiteral("确定是否退出？"));
        QCOMPARE(question.findChild<QFrame *>("Layout")->geometry(),
                 QRect(-1, 0, label.width(), size.height()));
        for (QWidget *w : {static_cast<QWidget *>(deleteSubmit),
                           static_cast<QWidget *>(question.findChild<QFrame *>("Layout")),
                           static_cast<QWidget *>(quit.findChild<QFrame *>("Bg"))}) {
            const QString path = ImageHelper::imagePath(w);
            QVERIFY2(!path.isEmpty() && !QImage(path).isNull(), qPrintable(path));
        }
        QCOMPARE(ImageHelper::imagePath(quitSubmit),
                 QStringLiteral(":/res_svg/7updated/updated_btn_submit1.svg"));
        // The buttons borrow the update dialog's pictures; their words must fit a question too.
        const QList<QPair<QPushButton *, QString>> words{
            {deleteSubmit, "确定"},
            {quitSubmit, "确定"},
            {question.findChild<QPushButton *>("mButtonCancel"), "取消"},
            {quit.findChild<QPushButton *>("mQuitButtonCancel"), "取消"}};
        for (const auto &button : words) {
            for (const char *state : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                      ImageHelper::kPressedImageProperty})
                QCOMPARE(pictureWords(button.first->property(state).toString()), QStringList(button.second));
        }
    }

    void deleteAnswers()
    {
        TestDelete question(ResolutionSet::R1920);
        const auto answer = [&](const std::function<void()> &act) {
            QTimer::singleShot(0, &question, act);
            return question.toShow();
        };
        QCOMPARE(answer([&] {
                     QTest::mouseClick(question.findChild<QPushButton *>("mButtonSubmit"), Qt::LeftButton);
                 }),
                 1);
        QCOMPARE(answer([&] {
                     QTest::mouseClick(question.findChild<QPushButton *>("mButtonCancel"), Qt::LeftButton);
                 }),
                 0);
        QCOMPARE(answer([&] { QTest::keyClick(&question, Qt::Key_Escape); }), 0);
        QVERIFY(question.isHidden());
    }

    // Both quit cases come last: after a quit no event loop of this process runs again.
    void quitTellsTheDaemonAndRemovesTheTrayIcon()
    {
        DaemonSocketRecorder daemon;
        QVERIFY(daemon.isListening());
        MainWindowRig rig;
        TestWindow window(ResolutionSet::R1920, rig.services());
        QCOMPARE(SetRegistry<MainWindowBase>::find(ResolutionSet::R1920), &window);
        QPointer<QSystemTrayIcon> tray(window.trayIcon());
        TestQuit quit(ResolutionSet::R1920);
        QTest::mouseClick(quit.findChild<QPushButton *>("mQuitButtonSubmit"), Qt::LeftButton);
        QVERIFY(!window.trayIcon());
        QTRY_VERIFY(!tray);
        // The application has been told to quit: no event loop runs from here on, so wait by polling.
        QTRY_COMPARE(daemon.messages(), QByteArrayList{R"({"type":"quit"})"});
    }

    void quitWithoutDaemonStillEnds()
    {
        TestQuit quit(ResolutionSet::R1366);
        quit.setDaemonServerName(
            QStringLiteral("vorlix-no-daemon-%1").arg(QCoreApplication::applicationPid()));
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(quit.findChild<QPushButton *>("mQuitButtonSubmit"), Qt::LeftButton);
        QVERIFY(timer.elapsed() < 1500);
        // Cancel only closes.
        quit.show();
        QTest::mouseClick(quit.findChild<QPushButton *>("mQuitButtonCancel"), Qt::LeftButton);
        QVERIFY(quit.isHidden());
    }
};

QTEST_MAIN(TestQuestionDialogs)
#include "tst_questiondialogs.moc"
