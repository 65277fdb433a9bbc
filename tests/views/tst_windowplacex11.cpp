// Where the program's frameless windows are, on a real X server with a real window manager
// (openbox): a window the program shows knows its place on the screen, so what it centres on
// itself lands on it and a drag moves it by the pointer's travel. The window manager reports the
// place it picks itself only some of the time, so each case opens a fresh window several times.
#include "FakeInputHookBackend.h"
#include "FakeUrlOpener.h"
#include "WindowManager.h"
#include "XServerInput.h"
#include "XWindows.h"
#include "core/UserConfigUtils.h"
#include "device/HookManager.h"
#include "views/dialogs/explain/ExplainDialog.h"
#include "views/dialogs/help/HelpDialog.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "views/dialogs/power/PowerDialog.h"
#include "views/selection/SoftKeyboardDialog.h"
#include "views/tray/MenuDialogLeaves.h"
#include "widgets/SetRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr ResolutionSet Set = ResolutionSet::R1920;
constexpr int Rounds = 8;

// A loopback address where nothing listens: a port that was free a moment ago.
QString unreachableUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/Vorlix/clientCrash/upload").arg(port);
}

struct StandInHelpDialog : HelpDialog
{
    explicit StandInHelpDialog(HelpServices services)
        : HelpDialog(Set, nullptr, std::move(services))
    {}
};
struct StandInPowerDialog : PowerDialog
{
    StandInPowerDialog()
        : PowerDialog(Set, nullptr)
    {}
};
struct StandInExplainDialog : ExplainDialog
{
    StandInExplainDialog()
        : ExplainDialog(Set, nullptr)
    {}
};

struct StandInSoftKeyboard : SoftKeyboardDialog
{
    StandInSoftKeyboard()
        : SoftKeyboardDialog(Set, nullptr, nullptr)
    {}
};

// Where the X server shows `window`, whatever the program believes; empty while it is not shown.
QRect onScreen(unsigned long window)
{
    return XWindows::isViewable(window) ? XWindows::rootRect(window) : QRect();
}

// onScreen once the window is shown and has stayed put for a moment; empty if it never is.
QRect settledOnScreen(unsigned long window)
{
    QRect last;
    int still = 0;
    for (int i = 0; i < 500 && still < 5; ++i) {
        QTest::qWait(20);
        const QRect now = onScreen(window);
        still = (!now.isEmpty() && now == last) ? still + 1 : 0;
        last = now;
    }
    return still >= 5 ? last : QRect();
}

QRect settledOnScreen(QWidget *window)
{
    return settledOnScreen(window->winId());
}

// Drags `window` with the pointer from `grab` (inside it) by `travel`; empty when it then lies that
// much further on the screen (within 5 px), else what went wrong.
QString dragMismatch(QWidget *window, const QPoint &grab, const QPoint &travel)
{
    const QRect before = settledOnScreen(window);
    if (before.isEmpty())
        return QStringLiteral("the window is not shown");
    const QPoint from = before.topLeft() + grab;
    QList<QPoint> path{from};
    for (int step = 1; step <= 5; ++step)
        path << from + travel * step / 5;
    XServerInput::drag(path);
    const QPoint expected = before.topLeft() + travel;
    const auto arrived = [&] {
        const QPoint now = onScreen(window->winId()).topLeft();
        return qAbs(now.x() - expected.x()) <= 5 && qAbs(now.y() - expected.y()) <= 5;
    };
    QElapsedTimer clock;
    clock.start();
    while (!arrived() && clock.elapsed() < 5000)
        QTest::qWait(20);
    if (arrived())
        return QString();
    const QRect after = onScreen(window->winId());
    return QStringLiteral("dragged from %1,%2 by %3,%4: now at %5,%6")
        .arg(before.x())
        .arg(before.y())
        .arg(travel.x())
        .arg(travel.y())
        .arg(after.x())
        .arg(after.y());
}

QString describe(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool near(const QPoint &a, const QPoint &b, int limit)
{
    return qAbs(a.x() - b.x()) <= limit && qAbs(a.y() - b.y()) <= limit;
}

} // namespace

class TestWindowPlaceX11 : public QObject
{
    Q_OBJECT

    WindowManager wm;
    QTemporaryDir dir;
    std::unique_ptr<UserConfigUtils> config;
    FakeInputHookBackend hookBackend;
    std::unique_ptr<HookManager> hooks;
    FakeUrlOpener opener;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QVERIFY(wm.start());
        config = std::make_unique<UserConfigUtils>(dir.filePath(QStringLiteral("preferences.ini")));
        hooks = std::make_unique<HookManager>(&hookBackend);
    }
    void cleanup() { SetRegistry<HelpDialog>::replace(Set, nullptr); }
    void cleanupTestCase()
    {
        hooks.reset();
        config.reset();
        wm.stop();
    }

    // The help window opened from the tray panel: the result of a report that could not be sent
    // shows centred on it, and a drag of its picture moves it by the pointer's travel.
    void helpWindowFromTheTrayPanel()
    {
        const QString log = dir.filePath(QStringLiteral("log.txt"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a log line\n");
        file.close();
        MenuDialog1920 panel(
            nullptr, {MenuServices{config.get(), hooks.get(), &opener, QStringLiteral("www.vorlix.example")},
                      nullptr});
        TessorPopupDialog *popup = TessorPopupDialog::forSet(Set);
        for (int round = 0; round < Rounds; ++round) {
            StandInHelpDialog help(HelpServices{config.get(), unreachableUrl(), log, 120000});
            SetRegistry<HelpDialog>::replace(Set, &help);
            panel.showBeside(QRect());
            QTRY_VERIFY(panel.isVisible());

            panel.form().mButtonHelp->click();
            QVERIFY(help.isVisible());
            const QRect shown = settledOnScreen(&help);
            QVERIFY2(QRect(0, 0, 1920, 1080).contains(shown), qPrintable(describe(shown)));

            help.form().textEdit->setPlainText(QStringLiteral("没有声音"));
            help.form().mButtonSend->click();
            QTRY_COMPARE_WITH_TIMEOUT(popup->form().label->text(), QStringLiteral("问题上传失败，请稍后重试"),
                                      15000);
            const QRect message = settledOnScreen(popup);
            QVERIFY2(near(message.center(), shown.center(), 20),
                     qPrintable(QStringLiteral("round %1: message %2, help window %3")
                                    .arg(round)
                                    .arg(describe(message), describe(shown))));

            const QString drag = dragMismatch(&help, QPoint(shown.width() / 2, 30), {100, 50});
            QVERIFY2(drag.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(drag)));
            popup->hide();
            help.hide();
            SetRegistry<HelpDialog>::replace(Set, nullptr);
        }
    }

    // The other draggable windows that open without a place given by their opener, each opened as
    // the program opens it: each knows where it is on the screen, and a drag moves it as far as
    // the pointer went.
    void otherWindowsKnowWhereTheyAre_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QPoint>("grab");
        QTest::newRow("power message") << "power" << QPoint(20, 20);
        QTest::newRow("explanation from the voice input") << "explain" << QPoint(300, 300);
        QTest::newRow("soft keyboard from the selection toolbar") << "keyboard" << QPoint(300, 10);
    }
    void otherWindowsKnowWhereTheyAre()
    {
        QFETCH(QString, window);
        QFETCH(QPoint, grab);
        for (int round = 0; round < Rounds; ++round) {
            std::unique_ptr<QWidget> shown;
            if (window == "power") {
                auto dialog = std::make_unique<StandInPowerDialog>();
                dialog->toShow(0);
                shown = std::move(dialog);
            } else if (window == "explain") {
                shown = std::make_unique<StandInExplainDialog>();
                shown->showNormal();
            } else {
                shown = std::make_unique<StandInSoftKeyboard>();
                shown->show();
            }
            const QRect there = settledOnScreen(shown.get());
            QVERIFY(!there.isEmpty());
            QVERIFY2(shown->geometry().topLeft() == there.topLeft(),
                     qPrintable(QStringLiteral("round %1: believed at %2,%3, shown %4")
                                    .arg(round)
                                    .arg(shown->x())
                                    .arg(shown->y())
                                    .arg(describe(there))));
            const QString drag = dragMismatch(shown.get(), grab, {100, 50});
            QVERIFY2(drag.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(drag)));
        }
    }
};

QTEST_MAIN(TestWindowPlaceX11)
#include "tst_windowplacex11.moc"
