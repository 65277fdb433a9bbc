#pragma once

#include "device/BleFunctions.h"
#include "device/DeviceMessage.h"
#include "device/DeviceReport.h"
#include "device/KeyGestureTracker.h"
#include "device/VolumeRange.h"

#include <QByteArray>
#include <QFile>
#include <QLibrary>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

class QTimer;

// The mouse's second link, over Bluetooth LE: the same requests, reports and key events as the
// receiver link (DeviceManager), 20 bytes a message, plus the mouse's microphone as compressed
// packets that come out as 16 kHz mono 16-bit PCM in signalAudioData.
//
// The transport is a library of six C functions (BleFunctions), loaded from the file that
// service.ini names in "ble/library"; without one nothing is bound and the link never opens.
// The library stays loaded for the life of the process, as the channel does.
//
// Packets arrive on the library's thread: handleMessage runs there and emits from there. The key
// timer, the audio timer and setAudioEnable belong to the thread that owns the object.
//
// Where this link differs from the receiver's:
// - requests go out as the first 20 bytes of the message, and not at all while audio arrives;
// - the audio switch is type 6, class 8, command 6 (the receiver's is command 4), and only here
//   is the packet type set (setBleDataSize) and reported (signalBLEAudioMode);
// - there is no audio-volume set request and no receiver-version request or reply;
// - a failed write reports signalBleSendMessageError once and closes the link, and a closed link
//   takes no request;
// - every packet, whatever it is, emits signalMouseOnline.
// The messages, their decoding (DeviceMessageDecoder), the request bytes (DeviceRequests), the
// report signals (DeviceLinkSignals) and the key gestures (KeyGestureTracker) are the receiver
// link's.
class BLEManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int BleMessageSize = 20;
    static constexpr int AudioRepeatMs = 2000;
    // Decoded audio blocks are handed on this many at a time.
    static constexpr int GatherBlocks = 5;

    static BLEManager *getInstance();

    // functions: the transport's operations (any may be null). dumpPath: the file every decoded
    // block is also written to (none when empty), made at the first block.
    explicit BLEManager(const BleFunctions &functions = {}, const QString &dumpPath = QString(),
                        KeyGestureTracker::Clock clock = {}, QObject *parent = nullptr);
    ~BLEManager() override;

    // Loads the library (its file name set) and resolves what it offers of the six operations;
    // none when it cannot be loaded.
    static BleFunctions loadFunctions(QLibrary &library);
    BleFunctions functions() const { return mFunctions; }

    bool isOpen();
    bool devExist();
    bool open();
    void close();

    // Sends the first 20 bytes of msg; length is not used (every request is 32 bytes).
    // True when the transport took it.
    bool writeMessage(ST_SMALL_BASE_COM_MSG *msg, int length);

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
    // size 1: long packets; anything else: short.
    bool setBleDataSize(int size);
    bool getModule();
    bool getActive();
    bool responseAck(int code);
    bool getDongleFlashID();
    bool getRemoteFlashID();
    bool getDPILevelValue();
    bool getDevicePowerPlugIn();
    bool getRemoteVersion();
    bool getMouseKeyHidType();
    bool setMouseKeyHidType(bool mode);
    bool sendAudioEnable(bool enable);

    // Drops the audio blocks not yet handed on; true also asks the mouse to send audio.
    void setAudioEnable(bool enable);

    // One packet from the mouse (any thread, one at a time).
    void handleMessage(const void *data, int length);

    void remoteMessageHandle(ST_SMALL_BASE_COM_MSG msg);
    void usbMessageHandle(ST_SMALL_BASE_COM_MSG msg);
    void interactiveMessageHandle(ST_SMALL_BASE_COM_MSG msg);

    void log(const QString &text);

    const QTimer *keyTimer() const { return mKeyTimer; }
    const QTimer *audioTimer() const { return mAudioTimer; }
    bool isAudioWanted() const { return mAudioWanted; }

signals:
    void signalForeFinishKeyEvent(int key, int status);
    void signalKeyEvent(int key, int status);
    void signalClickListener(int key);
    void signalLongClickListener(int key, int status);
    void signalDoubleClickListener(int key, int status);
    void signalBleSendMessageError();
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
    void signalRemoteVersion(QString);
    void signalAudioEnable(bool enable);
    void signalAudioVolume(int volume);
    void signalBLEAudioMode(int type);
    void signalVolumeAdjust(bool enable, int max, int min);
    void signalAudioData(QByteArray data);
    void signalMouseOnline();

public slots:
    void onKeyCheck();

private:
    static void bleReceiveCallback(unsigned char *data, int length);

    bool send(const char *name, const ST_SMALL_BASE_COM_MSG &msg);
    void dispatch(const ST_SMALL_BASE_COM_MSG &msg);
    void onAudioConfirmed(bool enable);
    void onAudioTimer();
    void resetLink();
    // Opens the copy file afresh (mAudioMutex held); false when there is none.
    bool openDump();

    void adpcmPacket(const quint8 *data);
    void doubleSbcPacket(const quint8 *data);
    void shortSbcPacket(const quint8 *data);
    void halfFramePacket(const quint8 *data, bool secondPart);
    void streamPacket(const quint8 *data, bool mayEmit);
    void reassemble(const QByteArray &piece);
    QByteArray decodeSbc(const QByteArray &frame, int *result);
    void gather(const QByteArray &block);
    void dump(const QByteArray &block);

    BleFunctions mFunctions;
    std::atomic<bool> mPresent{false};
    std::atomic<bool> mOpened{false};
    KeyGestureTracker mKeys;
    QTimer *mKeyTimer; // runs while a key gesture is open
    std::atomic<bool> mKeyTimerArmed{false};
    QTimer *mAudioTimer;
    std::atomic<bool> mAudioWanted{false};
    VolumeRange mVolume;
    QByteArray mReassembly; // the receiving thread's only
    std::atomic<bool> mReceivingAudio{false};
    // The pending blocks and the dump file are shared by the receiving thread and the owner's.
    QMutex mAudioMutex;
    QList<QByteArray> mPending;
    QString mDumpPath;
    QFile mDump;
    bool mDumpRefused = false; // the file could not be written: not tried again
};
