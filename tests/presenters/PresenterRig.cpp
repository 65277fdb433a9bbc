#include "PresenterRig.h"

#include "KeyLog.h"
#include "core/ClipboardUtils.h"
#include "core/OfficeUtils.h"
#include "core/PreferencesUtils.h"
#include "core/RegeditManager.h"
#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/HidManager.h"
#include "device/HookManager.h"
#include "net/HttpManager.h"
#include "net/HttpRequest.h"

#include <QCoreApplication>
#include <QSettings>
#include <QtTest>

namespace {
constexpr int Vid = 0x1A2B;
constexpr int Pid = 0x0C01;
} // namespace

PresenterRig::PresenterRig(bool realKeys)
    : dir(std::make_unique<QTemporaryDir>())
{
    if (!realKeys)
        KeyInjector::setInstance(&keys);

    QVERIFY(server.listen());
    server.setDefaultReply(ScriptedReply::json(R"({"code":1,"msg":"ok","data":null})"));
    {
        QSettings ini(dir->filePath("service.ini"), QSettings::IniFormat);
        ini.setValue("server/host", QStringLiteral("127.0.0.1:%1").arg(server.port()));
    }
    config = std::make_unique<ServiceConfig>(dir->filePath("none.ini"), dir->filePath("service.ini"));
    request = std::make_unique<HttpRequest>();
    http = std::make_unique<HttpManager>(request.get(), config.get(), nullptr);

    receiver = std::make_shared<FakeHidReceiver>();
    receiver->plug("/dev/hidraw1", Vid, Pid);
    hid = std::make_unique<HidManager>(receiver, 3600 * 1000);
    deviceManager = std::make_unique<DeviceManager>(hid.get());
    QVERIFY(deviceManager->open(Vid, Pid));
    bleManager = std::make_unique<BLEManager>();
    hookManager = std::make_unique<HookManager>(&hookBackend);

    sdk = std::make_unique<RecordingSdkEngine>();
    web = std::make_unique<RecordingWebEngine>();
    relay = std::make_unique<RecordingRelayEngine>();
    synthesis = std::make_unique<RecordingSpeechSynthesis>();

    settings = std::make_unique<UserConfigUtils>(dir->filePath("preferences.ini"));
    settings->setDeviceModeType(1);
    preferences = std::make_unique<PreferencesUtils>(dir->filePath("user_habit_ini"), "search.example");
    win = std::make_unique<WinUtils>([](int) {});
    clipboardUtils = std::make_unique<ClipboardUtils>();
}

PresenterRig::~PresenterRig()
{
    presenter.reset();
    if (hid)
        hid->close();
    deviceManager.reset();
    hid.reset();
    settings->stopWriter();
    KeyInjector::setInstance(nullptr);
}

void PresenterRig::build(InputPresenterServices::Timings timings)
{
    presenter = std::make_unique<InputPresenter>(&view, services(timings));
    view.onForceFinish = [this] { presenter->forceFinish(); };
    view.onResultViewHidden = [this] { presenter->clearRecViewShown(); };
    presenter->setLanguages(languages());
}

InputPresenterServices PresenterRig::services(InputPresenterServices::Timings timings)
{
    if (!regedit)
        regedit = std::make_unique<RegeditManager>(&registry, &desktopApps);
    if (!office)
        office = std::make_unique<OfficeUtils>(&desktopApps, &launcher);
    InputPresenterServices s;
    s.httpManager = http.get();
    s.deviceManager = deviceManager.get();
    s.bleManager = bleManager.get();
    s.baiduSpeech = relay.get();
    s.iFlySpeech = sdkEngine ? sdkEngine : sdk.get();
    s.iFlyWebSpeech = web.get();
    s.userConfig = settings.get();
    s.regeditManager = regedit.get();
    s.preferences = preferences.get();
    s.hookManager = hookManager.get();
    s.clipboardUtils = clipboardUtils.get();
    s.winUtils = win.get();
    s.officeUtils = office.get();
    s.speechSynthesis = synthesis.get();
    s.webSearchHost = "search.example";
    s.dataFolder = dir->path();
    s.timings = timings;
    return s;
}

QList<RecogLanguge> PresenterRig::languages()
{
    RecogLanguge zh;
    zh.language = "zh_cn";
    zh.accent = "mandarin";
    zh.name = "中文";
    zh.shortName = "zh";
    zh.appId = "sdk-app";
    zh.isWinSDK = true;
    RecogLanguge yue;
    yue.language = "zh_cn";
    yue.accent = "cantonese";
    yue.name = "粤语";
    yue.shortName = "yue";
    yue.appId = "web-app";
    yue.apiSecret = "web-secret";
    yue.apiKey = "web-key";
    RecogLanguge en = yue;
    en.language = "en_us";
    en.accent = "mandarin";
    en.name = "English";
    en.shortName = "en";
    return {zh, yue, en};
}

QString PresenterRig::typed() const
{
    return keyLog(keys.events);
}

void PresenterRig::fire(QTimer *timer)
{
    // As when it runs out: a single-shot timer is no longer active when its handlers run.
    if (timer->isSingleShot())
        timer->stop();
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

void PresenterRig::press(int key)
{
    presenter->onKeyEvent(key, 1);
}

void PresenterRig::release(int key)
{
    presenter->onKeyEvent(key, 0);
}
