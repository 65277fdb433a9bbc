#include "FakeHidReceiver.h"
#include "FakeResultViews.h"
#include "LogCapture.h"
#include "TranslationRig.h"
#include "core/UserConfigUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/DeviceRequests.h"
#include "device/HidManager.h"
#include "net/HttpManager.h"
#include "presenters/FocusFollowPresenter.h"
#include "presenters/NoFocusFollowPresenter.h"

#include <QtTest>

namespace {

enum Kind { Bubble, Fixed };

// One result window: its presenter over a recording fake of its view.
struct ResultWindow
{
    ResultWindow(int kind, const ResultWindowServices &services)
    {
        if (kind == Bubble) {
            bubble = std::make_unique<FakeFocusFollowView>();
            focusPresenter = new FocusFollowPresenter(bubble.get(), services);
            presenter.reset(focusPresenter);
            view = bubble.get();
            hidden = &bubble->hidden;
        } else {
            fixed = std::make_unique<FakeNoFocusFollowView>();
            presenter = std::make_unique<NoFocusFollowPresenter>(fixed.get(), services);
            view = fixed.get();
            hidden = &fixed->hidden;
        }
    }
    ~ResultWindow() { presenter.reset(); }

    std::unique_ptr<FakeFocusFollowView> bubble;
    std::unique_ptr<FakeNoFocusFollowView> fixed;
    std::unique_ptr<ResultWindowPresenter> presenter;
    FocusFollowPresenter *focusPresenter = nullptr;
    ViewCallLog *view = nullptr;
    bool *hidden = nullptr;
};

void addKindRows()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bubble") << int(Bubble);
    QTest::newRow("fixed") << int(Fixed);
}

RecogLanguge language(const QString &shortName)
{
    RecogLanguge l;
    l.shortName = shortName;
    return l;
}

QList<QByteArray> &bleWrites()
{
    static QList<QByteArray> writes;
    return writes;
}

QByteArray audioRequest(bool on)
{
    QByteArray r(33, '\0');
    r[1] = 6;
    r[6] = 8;
    r[7] = 4;
    r[9] = on ? 1 : 0;
    return r;
}

} // namespace

class TestResultWindowPresenter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TranslationRig> rig;
    std::unique_ptr<ResultWindow> window;

    // Settings: source row 0 of a one-language list ("zh"), target row `target`. The 200 ms wait
    // is cut short unless a test is about it.
    bool setUp(int kind, int target = 4, const QString &secretKey = TranslationRig::SecretKey,
               bool realWait = false)
    {
        rig = std::make_unique<TranslationRig>();
        if (!rig->start({}, secretKey))
            return false;
        rig->settings->setVoiceTranslateSourceLanguage(0);
        rig->settings->setVoiceTranslateTargetLanguage(target);
        window = std::make_unique<ResultWindow>(
            kind, ResultWindowServices{rig->settings.get(), rig->http.get(), rig->winUtils.get(), nullptr});
        window->presenter->setLanguages({language("zh")});
        if (window->presenter->translateTimer()->interval() != 200)
            return false;
        if (!realWait)
            window->presenter->translateTimer()->setInterval(20);
        return true;
    }

    // Acts as the windows do when the presenter hands over: type, then back to idle.
    void typeOnWaitingHide()
    {
        window->view->onCall = [this](const QString &call) {
            if (call == QLatin1String("toWaitingHide()")) {
                window->presenter->outputResult();
                window->presenter->reset();
            }
        };
    }

    QStringList statuses() const { return window->view->calls.filter(QStringLiteral("setTranslateStatus")); }

private slots:
    void cleanupTestCase() { TranslationRig::releaseRetired(); }

    void cleanup()
    {
        window.reset();
        rig.reset();
    }

    void debounceSendsTheLastTextOnce_data() { addKindRows(); }
    void debounceSendsTheLastTextOnce()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind, 4, TranslationRig::SecretKey, true));
        ResultWindowPresenter &p = *window->presenter;
        p.setTranslateType(77);
        p.translate("a");
        QTest::qWait(50);
        p.translate("b");
        QTest::qWait(50);
        p.translate("c");
        QVERIFY(p.translateTimer()->remainingTime() > 150);
        QVERIFY(!p.isFinished());
        QTRY_VERIFY(p.isFinished());
        QCOMPARE(window->view->take(),
                 (QStringList{"setTranslateStatus(1)", "setTranslateStatus(1)", "setTranslateStatus(1)",
                              "setTranslateStatus(0)", "setTranslateTargetText(en:c)"}));
        QCOMPARE(rig->translator.checks().size(), 1);
        const TranslateStandIn::Check check = rig->translator.checks().first();
        QVERIFY(check.signatureOk);
        QCOMPARE(check.q, QString("c"));
        QCOMPARE(check.from, QString("zh"));
        QCOMPARE(check.to, QString("en"));
        // The location identifier goes with the request into the server's text record.
        QTRY_COMPARE(rig->recordedIps(), QList<int>{77});
    }

    void resultRowsAreJoinedShownAndTyped()
    {
        QVERIFY(setUp(Bubble));
        ResultWindowPresenter &p = *window->presenter;
        p.translate("one\ntwo");
        QTRY_VERIFY(p.isFinished());
        QVERIFY(window->view->calls.contains("setTranslateTargetText(en:one\nen:two)"));
        window->view->take();
        p.outputResult();
        // Typed as characters: the row break must not press Return in the user's program.
        QCOMPARE(rig->takeTyped(), QString("en:one en:two"));
        QCOMPARE(window->view->take(), QStringList{"clearTranslateText()"});
        p.outputResult(); // the result is typed once
        QCOMPARE(rig->takeTyped(), QString());
    }

    // A service error reply has no rows: error status, and nothing to type.
    void emptyResultShowsTheErrorStatus_data() { addKindRows(); }
    void emptyResultShowsTheErrorStatus()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind, 4, "WrongKeyWrongKey0000"));
        ResultWindowPresenter &p = *window->presenter;
        p.translate("hello");
        QTRY_VERIFY(p.isFinished());
        QCOMPARE(window->view->take(), (QStringList{"setTranslateStatus(1)", "setTranslateStatus(2)"}));
        QVERIFY(!rig->translator.checks().first().signatureOk);
        p.outputResult();
        QCOMPARE(rig->takeTyped(), QString());
        QCOMPARE(window->view->take(), QStringList{"clearTranslateText()"});
    }

    void emptySourceChangesNothing()
    {
        QVERIFY(setUp(Fixed));
        ResultWindowPresenter &p = *window->presenter;
        p.translate("");
        QVERIFY(p.isFinished());
        QVERIFY(!p.translateTimer()->isActive());
        // A request already waiting still goes out.
        p.translate("x");
        p.translate("");
        QTRY_VERIFY(p.isFinished());
        QCOMPARE(window->view->take(), (QStringList{"setTranslateStatus(1)", "setTranslateStatus(0)",
                                                    "setTranslateTargetText(en:x)"}));
        QCOMPARE(rig->translator.checks().size(), 1);
    }

    void hiddenWindowShowsNothingButKeepsTheResult_data() { addKindRows(); }
    void hiddenWindowShowsNothingButKeepsTheResult()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind));
        ResultWindowPresenter &p = *window->presenter;
        p.translate("x");
        *window->hidden = true;
        QTRY_VERIFY(p.isFinished());
        QCOMPARE(window->view->take(), QStringList{"setTranslateStatus(1)"});
        p.outputResult();
        QCOMPARE(rig->takeTyped(), QString("en:x"));
    }

    void resetBeforeTheWaitSendsNothing()
    {
        QVERIFY(setUp(Bubble));
        ResultWindowPresenter &p = *window->presenter;
        p.translate("x");
        p.reset();
        QVERIFY(p.isFinished());
        QVERIFY(!p.translateTimer()->isActive());
        QTest::qWait(100);
        QVERIFY(rig->translator.checks().isEmpty());
    }

    // The stand-in answers "<to>:<text>". Marks go from the result only; traditional targets
    // share the code of their simplified rows and are converted here.
    void punctuationAndTraditionalCharacters_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("delAllSign");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("result");
        QTest::newRow("simplified, marks kept") << 0 << false << "国语，好!"
                                                << "zh:国语，好!";
        QTest::newRow("simplified, marks removed") << 0 << true << "国语，好!"
                                                   << "zh:国语好";
        QTest::newRow("traditional Mandarin") << 1 << false << "国语。"
                                              << "zh:國語。";
        QTest::newRow("Cantonese not converted") << 2 << false << "国语"
                                                 << "yue:国语";
        QTest::newRow("traditional Cantonese, marks removed") << 3 << true << "国语?."
                                                              << "yue:國語";
        QTest::newRow("English, every mark") << 4 << true << "a,b?c？d！e!f.g。h，i"
                                             << "en:abcdefghi";
    }
    void punctuationAndTraditionalCharacters()
    {
        QFETCH(int, target);
        QFETCH(bool, delAllSign);
        QFETCH(QString, source);
        QFETCH(QString, result);
        QVERIFY(setUp(Bubble, target));
        rig->settings->setIsDelAllSign(delAllSign ? 1 : 0);
        ResultWindowPresenter &p = *window->presenter;
        p.translate(source);
        QTRY_VERIFY(p.isFinished());
        QCOMPARE(rig->translator.checks().first().q, source);
        QVERIFY2(window->view->calls.contains("setTranslateTargetText(" + result + ")"),
                 qPrintable(window->view->calls.join(" | ")));
        p.outputResult();
        QCOMPARE(rig->takeTyped(), result);
    }

    // The target stored when the request went out decides the conversion.
    void conversionUsesTheTargetOfTheRequest()
    {
        QVERIFY(setUp(Bubble, 1));
        rig->translator.setReplyDelay(200);
        window->presenter->translate("国语");
        QTRY_COMPARE(rig->translator.checks().size(), 1);
        rig->settings->setVoiceTranslateTargetLanguage(0);
        QTRY_VERIFY(window->presenter->isFinished());
        QVERIFY(window->view->calls.contains("setTranslateTargetText(zh:國語)"));
    }

    // The window hid while the translation was pending: the answer makes it type, converted as
    // it would have been shown.
    void sendingWaitsForTheAnswerThenTypes_data() { addKindRows(); }
    void sendingWaitsForTheAnswerThenTypes()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind, 1));
        typeOnWaitingHide();
        ResultWindowPresenter &p = *window->presenter;
        p.translate("简体");
        p.setSending(true);
        *window->hidden = true;
        QTRY_COMPARE(window->view->count("toWaitingHide"), 1);
        QCOMPARE(rig->takeTyped(), QString("zh:簡體"));
        QVERIFY(p.isFinished());
    }

    // A time-out (and the error that follows it) or a transport error is one answer: the window
    // shows it and a pending send goes on.
    void failureEndsTheWait_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("expected");
        const int silent = ScriptedReply::NoAnswer;
        const int closed = ScriptedReply::CloseConnection;
        const QStringList error{"setTranslateStatus(2)"};
        const QStringList clear{"setTranslateStatus(0)"};
        QTest::newRow("bubble shown, time-out") << int(Bubble) << false << silent << error;
        QTest::newRow("bubble hidden, time-out") << int(Bubble) << true << silent << clear;
        QTest::newRow("bubble shown, error") << int(Bubble) << false << closed << error;
        QTest::newRow("bubble hidden, error") << int(Bubble) << true << closed << clear;
        QTest::newRow("fixed shown, time-out") << int(Fixed) << false << silent << error;
        QTest::newRow("fixed hidden, time-out") << int(Fixed) << true << silent << QStringList();
        QTest::newRow("fixed shown, error") << int(Fixed) << false << closed << error;
        QTest::newRow("fixed hidden, error") << int(Fixed) << true << closed << QStringList();
    }
    void failureEndsTheWait()
    {
        QFETCH(int, kind);
        QFETCH(bool, hidden);
        QFETCH(int, mode);
        QFETCH(QStringList, expected);
        QVERIFY(setUp(kind));
        LogCapture log;
        rig->http->setTimeouts(150, 150);
        rig->translator.setReplyMode(ScriptedReply::Mode(mode));
        ResultWindowPresenter &p = *window->presenter;
        p.translate("x");
        p.setSending(true);
        *window->hidden = hidden;
        window->view->take();
        QTRY_VERIFY(p.isFinished());
        QTRY_VERIFY(log.contains("百度翻译请求错误:"));
        QTest::qWait(50);
        QCOMPARE(statuses(), expected);
        QCOMPARE(window->view->count("toWaitingHide"), 1);
        QCOMPARE(log.contains("百度翻译请求超时!"), mode == ScriptedReply::NoAnswer);
        QVERIFY(log.contains(mode == ScriptedReply::NoAnswer ? "OperationCanceledError"
                                                             : "RemoteHostClosedError"));
    }

    // A reply to an older text never reaches the window or the keyboard: here it arrives while
    // the newer text waits out its 200 ms, and the window is waiting to send.
    void supersededReplyIsIgnored_data() { addKindRows(); }
    void supersededReplyIsIgnored()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind, 4, TranslationRig::SecretKey, true));
        typeOnWaitingHide();
        ResultWindowPresenter &p = *window->presenter;
        rig->translator.setReplyDelay(100);
        // Right after the stand-in has taken the old request (and scheduled its answer).
        connect(&rig->translator.server(), &HttpStandIn::requestReceived, this, [&] {
            if (rig->translator.server().requests().size() == 1) {
                QTimer::singleShot(0, this, [&] {
                    rig->translator.setReplyDelay(0);
                    p.translate("new");
                });
            }
        });
        p.translate("old");
        p.setSending(true);
        QTRY_COMPARE(window->view->count("toWaitingHide"), 1);
        QCOMPARE(rig->takeTyped(), QString("en:new"));
        // Both answers came (the server filed a record of each); only the new one counted.
        QTRY_COMPARE(rig->recordedIps().size(), 2);
        QCOMPARE(window->view->calls.filter("setTranslateTargetText"),
                 QStringList{"setTranslateTargetText(en:new)"});
        QCOMPARE(window->view->count("toWaitingHide"), 1);
    }

    void replyAfterResetIsIgnored()
    {
        QVERIFY(setUp(Bubble));
        ResultWindowPresenter &p = *window->presenter;
        rig->translator.setReplyDelay(200);
        p.translate("x");
        QTRY_COMPARE(rig->translator.checks().size(), 1);
        p.setSending(true);
        p.reset();
        window->view->take();
        QTRY_COMPARE(rig->recordedIps().size(), 1);
        QTest::qWait(20);
        QCOMPARE(window->view->take(), QStringList());
        QVERIFY(p.isFinished());
        p.outputResult();
        QCOMPARE(rig->takeTyped(), QString());
    }

    // No request is formed from a row that is not there; the window is not left waiting.
    void missingLanguageRowSendsNothing_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("no list from the server yet") << 0 << 0 << 4 << false;
        QTest::newRow("source beyond the list") << 1 << 1 << 4 << false;
        QTest::newRow("negative source") << 1 << -1 << 4 << false;
        QTest::newRow("target beyond the table") << 1 << 0 << 29 << false;
        QTest::newRow("negative target, window hidden") << 1 << 0 << -1 << true;
    }
    void missingLanguageRowSendsNothing()
    {
        QFETCH(int, languages);
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(bool, hidden);
        QVERIFY(setUp(Fixed, target));
        *window->hidden = hidden;
        rig->settings->setVoiceTranslateSourceLanguage(source);
        ResultWindowPresenter &p = *window->presenter;
        if (languages == 0)
            p.setLanguages({});
        p.translate("x");
        p.setSending(true);
        QTRY_VERIFY(p.isFinished());
        QCOMPARE(window->view->take(),
                 (QStringList{"setTranslateStatus(1)", "setTranslateStatus(2)", "toWaitingHide()"}));
        QTest::qWait(50);
        QVERIFY(rig->translator.checks().isEmpty());
    }

    // Mode 1 switches through the receiver, mode 2 through the Bluetooth link (which only ever
    // sends "on"); each link records what it sent, as "receiver on", "bluetooth on".
    void audioFollowsTheDeviceMode_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("deviceMode");
        QTest::addColumn<int>("audioOnOff");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("receiver, on") << int(Bubble) << 1 << 0 << true << QStringList{"receiver on"};
        QTest::newRow("receiver, off") << int(Fixed) << 1 << 0 << false << QStringList{"receiver off"};
        QTest::newRow("always on, off asked") << int(Bubble) << 1 << 1 << false << QStringList();
        QTest::newRow("always on, on asked") << int(Fixed) << 1 << 1 << true << QStringList{"receiver on"};
        QTest::newRow("bluetooth, on") << int(Fixed) << 2 << 0 << true << QStringList{"bluetooth on"};
        QTest::newRow("bluetooth, off") << int(Bubble) << 2 << 0 << false << QStringList();
        QTest::newRow("no device mode") << int(Bubble) << 0 << 0 << true << QStringList();
        QTest::newRow("unknown device mode") << int(Fixed) << 3 << 0 << true << QStringList();
    }
    void audioFollowsTheDeviceMode()
    {
        QFETCH(int, kind);
        QFETCH(int, deviceMode);
        QFETCH(int, audioOnOff);
        QFETCH(bool, enable);
        QFETCH(QStringList, sent);
        auto receiver = std::make_shared<FakeHidReceiver>();
        receiver->plug("/dev/hidraw1", 0x1A2B, 0x0C01);
        HidManager hid(receiver, 3600 * 1000);
        DeviceManager device(&hid);
        QVERIFY(device.open(0x1A2B, 0x0C01));
        BleFunctions link;
        link.initBleDevice = [] { return true; };
        link.openBleDevice = [] { return true; };
        link.writeBleData = [](unsigned char *data, int length) {
            bleWrites() << QByteArray(reinterpret_cast<const char *>(data), length);
            return true;
        };
        bleWrites().clear();
        BLEManager ble(link);
        QVERIFY(ble.devExist() && ble.open());
        rig = std::make_unique<TranslationRig>();
        QVERIFY(rig->start());
        rig->settings->setDeviceModeType(deviceMode);
        rig->settings->setAudioOnOff(audioOnOff);
        window =
            std::make_unique<ResultWindow>(kind, ResultWindowServices{rig->settings.get(), rig->http.get(),
                                                                      rig->winUtils.get(), &device, &ble});
        LogCapture log;
        window->presenter->setAudioEnable(enable);
        QStringList got;
        for (const QByteArray &w : receiver->writes())
            got << (w == audioRequest(true)    ? "receiver on"
                    : w == audioRequest(false) ? "receiver off"
                                               : "receiver ?");
        const ST_SMALL_BASE_COM_MSG on = DeviceRequests::sendBleAudioEnable(true);
        for (const QByteArray &w : bleWrites())
            got << (w == QByteArray(reinterpret_cast<const char *>(&on), BLEManager::BleMessageSize)
                        ? "bluetooth on"
                        : "bluetooth ?");
        QCOMPARE(got, sent);
        // Only the bubble says what it switches.
        const QString line =
            QStringLiteral("FocusFollowPresenter::setAudioEnable: %1").arg(enable ? "true" : "false");
        const bool switched = !(audioOnOff != 0 && !enable);
        QCOMPARE(log.contains(line), kind == Bubble && switched);
        window.reset();
        hid.close();
    }

    void copyKeystrokes()
    {
        QVERIFY(setUp(Fixed));
        window->presenter->selectAndCopy();
        QCOMPARE(rig->keys.events, (QStringList{"down a2", "down 41", "up 41", "up a2", "down a2", "down 43",
                                                "up 43", "up a2"}));
        rig->keys.events.clear();
        window->presenter->copy();
        QCOMPARE(rig->keys.events, (QStringList{"down a2", "down 43", "up 43", "up a2"}));
    }

    void sendOptionsAndReadingSupport()
    {
        QVERIFY(setUp(Bubble));
        ResultWindowPresenter &p = *window->presenter;
        QSignalSpy updates(rig->settings.get(), &UserConfigUtils::signalUpdate);
        p.setEnterSend(false);
        p.setSpaceSend(false);
        p.setAutoSendMode(true);
        QVERIFY(!p.isEnterSend() && !p.isSpaceSend() && p.isAutoSendMode());
        QCOMPARE(rig->settings->getIsEnterSend(), 0);
        QCOMPARE(rig->settings->getIsAutoSendMode(), 1);
        QCOMPARE(updates.size(), 3);
        QCOMPARE(updates.first().first().toString(), QString("isEnterSend"));
        rig->settings->setIsClickMode(2);
        QVERIFY(p.isClickMode());
        for (int row : {-1, 0, 4, 5, 28}) {
            rig->settings->setVoiceTranslateTargetLanguage(row);
            QCOMPARE(p.isReadingSupported(), row >= 0 && row <= 4);
        }
    }

    void bubbleFollowsTheCaretWhileShown()
    {
        QVERIFY(setUp(Bubble));
        FocusFollowPresenter &p = *window->focusPresenter;
        QCOMPARE(p.followTimer()->interval(), 100);
        QVERIFY(!p.followTimer()->isActive());
        p.startFollowTimer();
        QTRY_VERIFY(window->view->count("moveToCaret") >= 2);
        // Hidden, the timer keeps running but the bubble stays where it is.
        *window->hidden = true;
        window->view->take();
        QTest::qWait(250);
        QVERIFY(p.followTimer()->isActive());
        QCOMPARE(window->view->take(), QStringList());
        p.stopFollowTimer();
        QVERIFY(!p.followTimer()->isActive());
    }
};

QTEST_GUILESS_MAIN(TestResultWindowPresenter)
#include "tst_resultwindowpresenter.moc"
