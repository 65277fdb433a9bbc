#include "core/WinUtils.h"

#include "FakeForegroundWindow.h"
#include "FakeInputMethodProbe.h"
#include "FakeKeyInjector.h"
#include "FakePowerControl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using Action = PowerControl::Action;
Q_DECLARE_METATYPE(std::optional<QPoint>)

class TestWinUtils : public QObject
{
    Q_OBJECT
private:
    FakeKeyInjector m_keys;
    FakeForegroundWindow m_window;
    FakeInputMethodProbe m_inputMethod;
    FakePowerControl m_power;

    // Typing and its pauses go into one record so their order shows.
    WinUtils::Sleeper recordingSleeper()
    {
        return [this](int ms) { m_keys.events << QStringLiteral("sleep %1").arg(ms); };
    }

private slots:
    void initTestCase()
    {
        KeyInjector::setInstance(&m_keys);
        ForegroundWindow::setInstance(&m_window);
        InputMethodProbe::setInstance(&m_inputMethod);
        PowerControl::setInstance(&m_power);
    }

    void init()
    {
        m_keys = FakeKeyInjector();
        m_window = FakeForegroundWindow();
        m_inputMethod = FakeInputMethodProbe();
        m_power = FakePowerControl();
    }

    void textIsTypedUnitByUnitWithPauses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("chinese and ascii")
            << QStringLiteral("中a") << QStringList{"unit 4e2d", "sleep 30", "unit 0061", "sleep 30"};
        QTest::newRow("surrogate pair as two units")
            << QStringLiteral("😀") << QStringList{"unit d83d", "sleep 30", "unit de00", "sleep 30"};
        QTest::newRow("up to the first zero unit")
            << QString("b") + QChar(0) + "c" << QStringList{"unit 0062", "sleep 30"};
        QTest::newRow("zero unit first") << QString(QChar(0)) + "c" << QStringList();
        QTest::newRow("each line break one space")
            << QStringLiteral("a\r\nb\n\nc\r")
            << QStringList{"unit 0061", "sleep 30",  "unit 0020", "sleep 30",  "unit 0062",
                           "sleep 30",  "unit 0020", "sleep 30",  "unit 0020", "sleep 30",
                           "unit 0063", "sleep 30",  "unit 0020", "sleep 30"};
        QTest::newRow("line and paragraph separators one space each")
            << QStringLiteral("a\u2028\u2029b")
            << QStringList{"unit 0061", "sleep 30", "unit 0020", "sleep 30",
                           "unit 0020", "sleep 30", "unit 0062", "sleep 30"};
        // The injector cannot type half a character: what it would drop is not typed at all.
        QTest::newRow("unpaired surrogates left out")
            << QString(QChar(0xDE00)) + "x" + QChar(0xD83D) + QStringLiteral("😀") + QChar(0xDE00) +
                   QChar(0xD83D)
            << QStringList{"unit 0078", "sleep 30", "unit d83d", "sleep 30", "unit de00", "sleep 30"};
        QTest::newRow("control characters left out")
            << QStringLiteral("\t\b\x1b\x7f\u0085\u009f\u00a0") << QStringList{"unit 00a0", "sleep 30"};
    }

    void textIsTypedUnitByUnitWithPauses()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, events);
        WinUtils utils(recordingSleeper());
        QSignalSpy refused(&utils, &WinUtils::signalKillSoftIntercept);
        utils.sendText(text);
        QCOMPARE(m_keys.events, events);
        QCOMPARE(refused.count(), 0);
    }

    void refusedInputIsReportedPerUnitAndTypingGoesOn()
    {
        m_keys.refuseText = true;
        WinUtils utils(recordingSleeper());
        QSignalSpy refused(&utils, &WinUtils::signalKillSoftIntercept);
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtDebugMsg, "输出内容被拦截");
        utils.sendText(QStringLiteral("12345"));
        QCOMPARE(refused.count(), 5);
        QCOMPARE(m_keys.events.filter("unit").size(), 5);
        QCOMPARE(m_keys.events.filter("sleep").size(), 5);
    }

    void combinationsPressTheLeftHandKeys_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("sendWinD") << "sendWinD" << QStringList{"down 5b", "down 44", "up 44", "up 5b"};
        QTest::newRow("sendWinC") << "sendWinC" << QStringList{"down 5b", "down 43", "up 43", "up 5b"};
        QTest::newRow("sendCtrlA") << "sendCtrlA" << QStringList{"down a2", "down 41", "up 41", "up a2"};
        QTest::newRow("sendCtrlC") << "sendCtrlC" << QStringList{"down a2", "down 43", "up 43", "up a2"};
        QTest::newRow("sendBackspace") << "sendBackspace" << QStringList{"down 08", "up 08"};
        QTest::newRow("sendDelete") << "sendDelete" << QStringList{"down 2e", "up 2e"};
    }

    void combinationsPressTheLeftHandKeys()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, events);
        WinUtils utils(recordingSleeper());
        const QHash<QString, void (WinUtils::*)()> operations{
            {"sendWinD", &WinUtils::sendWinD},           {"sendWinC", &WinUtils::sendWinC},
            {"sendCtrlA", &WinUtils::sendCtrlA},         {"sendCtrlC", &WinUtils::sendCtrlC},
            {"sendBackspace", &WinUtils::sendBackspace}, {"sendDelete", &WinUtils::sendDelete}};
        (utils.*operations.value(operation))();
        QCOMPARE(m_keys.events, events);
    }

    void caretFallsBackOnlyOutsideTheWorkArea_data()
    {
        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<std::optional<QPoint>>("caret");
        QTest::addColumn<QPoint>("expected");
        QTest::addColumn<int>("fallbackQueries");
        QTest::newRow("no caret") << std::optional<QPoint>() << QPoint(0, 0) << 0;
        QTest::newRow("inside") << std::optional<QPoint>(QPoint(10, 20)) << QPoint(10, 20) << 0;
        QTest::newRow("on the far edge") << std::optional<QPoint>(QPoint(desk.width(), desk.height()))
                                         << QPoint(desk.width(), desk.height()) << 0;
        QTest::newRow("right of the work area")
            << std::optional<QPoint>(QPoint(desk.width() + 1, 5)) << QPoint(7, 8) << 1;
        QTest::newRow("below the work area")
            << std::optional<QPoint>(QPoint(5, desk.height() + 1)) << QPoint(7, 8) << 1;
        QTest::newRow("negative") << std::optional<QPoint>(QPoint(-3, 5)) << QPoint(7, 8) << 1;
    }

    void caretFallsBackOnlyOutsideTheWorkArea()
    {
        QFETCH(std::optional<QPoint>, caret);
        QFETCH(QPoint, expected);
        QFETCH(int, fallbackQueries);
        m_window.caret = caret;
        m_window.focusCaret = QPoint(7, 8);
        WinUtils utils;
        QCOMPARE(utils.getCaretPos(), expected);
        QCOMPARE(m_window.focusCaretQueries, fallbackQueries);
    }

    void attachedCaretWithoutAnswerIsOrigin()
    {
        m_window.caret = QPoint(-1, -1);
        WinUtils utils;
        QCOMPARE(utils.getCaretPos(), QPoint(0, 0));
        QCOMPARE(utils.getDeskRect(), QGuiApplication::primaryScreen()->availableGeometry());
    }

    void inputMethodCheckKeepsTheLastFailingName()
    {
        WinUtils utils;
        m_inputMethod.info = {false, QStringLiteral("Pinyin IME")};
        QTest::ignoreMessage(QtDebugMsg, "mCurInputMethodName:  \"Pinyin IME\"");
        QVERIFY(!utils.CheckInputMethod());
        QCOMPARE(utils.getCurInputMethodName(), QStringLiteral("Pinyin IME"));

        m_inputMethod.info = {true, QStringLiteral("Unicode IME")};
        QVERIFY(utils.CheckInputMethod());
        QCOMPARE(utils.getCurInputMethodName(), QStringLiteral("Pinyin IME"));

        m_inputMethod.info = {false, QString()};
        QTest::ignoreMessage(QtDebugMsg, "mCurInputMethodName:  \"\"");
        QVERIFY(!utils.CheckInputMethod());
        QCOMPARE(utils.getCurInputMethodName(), QString());
    }

    void traditionalConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("simplified") << QStringLiteral("简体中文，汉语发展")
                                    << QStringLiteral("簡體中文，漢語發展");
        QTest::newRow("no traditional form")
            << QStringLiteral("abc 123 你好") << QStringLiteral("abc 123 你好");
        // Characters a GBK code page cannot hold come through unchanged.
        QTest::newRow("outside the code page")
            << QStringLiteral("语音😀한국어€ß") << QStringLiteral("語音😀한국어€ß");
    }

    void traditionalConversion()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        WinUtils utils;
        QCOMPARE(utils.toTraditionalChinese(text), expected);
    }

    void powerActionsAskForTheRightAction()
    {
        WinUtils utils;
        QVERIFY(utils.logOff());
        QVERIFY(utils.shutdown());
        QVERIFY(utils.reboot());
        utils.hibernate();
        utils.lockScreen();
        QVERIFY(utils.exitWindows(8, false));
        const QVector<QPair<Action, bool>> expected{{Action::LogOff, false}, {Action::Shutdown, true},
                                                    {Action::Reboot, true},  {Action::Hibernate, true},
                                                    {Action::Lock, false},   {Action::PowerOff, false}};
        QCOMPARE(m_power.requests, expected);
    }

    void powerActionFailuresAndUnknownFlags()
    {
        WinUtils utils;
        for (quint32 flags : {3u, 4u, 0x10u})
            QVERIFY(!utils.exitWindows(flags, true));
        QVERIFY(m_power.requests.isEmpty());
        m_power.accept = false;
        QVERIFY(!utils.shutdown());
        QVERIFY(!utils.logOff());
        QCOMPARE(m_power.requests.size(), 2);
    }
};

QTEST_MAIN(TestWinUtils)
#include "tst_winutils.moc"
