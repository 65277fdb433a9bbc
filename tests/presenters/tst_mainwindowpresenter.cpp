#include "FakeHidReceiver.h"
#include "FakeMainWindowView.h"
#include "HttpStandIn.h"
#include "core/AppAutoRunUtils.h"
#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/DeviceManager.h"
#include "device/HidManager.h"
#include "net/HttpManager.h"
#include "presenters/MainWindowPresenter.h"

#include <QtTest>

#include <memory>

namespace {

constexpr int Hour = 3600 * 1000;

// The presenter on real services: a settings file of its own, a receiver behind the HID
// backend, the HTTP client against a stand-in server. Timers tick only when a test says so.
struct Rig
{
    QTemporaryDir dir;
    HttpStandIn server;
    std::shared_ptr<FakeHidReceiver> receiver = std::make_shared<FakeHidReceiver>();
    std::unique_ptr<UserConfigUtils> config;
    std::unique_ptr<HidManager> hid;
    std::unique_ptr<DeviceManager> device;
    std::unique_ptr<ServiceConfig> serviceConfig;
    std::unique_ptr<HttpRequest> request;
    std::unique_ptr<HttpManager> http;
    std::unique_ptr<WinUtils> winUtils;
    std::unique_ptr<AppAutoRunUtils> autoRun;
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
        autoRun = std::make_unique<AppAutoRunUtils>(nullptr, QStringLiteral("/opt/vorlix/Vorlix_Standard"));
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
        s.deviceTickMs = Hour;
        s.httpTickMs = httpTickMs;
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

private slots:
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
