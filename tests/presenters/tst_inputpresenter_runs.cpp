#include "PresenterRig.h"

#include "core/RegeditManager.h"
#include "core/UserConfigUtils.h"
#include "net/HttpManager.h"

#include <QtTest>

namespace {
// JSON written with single quotes, for readability.
QByteArray j(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}
} // namespace

// Recognition runs from start to end: what each kind does with its results.
class TestInputPresenterRuns : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresenterRig> rig;
    InputPresenter *p() const { return rig->presenter.get(); }
    FakeInputView &view() const { return rig->view; }

    // A voice search run on the websocket engine, ended by the engine after `finals`.
    void search(const QStringList &finals)
    {
        p()->timerCheckIsKeyFrequentPress()->stop(); // a while after the last press
        rig->press(5);
        rig->release(5);
        for (const QString &text : finals)
            emit rig->web->signalResult(text);
        emit rig->web->signalEnd();
    }
private slots:
    void init()
    {
        rig = std::make_unique<PresenterRig>();
        rig->settings->setRecognitionLanguage(2); // English on the websocket engine
    }
    void cleanup() { rig.reset(); }

    void sdkDictationTypesPiecesAndTheRules_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("delAllSign");
        QTest::addColumn<QString>("typed");
        QTest::newRow("as recognised") << 0 << 0 << "我一度想放弃，真的。";
        QTest::newRow("punctuation removed") << 0 << 1 << "我一度想放弃真的";
        QTest::newRow("traditional") << 1 << 0 << "我一度想放棄，真的。";
    }
    void sdkDictationTypesPiecesAndTheRules()
    {
        QFETCH(int, target);
        QFETCH(int, delAllSign);
        QFETCH(QString, typed);
        rig->settings->setRecognitionLanguage(0);
        rig->settings->setVoiceTranslateTargetLanguage(target);
        rig->settings->setIsDelAllSign(delAllSign);
        rig->build();
        rig->press(6);
        QCOMPARE(p()->recState().recMode, 1);
        emit rig->sdk->signalBegin();
        // The SDK's interim pieces follow one another and are typed as they come; its final
        // result is the full stop its end watchdog adds.
        emit rig->sdk->signalFlushResult(0, "我1度");
        emit rig->sdk->signalFlushResult(0, "想放弃，");
        emit rig->sdk->signalFlushResult(0, "真的");
        emit rig->sdk->signalResult("。");
        QCOMPARE(rig->typed(), typed);
    }

    void relayPunctuationHintDuringDictation()
    {
        rig->build();
        p()->onRecCheckSignResult(1, "好");
        QCOMPARE(rig->typed(), QString());
        rig->press(6);
        p()->onRecCheckSignResult(0, "好");
        p()->onRecCheckSignResult(1, "好");
        QCOMPARE(rig->typed(), QString("<BS>，"));
    }

    void resultsAfterTheRunAreDropped()
    {
        rig->build();
        emit rig->web->signalFlushResult(0, "迟到");
        emit rig->web->signalResult("迟到");
        emit rig->web->signalEnd();
        QCOMPARE(rig->typed(), QString());
        QCOMPARE(view().calls, QStringList());
    }

    void translationGrowsTheSourceText()
    {
        rig->settings->setVoiceTranslateSourceLanguage(2);
        rig->settings->setVoiceTranslateTargetLanguage(0); // English into Chinese
        rig->build();
        rig->press(6);
        QCOMPARE(p()->recState().recMode, 2);
        view().calls.clear();
        emit rig->web->signalFlushResult(0, "good");
        emit rig->web->signalResult("good morning.");
        emit rig->web->signalFlushResult(0, "Ok 1度");
        emit rig->web->signalResult("Ok 1度");
        QCOMPARE(view().callsTo("setTranslateSourceText"),
                 (QStringList{"setTranslateSourceText(good)", "setTranslateSourceText(good morning.)",
                              "setTranslateSourceText(good morning.Ok 一度)",
                              "setTranslateSourceText(good morning.Ok 一度)"}));
        rig->release(6);
        emit rig->web->signalEnd();
        QVERIFY(!p()->recState().isRecognizing);
        QTest::qWait(50);
        QVERIFY(rig->server.requests().isEmpty()); // the result window sends its own record
    }

    void translationIntoAWindowBeingEditedInsertsTheTail()
    {
        rig->settings->setVoiceTranslateSourceLanguage(2);
        rig->settings->setVoiceTranslateTargetLanguage(0);
        rig->build();
        view().noFocusViewHidden = false;
        view().noFocusViewEditing = true;
        rig->press(6); // a translation into the window being edited
        emit rig->web->signalBegin();
        emit rig->web->signalFlushResult(0, "good");
        emit rig->web->signalFlushResult(0, "good mor");
        emit rig->web->signalFlushResult(0, "good night");
        emit rig->web->signalResult("good night");
        emit rig->web->signalFlushResult(0, "bye");
        QCOMPARE(view().callsTo("insertVoiceTranslateOnEditingSourceText"),
                 (QStringList{"insertVoiceTranslateOnEditingSourceText(good)",
                              "insertVoiceTranslateOnEditingSourceText( mor)",
                              "insertVoiceTranslateOnEditingSourceText(night)",
                              "insertVoiceTranslateOnEditingSourceText()",
                              "insertVoiceTranslateOnEditingSourceText(bye)"}));
        QCOMPARE(rig->typed(), QString("<BS><BS><BS>"));
    }

    void shortSearchSentence()
    {
        rig->build();
        search({"嗯"});
        QCOMPARE(view().calls.filter("setInputText").last(), QString("setInputText(内容太短啦！)"));
        QCOMPARE(view().calls.last(), QString("toHide()"));
        QVERIFY(!p()->recState().isRecognizing);
        QTest::qWait(50);
        QVERIFY(rig->server.requests().isEmpty());
        QVERIFY(rig->opener.opened.isEmpty());
    }

    void searchRunsABuiltInCommand()
    {
        rig->settings->setRecognitionLanguage(1); // no semantic parsing: nothing is left waiting
        rig->build();
        search({"Return to desktop"});
        QCOMPARE(rig->opener.opened.size(), 1); // no such command: the web search
        rig->keys.events.clear();
        search({"返回", "桌面。"});
        QCOMPARE(rig->typed(), QString("<91><68>"));
        QVERIFY(view().calls.contains("setInputText(正在返回桌面...)"));
        QVERIFY(!p()->recState().isRecognizing);
        QCOMPARE(p()->timerToDelayHide()->interval(), 2000);
    }

    void languageWithoutSemanticParsingSearchesTheWeb()
    {
        rig->settings->setRecognitionLanguage(1);
        rig->build();
        search({"今天天气怎么样？"});
        QCOMPARE(rig->opener.openedAddresses(),
                 QStringList{"https://search.example/s?wd=" + QUrl::toPercentEncoding("今天天气怎么样？")});
        QVERIFY(!p()->recState().isRecognizing);
    }

    void semanticReplyRunsTheIntent()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->server.setReply("/Vorlix/semanticParsing/semanticParsing",
                             ScriptedReply::json(j("{'code':1,'msg':'ok','data':{'serviceCategory':5, "
                                                   "'serviceModel':2,'isSearch':1,'enableUrl':1,'searchWord':"
                                                   "'周杰伦', 'searchUrl':'https://music.example/s?k=*'}}")));
        rig->build();
        rig->press(5);
        rig->release(5);
        emit rig->sdk->signalResult("播放周杰伦的歌");
        emit rig->sdk->signalEnd();
        QVERIFY(p()->recState().isRecognizing); // waits for the reply
        QTRY_COMPARE(rig->opener.opened.size(), 1);
        QCOMPARE(rig->opener.openedAddresses().value(0),
                 "https://music.example/s?k=" + QUrl::toPercentEncoding("周杰伦"));
        QVERIFY(!p()->recState().isRecognizing);
        const QJsonObject body =
            QJsonDocument::fromJson(
                rig->server.requestsTo("/Vorlix/semanticParsing/semanticParsing").value(0).body)
                .object();
        QCOMPARE(body.value("content").toString(), QString("播放周杰伦的歌"));
        QCOMPARE(body.value("serviceCategory").toInt(), 18);
        QCOMPARE(body.value("ip").toInt(), 8);
        QCOMPARE(body.value("version").toString(), QString(VORLIX_PROJECT_VERSION));

        // Model 2 moved the topic: the next sentence goes with category 5.
        search({"下一首歌曲"});
        QTRY_COMPARE(rig->server.requestsTo("/Vorlix/semanticParsing/semanticParsing").size(), 2);
        const QJsonObject second =
            QJsonDocument::fromJson(
                rig->server.requestsTo("/Vorlix/semanticParsing/semanticParsing").value(1).body)
                .object();
        QCOMPARE(second.value("serviceCategory").toInt(), 5);
    }

    // The desktop's applications are read after the presenter is made, off its thread, and reach
    // the commands that open an installed program's file.
    void installedApplicationsArriveInTheBackground()
    {
        const QString folder = rig->dir->filePath("notes");
        QVERIFY(QDir().mkpath(folder));
        QFile program(folder + "/notes");
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.close();
        rig->desktopApps.apps << DesktopApplication{
            "notes.desktop", "记事本", "notes", program.fileName(), {}};
        rig->settings->setRecognitionLanguage(0);
        rig->server.setReply("/Vorlix/semanticParsing/semanticParsing",
                             ScriptedReply::json(j("{'code':1,'msg':'ok','data':{'serviceCategory':20,"
                                                   "'website':'记事本#,#notes'}}")));
        InputPresenterServices::Timings timings;
        timings.installedAppsScan = 0;
        rig->build(timings);
        QVERIFY(!rig->regedit->isRunning()); // not while the presenter is made
        QTRY_VERIFY(rig->regedit->isFinished());
        QCoreApplication::processEvents(); // the list's hand-over

        rig->press(5);
        rig->release(5);
        emit rig->sdk->signalResult("打开记事本里的笔记");
        emit rig->sdk->signalEnd();
        QTRY_COMPARE(rig->launcher.launches.size(), 1);
        QCOMPARE(rig->launcher.launches[0].program, folder + "/notes");
    }

    void rejectedReplyAsksAgainAndTheBarHides()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->server.setReply("/Vorlix/semanticParsing/semanticParsing",
                             ScriptedReply::json(j("{'code':0,'msg':'no','data':null}")));
        rig->build();
        search({"随便说点什么"});
        QTRY_VERIFY(view().calls.contains("setInputText(请再说一遍！)"));
        QVERIFY(!p()->recState().isRecognizing);
        view().calls.clear();
        PresenterRig::fire(p()->timerToDelayHide());
        QVERIFY(view().calls.contains("toHide()"));
    }

    void timeOutSearchesOnce()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->server.setReply("/Vorlix/semanticParsing/semanticParsing",
                             ScriptedReply{200, {}, {}, 0, ScriptedReply::NoAnswer});
        rig->http->setTimeouts(100, 100);
        rig->build();
        search({"今天天气"});
        QTRY_COMPARE(rig->opener.opened.size(), 1);
        QTest::qWait(300); // the cancellation error follows the time-out
        QCOMPARE(rig->opener.opened.size(), 1);
        QVERIFY(!p()->recState().isRecognizing);
    }

    void replyToAnOlderRunIsDropped()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->server.setReply("/Vorlix/semanticParsing/semanticParsing",
                             ScriptedReply{200,
                                           j("{'code':1,'msg':'ok','data':{'serviceCategory':5,'serviceModel'"
                                             ":1, 'isSearch':0,'website':'https://late.example/'}}"),
                                           {},
                                           300});
        rig->build();
        search({"打开网站"});
        QTRY_COMPARE(rig->server.requests().size(), 1);
        p()->timerCheckIsKeyFrequentPress()->stop();
        rig->press(6); // the user starts a dictation meanwhile
        QTest::qWait(500);
        QVERIFY(rig->opener.opened.isEmpty());
        QVERIFY(p()->recState().isRecognizing);
        QCOMPARE(p()->recState().recMode, 1);
    }

    void wakePhraseOnThisSystem()
    {
        rig->build();
        rig->press(5);
        emit rig->web->signalFlushResult(0, "你好Oskel。");
        // Passing the phrase on needs Windows 8 or later; here the bar says so.
        QCOMPARE(view().calls.filter("setInputText").last(),
                 QString("setInputText(Nivra功能只支持window10)"));
        QVERIFY(!p()->recState().isRecognizing);
        QCOMPARE(rig->typed(), QString());
    }

    void volumeAndSilenceStop()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->settings->setVoiceTranslateSourceLanguage(0);
        rig->settings->setVoiceTranslateTargetLanguage(0);
        rig->settings->setIsClickMode(1);
        rig->foreground.caret = QPoint(100, 100);
        rig->build();
        rig->press(6);
        rig->release(6);
        PresenterRig::fire(p()->timerCheckIsLongClick()); // a click: silence may stop it
        view().calls.clear();
        p()->onRecVolume(30);
        QCOMPARE(view().calls, (QStringList{"setVolume(12)", "showFocusDictationMicView()"}));
        QCOMPARE(p()->recState().lastVolume, 12);
        p()->onRecVolume(30); // the pages switch once per press
        QCOMPARE(view().callsTo("showFocusDictationMicView").size(), 1);
        for (int i = 0; i < 249; ++i)
            p()->onRecVolume(1);
        QCOMPARE(rig->sdk->calls.filter("stop").size(), 0);
        p()->onRecVolume(0);
        QCOMPARE(rig->sdk->calls.filter("stop").size(), 1);
        QCOMPARE(p()->recState().quietCount, 0);
    }

    void heldRunHasNoSilenceStop()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->build();
        rig->press(6);
        PresenterRig::fire(p()->timerCheckIsLongClick()); // held
        for (int i = 0; i < 300; ++i)
            p()->onRecVolume(0);
        QVERIFY(rig->sdk->calls.filter("stop").isEmpty());
    }

    void searchSilenceSparesABarPointedAt()
    {
        rig->settings->setRecognitionLanguage(0);
        rig->build();
        rig->press(5);
        rig->release(5);
        view().mouseInView = true;
        PresenterRig::fire(p()->timerCheckIsLongClick());
        for (int i = 0; i < 60; ++i)
            p()->onRecVolume(0);
        QVERIFY(rig->sdk->calls.filter("stop").isEmpty());

        rig = std::make_unique<PresenterRig>();
        rig->settings->setRecognitionLanguage(0);
        rig->build();
        rig->press(5);
        rig->release(5);
        view().mouseInView = true; // keeps the bar at the click test, then the pointer leaves
        PresenterRig::fire(p()->timerCheckIsLongClick());
        view().mouseInView = false;
        for (int i = 0; i < 50; ++i)
            p()->onRecVolume(1);
        QCOMPARE(rig->sdk->calls.filter("stop").size(), 1);
        QVERIFY(view().calls.contains("setMicState(false)"));
    }

    void engineErrorEndsTheRun()
    {
        rig->build();
        rig->press(6);
        view().calls.clear();
        emit rig->web->signalError(10114, "timeout");
        QCOMPARE(view().calls.value(0), QString("setMicState(false)"));
        QCOMPARE(rig->web->calls.filter("stop").size(), 1);
        QVERIFY(p()->timerToDelayHide()->isActive());
    }

    // Every index into the language tables is checked.
    void languageIndexesOutOfRange()
    {
        rig->settings->setRecognitionLanguage(7);
        rig->settings->setVoiceTranslateSourceLanguage(9);
        rig->settings->setVoiceTranslateTargetLanguage(40);
        rig->build();
        QVERIFY(!p()->needTranslate());
        for (int key : {5, 6}) {
            rig->press(key);
            rig->release(key);
            p()->timerCheckIsKeyFrequentPress()->stop();
        }
        QVERIFY(rig->sdk->calls.isEmpty());
        QCOMPARE(rig->web->calls, QStringList{"setDeviceType(1)"});
        QVERIFY(!p()->recState().isRecognizing);
        QVERIFY(!p()->startRec());
        emit rig->web->signalResult("x");
        p()->setLanguages({});
        QVERIFY(!p()->startRec());
        QVERIFY(!p()->needTranslate());
    }

    void audioSwitchByDeviceMode()
    {
        rig->build();
        rig->receiver->clearWrites();
        p()->setAudioEnable(true);
        QCOMPARE(rig->receiver->writes().size(), 1);
        rig->settings->setAudioOnOff(1); // the user keeps the microphone on
        p()->setAudioEnable(false);
        QCOMPARE(rig->receiver->writes().size(), 1);
        rig->settings->setAudioOnOff(0);
        p()->setAudioEnable(false);
        QCOMPARE(rig->receiver->writes().size(), 2);
        rig->settings->setDeviceModeType(2); // Bluetooth: nothing goes to the receiver
        p()->setAudioEnable(true);
        QCOMPARE(rig->receiver->writes().size(), 2);
        QVERIFY(!p()->isDeviceOpen());
    }

    void translationDecision_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("needed");
        QTest::newRow("en into en") << 2 << 4 << false;
        QTest::newRow("en into zh") << 2 << 0 << true;
        QTest::newRow("zh into traditional zh") << 0 << 1 << false;
        QTest::newRow("source beyond the list") << 3 << 0 << false;
        QTest::newRow("target beyond the table") << 2 << 29 << false;
    }
    void translationDecision()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(bool, needed);
        rig->settings->setVoiceTranslateSourceLanguage(source);
        rig->settings->setVoiceTranslateTargetLanguage(target);
        rig->build();
        QCOMPARE(p()->needTranslate(), needed);
    }

    void translationKeyPredicates()
    {
        rig->build();
        rig->settings->setKeyType(1);
        QVERIFY(p()->isTranslateKey());
        rig->settings->setKeyType(0);
        rig->settings->setSetTranKey(1);
        rig->press(5);
        QVERIFY(!p()->isTranslateByVoiceKey());
        QVERIFY(!p()->isTranslateKey());
    }
};

QTEST_MAIN(TestInputPresenterRuns)
#include "tst_inputpresenter_runs.moc"
