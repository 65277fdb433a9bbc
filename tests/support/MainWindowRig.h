#pragma once

#include "FakeFileChooser.h"
#include "FakeHidReceiver.h"
#include "FakeIFlySpeech.h"
#include "FakeInputHookBackend.h"
#include "FakeMainWindowView.h"
#include "HttpStandIn.h"
#include "core/AppAutoRunUtils.h"
#include "core/DBManager.h"
#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "device/BLEManager.h"
#include "device/DeviceManager.h"
#include "device/HidManager.h"
#include "device/HookManager.h"
#include "net/HttpManager.h"
#include "presenters/MainWindowPresenter.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The main window presenter on real services in a folder of its own: a settings file, a
// command-word database, a receiver behind the HID backend, the HTTP client against a stand-in
// server, a registry in memory. Its timers tick only when a test says so.
struct MainWindowRig
{
    static constexpr int Hour = 3600 * 1000;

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
    std::unique_ptr<DBManager> db;
    FakeInputHookBackend hookBackend;
    std::unique_ptr<HookManager> hooks;
    FakeFileChooser chooser;
    FakeIFlySpeech engine;
    IFlyWebSpeech webEngine{nullptr, nullptr}; // no capture, no configuration: idle
    BLEManager ble;
    RecordManager recorder{nullptr};
    VolumeManager volume;
    FakeMainWindowView view;
    std::unique_ptr<MainWindowPresenter> presenter;

    // preferences: lines of the settings file's "config" group.
    explicit MainWindowRig(const QByteArray &preferences = QByteArray(), Registry *registry = nullptr)
    {
        QVERIFY(server.listen());
        QFile ini(dir.filePath("preferences.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[config]\n" + preferences);
        ini.close();
        config = std::make_unique<UserConfigUtils>(dir.filePath("preferences.ini"));
        QFile service(dir.filePath("service.ini"));
        QVERIFY(service.open(QIODevice::WriteOnly));
        service.write(QStringLiteral("[server]\nhost=127.0.0.1:%1\n").arg(server.port()).toUtf8());
        service.close();
        serviceConfig = std::make_unique<ServiceConfig>(QString(), dir.filePath("service.ini"));
        request = std::make_unique<HttpRequest>();
        http = std::make_unique<HttpManager>(request.get(), serviceConfig.get(), nullptr);
        hid = std::make_unique<HidManager>(receiver, Hour);
        device = std::make_unique<DeviceManager>(hid.get());
        winUtils = std::make_unique<WinUtils>([](int) {});
        autoRun = std::make_unique<AppAutoRunUtils>(registry, QStringLiteral("/opt/vorlix/Vorlix_Standard"));
        db = std::make_unique<DBManager>(dir.filePath("db"), dir.filePath("program"),
                                         QStringLiteral("rig-%1").arg(quintptr(this)));
        hooks = std::make_unique<HookManager>(&hookBackend);
    }

    // The services on this rig, for a presenter made elsewhere (the main window's own).
    MainWindowPresenter::Services services()
    {
        MainWindowPresenter::Services s;
        s.config = config.get();
        s.device = device.get();
        s.http = http.get();
        s.httpRequest = request.get();
        s.winUtils = winUtils.get();
        s.autoRun = autoRun.get();
        s.db = db.get();
        s.chooser = &chooser;
        s.hookManager = hooks.get();
        s.iflySpeech = &engine;
        s.iflyWebSpeech = &webEngine;
        s.bleManager = &ble;
        s.recordManager = &recorder;
        s.volumeManager = &volume;
        s.deviceTickMs = Hour;
        s.httpTickMs = Hour;
        return s;
    }

    MainWindowPresenter &make()
    {
        presenter = std::make_unique<MainWindowPresenter>(&view, services());
        return *presenter;
    }

    ~MainWindowRig()
    {
        presenter.reset();
        hid->close();
        device.reset();
        hid.reset();
        config->stopWriter();
    }
};
