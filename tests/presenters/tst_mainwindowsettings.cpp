#include "FakeRegistry.h"
#include "MainWindowRig.h"

#include <QtTest>

namespace {

// The settings operations of the window, for traces that leave the device side out.
const QStringList kSettingsOps = {"setVoiceTranslateTargetLanguage",
                                  "setTextTranslateSrcLanguage",
                                  "setTextTranslateLanguage",
                                  "setCheckUpdate",
                                  "setTextTranslateMode",
                                  "setVoiceTranslateMode",
                                  "setRadioBleLongDataSize",
                                  "setRadioBleShortDataSize",
                                  "setClickMode",
                                  "setClickSendMode",
                                  "setAutoSendMode",
                                  "setEnterSend",
                                  "setSpaceSend",
                                  "setDelAllSign",
                                  "setTranKey",
                                  "setBleDataSize",
                                  "setRecognitionLanguage",
                                  "setVoiceTranslateSourceLanguage",
                                  "setFuzzySearch",
                                  "toShowUserGuidanceView",
                                  "setAutoRun",
                                  "setProxyType"};

} // namespace

// The application and preference pages of the main window: start-up, the followed settings,
// the key-layout rules, the pickers and the switches.
class TestMainWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void startUpOrder()
    {
        MainWindowRig rig(
            "voiceTranslateTargetLanguage=6\ntextTranslateSrcLanguage=3\ntextTranslateLanguage=5\n"
            "checkUpdate=0\ntextTranslateMode=1\nvoiceTranslateMode=1\nbleDataSize=0\n"
            "isClickMode=1\nisAutoSendMode=0\nisEnterSend=1\nisSpaceSend=0\nisDelAllSign=1\n"
            "setTranKey=1\nkeyType=0\nrecognitionLanguage=2\n");
        rig.make();
        // The dictation language shows before the server's list of languages arrives.
        QCOMPARE(
            rig.view.trace(kSettingsOps),
            (QStringList{"setRecognitionLanguage(2)", "setVoiceTranslateTargetLanguage(6)",
                         "setTextTranslateSrcLanguage(3)", "setTextTranslateLanguage(5)",
                         "setCheckUpdate(false)", "setTextTranslateMode(true)", "setVoiceTranslateMode(true)",
                         "setRadioBleShortDataSize(true)", "setClickMode(true)", "setClickSendMode(true)",
                         "setAutoSendMode(false)", "setEnterSend(true)", "setSpaceSend(false)",
                         "setDelAllSign(true)", "setTranKey(true)", "setBleDataSize(0)", "setProxyType(0)"}));
        // The selected-text mode installs the hooks while the window is built.
        QVERIFY(rig.hooks->isMouseHookInstalled());
        QVERIFY(rig.hooks->isKeyboardHookInstalled());
    }

    void startUpDefaults()
    {
        MainWindowRig rig;
        rig.make();
        const QStringList trace = rig.view.trace(kSettingsOps);
        QVERIFY(trace.contains("setRadioBleLongDataSize(true)"));
        QVERIFY(trace.contains("setCheckUpdate(true)"));
        QVERIFY(!rig.hooks->isMouseHookInstalled());
    }

    void keyLayoutRulesAtStartUp_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<int>("clickMode");
        QTest::addColumn<int>("tranKey");
        QTest::newRow("single-key mouse") << QByteArray("isClickMode=1\nsetTranKey=1\nkeyType=1\n") << 0 << 0;
        QTest::newRow("another layout keeps click mode")
            << QByteArray("isClickMode=1\nsetTranKey=1\nkeyType=3\n") << 1 << 0;
        QTest::newRow("two-key mouse keeps both")
            << QByteArray("isClickMode=1\nsetTranKey=1\nkeyType=0\n") << 1 << 1;
    }
    void keyLayoutRulesAtStartUp()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(int, clickMode);
        QFETCH(int, tranKey);
        MainWindowRig rig(preferences);
        rig.make();
        QCOMPARE(rig.config->getIsClickMode(), clickMode);
        QCOMPARE(rig.config->getSetTranKey(), tranKey);
        QCOMPARE(rig.view.last("setClickMode"), QVariantList{clickMode != 0});
        QCOMPARE(rig.view.last("setTranKey"), QVariantList{tranKey != 0});
    }

    void followedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("recognitionLanguage")
            << "recognitionLanguage" << 3 << QStringList{"setRecognitionLanguage(3)"};
        QTest::newRow("voiceTranslateSourceLanguage")
            << "voiceTranslateSourceLanguage" << 2 << QStringList{"setVoiceTranslateSourceLanguage(2)"};
        QTest::newRow("voiceTranslateTargetLanguage")
            << "voiceTranslateTargetLanguage" << 7 << QStringList{"setVoiceTranslateTargetLanguage(7)"};
        QTest::newRow("textTranslateSrcLanguage")
            << "textTranslateSrcLanguage" << 1 << QStringList{"setTextTranslateSrcLanguage(1)"};
        QTest::newRow("textTranslateLanguage")
            << "textTranslateLanguage" << 9 << QStringList{"setTextTranslateLanguage(9)"};
        QTest::newRow("calendarPhrases") << "calendarPhrases" << 1 << QStringList{};
        QTest::newRow("checkUpdate") << "checkUpdate" << 0 << QStringList{"setCheckUpdate(false)"};
        QTest::newRow("textTranslateMode")
            << "textTranslateMode" << 1 << QStringList{"setTextTranslateMode(true)"};
        QTest::newRow("voiceTranslateMode")
            << "voiceTranslateMode" << 2 << QStringList{"setVoiceTranslateMode(true)"};
        QTest::newRow("fuzzySearch") << "fuzzySearch" << 1 << QStringList{"setFuzzySearch(true)"};
        QTest::newRow("bleDataSize long")
            << "bleDataSize" << 1 << QStringList{"setRadioBleLongDataSize(true)"};
        QTest::newRow("bleDataSize short")
            << "bleDataSize" << 0 << QStringList{"setRadioBleShortDataSize(true)"};
        QTest::newRow("isClickMode") << "isClickMode" << 0 << QStringList{"setClickMode(false)"};
        QTest::newRow("isAutoSendMode")
            << "isAutoSendMode" << 0 << QStringList{"setClickSendMode(true)", "setAutoSendMode(false)"};
        QTest::newRow("isEnterSend") << "isEnterSend" << 1 << QStringList{"setEnterSend(true)"};
        QTest::newRow("isSpaceSend") << "isSpaceSend" << 1 << QStringList{"setSpaceSend(true)"};
        QTest::newRow("isDelAllSign") << "isDelAllSign" << 1 << QStringList{"setDelAllSign(true)"};
        QTest::newRow("setTranKey") << "setTranKey" << 1 << QStringList{"setTranKey(true)"};
        QTest::newRow("audioInputWarning other value") << "audioInputWarning" << 2 << QStringList{};
        QTest::newRow("pronPerson") << "pronPerson" << 1 << QStringList{};
        QTest::newRow("letter case") << "CheckUpdate" << 1 << QStringList{};
    }
    void followedKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QStringList, calls);
        MainWindowRig rig;
        rig.make();
        rig.view.clear();
        emit rig.config->signalUpdate(key, value);
        QCOMPARE(rig.view.trace(), calls);
        QVERIFY(!rig.hooks->isMouseHookInstalled()); // the hooks follow the switch, not the setting
    }

    void clickModeRuleWhileRunning()
    {
        MainWindowRig rig("keyType=1\n");
        rig.make();
        rig.view.clear();
        rig.config->setIsClickMode(1);
        QCOMPARE(rig.config->getIsClickMode(), 0);
        QCOMPARE(rig.view.trace(), QStringList{"setClickMode(false)"});

        rig.config->setKeyType(0);
        rig.view.clear();
        rig.config->setIsClickMode(1);
        QCOMPARE(rig.config->getIsClickMode(), 1);
        QCOMPARE(rig.view.trace(), QStringList{"setClickMode(true)"});
    }

    void tranKeyRuleWhileRunning()
    {
        MainWindowRig rig("keyType=3\n");
        rig.make();
        rig.view.clear();
        rig.config->setSetTranKey(1);
        QCOMPARE(rig.config->getSetTranKey(), 0);
        QCOMPARE(rig.view.trace(), QStringList{"setTranKey(false)"});
    }

    void audioInputWarningShowsTheGuidanceOnce()
    {
        MainWindowRig rig;
        rig.make();
        rig.view.clear();
        rig.config->setAudioInputWarning(1);
        QCOMPARE(rig.config->getAudioInputWarning(), 0);
        QCOMPARE(rig.view.trace(), QStringList{"toShowUserGuidanceView(1, )"});
    }

    void pickers()
    {
        MainWindowRig rig("voiceTranslateTargetLanguage=0\n");
        MainWindowPresenter &p = rig.make();
        rig.view.clear();
        // No language list yet: the index is stored, the target left alone.
        p.onComboChangeDictationLanguage(2);
        QCOMPARE(rig.config->getRecognitionLanguage(), 2);
        QCOMPARE(rig.config->getVoiceTranslateSourceLanguage(), 2);
        QCOMPARE(rig.config->getVoiceTranslateTargetLanguage(), 0);
        p.onComboChangeDictationLanguage(-1);
        QCOMPARE(rig.config->getRecognitionLanguage(), 2);
        p.onComboChangeTranslateTarLanguage(11);
        p.onComboChangeTextTranslateSrcLanguage(4);
        p.onComboChangeTextTranslateLanguage(6);
        QCOMPARE(rig.config->getVoiceTranslateTargetLanguage(), 11);
        QCOMPARE(rig.config->getTextTranslateSrcLanguage(), 4);
        QCOMPARE(rig.config->getTextTranslateLanguage(), 6);
        QCOMPARE(rig.view.trace(kSettingsOps),
                 (QStringList{"setRecognitionLanguage(2)", "setVoiceTranslateSourceLanguage(2)",
                              "setVoiceTranslateTargetLanguage(11)", "setTextTranslateSrcLanguage(4)",
                              "setTextTranslateLanguage(6)"}));
    }

    void dictationPickerWithTheServersLanguages()
    {
        MainWindowRig rig("voiceTranslateTargetLanguage=0\n");
        const QByteArray list =
            "{\"code\":1,\"data\":[{\"name\":\"a\",\"shortName\":\"zh\"},"
            "{\"name\":\"b\",\"shortName\":\"en\"},{\"name\":\"c\",\"shortName\":\"jp\"}]}";
        rig.server.setReply("/Vorlix/systemConfig/queryAll", ScriptedReply::json("{\"code\":1,\"data\":[]}"));
        rig.server.setReply("/Vorlix/deviceInfo/query", ScriptedReply::json("{\"code\":1,\"data\":[]}"));
        rig.server.setReply("/Vorlix/iFlyLanguage/findByActive", ScriptedReply::json(list));
        MainWindowPresenter &p = rig.make();
        QDeadlineTimer deadline(5000);
        while (p.languages().size() != 3 && !deadline.hasExpired()) {
            p.onTimerHttpController();
            QTest::qWait(5);
        }
        QCOMPARE(p.languages().size(), 3);

        // Mandarin with no translation, to English: the target follows to English.
        p.onComboChangeDictationLanguage(1);
        QCOMPARE(rig.config->getVoiceTranslateTargetLanguage(), 4);
        // English into Japanese, to a language the rule does not know: the target stays.
        p.onComboChangeTranslateTarLanguage(6);
        p.onComboChangeDictationLanguage(0);
        QCOMPARE(rig.config->getVoiceTranslateTargetLanguage(), 6);
        p.onComboChangeTranslateTarLanguage(0);
        p.onComboChangeDictationLanguage(2);
        QCOMPARE(rig.config->getRecognitionLanguage(), 2);
        QCOMPARE(rig.config->getVoiceTranslateTargetLanguage(), 0);
    }

    void switches()
    {
        MainWindowRig rig;
        MainWindowPresenter &p = rig.make();
        p.onCheckTextTranslateMode(true);
        QCOMPARE(rig.config->getTextTranslateMode(), 1);
        QVERIFY(rig.hooks->isMouseHookInstalled());
        p.onCheckTextTranslateMode(false);
        QCOMPARE(rig.config->getTextTranslateMode(), 0);
        QVERIFY(!rig.hooks->isMouseHookInstalled());

        QVERIFY(p.timerCheckVersion()->isActive());
        p.onCheckUpdateHintOnOff(false);
        QVERIFY(!p.timerCheckVersion()->isActive());
        QCOMPARE(rig.config->getCheckUpdate(), 0);
        p.onCheckUpdateHintOnOff(true);
        QVERIFY(p.timerCheckVersion()->isActive());
        QCOMPARE(rig.config->getCheckUpdate(), 1);
    }

    void autoRunSwitch()
    {
        FakeRegistry registry;
        MainWindowRig rig(QByteArray(), &registry);
        MainWindowPresenter &p = rig.make();
        rig.view.clear();
        p.onCheckAutoRunOnOff(true);
        QCOMPARE(rig.config->getCheckAppAutoRun(), 1);
        QCOMPARE(rig.view.trace({"setAutoRun"}), QStringList{"setAutoRun(true)"}); // from the change signal
        QTest::qWait(600);
        QCOMPARE(rig.view.count("setAutoRun"), 1); // no re-sync after a change that took

        // A registry that refuses: the switch shows the real state half a second later.
        registry.refuseWrites = true;
        rig.view.clear();
        p.onCheckAutoRunOnOff(false);
        QCOMPARE(rig.config->getCheckAppAutoRun(), 0);
        const QStringList atOnce = rig.view.trace({"setAutoRun"});
        QTRY_COMPARE(rig.view.trace({"setAutoRun"}), atOnce + QStringList{"setAutoRun(true)"});
    }
};

QTEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindowsettings.moc"
