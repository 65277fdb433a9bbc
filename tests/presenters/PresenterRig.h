#pragma once

#include "FakeDesktopApplications.h"
#include "FakeHidReceiver.h"
#include "FakeInputHookBackend.h"
#include "FakeInputView.h"
#include "FakeKeyInjector.h"
#include "FakeRegistry.h"
#include "HttpStandIn.h"
#include "RecordingEngines.h"
#include "VoiceInputPlatformFakes.h"
#include "presenters/InputPresenter.h"

#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class BLEManager;
class ClipboardUtils;
class DeviceManager;
class HidManager;
class HookManager;
class HttpRequest;
class OfficeUtils;
class PreferencesUtils;
class RegeditManager;
class ServiceConfig;
class UserConfigUtils;
class WinUtils;

// One voice input presenter on fakes: the view, the engines, the platform services; real
// settings, habit and registry files in a folder of its own, the desktop's applications as the
// test lists them, a real device manager on a fake receiver, and the HTTP stand-in as the
// maker's server.
class PresenterRig : public VoiceInputPlatformFakes
{
public:
    // realKeys: typed text goes to the X server through the platform's own key injector.
    explicit PresenterRig(bool realKeys = false);
    ~PresenterRig();

    // Makes the presenter; settings and installed programs set before are what it sees.
    void build(InputPresenterServices::Timings timings = {});
    // The rig's services, for a presenter made elsewhere (by the voice input bar, say).
    InputPresenterServices services(InputPresenterServices::Timings timings = {});

    // Languages as the server lists them: 0 "中文" (SDK engine), 1 "粤语" (websocket engine),
    // 2 "English" (websocket engine).
    static QList<RecogLanguge> languages();

    // The keys the user sees typed.
    QString typed() const;
    // Lets `timer` run out now, once.
    static void fire(QTimer *timer);
    // Press and release of a key as the device reports them, each handled to the end.
    void press(int key);
    void release(int key);

    std::unique_ptr<QTemporaryDir> dir;
    FakeInputView view;
    FakeKeyInjector keys;
    FakeRegistry registry;
    FakeDesktopApplications desktopApps;
    FakeInputHookBackend hookBackend;
    HttpStandIn server;
    std::shared_ptr<FakeHidReceiver> receiver;
    std::unique_ptr<HidManager> hid;
    std::unique_ptr<DeviceManager> deviceManager;
    std::unique_ptr<BLEManager> bleManager;
    std::unique_ptr<HookManager> hookManager;
    std::unique_ptr<RecordingSdkEngine> sdk;
    std::unique_ptr<RecordingWebEngine> web;
    std::unique_ptr<RecordingRelayEngine> relay;
    std::unique_ptr<RecordingSpeechSynthesis> synthesis;
    std::unique_ptr<UserConfigUtils> settings;
    std::unique_ptr<PreferencesUtils> preferences;
    std::unique_ptr<RegeditManager> regedit;
    std::unique_ptr<OfficeUtils> office;
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<HttpRequest> request;
    std::unique_ptr<HttpManager> http;
    std::unique_ptr<WinUtils> win;
    std::unique_ptr<ClipboardUtils> clipboardUtils;
    std::unique_ptr<InputPresenter> presenter;
    // When set before build, the presenter's SDK engine in place of `sdk` (a real engine on a
    // real capture, as the voice path benchmark uses).
    IFlySpeech *sdkEngine = nullptr;
};
