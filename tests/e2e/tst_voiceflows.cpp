// The voice flows of the whole program, from the mouse's key to the text in another program.
// Real libraries and real windows of the 1920 set, put together as the program does: the settings
// main window with its neighbours, the voice input bar, its two result windows, the selection
// toolbar and the text translation window. Only the edges are stood in: the receiver and mouse
// behind the HID backend, the audio input, the maker's server, the dictation and translation
// services, the browser and program launcher, and the caret query. Typing goes through the X
// server (XTest) into a line edit of another process; the selection is a mouse drag there.

#include "DictationStandIn.h"
#include "FakeAudioInput.h"
#include "FakeMouse.h"
#include "LineEditHost.h"
#include "MainWindowRig.h"
#include "TestEnv.h"
#include "TranslateStandIn.h"
#include "VoiceInputPlatformFakes.h"
#include "XServerInput.h"
#include "core/FieldUnscrambler.h"
#include "platform/X11InputHookBackend.h"
#include "presenters/InputPresenter.h"
#include "presenters/ResultWindowPresenter.h"
#include "presenters/TextTranslatePresenter.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "views/selection/PaddleWordsDialogLeaves.h"
#include "views/wiring/ProgramVoiceInputNeighbours.h"
#include "views/resultwindow/ResultWindowLeaves.h"
#include "views/selection/TextTranslateDialogLeaves.h"
#include "widgets/Label.h"
#include "widgets/SetRegistry.h"
#include "widgets/TextEdit.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

constexpr ResolutionSet Set = ResolutionSet::R1920;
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

// The settings main window of the set, as MainWindow1920 is, on the rig's services: it makes the
// set's popups and tray panel and connects its presenter to the bar it finds in place.
class SettingsWindow : public MainWindowBase
{
public:
    explicit SettingsWindow(MainWindowServices services)
        : MainWindowBase(Set, nullptr, services)
    {}
};

} // namespace

class TestVoiceFlows : public QObject
{
    Q_OBJECT

    LineEditHost host;
    unsigned long hostFocus = 0;
    std::unique_ptr<DictationStandIn> service;
    std::unique_ptr<TranslateStandIn> translation;
    // What the dictation service answers in the current run: audio frame index → reply, and the
    // words of its last result.
    QHash<int, QByteArray> answers;
    QStringList lastWords;

    VoiceInputPlatformFakes platform;
    X11InputHookBackend hookBackend;

    FakeMouse mouse;
    std::unique_ptr<MainWindowRig> rig;
    std::shared_ptr<FakeAudioBackend> microphone = std::make_shared<FakeAudioBackend>();
    std::unique_ptr<RecordManager> capture;
    std::unique_ptr<IFlyWebSpeech> web;

    // The windows, in the order the program has them in place.
    std::unique_ptr<ProgramVoiceInputNeighbours> neighbours;
    std::unique_ptr<PaddleWordsDialog1920> toolbar;
    std::unique_ptr<TextTranslateDialog1920> textWindow;
    std::unique_ptr<FocusFollowDialog1920> bubble;
    std::unique_ptr<NoFocusFollowDialog1920> fixed;
    std::unique_ptr<InputDialog1920> bar;
    std::unique_ptr<SettingsWindow> settings;
    InputPresenter *input = nullptr;

    // One spoken phrase: the key goes down at the mouse, the recording plays into the microphone
    // while the service answers, `held` looks at the windows, the key comes up.
    void speak(int key, const QHash<int, QByteArray> &replies, const QStringList &last,
               const std::function<void()> &held = {})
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
        if (held)
            held();
        if (QTest::currentTestFailed())
            return;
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
        QTRY_VERIFY(bar->isHidden());
        QTRY_VERIFY(bubble->isHidden());
        QTRY_VERIFY(fixed->isHidden());
        // None of the windows took the keyboard from the other program.
        QCOMPARE(XServerInput::focusedWindow(), hostFocus);
    }

private slots:
    void initTestCase()
    {
        // The key the server scrambles the accounts with; the HTTP client unscrambles with it.
        TestEnv::writeServiceIni({QStringLiteral("account/fieldKey=0x%1").arg(FieldKey, 0, 16)});

        QVERIFY2(host.start(), host.output().constData());
        hostFocus = XServerInput::focusedWindow();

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
                        ScriptedReply::json(j("{'code':1,'data':{'version':'" VORLIX_PROJECT_VERSION "'}}")));
        server.setReply("/Vorlix/device/register", ScriptedReply::json(j("{'code':1,'data':{'id':42}}")));
        CommandWord notes;
        notes.keyword = QStringLiteral("打开笔记");
        notes.target = QStringLiteral("https://notes.example/today");
        notes.type = CommandOpenWebsite;
        QVERIFY(rig->db->addCommandWord(notes));

        // The capture and the websocket engine as the program makes them, on the fake microphone;
        // the mouse and keyboard hooks on the X server.
        capture = std::make_unique<RecordManager>(microphone);
        web = std::make_unique<IFlyWebSpeech>(capture.get(), rig->serviceConfig.get());
        rig->web = web.get();
        rig->capture = capture.get();
        rig->hooks = std::make_unique<HookManager>(&hookBackend);
        rig->deviceTickMs = 10;
        rig->httpTickMs = 10;

        // The bar's neighbours go in place first, the selection toolbar and the text translation
        // window among them; the bar connects to them while it is built and makes (here: finds)
        // its two result windows.
        neighbours = std::make_unique<ProgramVoiceInputNeighbours>(Set);
        SetRegistry<VoiceInputNeighbours>::replace(Set, neighbours.get());
        const SelectionServices selection{nullptr, rig->config.get()};
        toolbar = std::make_unique<PaddleWordsDialog1920>(nullptr, selection);
        SetRegistry<PaddleWordsDialog>::replace(Set, toolbar.get());
        textWindow = std::make_unique<TextTranslateDialog1920>(
            nullptr, selection,
            TextTranslateServices{rig->config.get(), rig->http.get(), rig->winUtils.get(),
                                  rig->serviceConfig.get()});
        SetRegistry<TextTranslateDialog>::replace(Set, textWindow.get());
        textWindow->presenter()->requestTimer()->setInterval(20);

        ResultWindowOptions options;
        options.services = {rig->config.get(), rig->http.get(), rig->winUtils.get(), rig->device.get(),
                            &rig->ble};
        options.timings.showDelay = 10;
        options.timings.waitingHide = 50;
        options.timings.pageSettle = 20;
        options.timings.translateDelay = 50;
        bubble = std::make_unique<FocusFollowDialog1920>(nullptr, options);
        fixed = std::make_unique<NoFocusFollowDialog1920>(nullptr, options);
        for (ResultWindow *window :
             {static_cast<ResultWindow *>(bubble.get()), static_cast<ResultWindow *>(fixed.get())})
            window->presenter()->translateTimer()->setInterval(20);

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
        s.timings.longClick = 30;
        s.timings.frequentPress = 40;
        s.timings.listenerStart = 10;
        s.timings.closeView = 20;
        s.timings.delayHide = 20;
        s.timings.delayHideSearch = 20;
        InputDialog::Timings barTimings;
        barTimings.showDelay = 10;
        bar = std::make_unique<InputDialog1920>(nullptr, s, barTimings);
        SetRegistry<InputDialog>::replace(Set, bar.get());
        input = bar->presenter();
        QCOMPARE(SetRegistry<FocusResultWindow>::find(Set), static_cast<FocusResultWindow *>(bubble.get()));
        QCOMPARE(SetRegistry<FixedResultWindow>::find(Set), static_cast<FixedResultWindow *>(fixed.get()));

        // The settings main window: its presenter's chain fetches the catalogue and the
        // languages, and its sequencer brings the mouse up.
        settings = std::make_unique<SettingsWindow>(rig->services());
        MainWindowPresenter *main = settings->presenter();
        QTRY_VERIFY_WITH_TIMEOUT(main->isDeviceReady(), 10000);
        TessorMessageDialog *toast = TessorMessageDialog::forSet(Set);
        QTRY_COMPARE(toast->form().label->text(), QStringLiteral("设备已接入"));
        QTRY_COMPARE(main->languages().size(), 2);
        // The account reached the engine unscrambled.
        QCOMPARE(main->languages().value(0).apiSecret, ApiSecret);
        // The main window handed the user's command words to the bar.
        QTRY_COMPARE(input->commandWords().size(), 1);
        QCOMPARE(XServerInput::focusedWindow(), hostFocus);
    }

    void cleanupTestCase()
    {
        host.stop();
        rig->hooks->stopHook();
        settings.reset();
        SetRegistry<InputDialog>::replace(Set, nullptr);
        bar.reset();
        fixed.reset();
        bubble.reset();
        SetRegistry<TextTranslateDialog>::replace(Set, nullptr);
        SetRegistry<PaddleWordsDialog>::replace(Set, nullptr);
        SetRegistry<VoiceInputNeighbours>::replace(Set, nullptr);
        textWindow.reset();
        toolbar.reset();
        neighbours.reset();
        rig.reset();
        web.reset();
        capture.reset();
    }

    void init()
    {
        platform.opener.opened.clear();
        platform.foreground.caret.reset();
        platform.foreground.focusCaret.reset();
        QVERIFY(host.setText(QString())); // the other program's line edit starts empty
    }

    // Dictation: the result window comes up (the bubble by a known caret, the fixed window
    // without one) on its dictation page, the interim text and then the final text arrive in
    // the other program's line edit.
    void dictation_data()
    {
        QTest::addColumn<bool>("caretKnown");
        QTest::newRow("bubble by the caret") << true;
        QTest::newRow("fixed window") << false;
    }
    void dictation()
    {
        QFETCH(bool, caretKnown);
        if (caretKnown) {
            platform.foreground.caret = QPoint(700, 500);
            platform.foreground.focusCaret = QPoint(700, 500);
        }
        ResultWindow *shown = caretKnown ? static_cast<ResultWindow *>(bubble.get()) : fixed.get();
        ResultWindow *other = caretKnown ? static_cast<ResultWindow *>(fixed.get()) : bubble.get();
        rig->config->setVoiceTranslateTargetLanguage(0); // same as the source: no translation
        const int uploads = rig->server.requestsTo("/Vorlix/textrecord/upload").size();
        speak(InputPresenter::KeyVoice,
              {{1, DictationStandIn::result("apd", {"Hello", " wor"}, false)},
               {3, DictationStandIn::result("rpl", {"Hello", " world", " 1度"}, false)}},
              {"。"}, [&] {
                  QTRY_VERIFY(shown->isVisible());
                  QVERIFY(other->isHidden());
                  QVERIFY(bar->isHidden());
                  QCOMPARE(shown->getCurrentView(), int(ResultWindow::DictationPage));
                  QCOMPARE(shown->form().mDictationTextLanguage->text(), QStringLiteral("普通话"));
                  // The voice was heard: the microphone in place of the speak prompt.
                  QVERIFY(!shown->form().mDictationImageMic->isHidden());
                  QVERIFY(shown->form().mDictationImageSpeak->isHidden());
                  QVERIFY2(host.shows("text:Hello wor"), host.output().constData());
                  QVERIFY2(host.shows("text:Hello world 一度"), host.output().constData());
                  QCOMPARE(XServerInput::focusedWindow(), hostFocus);
              });
        QVERIFY2(host.shows("text:Hello world 一度。"), host.output().constData());
        idle();
        const DictationStandIn::Handshake handshake = service->handshakes().last();
        QVERIFY(handshake.signatureOk);
        QCOMPARE(
            service->streams().last().frames.value(0).value("common").toObject().value("app_id").toString(),
            AppId);
        // The finished dictation went to the server as a text record.
        QTRY_COMPARE(rig->server.requestsTo("/Vorlix/textrecord/upload").size(), uploads + 1);
        QCOMPARE(QJsonDocument::fromJson(rig->server.requestsTo("/Vorlix/textrecord/upload").last().body)
                     .object()
                     .value("src")
                     .toString(),
                 QStringLiteral("Hello world 1度。"));
    }

    // Voice translation in the fixed window: the recognised words show in its source field as
    // they come, go to the translation service, and its answer shows and is typed into the
    // other program.
    void voiceTranslation()
    {
        rig->config->setVoiceTranslateTargetLanguage(4); // English
        const int asked = translation->checks().size();
        // Every text the source field shows: once the answer is typed the window hides and clears
        // it, which a loaded machine may do before a poll of the field sees the whole sentence.
        QStringList shown;
        QTextEdit *source = fixed->form().mTextTranslateSourceOut;
        const QMetaObject::Connection watch =
            connect(source, &QTextEdit::textChanged, this, [&] { shown << source->toPlainText(); });
        speak(InputPresenter::KeyVoice, {{1, DictationStandIn::result("apd", {"你好"}, false)}}, {"世界"},
              [&] {
                  QTRY_VERIFY(fixed->isVisible());
                  QVERIFY(bubble->isHidden());
                  QTRY_COMPARE(fixed->form().mTextTranslateSourceOut->toPlainText(), QStringLiteral("你好"));
              });
        QVERIFY2(host.shows(QStringLiteral("text:en:你好世界")), host.output().constData());
        disconnect(watch);
        QVERIFY2(shown.contains(QStringLiteral("你好世界")), qPrintable(shown.join('|')));
        idle();
        QVERIFY(translation->checks().size() > asked);
        const TranslateStandIn::Check check = translation->checks().last();
        QVERIFY(check.signatureOk);
        QCOMPARE(check.from, QStringLiteral("zh"));
        QCOMPARE(check.to, QStringLiteral("en"));
        QCOMPARE(check.q, QStringLiteral("你好世界"));
        rig->config->setVoiceTranslateTargetLanguage(0);
    }

    // A voice command: the bar comes up with the words as they come, and the user's command word
    // opens its address.
    void voiceCommand()
    {
        QSignalSpy shown(bar->form().mTextInputOut, &QLineEdit::textChanged);
        speak(InputPresenter::KeyCommand, {{1, DictationStandIn::result("apd", {"打开"}, false)}}, {"笔记"},
              [&] {
                  QTRY_VERIFY(bar->isVisible());
                  QTRY_COMPARE(bar->form().mTextInputOut->text(), QStringLiteral("打开"));
              });
        QTRY_COMPARE(platform.opener.openedAddresses(), QStringList{"https://notes.example/today"});
        QVERIFY(shown.contains(QVariantList{QStringLiteral("正在打开网站")})); // before the bar went
        idle();
        QVERIFY(rig->server.requestsTo("/Vorlix/semanticParsing/semanticParsing").isEmpty());
        QVERIFY2(!host.lines().contains("text:"), host.output().constData()); // nothing typed
    }

    // A voice search: the server reads a search from the words and its address is opened.
    void webSearch()
    {
        rig->server.setReply("/Vorlix/semanticParsing/semanticParsing",
                             ScriptedReply::json(j("{'code':1,'msg':'ok','data':{'serviceCategory':5,"
                                                   "'serviceModel':1,'isSearch':1,'enableUrl':1,'searchWord':"
                                                   "'周杰伦','searchUrl':'https://music.example/s?k=*'}}")));
        speak(InputPresenter::KeyCommand, {{1, DictationStandIn::result("apd", {"播放周杰伦"}, false)}},
              {"的歌"}, [&] {
                  QTRY_VERIFY(bar->isVisible());
                  QTRY_COMPARE(bar->form().mTextInputOut->text(), QStringLiteral("播放周杰伦"));
              });
        QTRY_COMPARE(platform.opener.openedAddresses(),
                     QStringList{"https://music.example/s?k=" + QUrl::toPercentEncoding("周杰伦")});
        idle();
        const QJsonObject asked =
            QJsonDocument::fromJson(
                rig->server.requestsTo("/Vorlix/semanticParsing/semanticParsing").last().body)
                .object();
        QCOMPARE(asked.value("content").toString(), QStringLiteral("播放周杰伦的歌"));
    }

    // Selected text: with the selection switch on, a drag over the other program's text brings
    // the toolbar by the pointer; its translate button opens the text translation window with
    // the selection and the service's translation of it.
    void selectionTranslation()
    {
        ClipboardBackend::setInstance(nullptr); // the X server's clipboard: the selection is copied
        // The program watches who takes the selection from its start on.
        ClipboardBackend::instance().selectionOwnedSince();
        QCheckBox *selectionSwitch = settings->form().mCheckTextTranslateOnOff;
        if (!selectionSwitch->isChecked())
            selectionSwitch->click();
        QCOMPARE(rig->config->getTextTranslateMode(), 1);
        QVERIFY(host.setText(QStringLiteral("selected words")));
        // Out of the top left corner, where the soft keyboard has its place before it was ever
        // shown: a drag that ends there brings no toolbar.
        const QPoint origin(100, 300);
        QVERIFY2(host.moveTo(origin), host.output().constData());

        // Drag over the whole text.
        XServerInput::drag({origin + QPoint(2, 20), origin + QPoint(200, 22), origin + QPoint(390, 22)});
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), 5000);
        QCOMPARE(input->selectedText(), QStringLiteral("selected words"));
        QCOMPARE(toolbar->getShowPosition(), origin + QPoint(390, 22));
        QVERIFY(QTest::qWaitForWindowExposed(toolbar.get()));

        // The translate button, pressed with the mouse on the X server.
        const int asked = translation->checks().size();
        QPushButton *translate = toolbar->form().mButtonTranslate;
        const QPoint button = translate->mapToGlobal(translate->rect().center());
        XServerInput::clickAt(button);
        QTRY_VERIFY(textWindow->isVisible());
        QCOMPARE(textWindow->form().mTextEditSource->toPlainText(), QStringLiteral("selected words"));
        QTRY_VERIFY(translation->checks().size() > asked);
        const TranslateStandIn::Check check = translation->checks().last();
        QVERIFY(check.signatureOk);
        QCOMPARE(check.q, QStringLiteral("selected words"));
        QTRY_COMPARE(textWindow->form().mTextEditTarget->toPlainText(),
                     check.to + QStringLiteral(":selected words"));
        QCOMPARE(XServerInput::focusedWindow(), hostFocus);
        QVERIFY2(!host.lines().contains("text:"),
                 host.output().constData()); // the other program kept its text

        textWindow->toHide();
        selectionSwitch->click();
        QCOMPARE(rig->config->getTextTranslateMode(), 0);
        ClipboardBackend::setInstance(&platform.clipboard);
    }
};

QTEST_MAIN(TestVoiceFlows)
#include "tst_voiceflows.moc"
