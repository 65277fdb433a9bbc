#pragma once

#include "device/DeviceMessage.h"
#include "device/DeviceReport.h"
#include "device/HidDeviceInfo.h"
#include "device/KeyGestureTracker.h"
#include "device/VolumeRange.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class HidManager;
class QTimer;

// The program's contact with the receiver and the mouse: one operation per request, one signal per
// decoded reply or notice, the mouse-key gestures and the microphone audio switch.
// Requests may come from any thread. Reports are emitted on the reader thread, gestures on the
// thread that owns this object (the GUI thread).
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int AudioRepeatMs = 2000;

    static DeviceManager *getInstance();

    explicit DeviceManager(HidManager *transport, KeyGestureTracker::Clock clock = {},
                           QObject *parent = nullptr);

    QList<HidDeviceInfo> getDeviceList();
    bool open(int vid, int pid);
    void close();
    bool isOpen();

    bool getDpi();
    bool setDpi(int level);
    bool getCpi();
    bool setCpi(int value);
    bool getLowbatReport();
    bool setLowbatReport(bool enable);
    bool getShake();
    bool setShake(bool enable);
    bool getLamplight();
    bool setLamplight(bool enable);
    bool getSoundEffect();
    bool setSoundEffect(bool enable);
    bool getModule();
    bool getActive();
    bool responseAck(int code);
    bool getDongleFlashID();
    bool getRemoteFlashID();
    bool getDPILevelValue();
    bool getDevicePowerPlugIn();
    bool getAudioEnable();
    // Sends nothing and answers false outside the range the mouse accepts.
    bool setAudioVolume(int volume);
    bool getAudioVolume();
    bool getDongleVersion();
    bool getRemoteVersion();
    bool getMouseKeyHidType();
    bool setMouseKeyHidType(int mode);

    // Keeps asking the receiver every 2 s while the audio is wanted on, and after it is turned off,
    // until the receiver confirms it is off.
    void setAudioEnable(bool enable);
    bool sendAudioEnable(bool enable);

    // One received message; msg holds at least 32 bytes when length says so.
    void handleMessage(const void *msg, int length);

    const QTimer *keyTimer() const { return mKeyTimer; }
    const QTimer *audioTimer() const { return mAudioTimer; }

signals:
    void signalForeFinishKeyEvent(int key, int status);
    void signalKeyEvent(int key, int status);
    void signalClickListener(int key);
    void signalLongClickListener(int key, int status);
    void signalDoubleClickListener(int key, int status);
    void signalDeviceMount(bool enable, QString pid, QString vid);
    void signalMouseActive(bool active);
    void signalModule(int lamplightModule, int shakeModule, int soundEffectModule, int keyType,
                      QString customerCode, int wiredType, int keyHidModule);
    void signalDpi(int level);
    void signalChangeMouseDpiKey(int level);
    void signalDpiLevelValue(int value1, int value2, int value3);
    void signalDpiThreeLevelFunction();
    void signalCpi(int value);
    void signalLamplight(int enable);
    void signalLowbatReport(bool enable);
    void signalLowbat();
    void signalMinLowbat();
    void signalBatteryValue(int value);
    void signalMouseShutdown();
    void signalDevicePowerPlugIn(bool enable);
    void signalShake(bool enable);
    void signalSoundEffect(bool enable);
    void signalKeyHidMode(int mode);
    void signalAudioBuffer(QByteArray buffer, int type);
    void signalRemoteFlashID(QString);
    void signalDongleFlashID(QString);
    void signalDongleVersion(QString);
    void signalRemoteVersion(QString);
    void signalAudioEnable(bool enable);
    void signalAudioVolume(int volume);
    void signalUSBChange(int vid, int pid, bool enable);
    void signalVolumeAdjust(bool enable, int max, int min);

public slots:
    void onKeyCheck();
    void onUSBChange(int vid, int pid, bool enable);
    void onAudioTimer();

private:
    void dispatch(const DeviceReport &report);
    void handleKey(int key, int status);
    void onAudioConfirmed(bool enable);
    bool write(const ST_SMALL_BASE_COM_MSG &msg);

    HidManager *mHid;
    KeyGestureTracker mKeys;
    // The key timer runs only while a key gesture is open, so an idle link costs nothing.
    QTimer *mKeyTimer;
    std::atomic<bool> mKeyTimerArmed{false};
    QTimer *mAudioTimer;
    bool mAudioWanted = false;
    VolumeRange mVolume;
};
