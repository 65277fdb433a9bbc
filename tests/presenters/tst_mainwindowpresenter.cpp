#include "FakeForegroundWindow.h"
#include "FakeHidReceiver.h"
#include "FakeMainWindowView.h"
#include "FakeMouse.h"
#include "FakeRegistry.h"
#include "HttpStandIn.h"
#include "LogCapture.h"
#include "Socks5StandIn.h"
#include "core/AppAutoRunUtils.h"
#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/HidManager.h"
#include "device/HookManager.h"
#include "net/HttpManager.h"
#include "platform/NetworkWatch.h"
#include "presenters/MainWindowPresenter.h"
#include "speech/BaiduSpeech.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(VersionInfo)

namespace {

constexpr int Hour = 3600 * 1000;
// The server chain's pauses after errors that come at once, shortened.
constexpr int FirstPauseMs = 40;
constexpr int LongestPauseMs = 160;

// JSON written with single quotes, for readability.
QByteArray j(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

// The log lines with the time each came (ms since the capture began); one at a time. The server
// side cannot count the chain's requests: the HTTP client sends a request again by itself when
// a kept-alive connection turns out closed.
class TimedLog
{
public:
    TimedLog()
    {
        s_self = this;
        m_clock.start();
        m_previous = qInstallMessageHandler(&handle);
    }
    ~TimedLog()
    {
        qInstallMessageHandler(m_previous);
        s_self = nullptr;
    }
    QList<qint64> timesOf(const QString &line) const
    {
        QList<qint64> times;
        for (const auto &entry : m_lines) {
            if (entry.second == line)
                times << entry.first;
        }
        return times;
    }
    // The lines that begin with `start`, without it.
    QStringList restOf(const QString &start) const
    {
        QStringList found;
        for (const auto &entry : m_lines) {
            if (entry.second.startsWith(start))
                found << entry.second.mid(start.size());
        }
        return found;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        s_self->m_lines << qMakePair(s_self->m_clock.elapsed(), message);
        if (s_self->m_previous)
            s_self->m_previous(type, context, message);
    }
    static inline TimedLog *s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    QElapsedTimer m_clock;
    QList<QPair<qint64, QString>> m_lines;
};

// The receivers of the tests and a catalogue that lists them.
constexpr int VidA = 0x1A2B;
constexpr int PidA = 0x0C01;
constexpr int VidB = 0x1A2B;
constexpr int PidB = 0x0C02;
const char *const Catalogue =
    "{'code':1,'data':[{'vid':'1a2b','pid':'0C01','customerCode':'0AB103','customerName':'Mouse A',"
    "'enable':1,'isIFlySpeech':1},{'vid':'1A2B','pid':'c02','customerCode':'0AB103',"
    "'customerName':'Mouse B','enable':1}]}";

// The SDK engine without its SDK: records what the presenter asks of it.
class RecordingEngine : public IFlySpeech
{
public:
    RecordingEngine()
        : IFlySpeech(nullptr, nullptr, nullptr, QString())
    {}
    void setDeviceType(int type) override { calls << QStringLiteral("setDeviceType(%1)").arg(type); }
    void setProxy(bool enable, QString ip, QString port) override
    {
        calls << QStringLiteral("setProxy(%1, %2, %3)").arg(enable).arg(ip, port);
    }
    void uploadUserwords(QStringList words) override { calls << "uploadUserwords(" + words.join('|') + ")"; }
    QString getMscVersion() const override { return QStringLiteral("5.0.44"); }
    QStringList calls;
};

class RecordingWebEngine : public IFlyWebSpeech
{
public:
    RecordingWebEngine()
        : IFlyWebSpeech(nullptr, nullptr)
    {}
    void setDeviceType(int type) override { types << type; }
    QList<int> types;
};

class RecordingRelayEngine : public BaiduSpeech
{
public:
    RecordingRelayEngine()
        : BaiduSpeech(nullptr, nullptr, nullptr)
    {}
    void setDeviceType(int type) override { calls << QStringLiteral("setDeviceType(%1)").arg(type); }
    void setNetworkProxy(bool enable, QNetworkProxy proxy) override
    {
        calls << QStringLiteral("setNetworkProxy(%1, %2 %3:%4 %5)")
                     .arg(enable)
                     .arg(proxy.type())
                     .arg(proxy.hostName())
                     .arg(proxy.port())
                     .arg(proxy.user());
    }
    QStringList calls;
};

class RecordingRecorder : public RecordManager
{
public:
    RecordingRecorder()
        : RecordManager(nullptr)
    {}
    void destroyRecorder() override { ++destroyed; }
    int destroyed = 0;
};

// The presenter on real services: a settings file of its own, a receiver behind the HID
// backend, the HTTP client against a stand-in server. Timers tick only when a test says so.
struct Rig
{
    QTemporaryDir dir;
    HttpStandIn server;
    std::shared_ptr<FakeHidReceiver> receiver = std::make_shared<FakeHidReceiver>();
    FakeMouse mouse;
    std::unique_ptr<UserConfigUtils> config;
    std::unique_ptr<HidManager> hid;
    std::unique_ptr<DeviceManager> device;
    std::unique_ptr<ServiceConfig> serviceConfig;
    std::unique_ptr<HttpRequest> request;
    std::unique_ptr<HttpManager> http;
    std::unique_ptr<WinUtils> winUtils;
    FakeRegistry registry;
    std::unique_ptr<AppAutoRunUtils> autoRun;
    RecordingEngine engine;
    RecordingWebEngine webEngine;
    RecordingRelayEngine relayEngine;
    RecordingRecorder recorder;
    VolumeManager volume;
    HookManager hooks{nullptr};
    BLEManager ble;
    NetworkWatch network; // the test tells it the network is back
    int firstPauseMs = FirstPauseMs;
    int longestPauseMs = LongestPauseMs;
    FakeMainWindowView view;
    std::unique_ptr<MainWindowPresenter> presenter;

    explicit Rig(const QByteArray &preferences = QByteArray())
    {
        QVERIFY(server.listen());
        QFile ini(dir.filePath("preferences.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[config]\n" + preferences);
        ini.close();
        config = std::make_unique<UserConfigUtils>(dir.filePath("preferences.ini"));
        QFile service(dir.filePath("service.ini"));
        QVERIFY(service.open(QIODevice::WriteOnly));
        service.write(QStringLiteral("[server]\nhost=127.0.0.1:%1\n[location]\nhost=127.0.0.1:%1\nkey=k\n")
                          .arg(server.port())
                          .toUtf8());
        service.close();
        serviceConfig = std::make_unique<ServiceConfig>(QString(), dir.filePath("service.ini"));
        request = std::make_unique<HttpRequest>();
        http = std::make_unique<HttpManager>(request.get(), serviceConfig.get(), nullptr);
        hid = std::make_unique<HidManager>(receiver, Hour);
        device = std::make_unique<DeviceManager>(hid.get());
        winUtils = std::make_unique<WinUtils>([](int) {});
        autoRun = std::make_unique<AppAutoRunUtils>(&registry, QStringLiteral("/opt/vorlix/Vorlix_Standard"));
        receiver->setResponder([this](const QByteArray &message) { return mouse.respond(message); });
        serve("/Vorlix/systemConfig/queryAll",
              "{'code':1,'data':[{'name':'delay_open_time','active':true,'params':'0'}]}");
        serve("/Vorlix/deviceInfo/query", Catalogue);
        serve("/Vorlix/iFlyLanguage/findByActive", "{'code':1,'data':[{'name':'普通话','shortName':'zh'}]}");
        server.setReply("/Vorlix/server/ipAddress", ScriptedReply::json("203.0.113.9\n"));
        serve("/ws/location/v1/ip",
              "{'status':0,'result':{'ip':'203.0.113.9','ad_info':{'nation':'N','province':'P','city':'C',"
              "'district':'D','adcode':110105}}}");
        serve("/Vorlix/ipinfo/upload", "{'code':1,'data':{'id':5}}");
        serve("/Vorlix/version/appVersion",
              "{'code':1,'data':{'version':'" VORLIX_PROJECT_VERSION "','description':'a#b'}}");
        serve("/Vorlix/device/register", "{'code':1,'data':{'id':42}}");
    }

    void serve(const QByteArray &path, const char *json)
    {
        server.setReply(path, ScriptedReply::json(j(json)));
    }

    // Ticks the server chain by hand until the condition holds.
    bool chainUntil(const std::function<bool()> &done, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            presenter->onTimerHttpController();
            QTest::qWait(5);
        }
        return true;
    }
    bool fetchCatalogue()
    {
        return chainUntil([this] { return !presenter->deviceInfos().isEmpty(); });
    }

    // Lets every reply the mouse owes reach the presenter, including those to requests that the
    // presenter's own reactions send.
    void settle()
    {
        int before;
        do {
            before = mouse.requests().size();
            QVERIFY(receiver->waitForReader());
            QCoreApplication::processEvents();
        } while (mouse.requests().size() != before);
    }

    // One sequencer tick: the requests it and the reactions to its replies sent.
    QStringList tick()
    {
        mouse.clearRequests();
        presenter->onTimerDeviceController();
        settle();
        return mouse.requests();
    }

    void deliver(const QByteArray &notice)
    {
        receiver->deliver(notice);
        settle();
    }

    // Ticks until the device is ready; the requests of every tick.
    QList<QStringList> tickUntilReady(int maxTicks = 30)
    {
        QList<QStringList> ticks;
        while (!presenter->isDeviceReady() && ticks.size() < maxTicks)
            ticks << tick();
        return ticks;
    }

    MainWindowPresenter &make(int httpTickMs = Hour)
    {
        MainWindowPresenter::Services s;
        s.config = config.get();
        s.device = device.get();
        s.http = http.get();
        s.httpRequest = request.get();
        s.winUtils = winUtils.get();
        s.autoRun = autoRun.get();
        s.iflySpeech = &engine;
        s.iflyWebSpeech = &webEngine;
        s.baiduSpeech = &relayEngine;
        s.recordManager = &recorder;
        s.volumeManager = &volume;
        s.hookManager = &hooks;
        s.bleManager = &ble;
        s.network = &network;
        s.deviceTickMs = Hour;
        s.httpTickMs = httpTickMs;
        s.chainRetryPauseMs = firstPauseMs;
        s.chainMaxRetryPauseMs = longestPauseMs;
        presenter = std::make_unique<MainWindowPresenter>(&view, s);
        return *presenter;
    }

    ~Rig()
    {
        presenter.reset();
        hid->close();
        device.reset();
        hid.reset();
        config->stopWriter();
    }
};

} // namespace

class TestMainWindowPresenter : public QObject
{
    Q_OBJECT

    FakeForegroundWindow foreground;

    static QStringList pathsOf(const HttpStandIn &server)
    {
        QStringList paths;
        for (const RecordedRequest &r : server.requests())
            paths << QString::fromLatin1(r.path);
        return paths;
    }

    // The tray and popup calls of the battery handling, as "name(args)".
    static QStringList batteryTrace(const FakeMainWindowView &view)
    {
        return view.trace({"setTrayStatus", "toShowLowbatView", "toHideLowbatView", "setInputViewFlag"});
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<VersionInfo>();
        ForegroundWindow::setInstance(&foreground);
    }
    void cleanupTestCase() { ForegroundWindow::setInstance(nullptr); }
    void init() { foreground.fullScreen = false; }

    void constructionDefaults()
    {
        Rig rig("checkUpdate=0\n");
        MainWindowPresenter &p = rig.make();
        QCOMPARE(p.getDeviceModeType(), 1);
        QVERIFY(!p.isDeviceReady());
        QVERIFY(!p.isMouseShutdown());
        QVERIFY(!p.isDeviceFlag());
        QVERIFY(!p.timerCheckVersion()->isActive());
        QVERIFY(p.timerHttpController()->isActive());
        QVERIFY(!p.timerDeviceController()->isActive());
        p.checkDeviceController();
        QVERIFY(!p.timerDeviceController()->isActive());
        QCOMPARE(p.delayOpenTime(), 2000);
        // The auto-run switch follows the registry after every change.
        rig.autoRun->setAppAutoRun(true);
        QCOMPARE(rig.view.last("setAutoRun"), QVariantList{true});
        rig.registry.refuseWrites = true;
        rig.autoRun->setAppAutoRun(false);
        QCOMPARE(rig.view.last("setAutoRun"), QVariantList{true});
    }

    // A receiver from the catalogue is opened and walked through the query phase, one question per
    // tick, until every wanted setting is in place.
    void queryPhaseAsksOneThingPerTickUntilReady()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidraw1", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        QVERIFY(p.timerDeviceController()->isActive());
        QCOMPARE(rig.tick(), QStringList());
        QVERIFY(p.isDeviceOpened());
        QCOMPARE(rig.receiver->openedPaths(), QList<QByteArray>{"/dev/hidraw1"});
        QCOMPARE(rig.config->getDeviceModeType(), 1);
        QCOMPARE(rig.engine.calls.filter("setDeviceType"), QStringList{"setDeviceType(1)"});
        QCOMPARE(rig.webEngine.types, QList<int>{1});
        QCOMPARE(rig.relayEngine.calls.filter("setDeviceType"), QStringList{"setDeviceType(1)"});

        const QList<QStringList> expected = {
            {"getActive"},
            {"getDongleVersion"},
            {"getRemoteVersion"},
            // The module report matches the catalogue; the match switches the reports on.
            {"getModule", "getDongleFlashID", "setLowbatReport(1)", "sendAudioEnable(0)",
             "getDevicePowerPlugIn"},
            {"getRemoteFlashID"},
            {"getAudioVolume"},
            {"getDpi"},
            {"setDpi(0)"}, // the stored level 3 is no level: the mouse goes to 0
            {"getShake"},
            {"getLamplight"},
            {"getSoundEffect"},
            {"getMouseKeyHidType"},
            {},
        };
        QCOMPARE(rig.tickUntilReady(), expected);
        QVERIFY(p.isDeviceReady());
        QCOMPARE(rig.tick(), QStringList());
        QCOMPARE(rig.mouse.dpi(), 0);

        QCOMPARE(rig.view.argsOf("toShowMessageView"), QList<QVariantList>{{"设备已接入"}});
        QCOMPARE(rig.view.last("setDeviceName"), QVariantList{"Mouse A"});
        QCOMPARE(rig.view.last("setTrayStatus").value(0).toInt(), 0);
        QCOMPARE(rig.config->getSaveDongleID(), QString("1122334455667788"));
        QCOMPARE(rig.config->getSaveRemoteID(), QString("A1A2A3A4A5A6A7A8B1B2B3B4B5B6B7B8"));
        QCOMPARE(rig.config->getSaveCustomerCode(), QString("0AB103"));
        QCOMPARE(rig.config->getSaveCustomerName(), QString("Mouse A"));
        QCOMPARE(rig.config->getSavePid(), PidA);
        QCOMPARE(rig.config->getSaveVid(), VidA);
        QCOMPARE(rig.config->getIsIFlySpeech(), 1);
        QCOMPARE(p.device().customerCode, QString("0AB103"));
    }

    void openPhase_data()
    {
        QTest::addColumn<QByteArray>("catalogue");
        QTest::addColumn<int>("vid");
        QTest::addColumn<bool>("opened");
        QTest::newRow("disabled entry before the match")
            << j("{'code':1,'data':[{'vid':'1A2B','pid':'0C09','enable':0},{'vid':'1A2B','pid':'0C01',"
                 "'enable':1}]}")
            << VidA << false;
        QTest::newRow("disabled entry after the match")
            << j("{'code':1,'data':[{'vid':'1A2B','pid':'0C01','enable':1},{'vid':'1A2B','pid':'0C09',"
                 "'enable':0}]}")
            << VidA << true;
        QTest::newRow("leading zeros and lower case")
            << j("{'code':1,'data':[{'vid':'00001a2b','pid':'c01','enable':1}]}") << VidA << true;
        QTest::newRow("id that is no number counts as 0")
            << j("{'code':1,'data':[{'vid':'zz','pid':'0C01','enable':1}]}") << 0 << true;
        QTest::newRow("no match") << j("{'code':1,'data':[{'vid':'1A2C','pid':'0C01','enable':1}]}") << VidA
                                  << false;
    }
    void openPhase()
    {
        QFETCH(QByteArray, catalogue);
        QFETCH(int, vid);
        QFETCH(bool, opened);
        Rig rig;
        rig.server.setReply("/Vorlix/deviceInfo/query", ScriptedReply::json(catalogue));
        rig.receiver->plug("/dev/hidraw1", vid, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        QCOMPARE(p.isDeviceOpened(), opened);
        rig.tick();
        // A pass without an open shows that no data device was found.
        QCOMPARE(p.statusList().contains(MainWindowView::HID_ERROR), !opened);
        QCOMPARE(rig.receiver->openedPaths().size(), opened ? 1 : 0);
    }

    void emptyCatalogueOpensNothingAndShowsNothing()
    {
        Rig rig;
        rig.serve("/Vorlix/deviceInfo/query", "{'code':1,'data':[]}");
        rig.receiver->plug("/dev/hidraw1", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.chainUntil([&] { return p.timerDeviceController()->isActive(); }));
        rig.tick();
        rig.tick();
        QVERIFY(!p.isDeviceOpened());
        QVERIFY(p.statusList().isEmpty());
        QVERIFY(rig.view.argsOf("setTrayStatus").isEmpty());
    }

    void openWaitsTheDelayFromTheServer()
    {
        Rig rig;
        rig.serve("/Vorlix/systemConfig/queryAll",
                  "{'code':1,'data':[{'name':'delay_open_time','active':true,'params':'150'}]}");
        rig.receiver->plug("/dev/hidraw1", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        QCOMPARE(p.delayOpenTime(), 150);
        QCOMPARE(rig.config->getDelayOpenDeviceTime(), 150);
        QElapsedTimer clock;
        clock.start();
        rig.tick();
        QVERIFY(!p.isDeviceOpened());
        QVERIFY(rig.receiver->openedPaths().isEmpty());
        while (!p.isDeviceOpened()) {
            QTest::qWait(20);
            rig.tick();
        }
        QVERIFY(clock.elapsed() >= 150);
        QCOMPARE(rig.tick(), QStringList{"getActive"});
    }

    // The delay from the server is held to 0..60000 ms, so no value can hang the sequencer.
    void openDelayIsClamped_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<int>("delay");
        QTest::newRow("negative") << QByteArray("-40") << 0;
        QTest::newRow("huge") << QByteArray("99999999") << 60000;
        QTest::newRow("no number") << QByteArray("soon") << 0;
    }
    void openDelayIsClamped()
    {
        QFETCH(QByteArray, params);
        QFETCH(int, delay);
        Rig rig;
        rig.server.setReply(
            "/Vorlix/systemConfig/queryAll",
            ScriptedReply::json("{\"code\":1,\"data\":[{\"name\":\"delay_open_time\",\"params\":\"" + params +
                                "\"}]}"));
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        QCOMPARE(p.delayOpenTime(), delay);
    }

    void inactiveMouseIsNotAskedFurther()
    {
        Rig rig;
        rig.mouse.setActive(false);
        rig.receiver->plug("/dev/hidraw1", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        QCOMPARE(rig.tick(), QStringList{"getActive"});
        QVERIFY(p.queryState().activeReceived);
        QCOMPARE(rig.tick(), QStringList());
        QCOMPARE(rig.tick(), QStringList());
        QVERIFY(!p.isDeviceReady());
        rig.mouse.setActive(true);
        rig.deliver(FakeMouse::activeNotice(true));
        QCOMPARE(rig.tick(), QStringList{"getDongleVersion"});
    }

    // A request that is never answered goes out again on every tick.
    void unansweredRequestIsSentEveryTick()
    {
        Rig rig;
        rig.mouse.setSilent({"getDongleVersion"});
        rig.receiver->plug("/dev/hidraw1", VidA, PidA);
        rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        rig.tick();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(rig.tick(), QStringList{"getDongleVersion"});
    }

    void removalAndReinsertion()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());

        // Pulled out: the reader loses the device, the next tick announces it once.
        rig.receiver->unplug("/dev/hidrawA");
        QTRY_VERIFY(!rig.device->isOpen());
        rig.tick();
        rig.tick();
        QCOMPARE(rig.view.argsOf("toShowMessageView"), (QList<QVariantList>{{"设备已接入"}, {"设备已断开"}}));
        QCOMPARE(p.statusList(), QList<int>{1});

        // A receiver that is not the current product changes nothing.
        p.onUSBChange(VidB, PidB, false);
        QVERIFY(p.isDeviceOpened());
        p.onUSBChange(VidA, PidA, false);
        QVERIFY(!p.isDeviceOpened());
        QVERIFY(!p.isDeviceReady());
        QCOMPARE(p.getDeviceModeType(), 0);
        QCOMPARE(p.statusList(), QList<int>{1});
        QVERIFY(!p.timerHttpController()->isActive());
        QCOMPARE(rig.recorder.destroyed, 1);

        // The same receiver again: the server chain and the query phase start afresh.
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        p.onUSBChange(VidA, PidA, true);
        QVERIFY(p.timerHttpController()->isActive());
        QCOMPARE(rig.tick(), QStringList());
        QVERIFY(p.isDeviceOpened());
        QCOMPARE(rig.tick(), QStringList{"getActive"});
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());
        QCOMPARE(rig.view.count("toShowMessageView"), 3);

        // Another receiver of the catalogue.
        rig.receiver->unplug("/dev/hidrawA");
        QTRY_VERIFY(!rig.device->isOpen());
        p.onUSBChange(VidA, PidA, false);
        rig.receiver->plug("/dev/hidrawB", VidB, PidB);
        p.onUSBChange(VidB, PidB, true);
        rig.tick();
        QCOMPARE(rig.receiver->openedPaths().last(), QByteArray("/dev/hidrawB"));
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());
        QCOMPARE(p.currentProduct().customerName, QString("Mouse B"));
    }

    // An insertion report for the receiver already open restarts the open phase and the chain
    // without closing it; the new open succeeds at once.
    void insertionReportForTheOpenReceiver()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        rig.tickUntilReady();
        p.onUSBChange(VidA, PidA, true);
        QVERIFY(rig.device->isOpen());
        QVERIFY(!p.isDeviceReady());
        QVERIFY(p.timerHttpController()->isActive());
        rig.tick();
        QVERIFY(p.isDeviceOpened());
        QCOMPARE(rig.receiver->openedPaths().size(), 1);
        QCOMPARE(rig.tick(), QStringList{"getActive"});
    }

    // A failed product match leaves nothing of that receiver behind: the next one is asked
    // everything afresh and becomes ready with its own data.
    void failedMatchThenGoodOne()
    {
        Rig rig;
        rig.serve(
            "/Vorlix/deviceInfo/query",
            "{'code':1,'data':[{'vid':'1A2B','pid':'0C01','customerCode':'FFFFFF','customerName':'Other',"
            "'enable':1},{'vid':'1A2B','pid':'0C02','customerCode':'0AB103','customerName':'Mouse B',"
            "'enable':1}]}");
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        rig.receiver->plug("/dev/hidrawB", VidB, PidB);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        QCOMPARE(rig.receiver->openedPaths(), QList<QByteArray>{"/dev/hidrawA"});
        for (int i = 0; i < 4 && p.isDeviceOpened(); ++i)
            rig.tick();
        QVERIFY(!p.isDeviceOpened());
        QVERIFY(!rig.device->isOpen());
        QCOMPARE(p.queryState().hidIndex, 1);
        QVERIFY(!p.queryState().activeReceived);
        QVERIFY(!p.queryState().dongleVersionReceived);

        rig.tick();
        QCOMPARE(rig.receiver->openedPaths().last(), QByteArray("/dev/hidrawB"));
        QCOMPARE(rig.tick(), QStringList{"getActive"});
        QCOMPARE(rig.tick(), QStringList{"getDongleVersion"});
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());
        QCOMPARE(p.currentProduct().customerName, QString("Mouse B"));
    }

    // The first report of a setting after a connection fixes the wanted value and is shown; later
    // reports only record what the mouse has.
    void settingReports_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("later");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("low-battery report")
            << "onDeviceLowbatReport" << 1 << 0
            << QStringList{"setLowbatReport(true)", "setLowbatReportStatus(true)"};
        QTest::newRow("shake") << "onDeviceShake" << 0 << 1
                               << QStringList{"setShake(false)", "setShakeStatus(false)"};
        QTest::newRow("lamplight 2 counts as on")
            << "onDeviceLamplight" << 2 << 0 << QStringList{"setLamplight(true)", "setLamplightStatus(true)"};
        QTest::newRow("sound effect") << "onDeviceSoundEffect" << 1 << 0
                                      << QStringList{"setSoundEffect(true)", "setSoundEffectStatus(true)"};
        QTest::newRow("key report mode") << "onDeviceKeyHidMode" << 1 << 0 << QStringList{"setKeyHidMode(1)"};
    }
    void settingReports()
    {
        QFETCH(QString, slot);
        QFETCH(int, first);
        QFETCH(int, later);
        QFETCH(QStringList, shown);
        Rig rig;
        MainWindowPresenter &p = rig.make();
        rig.view.clear();
        const QByteArray name = slot.toLatin1();
        auto report = [&](int value) {
            const bool isInt = slot == "onDeviceLamplight" || slot == "onDeviceKeyHidMode";
            QVERIFY(isInt ? QMetaObject::invokeMethod(&p, name.constData(), Q_ARG(int, value))
                          : QMetaObject::invokeMethod(&p, name.constData(), Q_ARG(bool, value != 0)));
        };
        report(first);
        QCOMPARE(rig.view.trace(), shown);
        const DeviceQueryState wantedAfterFirst = p.queryState();
        report(later);
        QCOMPARE(rig.view.trace(), shown);
        const DeviceQueryState &q = p.queryState();
        QCOMPARE(q.wantedLowbatReport, wantedAfterFirst.wantedLowbatReport);
        QCOMPARE(q.wantedShake, wantedAfterFirst.wantedShake);
        QCOMPARE(q.wantedLamplight, wantedAfterFirst.wantedLamplight);
        QCOMPARE(q.wantedSoundEffect, wantedAfterFirst.wantedSoundEffect);
        QCOMPARE(q.wantedKeyHidMode, wantedAfterFirst.wantedKeyHidMode);
        QCOMPARE(q.wantedShake || q.wantedLamplight || q.wantedSoundEffect || q.wantedKeyHidMode ||
                     q.wantedLowbatReport,
                 first != 0);
    }

    void resolutionReports()
    {
        Rig rig("dpiValue=2\n");
        MainWindowPresenter &p = rig.make();
        rig.view.clear();
        p.onDeviceDpi(1);
        QCOMPARE(p.queryState().wantedDpi, 2); // the stored level
        p.onDeviceDpi(0);
        p.onDeviceDpi(2);
        QCOMPARE(rig.view.names(), (QStringList{"setRadioDpi1", "setRadioDpi2"}));
        // The mouse's own key: stored and shown, nothing sent.
        p.onChangeMouseDpiKey(0);
        QCOMPARE(rig.config->getDpiValue(), 0);
        QCOMPARE(p.queryState().wantedDpi, 0);
        QCOMPARE(rig.view.names().last(), QString("setRadioDpi0"));
    }

    void flashIdsAndReceiverFirmware()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        p.onDeviceRemoteFlashID("00000000000000000000000000000000");
        QCOMPARE(p.device().remoteFlashID, QString("0000000000000000"));
        p.onDeviceDongleFlashID("1234567890ABCDEF0000000000000001");
        QCOMPARE(p.device().dongleFlashID, QString("1234567890ABCDEF0000000000000001"));
        QCOMPARE(rig.config->getSaveDongleID(), QString("1234567890ABCDEF0000000000000001"));
        // A receiver firmware too old (or too short to tell) makes charger reports untrustworthy.
        p.onDeviceDongleVersion("0000");
        rig.view.clear();
        p.onDevicePowerPlusIn(true);
        QVERIFY(rig.view.calls.isEmpty());
        p.onDeviceDongleVersion("000000000000000000000000190000FF");
        p.onDevicePowerPlusIn(true);
        QCOMPARE(rig.view.last("setTrayStatus").value(0).toInt(), 7);
    }

    // What the user chooses on the device page reaches the mouse on the next tick.
    void devicePageActions()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());

        p.onCheckShake(false);
        QCOMPARE(rig.view.last("setShakeStatus"), QVariantList{false});
        QCOMPARE(rig.tick(), QStringList{"setShake(0)"});
        QVERIFY(!rig.mouse.shake());
        QCOMPARE(rig.tick(), QStringList());

        p.onCheckLamplight(false);
        p.onCheckSoundEffect(false);
        QCOMPARE(rig.tick(), QStringList{"setLamplight(0)"});
        QCOMPARE(rig.tick(), QStringList{"setSoundEffect(0)"});

        p.onRadioSelectDpi2(true);
        QCOMPARE(rig.config->getDpiValue(), 2);
        QCOMPARE(rig.tick(), QStringList{"setDpi(2)"});
        p.onRadioSelectDpi1(false); // an unchecked radio changes nothing
        QCOMPARE(rig.tick(), QStringList());

        p.changedMouseKeyHidMode(1);
        QCOMPARE(rig.tick(), QStringList{"setMouseKeyHidType(1)"});
        QCOMPARE(rig.mouse.keyHidMode(), 1);

        // The low-battery report is sent at once.
        rig.mouse.clearRequests();
        p.onCheckLowbatReport(false);
        rig.settle();
        QCOMPARE(rig.mouse.requests(), QStringList{"setLowbatReport(0)"});
        QCOMPARE(rig.tick(), QStringList());

        rig.mouse.clearRequests();
        p.onCheckAudioOnOff(true);
        rig.settle();
        QVERIFY(rig.mouse.requests().contains("sendAudioEnable(1)"));
        QCOMPARE(rig.config->getAudioOnOff(), 1);
        QCOMPARE(rig.view.last("setAudioStatus"), QVariantList{true});

        // The mouse's resolution key: stored and shown; only the notice is acknowledged.
        rig.mouse.clearRequests();
        rig.deliver(FakeMouse::dpiKeyNotice(1));
        QCOMPARE(rig.mouse.requests(), QStringList{"responseAck(1)"});
        QCOMPARE(rig.config->getDpiValue(), 1);
        QCOMPARE(rig.view.names().last(), QString("setRadioDpi1"));
        QCOMPARE(rig.tick(), QStringList());
    }

    void microphoneVolume_data()
    {
        QTest::addColumn<int>("max");
        QTest::addColumn<QStringList>("firstTicks");
        QTest::newRow("adjustable above 41") << 50 << QStringList{"getAudioVolume", "setAudioVolume(42)"};
        QTest::newRow("adjustable up to 41") << 41 << QStringList{"getAudioVolume", "getDpi"};
    }
    void microphoneVolume()
    {
        QFETCH(int, max);
        QFETCH(QStringList, firstTicks);
        Rig rig;
        rig.mouse.setModule("0AB103", FakeMouse::VolumeAdjustable, 0, 20, max);
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        QStringList sent;
        for (int i = 0; i < 9; ++i)
            sent << rig.tick();
        const int at = sent.indexOf("getAudioVolume");
        QVERIFY(at > 0);
        QCOMPARE(sent.mid(at, 2).join(","), firstTicks.join(","));
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());
        // Steps of the level analysis move the wanted volume within the mouse's range.
        const int start = rig.mouse.volume();
        emit rig.volume.signalChangeVolume(+1);
        QCOMPARE(rig.tick(), QStringList{QString("setAudioVolume(%1)").arg(qMin(start + 1, max))});
        for (int i = 0; i < 40; ++i)
            emit rig.volume.signalChangeVolume(-1);
        QCOMPARE(rig.tick(), QStringList{"setAudioVolume(20)"});
    }

    // After a reconnection the mouse's first report overrides a choice made while disconnected.
    void reconnectionTakesTheMouseSettings()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        rig.tickUntilReady();
        rig.receiver->unplug("/dev/hidrawA");
        QTRY_VERIFY(!rig.device->isOpen());
        p.onUSBChange(VidA, PidA, false);
        p.onCheckShake(false);
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        p.onUSBChange(VidA, PidA, true);
        rig.tick();
        const QList<QStringList> ticks = rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());
        for (const QStringList &t : ticks)
            QVERIFY(!t.join(' ').contains("setShake"));
        QVERIFY(rig.mouse.shake());
        QVERIFY(p.queryState().wantedShake);
    }

    void lowAndCriticalBattery()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        rig.view.clear();
        p.onDeviceLowbat();
        QCOMPARE(batteryTrace(rig.view), (QStringList{"toShowLowbatView(0)", "setInputViewFlag(false)",
                                                      "setTrayStatus(4, \n电量状态：低电)"}));
        QVERIFY(p.timerLowbatQuiet()->isActive());
        QCOMPARE(p.timerLowbatQuiet()->interval(), 25 * 60 * 1000);
        // Within the quiet period a second notice changes nothing, not even the tray.
        rig.view.clear();
        p.onDeviceLowbat();
        QVERIFY(rig.view.calls.isEmpty());

        p.onDeviceMinLowbat();
        QCOMPARE(batteryTrace(rig.view), (QStringList{"toShowLowbatView(1)", "setInputViewFlag(false)",
                                                      "setTrayStatus(0, \n电量状态：正常)",
                                                      "setTrayStatus(5, \n电量状态：严重低电)"}));
        QVERIFY(!p.timerLowbatQuiet()->isActive());
        QVERIFY(p.timerMinLowbatQuiet()->isActive());
        QCOMPARE(p.timerMinLowbatQuiet()->interval(), 10 * 60 * 1000);
        QVERIFY(p.timerStatusBlink()->isActive());
        QCOMPARE(p.timerStatusBlink()->interval(), 500);
        // While critically low a low notice only records it.
        rig.view.clear();
        p.onDeviceLowbat();
        QVERIFY(rig.view.calls.isEmpty());
        // The blink alternates the critical icon with its dark phase.
        p.onTimerStatusBlink();
        p.onTimerStatusBlink();
        p.onTimerStatusBlink();
        QCOMPARE(rig.view.trace(), (QStringList{"setTrayStatus(5, \n电量状态：严重低电)",
                                                "setTrayStatus(6, \n电量状态：严重低电)",
                                                "setTrayStatus(5, \n电量状态：严重低电)"}));
        rig.view.clear();
        QTRY_VERIFY_WITH_TIMEOUT(rig.view.count("setTrayStatus") >= 2, 1500);
        QCOMPARE(rig.view.argsOf("setTrayStatus").value(0).value(0).toInt(), 6);
        QCOMPARE(rig.view.argsOf("setTrayStatus").value(1).value(0).toInt(), 5);

        p.onMouseShutdown();
        QCOMPARE(p.statusList(), QList<int>{9});
        QCOMPARE(rig.view.last("setTrayStatus"), (QVariantList{9, "\n电量状态：缺电关机"}));
        QCOMPARE(rig.view.last("toShowLowbatView"), QVariantList{2});
        QVERIFY(!p.timerStatusBlink()->isActive());
        QVERIFY(p.isMouseShutdown());
        rig.view.clear();
        p.onMouseShutdown();
        QVERIFY(rig.view.calls.isEmpty());

        // Charger in and out.
        p.onDevicePowerPlusIn(true);
        QCOMPARE(batteryTrace(rig.view),
                 (QStringList{"toShowLowbatView(3)", "setInputViewFlag(true)",
                              "setTrayStatus(9, \n电量状态：正常)", "setTrayStatus(9, \n电量状态：正常)",
                              "setTrayStatus(7, \n电量状态：充电中)"}));
        QVERIFY(!p.isMouseShutdown() || p.statusList().contains(9));
        rig.view.clear();
        p.onDevicePowerPlusIn(false);
        QCOMPARE(batteryTrace(rig.view),
                 (QStringList{"setTrayStatus(9, \n电量状态：正常)", "setTrayStatus(0, \n电量状态：正常)",
                              "toHideLowbatView()"}));
    }

    // With a full-screen window in front no popup appears, but the state and the quiet period do.
    void fullScreenKeepsPopupsAway()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        foreground.fullScreen = true;
        rig.view.clear();
        p.onDeviceLowbat();
        p.onDeviceMinLowbat();
        p.onMouseShutdown();
        p.onDevicePowerPlusIn(true);
        QCOMPARE(rig.view.count("toShowLowbatView"), 0);
        QVERIFY(p.timerMinLowbatQuiet()->isActive() || p.statusList().contains(7));
        QCOMPARE(p.statusList().last(), 7);
    }

    void noLongerRemind()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        p.recvLowbatSignalNoLongerRemind();
        rig.view.clear();
        p.onDeviceLowbat();
        QVERIFY(rig.view.calls.isEmpty());
        // A critical notice clears the choice for low; the user's choice for critical holds.
        p.recvMinLowbatSignalNoLongerRemind();
        p.onDeviceMinLowbat();
        QVERIFY(rig.view.calls.isEmpty());
        p.onDeviceBatteryValue(3700);
        rig.view.clear();
        p.onDeviceLowbat();
        QCOMPARE(rig.view.count("toShowLowbatView"), 0); // still the low choice: no critical came through
    }

    // Charging is also inferred from a rise of the battery voltage while low.
    void chargingFromVoltage_data()
    {
        QTest::addColumn<QList<int>>("millivolts");
        QTest::addColumn<bool>("charging");
        QTest::newRow("rise of 200") << QList<int>{3100, 3300} << true;
        QTest::newRow("rise of exactly 199") << QList<int>{3100, 3299} << false;
        QTest::newRow("sixth report lower ends it")
            << QList<int>{3100, 3300, 3310, 3320, 3330, 3340, 3290} << false;
        QTest::newRow("sixth report higher keeps it")
            << QList<int>{3100, 3300, 3310, 3320, 3330, 3340, 3350} << true;
        QTest::newRow("full battery clears everything") << QList<int>{3100, 3300, 3650} << false;
    }
    void chargingFromVoltage()
    {
        QFETCH(QList<int>, millivolts);
        QFETCH(bool, charging);
        Rig rig;
        MainWindowPresenter &p = rig.make();
        p.onDeviceLowbat();
        for (int mv : millivolts)
            p.onDeviceBatteryValue(mv);
        // While charging a critical notice only records itself.
        rig.view.clear();
        p.onDeviceMinLowbat();
        QCOMPARE(rig.view.count("toShowLowbatView") == 0, charging);
    }

    void chargingShowsInTheTray()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        p.onDeviceLowbat();
        p.onDeviceBatteryValue(3100);
        p.onDeviceBatteryValue(3300);
        QVERIFY(p.statusList().isEmpty());
        QCOMPARE(rig.view.last("setTrayStatus"), (QVariantList{7, "\n电量状态：正常"}));
        QVERIFY(!p.timerLowbatQuiet()->isActive());
    }

    void connectAndDisconnectToastsOnce()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        p.onDeviceLowbat();
        emit p.signalUsbNotificationStatus(true);
        emit p.signalUsbNotificationStatus(true);
        QCOMPARE(p.statusList(), QList<int>{0});
        QVERIFY(!p.timerLowbatQuiet()->isActive());
        emit p.signalUsbNotificationStatus(false);
        emit p.signalUsbNotificationStatus(false);
        QCOMPARE(rig.view.argsOf("toShowMessageView"), (QList<QVariantList>{{"设备已接入"}, {"设备已断开"}}));
        QCOMPARE(rig.view.count("toHideUserGuidanceView"), 1);
        QCOMPARE(p.statusList(), QList<int>{1});
    }

    void diagnostics()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        p.onDeviceBatteryValue(3800);
        emit rig.hooks.signalShowTrayPowerValue();
        const QString text = rig.view.last("toShowTestPopupView").value(0).toString();
        QVERIFY(text.startsWith("============================================\n电量:3800; 当前音量:0\n"));
        QVERIFY(text.contains(QString("BASE_URL：%1xxx\n").arg(rig.http->baseUrl().left(11))));
        QVERIFY(text.endsWith("讯飞引擎库版本号：5.0.44\n"));
        emit rig.winUtils->signalKillSoftIntercept();
        QCOMPARE(rig.view.last("toShowUserGuidanceView"), (QVariantList{2, ""}));
    }

    // With the server answering at once the chain sends one request per tick, 200 ms apart, and
    // registers the mouse once it is ready.
    void startUpChainOrderAndPacing()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        QList<qint64> at;
        QElapsedTimer clock;
        clock.start();
        connect(&rig.server, &HttpStandIn::requestReceived, [&] { at << clock.elapsed(); });
        MainWindowPresenter &p = rig.make(MainWindowPresenter::HttpTickMs);
        QTRY_COMPARE_WITH_TIMEOUT(rig.server.requests().size(), 7, 4000);
        QCOMPARE(pathsOf(rig.server),
                 (QStringList{"/Vorlix/systemConfig/queryAll", "/Vorlix/deviceInfo/query",
                              "/Vorlix/iFlyLanguage/findByActive", "/Vorlix/server/ipAddress",
                              "/ws/location/v1/ip", "/Vorlix/ipinfo/upload", "/Vorlix/version/appVersion"}));
        for (int i = 1; i < at.size(); ++i)
            QVERIFY2(at.at(i) - at.at(i - 1) >= 150, qPrintable(QString::number(at.at(i) - at.at(i - 1))));
        QCOMPARE(rig.server.requests().at(4).query, QByteArray("ip=203.0.113.9&key=k"));
        const QJsonObject upload = QJsonDocument::fromJson(rig.server.requests().at(5).body).object();
        QCOMPARE(upload.value("ip").toString(), QString("203.0.113.9"));
        QCOMPARE(upload.value("city").toString(), QString("C"));
        QCOMPARE(p.languages().size(), 1);
        QCOMPARE(rig.view.last("setLanguages"), QVariantList{QStringList{"普通话"}});

        QTest::qWait(450);
        QCOMPARE(rig.server.requests().size(), 7); // registration waits for the device
        QVERIFY(!p.timerHttpController()->isActive());
        rig.tick();
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());
        QTRY_COMPARE(rig.server.requests().size(), 8);
        const RecordedRequest reg = rig.server.requests().last();
        QCOMPARE(reg.path, QByteArray("/Vorlix/device/register"));
        const QJsonObject body = QJsonDocument::fromJson(reg.body).object();
        QCOMPARE(body.value("dongleFlashID").toString(), QString("1122334455667788"));
        QCOMPARE(body.value("remoteFlashID").toString(), QString("A1A2A3A4A5A6A7A8B1B2B3B4B5B6B7B8"));
        QCOMPARE(body.value("customerCode").toString(), QString("0AB103"));
        QTRY_COMPARE(p.device().id, 42);
        QTest::qWait(450);
        QCOMPARE(rig.server.requests().size(), 8);
        QVERIFY(!p.timerHttpController()->isActive());
    }

    // The chain's timer rests while a step waits for its answer and once the run has nothing
    // left but registration; answers, a failed catalogue, version checks switched on and the
    // device becoming ready each bring it back.
    void chainTimerRestsWhenNothingIsDue()
    {
        Rig rig("checkUpdate=0\n");
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        ScriptedReply slowConfig = ScriptedReply::json(
            "{\"code\":1,\"data\":[{\"name\":\"delay_open_time\",\"active\":true,\"params\":\"0\"}]}");
        slowConfig.delayMs = 600;
        rig.server.setReply("/Vorlix/systemConfig/queryAll", slowConfig);
        ScriptedReply dropped;
        dropped.mode = ScriptedReply::CloseConnection;
        rig.server.setReply("/Vorlix/deviceInfo/query", dropped);
        MainWindowPresenter &p = rig.make(30);
        const QTimer *timer = p.timerHttpController();
        QVERIFY(timer->isActive());
        QTRY_COMPARE(rig.server.requests().size(), 1);
        QVERIFY(!timer->isActive());

        // The dropped catalogue is sent again on every tick until it is answered.
        QTRY_VERIFY(rig.server.requestsTo("/Vorlix/deviceInfo/query").size() >= 3);
        rig.serve("/Vorlix/deviceInfo/query", Catalogue);
        QTRY_COMPARE(rig.server.requestsTo("/Vorlix/ipinfo/upload").size(), 1);
        QTRY_VERIFY(!timer->isActive());
        const int sent = rig.server.requests().size();
        QTest::qWait(150);
        QCOMPARE(rig.server.requests().size(), sent);

        rig.config->setCheckUpdate(1);
        QTRY_COMPARE(rig.server.requests().size(), sent + 1);
        QCOMPARE(rig.server.requests().last().path, QByteArray("/Vorlix/version/appVersion"));

        rig.tick();
        rig.tickUntilReady();
        QVERIFY(p.isDeviceReady());
        QTRY_COMPARE(rig.server.requests().size(), sent + 2);
        QCOMPARE(rig.server.requests().last().path, QByteArray("/Vorlix/device/register"));
        QTRY_COMPARE(p.device().id, 42);
        QTRY_VERIFY(!timer->isActive());

        // A removal stops the chain: a late answer does not bring the timer back.
        p.onUSBChange(VidA, PidA, true);
        QTRY_COMPARE(rig.server.requests().size(), sent + 3);
        p.onUSBChange(VidA, PidA, false);
        QTest::qWait(800);
        QVERIFY(!timer->isActive());
        QCOMPARE(rig.server.requests().size(), sent + 3);
    }

    // With no receiver of the catalogue the sequencer's timer rests once a tick has shown that
    // none was found. An insertion wakes it, and the device comes up tick for tick as it does
    // with the receiver there from the start; a removal lets it rest again after one tick.
    void sequencerRestsWithoutReceiver()
    {
        Rig present;
        present.receiver->plug("/dev/hidrawA", VidA, PidA);
        present.make();
        QVERIFY(present.fetchCatalogue());
        const QStringList firstTick = present.tick();
        const QList<QStringList> expected = present.tickUntilReady();
        QVERIFY(present.presenter->isDeviceReady());

        Rig rig;
        MainWindowPresenter &p = rig.make();
        QElapsedTimer sinceStart;
        sinceStart.start();
        QVERIFY(rig.fetchCatalogue());
        const QTimer *timer = p.timerDeviceController();
        QVERIFY(timer->isActive());
        QCOMPARE(rig.tick(), QStringList());
        const qint64 ticked = sinceStart.elapsed();
        QCOMPARE(p.statusList(), QList<int>{1});
        QVERIFY(!timer->isActive());
        QTest::qWait(60);

        // A receiver the catalogue does not list gives it nothing to do.
        rig.receiver->plug("/dev/hidrawX", 0x1111, 0x2222);
        p.onUSBChange(0x1111, 0x2222, true);
        QVERIFY(!timer->isActive());

        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        const qint64 waking = sinceStart.elapsed();
        p.onUSBChange(VidA, PidA, true);
        QVERIFY(timer->isActive());
        // Back on the beat the catalogue's arrival set (here a full interval after the last tick,
        // which came just after it), not a full interval from the insertion.
        const qint64 woken = sinceStart.elapsed();
        QVERIFY(timer->interval() <= Hour - (waking - ticked) + 1); // +1: whole milliseconds
        QVERIFY(timer->interval() >= Hour - woken);
        QCOMPARE(rig.tick(), firstTick);
        QCOMPARE(timer->interval(), Hour);
        QVERIFY(p.isDeviceOpened());
        QCOMPARE(rig.tickUntilReady(), expected);
        QVERIFY(p.isDeviceReady());
        QVERIFY(timer->isActive());

        rig.receiver->unplug("/dev/hidrawA");
        QTRY_VERIFY(!rig.device->isOpen());
        p.onUSBChange(VidA, PidA, false);
        QVERIFY(timer->isActive());
        rig.tick();
        QVERIFY(!p.isDeviceOpened());
        QVERIFY(!timer->isActive());
        QCOMPARE(p.statusList(), QList<int>{1});
    }

    // The address from the server is percent-encoded into the location query.
    void locationQueryIsEncoded()
    {
        Rig rig;
        rig.server.setReply("/Vorlix/server/ipAddress", ScriptedReply::json("1.2.3.4&key=x y"));
        rig.make();
        QVERIFY(rig.chainUntil([&] { return pathsOf(rig.server).contains("/ws/location/v1/ip"); }));
        const RecordedRequest location = rig.server.requests().last();
        QCOMPARE(location.query, QByteArray("ip=1.2.3.4%26key%3Dx%20y&key=k"));
    }

    // Time-outs pace themselves: the catalogue goes out again on the next tick after each, with
    // no pause for the error that ends a timed-out request.
    void catalogueRetriedAfterTimeout()
    {
        Rig rig;
        LogCapture log;
        int asked = 0;
        rig.server.setHandler([&](const RecordedRequest &r) {
            if (r.path == "/Vorlix/deviceInfo/query" && ++asked <= 3) {
                ScriptedReply silent;
                silent.mode = ScriptedReply::NoAnswer;
                return silent;
            }
            return ScriptedReply::json(
                j(r.path == "/Vorlix/deviceInfo/query" ? Catalogue : "{'code':1,'data':[]}"));
        });
        MainWindowPresenter &p = rig.make();
        rig.http->setTimeouts(200, 100);
        QVERIFY(rig.fetchCatalogue());
        QCOMPARE(asked, 4);
        QCOMPARE(pathsOf(rig.server).count("/Vorlix/deviceInfo/query"), 4);
        QVERIFY(p.timerDeviceController()->isActive());
        QVERIFY(!log.contains("in a row"));
    }

    // A server out of reach whose errors come at once (here: every connection dropped): the
    // catalogue goes out again on the next tick once, then after pauses that double up to the
    // longest, each logged once with the count of errors in a row. An answer ends the count, so
    // the language list's first error is retried on the next tick again.
    void errorsThatComeAtOnceAreRetriedAfterGrowingPauses()
    {
        Rig rig;
        ScriptedReply dropped;
        dropped.mode = ScriptedReply::CloseConnection;
        rig.server.setReply("/Vorlix/deviceInfo/query", dropped);
        rig.server.setReply("/Vorlix/iFlyLanguage/findByActive", dropped);
        TimedLog log;
        MainWindowPresenter &p = rig.make(10);
        QTRY_COMPARE_WITH_TIMEOUT(log.timesOf("getDeviceInfoList...").size(), 6, 5000);
        const QList<qint64> at = log.timesOf("getDeviceInfoList...");
        const QList<int> pauses{0, FirstPauseMs, 2 * FirstPauseMs, LongestPauseMs, LongestPauseMs};
        for (int i = 0; i < pauses.size(); ++i) {
            const qint64 gap = at.at(i + 1) - at.at(i);
            QVERIFY2(gap >= pauses.at(i), qPrintable(QString("%1: %2 ms").arg(i).arg(gap)));
        }
        const QString error = " error: QNetworkReply::RemoteHostClosedError";
        QCOMPARE(log.restOf("getDeviceInfoList" + error).mid(0, 5),
                 (QStringList{"", " 2 in a row, next try in 40 ms", " 3 in a row, next try in 80 ms",
                              " 4 in a row, next try in 160 ms", " 5 in a row, next try in 160 ms"}));

        rig.serve("/Vorlix/deviceInfo/query", Catalogue);
        QTRY_COMPARE_WITH_TIMEOUT(log.timesOf("getIFlyLanguageList...").size(), 2, 3000);
        QVERIFY(!p.deviceInfos().isEmpty());
        QTRY_VERIFY(p.timerChainRetry()->isActive());
        QCOMPARE(log.restOf("getIFlyLanguageList" + error).mid(0, 2),
                 (QStringList{"", " 2 in a row, next try in 40 ms"}));
    }

    // A receiver insertion and the network coming back each end a pause at once, and the next
    // error counts as the first again: it is retried on the next tick.
    void pauseEndsWithInsertionOrNetwork_data()
    {
        QTest::addColumn<bool>("insertion");
        QTest::newRow("receiver inserted") << true;
        QTest::newRow("network back") << false;
    }
    void pauseEndsWithInsertionOrNetwork()
    {
        QFETCH(bool, insertion);
        Rig rig;
        rig.firstPauseMs = rig.longestPauseMs = Hour; // only the event under test ends it
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        ScriptedReply dropped;
        dropped.mode = ScriptedReply::CloseConnection;
        rig.server.setReply("/Vorlix/iFlyLanguage/findByActive", dropped);
        TimedLog log;
        MainWindowPresenter &p = rig.make(10);
        QTRY_VERIFY(p.timerChainRetry()->isActive());
        QCOMPARE(log.timesOf("getIFlyLanguageList...").size(), 2);
        QTest::qWait(50);
        QCOMPARE(log.timesOf("getIFlyLanguageList...").size(), 2);

        if (insertion)
            p.onUSBChange(VidA, PidA, true);
        else
            emit rig.network.signalNetworkUp();
        QVERIFY(!p.timerChainRetry()->isActive());
        QVERIFY(p.timerHttpController()->isActive());
        QTRY_VERIFY(p.timerChainRetry()->isActive());
        QCOMPARE(log.timesOf("getIFlyLanguageList...").size(), 4);
        QCOMPARE(log.timesOf("getSystemConfig...").size(), insertion ? 2 : 1);
    }

    // A catalogue reply with another code stops the chain there until the next insertion.
    void negativeCatalogueStallsUntilInsertion()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.serve("/Vorlix/deviceInfo/query", "{'code':0,'data':[]}");
        rig.server.clear();
        p.onUSBChange(VidA, PidA, true);
        QVERIFY(rig.chainUntil([&] { return pathsOf(rig.server).contains("/Vorlix/deviceInfo/query"); }));
        for (int i = 0; i < 10; ++i) {
            p.onTimerHttpController();
            QTest::qWait(10);
        }
        QCOMPARE(pathsOf(rig.server),
                 (QStringList{"/Vorlix/systemConfig/queryAll", "/Vorlix/deviceInfo/query"}));
        rig.serve("/Vorlix/deviceInfo/query", Catalogue);
        p.onUSBChange(VidA, PidA, true);
        QVERIFY(rig.chainUntil(
            [&] { return pathsOf(rig.server).contains("/Vorlix/iFlyLanguage/findByActive"); }));
        QCOMPARE(pathsOf(rig.server).count("/Vorlix/systemConfig/queryAll"), 2);
    }

    void openDelaySetting_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("delay");
        QTest::newRow("no delay entry") << j("{'code':1,'data':[{'name':'ifly_shunt','params':'9'}]}") << 700;
        QTest::newRow("other code") << j("{'code':0,'data':[{'name':'delay_open_time','params':'9'}]}")
                                    << 700;
        QTest::newRow("entry") << j("{'code':1,'data':[{'name':'delay_open_time','params':'1234'}]}") << 1234;
    }
    void openDelaySetting()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, delay);
        Rig rig("delayOpenDeviceTime=700\n");
        rig.server.setReply("/Vorlix/systemConfig/queryAll", ScriptedReply::json(reply));
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        QCOMPARE(p.delayOpenTime(), delay);
        QCOMPARE(rig.config->getDelayOpenDeviceTime(), delay);
    }

    void recognitionLanguageFallsBackToTheFirst_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("beyond the list") << 5 << 0;
        QTest::newRow("in the list") << 2 << 2;
    }
    void recognitionLanguageFallsBackToTheFirst()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        Rig rig(QStringLiteral("recognitionLanguage=%1\nvoiceTranslateSourceLanguage=%1\n")
                    .arg(stored)
                    .toLatin1());
        rig.serve("/Vorlix/iFlyLanguage/findByActive",
                  "{'code':1,'data':[{'name':'普通话'},{'name':'English'},{'name':'粤语'}]}");
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.chainUntil([&] { return p.languages().size() == 3; }));
        QCOMPARE(rig.view.last("setRecognitionLanguage"), QVariantList{shown});
        QCOMPARE(rig.view.last("setVoiceTranslateSourceLanguage"), QVariantList{shown});
        QCOMPARE(rig.config->getRecognitionLanguage(), shown);
        QCOMPARE(rig.config->getVoiceTranslateSourceLanguage(), shown);
    }

    // A mouse without a flash id (sixteen zeros) is not registered; a new insertion tests it again.
    void zeroFlashIdIsNotRegistered()
    {
        Rig rig;
        rig.mouse.setIdentity("00000000000000000000000019010100", "11223344556677880000000000000000",
                              "0102030405060708090A0B0C0D0E0F10", "00000000000000000000000000000000");
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        rig.tickUntilReady();
        QCOMPARE(p.device().remoteFlashID, QString("0000000000000000"));
        QVERIFY(rig.chainUntil([&] { return pathsOf(rig.server).contains("/Vorlix/version/appVersion"); }));
        for (int i = 0; i < 5; ++i) {
            p.onTimerHttpController();
            QTest::qWait(10);
        }
        QVERIFY(!pathsOf(rig.server).contains("/Vorlix/device/register"));

        // Insertion: the chain runs again from its first step; the version step only once per process.
        rig.server.clear();
        rig.mouse.setIdentity("00000000000000000000000019010100", "11223344556677880000000000000000",
                              "0102030405060708090A0B0C0D0E0F10", "00000000000000000000000000000009");
        p.onUSBChange(VidA, PidA, true);
        rig.tick();
        rig.tickUntilReady();
        QVERIFY(rig.chainUntil([&] { return pathsOf(rig.server).contains("/Vorlix/device/register"); }));
        QCOMPARE(pathsOf(rig.server),
                 (QStringList{"/Vorlix/systemConfig/queryAll", "/Vorlix/deviceInfo/query",
                              "/Vorlix/iFlyLanguage/findByActive", "/Vorlix/server/ipAddress",
                              "/ws/location/v1/ip", "/Vorlix/ipinfo/upload", "/Vorlix/device/register"}));
    }

    // With version checks off at start-up and on before a later insertion, that run checks.
    void versionStepOnALaterRun()
    {
        Rig rig("checkUpdate=0\n");
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.chainUntil([&] { return pathsOf(rig.server).contains("/Vorlix/ipinfo/upload"); }));
        for (int i = 0; i < 5; ++i) {
            p.onTimerHttpController();
            QTest::qWait(10);
        }
        QVERIFY(!pathsOf(rig.server).contains("/Vorlix/version/appVersion"));
        rig.config->setCheckUpdate(1);
        p.onUSBChange(VidA, PidA, true);
        QVERIFY(rig.chainUntil([&] { return pathsOf(rig.server).contains("/Vorlix/version/appVersion"); }));
    }

    // Start-up, periodic and menu checks: what each shows for a reply.
    void versionChecks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<int>("checkUpdate");
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QStringList>("shown");
        const QStringList none;
        const QStringList newer{"setUpdateDescription(发现新版本:1.0.0.9\r\na\r\nb)", "toShowUpdatePage(1)"};
        const QStringList older{"setUpdateDescription(发现新版本:1.0.0.5\r\na\r\nb)", "toShowUpdatePage(1)"};
        QTest::newRow("start-up same")
            << "start-up" << QByteArray(VORLIX_PROJECT_VERSION) << 1 << false << none;
        QTest::newRow("start-up lower counts as new")
            << "start-up" << QByteArray("1.0.0.5") << 1 << false << older;
        QTest::newRow("periodic same")
            << "periodic" << QByteArray(VORLIX_PROJECT_VERSION) << 1 << false << none;
        QTest::newRow("periodic newer") << "periodic" << QByteArray("1.0.0.9") << 1 << false << newer;
        QTest::newRow("periodic empty") << "periodic" << QByteArray("") << 1 << false << none;
        QTest::newRow("periodic full screen") << "periodic" << QByteArray("1.0.0.9") << 1 << true << none;
        QTest::newRow("menu same") << "menu" << QByteArray(VORLIX_PROJECT_VERSION) << 1 << false
                                   << QStringList{"toShowUpdatePage(0)"};
        QTest::newRow("menu same, checks off")
            << "menu" << QByteArray(VORLIX_PROJECT_VERSION) << 0 << false << none;
        QTest::newRow("menu newer, checks off") << "menu" << QByteArray("1.0.0.9") << 0 << false << none;
        QTest::newRow("menu newer") << "menu" << QByteArray("1.0.0.9") << 1 << false << newer;
        QTest::newRow("menu full screen") << "menu" << QByteArray("1.0.0.9") << 1 << true << none;
        QTest::newRow("menu empty") << "menu" << QByteArray("") << 1 << false
                                    << QStringList{"setUpdateDescription(发现新版本:\r\na\r\nb)",
                                                   "toShowUpdatePage(1)"};
    }
    void versionChecks()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, version);
        QFETCH(int, checkUpdate);
        QFETCH(bool, fullScreen);
        QFETCH(QStringList, shown);
        Rig rig(QStringLiteral("checkUpdate=%1\n").arg(path == "start-up" ? 1 : checkUpdate).toLatin1());
        rig.server.setReply("/Vorlix/version/appVersion",
                            ScriptedReply::json("{\"code\":1,\"data\":{\"version\":\"" + version +
                                                "\",\"description\":\"a#b\"}}"));
        foreground.fullScreen = fullScreen;
        MainWindowPresenter &p = rig.make();
        QSignalSpy versions(&p, &MainWindowPresenter::signalAppVersion);
        if (path == "start-up")
            QVERIFY(rig.chainUntil([&] { return versions.count() == 1; }));
        else if (path == "periodic")
            p.onCheckVersion();
        else
            p.checkNewestAppVersion();
        QTRY_COMPARE(versions.count(), 1);
        QCOMPARE(versions.at(0).at(0).value<VersionInfo>().version, QString::fromLatin1(version));
        QCOMPARE(rig.view.trace({"setUpdateDescription", "toShowUpdatePage"}), shown);
    }

    // A menu check that gets no answer turns the dialog (opened on its up-to-date page with the
    // menu) to the page that says so, once, for a network error and for a time-out alike.
    void menuCheckWithoutAnswerShowsTheFailure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("connection dropped") << int(ScriptedReply::CloseConnection);
        QTest::newRow("no answer") << int(ScriptedReply::NoAnswer);
    }
    void menuCheckWithoutAnswerShowsTheFailure()
    {
        QFETCH(int, mode);
        Rig rig;
        ScriptedReply failing;
        failing.mode = ScriptedReply::Mode(mode);
        rig.server.setReply("/Vorlix/version/appVersion", failing);
        MainWindowPresenter &p = rig.make();
        rig.http->setTimeouts(200, 100);
        QSignalSpy versions(&p, &MainWindowPresenter::signalAppVersion);
        p.checkNewestAppVersion();
        QTRY_COMPARE(rig.view.trace({"toShowUpdatePage"}), QStringList{"toShowUpdatePage(3)"});
        QTest::qWait(250);
        QCOMPARE(rig.view.trace({"setUpdateDescription", "toShowUpdatePage"}),
                 QStringList{"toShowUpdatePage(3)"});
        QCOMPARE(versions.count(), 0);
    }

    void laterStopsThePeriodicCheck()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        QVERIFY(p.timerCheckVersion()->isActive());
        QCOMPARE(p.timerCheckVersion()->interval(), 20 * 60 * 1000);
        p.recvUpdataSignalNoUpdata();
        QVERIFY(!p.timerCheckVersion()->isActive());
    }

    // The mouse announces Bluetooth mode through the keyboard hook.
    void bluetoothAnnouncement()
    {
        Rig rig;
        rig.receiver->plug("/dev/hidrawA", VidA, PidA);
        MainWindowPresenter &p = rig.make();
        QVERIFY(rig.fetchCatalogue());
        rig.tick();
        rig.tickUntilReady();
        emit rig.hooks.signalMouseOnlineMes(true);
        QCOMPARE(rig.view.last("toShowMessageView"),
                 QVariantList{"Tessor设备已切换到蓝牙模式，请拔出接收器或者切换回2.4G模式"});
        // Reported removed while still open in Bluetooth mode: closed, and a new open phase and
        // server chain start at once.
        p.onUSBChange(VidA, PidA, false);
        QVERIFY(!rig.device->isOpen());
        QVERIFY(p.timerHttpController()->isActive());
        QCOMPARE(rig.recorder.destroyed, 0);
        emit rig.hooks.signalMouseOnlineMes(false);
        QCOMPARE(p.statusList().last(), 1);
    }

    void proxyStoredPerKindAndShownBack()
    {
        Rig rig;
        MainWindowPresenter &p = rig.make();
        LogCapture log;
        p.saveNetworkProxySetting(1, "proxy.local", "8080", "office", "用户 a", "s3cret pw");
        p.saveNetworkProxySetting(2, "socks.local", "1080", "ignored", "sock user", "sockpw");
        p.saveNetworkProxySetting(0, "", "", "", "", "");
        QCOMPARE(rig.config->getPType(), 0);
        QCOMPARE(rig.config->getHttpUn(), QString("55So5oi3IGE="));
        rig.view.clear();
        p.showNetworkProxySetting();
        p.onChangeProxyType(1);
        p.onChangeProxyType(2);
        QCOMPARE(rig.view.trace(),
                 (QStringList{"setProxyType(0)", "setProxyPort()", "setProxyHost()", "setProxyUserName()",
                              "setProxyPassword()", "setProxyRealm()", "setProxyPort(8080)",
                              "setProxyHost(proxy.local)", "setProxyUserName(用户 a)",
                              "setProxyPassword(s3cret pw)", "setProxyRealm(office)", "setProxyPort(1080)",
                              "setProxyHost(socks.local)", "setProxyUserName(sock user)",
                              "setProxyPassword(sockpw)", "setProxyRealm()"}));

        // In the file the passwords are protected; read back they are the same texts.
        rig.config->stopWriter();
        QFile file(rig.dir.filePath("preferences.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        for (const QByteArray &secret : {QByteArray("s3cret pw"), QByteArray("s3cret pw").toBase64(),
                                         QByteArray("sockpw"), QByteArray("sockpw").toBase64()})
            QVERIFY2(!stored.contains(secret), secret.constData());
        UserConfigUtils again(rig.dir.filePath("preferences.ini"));
        QCOMPARE(again.getHttpPw(), QString("s3cret pw"));
        QCOMPARE(again.getSocks5Pw(), QString("sockpw"));
        again.stopWriter();

        p.setNetworkProxy(1, "127.0.0.1", "1", "office", "用户 a", "s3cret pw");
        for (const QString &line : log.messages()) {
            for (const char *secret : {"s3cret", "用户", "sock user", "sockpw"})
                QVERIFY2(!line.contains(QString::fromUtf8(secret)), qPrintable(line));
        }
    }

    // Each kind reaches the HTTP client and the SDK engine; every later request obeys.
    void proxyApplied_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("relay");
        QTest::newRow("none") << 0 << "setProxy(0, , )"
                              << "setNetworkProxy(0, 2 :0 )";
        QTest::newRow("HTTP") << 1 << "setProxy(1, 127.0.0.1, %1)"
                              << "setNetworkProxy(1, 3 127.0.0.1:%1 u)";
        QTest::newRow("SOCKS5") << 2 << "setProxy(1, 127.0.0.1, %1)"
                                << "setNetworkProxy(1, 1 127.0.0.1:%1 su)";
        QTest::newRow("application default") << 3 << "setProxy(0, , )"
                                             << "setNetworkProxy(1, 0 :0 )";
    }
    void proxyApplied()
    {
        QFETCH(int, type);
        QFETCH(QString, engine);
        QFETCH(QString, relay);
        Rig rig;
        rig.config->setHotWord("甲\n乙");
        HttpStandIn httpProxy;
        QVERIFY(httpProxy.listen());
        httpProxy.requireProxyAuth("u", "p w");
        httpProxy.setReply("/Vorlix/server/ipAddress", ScriptedReply::json("via proxy"));
        Socks5StandIn socks;
        QVERIFY(socks.listen());
        socks.requireAuth("su", "sp w");
        MainWindowPresenter &p = rig.make();
        rig.engine.calls.clear();
        rig.relayEngine.calls.clear();
        rig.view.clear();
        const quint16 port = type == 2 ? socks.port() : httpProxy.port();
        p.setNetworkProxy(type, "127.0.0.1", QString::number(port), "", type == 2 ? "su" : "u",
                          type == 2 ? "sp w" : "p w");
        QCOMPARE(rig.engine.calls, (QStringList{engine.arg(port), "uploadUserwords(甲|乙)"}));
        QCOMPARE(rig.view.last("setHotWords"), (QVariantList{QStringList{"甲", "乙"}}));
        QCOMPARE(rig.relayEngine.calls, QStringList{relay.arg(port)});

        rig.server.clear();
        QString address;
        rig.http->getIpAddress([&](bool, QString a) { address = a; }, nullptr, nullptr);
        QTRY_VERIFY(!address.isEmpty());
        QCOMPARE(address, type == 1 ? QString("via proxy") : QString("203.0.113.9"));
        QCOMPARE(httpProxy.requests().isEmpty(), type != 1);
        QCOMPARE(socks.tunnels().size(), type == 2 ? 1 : 0);
        if (type == 2)
            QCOMPARE(socks.tunnels().at(0).user, QByteArray("su"));
    }

    // The stored proxy is applied at start-up; a password stored only as Base64 still works.
    void storedProxyAppliedAtStartUp()
    {
        HttpStandIn httpProxy;
        QVERIFY(httpProxy.listen());
        httpProxy.requireProxyAuth("u", "p w");
        httpProxy.setReply("/Vorlix/server/ipAddress", ScriptedReply::json("via proxy"));
        Rig rig(QStringLiteral(
                    "pType=1\nhttpHost=127.0.0.1\nhttpPort=%1\nhttpUn=dQ==\nhttpPw=cCB3\nhttpRealm=r\n")
                    .arg(httpProxy.port())
                    .toLatin1());
        MainWindowPresenter &p = rig.make();
        QCOMPARE(rig.engine.calls.first(), QString("setProxy(1, 127.0.0.1, %1)").arg(httpProxy.port()));
        QCOMPARE(rig.relayEngine.calls,
                 QStringList{QString("setNetworkProxy(1, 3 127.0.0.1:%1 u)").arg(httpProxy.port())});
        QCOMPARE(rig.view.trace({"setProxyType", "setProxyUserName", "setProxyPassword", "setProxyRealm"}),
                 (QStringList{"setProxyType(1)", "setProxyUserName(u)", "setProxyPassword(p w)",
                              "setProxyRealm(r)"}));
        QString address;
        rig.http->getIpAddress([&](bool, QString a) { address = a; }, nullptr, nullptr);
        QTRY_COMPARE(address, QString("via proxy"));
        Q_UNUSED(p)
    }

    void unknownStoredProxyKindAppliesNothing()
    {
        Rig rig("pType=7\nhttpHost=h\n");
        rig.make();
        QVERIFY(rig.engine.calls.filter("setProxy").isEmpty());
        QCOMPARE(rig.view.trace({"setProxyType", "setProxyHost"}),
                 (QStringList{"setProxyType(7)", "setProxyHost()"}));
    }

    void keyLookups()
    {
        QCOMPARE(MainWindowPresenter::getKeyCode("Control"), int(Qt::Key_Control));
        QCOMPARE(MainWindowPresenter::getKeyCode("control"), 0);
        QCOMPARE(MainWindowPresenter::getVirtualKey(Qt::Key_Control), 17);
        QCOMPARE(MainWindowPresenter::getVirtualKey(-5), 0);
    }
};

QTEST_MAIN(TestMainWindowPresenter)
#include "tst_mainwindowpresenter.moc"
