// The voice flows of the whole program, from the mouse's key to the text in another program.
// Real libraries throughout; only the edges are stood in: the receiver and mouse behind the HID
// backend, the audio input, the maker's server, the dictation and translation services, the
// browser and program launcher. Typing goes through the X server into a line edit of another
// process. Windows that have not landed yet are their recording fakes, forwarding as the real
// ones do.

#include "DictationStandIn.h"
#include "FakeAudioInput.h"
#include "FakeInputView.h"
#include "FakeMouse.h"
#include "FakeResultViews.h"
#include "MainWindowRig.h"
#include "TestEnv.h"
#include "TranslateStandIn.h"
#include "VoiceInputPlatformFakes.h"
#include "core/FieldUnscrambler.h"
#include "presenters/InputPresenter.h"
#include "presenters/NoFocusFollowPresenter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr int Vid = 0x1A2B;
constexpr int Pid = 0x0C01;
constexpr quint8 FieldKey = 0x07; // no byte of the accounts, which would end a field
const QString AppId = QStringLiteral("5f3e9a21");
const QString ApiKey = QStringLiteral("c7d4e0b1a9f8e7d6c5b4a3f2e1d0c9b8");
const QString ApiSecret = QStringLiteral("NzQ5ZGQ0ZjEyYjNkNGY2OWJhMTQzODQ3");
const QString TranslateAppId = QStringLiteral("20261217000001");
const QString TranslateKey = QStringLiteral("tr-secret-key");

QByteArray j(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

// The server sends the engine account scrambled with the one-byte key (the same XOR both ways).
QString scrambled(const QString &field)
{
    return unscrambleString(field, FieldKey);
}

// The server's language list: "普通话" and "English", both on the websocket engine.
QByteArray languageReply()
{
    auto language = [](const char *name, const char *shortName, const char *code) {
        return QJsonObject{{"name", QString::fromUtf8(name)},
                           {"shortName", shortName},
                           {"language", code},
                           {"accent", "mandarin"},
                           {"isWinSDK", 0},
                           {"active", 1},
                           {"appId", scrambled(AppId)},
                           {"apiKey", scrambled(ApiKey)},
                           {"apiSecret", scrambled(ApiSecret)}};
    };
    const QJsonObject reply{
        {"code", 1},
        {"data", QJsonArray{language("普通话", "zh", "zh_cn"), language("English", "en", "en_us")}}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// A short recording as the mouse's microphone delivers it: 16 kHz mono 16-bit, 20 ms blocks of
// a voice-like tone whose loudness swells and fades.
QList<QByteArray> recording(int blocks = 12)
{
    QList<QByteArray> out;
    int n = 0;
    for (int b = 0; b < blocks; ++b) {
        QByteArray block(640, '\0');
        const double loudness = 3000 + 9000 * std::sin(M_PI * (b + 0.5) / blocks);
        for (int i = 0; i < 320; ++i, ++n) {
            const auto sample = qint16(loudness * std::sin(2 * M_PI * 220 * n / 16000.0));
            qToLittleEndian(sample, block.data() + 2 * i);
        }
        out << block;
    }
    return out;
}

// The fixed result window where its real window has not landed: records what it is told, hands
// the recognised source to its presenter and, as the window does when it hides, types a
// translation that is there or waits for it.
class FixedResultWindow : public FakeNoFocusFollowView
{
public:
    std::unique_ptr<NoFocusFollowPresenter> presenter;

    void setTranslateSourceText(const QString &text) override
    {
        FakeNoFocusFollowView::setTranslateSourceText(text);
        presenter->translate(text);
    }
    void toHide() override
    {
        FakeNoFocusFollowView::toHide();
        hidden = true;
        if (presenter->isFinished()) {
            presenter->outputResult();
            presenter->reset();
        } else {
            presenter->setSending(true);
        }
    }
    void toWaitingHide() override
    {
        FakeNoFocusFollowView::toWaitingHide();
        presenter->outputResult();
        presenter->reset();
    }
};

// The voice input bar where its real window has not landed: the recording fake, asking the
// settings main window's presenter about the device and forwarding to the fixed result window
// as the bar does.
class VoiceBar : public FakeInputView
{
public:
    MainWindowPresenter *mainWindow = nullptr;
    FixedResultWindow *fixed = nullptr;

    bool isDeviceReady() override { return mainWindow->isDeviceReady(); }
    bool isMouseShutdown() override { return mainWindow->isMouseShutdown(); }
    void setTranslateSourceText(QString text) override
    {
        FakeInputView::setTranslateSourceText(text);
        if (!isNoFocusViewHidden())
            fixed->setTranslateSourceText(text);
    }
    void toShowNoFocusTranslateView(bool hasText) override
    {
        FakeInputView::toShowNoFocusTranslateView(hasText);
        fixed->showTranslateView(hasText);
        fixed->hidden = false;
        fixed->presenter->setSending(false);
    }
    void toShowNoFocusDictationView() override
    {
        FakeInputView::toShowNoFocusDictationView();
        fixed->showDictationSpeakView();
        fixed->hidden = false;
    }
    void toHideNoFocusView() override
    {
        FakeInputView::toHideNoFocusView();
        fixed->toHide();
    }
    void resetNoFocusView() override
    {
        FakeInputView::resetNoFocusView();
        fixed->presenter->reset();
    }
};

} // namespace

class TestVoiceFlows : public QObject
{
    Q_OBJECT

    QProcess host;
    QByteArray hostOutput;
    std::unique_ptr<DictationStandIn> service;
    std::unique_ptr<TranslateStandIn> translation;
    // What the dictation service answers in the current run: audio frame index → reply, and the
    // words of its last result.
    QHash<int, QByteArray> answers;
    QStringList lastWords;

    VoiceInputPlatformFakes platform;

    FakeMouse mouse;
    std::unique_ptr<MainWindowRig> rig;
    std::shared_ptr<FakeAudioBackend> microphone = std::make_shared<FakeAudioBackend>();
    std::unique_ptr<RecordManager> capture;
    std::unique_ptr<IFlyWebSpeech> web;
    FixedResultWindow fixed;
    VoiceBar bar;
    std::unique_ptr<InputPresenter> input;

    bool hostShows(const QString &line, int timeoutMs = 10000)
    {
        const QByteArray wanted = line.toUtf8() + '\n';
        QElapsedTimer clock;
        clock.start();
        while (!hostOutput.contains(wanted) && clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents();
            host.waitForReadyRead(20);
            hostOutput += host.readAllStandardOutput();
        }
        return hostOutput.contains(wanted);
    }

    // One spoken phrase: the key goes down at the mouse, the recording plays into the microphone
    // while the service answers, the key comes up.
    void speak(int key, const QHash<int, QByteArray> &replies, const QStringList &last)
    {
        answers = replies;
        lastWords = last;
        const int streams = service->streams().size();
        rig->receiver->deliver(FakeMouse::keyNotice(key, 1));
        QTRY_VERIFY(input->recState().isRecognizing);
        QTRY_COMPARE(service->streams().size(), streams + 1);
        QTRY_VERIFY(!microphone->opened().isEmpty());
        // The key is held: the user speaks once the press is known not to be a click.
        QTRY_VERIFY(!input->timerCheckIsLongClick()->isActive());
        int played = 0;
        for (const QByteArray &block : recording()) {
            microphone->feed(block);
            played += block.size();
            QTest::qWait(20); // in real time
        }
        // The capture reads in its own sizes: wait for every byte to reach the service.
        QTRY_COMPARE(streamedAudio(streams), played);
        QSignalSpy ended(web.get(), &RecognitionEngine::signalEnd);
        rig->receiver->deliver(FakeMouse::keyNotice(key, 0));
        QTRY_COMPARE(ended.count(), 1); // the last result came before it
    }

    int streamedAudio(int stream) const
    {
        int bytes = 0;
        for (const QJsonObject &frame : service->streams().value(stream).frames)
            bytes +=
                QByteArray::fromBase64(frame.value("data").toObject().value("audio").toString().toLatin1())
                    .size();
        return bytes;
    }

    void idle()
    {
        QTRY_VERIFY(!input->recState().isRecognizing);
        QTRY_VERIFY(!input->timerCheckIsKeyFrequentPress()->isActive());
        QTRY_VERIFY(!input->timerToDelayHide()->isActive());
        QTRY_VERIFY(!input->timerCloseTranslateView()->isActive());
    }

private slots:
    void initTestCase()
    {
        // The key the server scrambles the accounts with; the HTTP client unscrambles with it.
        TestEnv::writeServiceIni({QStringLiteral("account/fieldKey=0x%1").arg(FieldKey, 0, 16)});

        host.setProgram(TestEnv::binDir() + "/line_edit_host");
        host.start();
        QVERIFY(host.waitForStarted());
        QVERIFY2(hostShows("ready"), hostOutput.constData());

        service = std::make_unique<DictationStandIn>(ApiKey, ApiSecret);
        QVERIFY(service->listen());
        service->setScript([this](int, int frame, const QJsonObject &f) -> QList<QByteArray> {
            if (f.value("data").toObject().value("status").toInt() == 2)
                return {DictationStandIn::result("apd", lastWords, true, 2)};
            if (answers.contains(frame))
                return {answers.value(frame)};
            return {};
        });
        translation = std::make_unique<TranslateStandIn>(TranslateAppId, TranslateKey);
        QVERIFY(translation->listen());

        const QByteArray serviceIni =
            QStringLiteral("[dictation]\nurl=%1\n[translate]\nhost=%2\nappId=%3\n"
                           "secretKey=%4\n")
                .arg(service->url(), translation->host(), TranslateAppId, TranslateKey)
                .toUtf8();
        rig = std::make_unique<MainWindowRig>("checkUpdate=0\n", nullptr, serviceIni);
        rig->receiver->setResponder([this](const QByteArray &message) { return mouse.respond(message); });
        rig->receiver->plug("/dev/hidraw1", Vid, Pid);
        HttpStandIn &server = rig->server;
        server.setDefaultReply(ScriptedReply::json(j("{'code':1,'msg':'ok','data':null}")));
        server.setReply(
            "/Vorlix/systemConfig/queryAll",
            ScriptedReply::json(j("{'code':1,'data':[{'name':'delay_open_time','params':'0'}]}")));
        server.setReply("/Vorlix/deviceInfo/query",
                        ScriptedReply::json(j("{'code':1,'data':[{'vid':'1A2B','pid':'0C01','customerCode':"
                                              "'0AB103','customerName':'Mouse A','enable':1}]}")));
        server.setReply("/Vorlix/iFlyLanguage/findByActive", ScriptedReply::json(languageReply()));
        server.setReply("/Vorlix/version/appVersion",
                        ScriptedReply::json(j("{'code':1,'data':{'version':'1.0.0.6'}}")));
        server.setReply("/Vorlix/device/register", ScriptedReply::json(j("{'code':1,'data':{'id':42}}")));
        CommandWord notes;
        notes.keyword = QStringLiteral("打开笔记");
        notes.target = QStringLiteral("https://notes.example/today");
        notes.type = CommandOpenWebsite;
        QVERIFY(rig->db->addCommandWord(notes));

        // The capture and the websocket engine as the program makes them, on the fake microphone.
        capture = std::make_unique<RecordManager>(microphone);
        web = std::make_unique<IFlyWebSpeech>(capture.get(), rig->serviceConfig.get());
        rig->web = web.get();
        rig->capture = capture.get();
        rig->deviceTickMs = 10;
        rig->httpTickMs = 10;

        // The settings main window makes its presenter first, then the voice input bar, whose
        // constructor makes the voice input presenter and fetches the result windows.
        MainWindowPresenter &main = rig->make();
        ResultWindowServices windowServices;
        windowServices.settings = rig->config.get();
        windowServices.http = rig->http.get();
        windowServices.winUtils = rig->winUtils.get();
        windowServices.device = rig->device.get();
        windowServices.ble = &rig->ble;
        fixed.presenter = std::make_unique<NoFocusFollowPresenter>(&fixed, windowServices);
        fixed.presenter->translateTimer()->setInterval(20);
        fixed.hidden = true;
        bar.mainWindow = &main;
        bar.fixed = &fixed;
        InputPresenterServices s;
        s.httpManager = rig->http.get();
        s.deviceManager = rig->device.get();
        s.bleManager = &rig->ble;
        s.iFlySpeech = &rig->engine;
        s.iFlyWebSpeech = web.get();
        s.userConfig = rig->config.get();
        s.hookManager = rig->hooks.get();
        s.winUtils = rig->winUtils.get();
        s.webSearchHost = QStringLiteral("search.example");
        s.dataFolder = rig->dir.path();
        s.sleeper = [](int) {};
        s.timings.longClick = 30;
        s.timings.frequentPress = 40;
        s.timings.listenerStart = 10;
        s.timings.closeView = 20;
        s.timings.delayHide = 20;
        s.timings.delayHideSearch = 20;
        input = std::make_unique<InputPresenter>(&bar, s);
        bar.onForceFinish = [this] { input->forceFinish(); };
        bar.onResultViewHidden = [this] { input->clearRecViewShown(); };
        // What the settings main window connects and passes on to the bar.
        connect(&main, &MainWindowPresenter::signalLocalIpId, input.get(), &InputPresenter::onLocalIpId);
        connect(&main, &MainWindowPresenter::signalLoadUserCommandWord, input.get(),
                &InputPresenter::onGetUserCommandWord);
        main.loadUserCommand();

        // The chain fetches the catalogue and the languages; the sequencer brings the mouse up.
        QTRY_VERIFY_WITH_TIMEOUT(main.isDeviceReady(), 10000);
        QCOMPARE(rig->view.argsOf("toShowMessageView"), QList<QVariantList>{{"设备已接入"}});
        QTRY_COMPARE(main.languages().size(), 2);
        input->setLanguages(main.languages());
        fixed.presenter->setLanguages(main.languages());
        // The account reached the engine unscrambled.
        QCOMPARE(main.languages().value(0).apiSecret, ApiSecret);
        QCOMPARE(input->commandWords().size(), 1);
    }

    void cleanupTestCase()
    {
        host.kill();
        host.waitForFinished();
        input.reset();
        rig.reset();
        web.reset();
        capture.reset();
    }

    void init()
    {
        bar.calls.clear();
        fixed.calls.clear();
        platform.opener.opened.clear();
    }

    // Dictation: the result window comes up, the interim text and then the final text arrive
    // in the other program's line edit.
    void dictation()
    {
        rig->config->setVoiceTranslateTargetLanguage(0); // same as the source: no translation
        speak(InputPresenter::KeyVoice,
              {{1, DictationStandIn::result("apd", {"Hello", " wor"}, false)},
               {3, DictationStandIn::result("rpl", {"Hello", " world", " 1度"}, false)}},
              {"。"});
        QVERIFY(bar.calls.contains("toShowNoFocusDictationView()"));
        QVERIFY(bar.calls.contains("setDictationLanguage(普通话)"));
        QVERIFY(bar.calls.contains("showNoFocusDictationMicView()")); // the voice was heard
        QVERIFY2(hostShows("text:Hello wor"), hostOutput.constData());
        QVERIFY2(hostShows("text:Hello world 一度。"), hostOutput.constData());
        idle();
        const DictationStandIn::Handshake handshake = service->handshakes().last();
        QVERIFY(handshake.signatureOk);
        QCOMPARE(
            service->streams().last().frames.value(0).value("common").toObject().value("app_id").toString(),
            AppId);
        // The finished dictation went to the server as a text record.
        QTRY_VERIFY(!rig->server.requestsTo("/Vorlix/textrecord/upload").isEmpty());
        QCOMPARE(QJsonDocument::fromJson(rig->server.requestsTo("/Vorlix/textrecord/upload").last().body)
                     .object()
                     .value("src")
                     .toString(),
                 QStringLiteral("Hello world 1度。"));
    }

    // Voice translation: the recognised words go to the translation service and its answer is
    // typed into the other program.
    void voiceTranslation()
    {
        rig->config->setVoiceTranslateTargetLanguage(4); // English
        hostOutput.clear();
        speak(InputPresenter::KeyVoice, {{1, DictationStandIn::result("apd", {"你好"}, false)}}, {"世界"});
        QVERIFY(bar.calls.contains("toShowNoFocusTranslateView(false)"));
        QVERIFY(bar.calls.contains("setTranslateSourceText(你好世界)"));
        QVERIFY2(hostShows(QStringLiteral("text:Hello world 一度。en:你好世界")), hostOutput.constData());
        idle();
        const TranslateStandIn::Check check = translation->checks().last();
        QVERIFY(check.signatureOk);
        QCOMPARE(check.from, QStringLiteral("zh"));
        QCOMPARE(check.to, QStringLiteral("en"));
        QCOMPARE(check.q, QStringLiteral("你好世界"));
        rig->config->setVoiceTranslateTargetLanguage(0);
    }

    // A voice command: the bar comes up with the words, and the user's command word opens its
    // address.
    void voiceCommand()
    {
        speak(InputPresenter::KeyCommand, {{1, DictationStandIn::result("apd", {"打开"}, false)}}, {"笔记"});
        QVERIFY(bar.calls.contains("toShowSpeakView()"));
        QVERIFY(bar.calls.contains("setInputText(打开)"));
        QTRY_COMPARE(platform.opener.openedAddresses(), QStringList{"https://notes.example/today"});
        QVERIFY(bar.calls.contains("setInputText(正在打开网站)"));
        idle();
        QVERIFY(rig->server.requestsTo("/Vorlix/semanticParsing/semanticParsing").isEmpty());
    }

    // A voice search: the server reads a search from the words and its address is opened.
    void webSearch()
    {
        rig->server.setReply("/Vorlix/semanticParsing/semanticParsing",
                             ScriptedReply::json(j("{'code':1,'msg':'ok','data':{'serviceCategory':5,"
                                                   "'serviceModel':1,'isSearch':1,'enableUrl':1,'searchWord':"
                                                   "'周杰伦','searchUrl':'https://music.example/s?k=*'}}")));
        speak(InputPresenter::KeyCommand, {{1, DictationStandIn::result("apd", {"播放周杰伦"}, false)}},
              {"的歌"});
        QVERIFY(bar.calls.contains("toShowSpeakView()"));
        QTRY_COMPARE(platform.opener.openedAddresses(),
                     QStringList{"https://music.example/s?k=" + QUrl::toPercentEncoding("周杰伦")});
        idle();
        const QJsonObject asked =
            QJsonDocument::fromJson(
                rig->server.requestsTo("/Vorlix/semanticParsing/semanticParsing").last().body)
                .object();
        QCOMPARE(asked.value("content").toString(), QStringLiteral("播放周杰伦的歌"));
    }
};

QTEST_MAIN(TestVoiceFlows)
#include "tst_voiceflows.moc"
