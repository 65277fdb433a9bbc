#include "PresenterRig.h"

#include "core/UserConfigUtils.h"
#include "device/DeviceManager.h"
#include "device/HookManager.h"

#include <QtTest>

namespace {
const QString Hint =
    QStringLiteral("<u>请前往主界面-“应用设置”-“语音转字”，设置需要翻译的语言。点击前往>>></u>");
}

// The voice keys: which press starts which run, which release or timer ends it.
class TestInputPresenterKeys : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresenterRig> rig;
    InputPresenter *p() const { return rig->presenter.get(); }
    FakeInputView &view() const { return rig->view; }
    int starts(const RecordingEngine &e) const { return e.calls.filter("start(").size(); }
    int stops(const RecordingEngine &e) const { return e.calls.filter("stop(").size(); }

private slots:
    void init()
    {
        rig = std::make_unique<PresenterRig>();
        rig->settings->setRecognitionLanguage(1); // websocket engine
    }
    void cleanup() { rig.reset(); }

    void wiringAndSettingsCache()
    {
        rig->build();
        QCOMPARE(rig->web->calls, QStringList{"setDeviceType(1)"});
        QCOMPARE(p()->recognitionLanguage(), 1);
        QCOMPARE(p()->localIpId(), 8);
        QCOMPARE(p()->serviceCategory(), 18);
        QCOMPARE(p()->getVolume(), 0);

        rig->settings->setVoiceTranslateTargetLanguage(4);
        rig->settings->setDeviceModeType(2);
        QCOMPARE(p()->voiceTranslateTargetLanguage(), 4);
        QCOMPARE(p()->deviceModeType(), 2);
        p()->onChangeUserConfig("RecognitionLanguage", 2); // another letter case: not the key
        p()->onChangeUserConfig("keyType", 3);
        QCOMPARE(p()->recognitionLanguage(), 1);

        // The device's key notices arrive queued.
        emit rig->deviceManager->signalKeyEvent(5, 1);
        QCOMPARE(p()->currentKey(), 0);
        QTRY_COMPARE(p()->currentKey(), 5);
        p()->onClickListener(5);
        p()->onClickListener(6);
        QCOMPARE(p()->currentKey(), 5);
    }

    void ignoredKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("shutdown");
        for (int key : {3, 4, 7, 8, 9})
            QTest::addRow("key %d", key) << key << true << false;
        QTest::newRow("device not ready") << 6 << false << false;
        QTest::newRow("mouse switched off") << 6 << true << true;
    }
    void ignoredKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, ready);
        QFETCH(bool, shutdown);
        rig->build();
        view().deviceReady = ready;
        view().mouseShutdown = shutdown;
        for (int status : {1, 0}) {
            p()->onKeyEvent(key, status);
            p()->onLongClickListener(key, status);
            p()->onDoubleClickListener(key, status);
        }
        QCOMPARE(p()->currentKey(), 0);
        QCOMPARE(view().calls, QStringList());
        QVERIFY(!p()->timerCheckIsLongClick()->isActive());
    }

    void holdDictationFromPressToTypedText()
    {
        rig->foreground.caret = QPoint(100, 100);
        rig->build();
        rig->press(6);
        QCOMPARE(rig->web->calls, (QStringList{"setDeviceType(1)", "setAppInfo(web-app, web-secret, web-key)",
                                               "start(zh_cn, cantonese)"}));
        QVERIFY(rig->sdk->calls.isEmpty());
        QVERIFY(view().calls.contains("toShowFocusDictationView()"));
        QVERIFY(view().calls.contains("setDictationLanguage(粤语)"));
        QVERIFY(p()->recState().isRecognizing);
        QCOMPARE(p()->recState().recMode, 1);
        QVERIFY(p()->timerCheckIsLongClick()->isActive());
        QVERIFY(p()->timerCheckIsKeyFrequentPress()->isActive());

        PresenterRig::fire(p()->timerCheckIsLongClick());        // still held: a long click
        PresenterRig::fire(p()->timerCheckIsKeyFrequentPress()); // key down: nothing
        QCOMPARE(stops(*rig->web), 0);

        emit rig->web->signalBegin();
        for (const char *interim : {"今天", "今天天", "今天天气"})
            emit rig->web->signalFlushResult(0, interim);
        rig->release(6);
        QCOMPARE(stops(*rig->web), 1);
        QVERIFY(!p()->recState().isRunActive);
        QVERIFY(p()->recState().isRecognizing); // until the engine ends
        emit rig->web->signalResult("今天天气。");
        emit rig->web->signalEnd();
        QCOMPARE(rig->typed(), QString("今天天气。"));
        QVERIFY(!p()->recState().isRecognizing);
        QVERIFY(p()->timerToDelayHide()->isActive());
        QCOMPARE(p()->timerToDelayHide()->interval(), 200);

        QTRY_COMPARE(rig->server.requests().size(), 1);
        const RecordedRequest upload = rig->server.requests().at(0);
        QCOMPARE(upload.path, QByteArray("/Vorlix/textrecord/upload"));
        const QJsonObject body = QJsonDocument::fromJson(upload.body).object();
        QCOMPARE(body.value("src").toString(), QString("今天天气。"));
        QCOMPARE(body.value("type").toInt(), 3);
        QCOMPARE(body.value("ip").toInt(), 8);
    }

    void holdModeTapEndsAtTheClickTest()
    {
        rig->foreground.caret = QPoint(100, 100);
        rig->build();
        rig->press(6);
        rig->release(6); // inside the guard: logged only
        QCOMPARE(stops(*rig->web), 0);
        PresenterRig::fire(p()->timerCheckIsLongClick()); // a single click
        QCOMPARE(stops(*rig->web), 1);
        QVERIFY(view().calls.contains("toHideFocusView()"));
        view().calls.clear();
        rig->web->running = true; // the engine still finishing
        PresenterRig::fire(p()->timerCheckIsKeyFrequentPress());
        QCOMPARE(stops(*rig->web), 2);
        QCOMPARE(view().calls, QStringList{"setMicState(false)"});
    }

    void holdModeKeepsAWindowThePointerIsOver()
    {
        rig->build();
        rig->press(6);
        QVERIFY(view().calls.contains("toShowNoFocusDictationView()")); // no caret
        view().noFocusViewMouseEnter = true;
        rig->release(6);
        PresenterRig::fire(p()->timerCheckIsLongClick());
        QVERIFY(!view().calls.contains("toHideNoFocusView()"));
        QCOMPARE(stops(*rig->web), 1);
    }

    void clickModeTapKeepsRunningAndTheNextTapSends()
    {
        rig->settings->setIsClickMode(1);
        rig->foreground.caret = QPoint(100, 100);
        rig->build();
        rig->press(6);
        rig->release(6);
        PresenterRig::fire(p()->timerCheckIsLongClick());
        PresenterRig::fire(p()->timerCheckIsKeyFrequentPress());
        QCOMPARE(stops(*rig->web), 0);
        QVERIFY(p()->recState().isRunActive);
        view().calls.clear();

        rig->press(6);
        QCOMPARE(view().calls.mid(0, 3),
                 (QStringList{"resetFocusView()", "setFocusViewSendFlag()", "toHideFocusView()"}));
        QCOMPARE(starts(*rig->web), 2);
        QVERIFY(p()->recState().isRunActive);
    }

    void repeatedPressIsRefused()
    {
        rig->build();
        rig->press(6);
        rig->release(6);
        view().calls.clear();
        rig->press(6);
        QCOMPARE(view().calls, QStringList{"showMessage(请勿频繁操作)"});
        QVERIFY(!p()->timerCheckIsLongClick()->isActive());
        QVERIFY(p()->timerCheckIsKeyFrequentPress()->isActive());
        QCOMPARE(starts(*rig->web), 1);
        rig->release(6);
        // Both were taps in hold mode: no click test follows, the guard's end stops the engine.
        rig->web->running = true;
        PresenterRig::fire(p()->timerCheckIsKeyFrequentPress());
        QCOMPARE(stops(*rig->web), 1);
        QVERIFY(!p()->recState().isRunActive);
    }

    void voiceSearchTapClosesTheBarUnlessPointedAt()
    {
        for (bool pointed : {false, true}) {
            rig = std::make_unique<PresenterRig>();
            rig->settings->setRecognitionLanguage(1);
            rig->build();
            rig->press(5);
            QVERIFY(view().calls.contains("toHideLongMessage()"));
            QVERIFY(view().calls.contains("toShowSpeakView()"));
            QVERIFY(view().calls.contains("setLanguageText(粤语)"));
            QCOMPARE(p()->recState().recMode, 0);
            view().mouseInView = pointed;
            rig->release(5);
            PresenterRig::fire(p()->timerCheckIsLongClick());
            QCOMPARE(view().calls.contains("toHide()"), !pointed);
            QCOMPARE(stops(*rig->web), pointed ? 0 : 1);
        }
    }

    // What a press starts, by mouse kind: 'd' dictation, 't' translation, 'c' command, '-' nothing.
    void startsByKeyType_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("target"); // translation target row; 4 (English) needs translating
        QTest::addColumn<QChar>("run");
        QTest::addColumn<QString>("message");
        QTest::newRow("two keys: 6 dictates") << 0 << 6 << 0 << QChar('d') << "";
        QTest::newRow("two keys: 6 translates") << 0 << 6 << 4 << QChar('t') << "";
        QTest::newRow("two keys: 10 nothing") << 0 << 10 << 4 << QChar('-') << "";
        QTest::newRow("three keys: 6 dictates") << 3 << 6 << 4 << QChar('d') << "";
        QTest::newRow("three keys: 10 translates") << 3 << 10 << 4 << QChar('t') << "";
        QTest::newRow("three keys: 10 asks for languages") << 3 << 10 << 0 << QChar('-') << Hint;
        QTest::newRow("other kind: 6 nothing") << 2 << 6 << 0 << QChar('-') << "";
        QTest::newRow("238 nothing") << 0 << 238 << 0 << QChar('-') << "";
        QTest::newRow("5 searches") << 3 << 5 << 0 << QChar('c') << "";
    }
    void startsByKeyType()
    {
        QFETCH(int, keyType);
        QFETCH(int, key);
        QFETCH(int, target);
        QFETCH(QChar, run);
        QFETCH(QString, message);
        rig->settings->setRecognitionLanguage(0);
        rig->settings->setKeyType(keyType);
        rig->settings->setVoiceTranslateTargetLanguage(target);
        rig->build();
        rig->press(key);
        QCOMPARE(p()->recState().isRecognizing, run != '-');
        if (run != '-') {
            QCOMPARE(p()->recState().recMode, QString("cdt").indexOf(run));
            QCOMPARE(rig->sdk->calls, (QStringList{"setAppId(sdk-app)", "start(zh_cn, mandarin)"}));
        } else {
            QVERIFY(rig->sdk->calls.isEmpty());
        }
        QCOMPARE(view().callsTo("showLongMessage"),
                 message.isEmpty() ? QStringList() : QStringList{"showLongMessage(" + message + ")"});
        // The click test and the guard run whatever was started.
        QVERIFY(p()->timerCheckIsLongClick()->isActive());
        QVERIFY(p()->timerCheckIsKeyFrequentPress()->isActive());
    }

    void translationLabels()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->settings->setVoiceTranslateTargetLanguage(1); // 普通话繁体, code "zh": no translation
        rig->build();
        rig->press(6);
        QVERIFY(view().calls.contains("setDictationLanguage(中文(繁))"));
        rig = std::make_unique<PresenterRig>();
        rig->settings->setRecognitionLanguage(2); // English, short name "en"
        rig->settings->setVoiceTranslateTargetLanguage(3);
        rig->build();
        rig->press(6);
        QVERIFY(view().calls.contains("setTranslateLanguage(English, 粤(繁))"));
        QVERIFY(view().calls.contains("toShowNoFocusTranslateView(false)"));
        QCOMPARE(p()->recState().recMode, 2);
    }

    void dictationKeyAsTranslationKeyHasNoTraditionalMark()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->settings->setSetTranKey(1);
        rig->settings->setVoiceTranslateTargetLanguage(1);
        rig->build();
        rig->press(6); // single-key path: the small microphone
        p()->onLongClickListener(6, 1);
        QTRY_VERIFY(p()->recState().isRecognizing);
        QVERIFY(view().calls.contains("setDictationLanguage(中文)"));
    }

    void passOnKeyStartsNothingAndItsReleaseStopsTheRun()
    {
        rig->build();
        rig->press(6);
        PresenterRig::fire(p()->timerCheckIsLongClick());
        PresenterRig::fire(p()->timerCheckIsKeyFrequentPress());
        rig->press(238);
        QCOMPARE(starts(*rig->web), 1);
        PresenterRig::fire(p()->timerCheckIsLongClick());
        PresenterRig::fire(p()->timerCheckIsKeyFrequentPress());
        rig->release(238);
        QCOMPARE(stops(*rig->web), 1);
        QVERIFY(!p()->recState().isRunActive);
    }

    void releaseWithAPopupShownFinishesTheRun()
    {
        rig->build();
        rig->press(6);
        PresenterRig::fire(p()->timerCheckIsLongClick());
        PresenterRig::fire(p()->timerCheckIsKeyFrequentPress());
        view().changeTranLanguageViewHidden = false;
        view().calls.clear();
        rig->release(6);
        QCOMPARE(view().calls.value(0), QString("resetMicView()"));
        QCOMPARE(stops(*rig->web), 1);
    }

    void inputMethodGuidance()
    {
        rig->inputMethod.info.acceptsUnicode = false;
        rig->inputMethod.info.description = "旧输入法";
        rig->build();
        rig->press(6);
        QCOMPARE(view().calls, QStringList{"showUserGuidanceView(旧输入法)"});
        QCOMPARE(starts(*rig->web), 0);
        rig->release(6);
        view().calls.clear();
        rig->press(5); // never for the search key
        QVERIFY(!view().calls.contains("showUserGuidanceView(旧输入法)"));
        QCOMPARE(starts(*rig->web), 1);

        rig = std::make_unique<PresenterRig>();
        rig->inputMethod.info.acceptsUnicode = false;
        rig->settings->setIsRemindInputMethod(1);
        rig->build();
        rig->press(6);
        QVERIFY(view().callsTo("showUserGuidanceView").isEmpty());
    }

    void singleKeyClickLongPressAndDoublePress()
    {
        rig->settings->setKeyType(1);
        rig->build();
        rig->press(6);
        QCOMPARE(starts(*rig->web), 1);
        QVERIFY(view().calls.contains("setNoFocusMicView(false)"));
        QVERIFY(!p()->timerCheckIsLongClick()->isActive());
        QVERIFY(!p()->timerCheckIsKeyFrequentPress()->isActive());
        QVERIFY(!p()->recState().isRecognizing); // recording without a mode
        rig->release(6);
        QVERIFY(p()->timerStopSmallMic()->isActive());
        rig->web->running = true;
        PresenterRig::fire(p()->timerStopSmallMic());
        QCOMPARE(stops(*rig->web), 1);
        QVERIFY(view().calls.contains("toHideNoFocusView()")); // it showed page 3
        QVERIFY(p()->timerCloseTranslateView()->isActive());

        // A long press gives the recording under way its mode; its end stops it.
        view().calls.clear();
        rig->press(6);
        p()->onLongClickListener(6, 1);
        QVERIFY(p()->isLongPress());
        QTRY_VERIFY(p()->recState().isRecognizing);
        QCOMPARE(p()->recState().recMode, 1);
        QCOMPARE(starts(*rig->web), 2); // no new recording for the mode
        QVERIFY(view().calls.contains("showNoFocusDictationMicView()"));
        view().calls.clear();
        view().viewHidden = view().focusViewHidden = view().noFocusViewHidden = true;
        rig->press(6); // while the long press is held
        QCOMPARE(view().calls, QStringList{"showMessage(语音识别未完成，请勿快速点击。)"});
        p()->onLongClickListener(6, 0);
        QCOMPARE(stops(*rig->web), 2);

        // A double press searches with the recording of its first press.
        rig->release(6);
        PresenterRig::fire(p()->timerStopSmallMic());
        rig->press(6);
        rig->release(6);
        rig->press(6);
        QVERIFY(p()->timerStopSmallMic()->isActive());
        QCOMPARE(starts(*rig->web), 3);
        p()->onDoubleClickListener(6, 1);
        QVERIFY(!p()->timerStopSmallMic()->isActive());
        QTRY_VERIFY(p()->recState().isRecognizing);
        QCOMPARE(p()->recState().recMode, 0);
        QVERIFY(view().calls.contains("toShowSpeakView()"));
        p()->onDoubleClickListener(6, 0);
        QCOMPARE(stops(*rig->web), 3);
    }

    void dictationKeyDoublePressAsksForLanguages()
    {
        rig->settings->setSetTranKey(1);
        rig->build();
        rig->press(6);
        view().noFocusViewHidden = false;
        p()->onDoubleClickListener(6, 1);
        QVERIFY(view().calls.contains("toHideNoFocusView()"));
        QCOMPARE(view().calls.last(), "showLongMessage(" + Hint + ")");
    }

    void pressWhileEditingTranslatesIntoTheWindow()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->build();
        view().focusViewHidden = false;
        view().focusViewEditing = true;
        rig->press(6);
        QCOMPARE(view().calls, (QStringList{"setMicState(true)", "setMicState(true)"}));
        QCOMPARE(rig->sdk->calls, (QStringList{"setAppId(sdk-app)", "start(zh_cn, mandarin)"}));
        QCOMPARE(p()->recState().recMode, 2);
        QVERIFY(!p()->timerCheckIsLongClick()->isActive());
        QVERIFY(!p()->timerCheckIsKeyFrequentPress()->isActive());

        // The search key closes the window being edited.
        view().calls.clear();
        p()->timerCheckIsKeyFrequentPress()->stop();
        rig->press(5);
        QCOMPARE(view().calls.mid(0, 2), (QStringList{"resetFocusView()", "toHideFocusView()"}));
    }

    void forcedFinish()
    {
        rig->build();
        rig->press(6);
        for (auto [key, status] : {std::pair{3, 1}, {1, 0}})
            p()->onForceFinshView(key, status);
        QVERIFY(view().callsTo("forceFinish").isEmpty());
        p()->onForceFinshView(2, 1);
        QCOMPARE(view().callsTo("forceFinish").size(), 1);
        QCOMPARE(stops(*rig->web), 1);
        QVERIFY(!p()->recState().isRunActive);

        // A mouse click anywhere, from the hook.
        p()->startCloseViewTimer();
        emit rig->hookManager->signalMouseEvent(1, 1);
        QTRY_COMPARE(view().callsTo("forceFinish").size(), 2);
        QVERIFY(!p()->timerCloseTranslateView()->isActive());
    }
};

QTEST_MAIN(TestInputPresenterKeys)
#include "tst_inputpresenter_keys.moc"
