#pragma once

#include "device/DeviceMessage.h"
#include "device/HidDeviceInfo.h"

#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class HidBackend;
class HidDevice;
struct HidInterfaceInfo;
class UsbChangeWorker;

// The receiver's message interface: open, write, a reader thread that hands every message on, and
// the once-a-second watch of receivers coming and going.
class HidManager : public QThread
{
    Q_OBJECT

public:
    static constexpr int WatchIntervalMs = 1000;
    // How long one read waits, so that close and exit never wait on the device.
    static constexpr int ReadTimeoutMs = 100;

    static HidManager *getInstance();

    explicit HidManager(std::shared_ptr<HidBackend> backend, int watchIntervalMs = WatchIntervalMs,
                        QObject *parent = nullptr);
    ~HidManager() override;

    bool open(int vid, int pid);
    bool isOpen();
    void close();
    bool write(const ST_SMALL_BASE_COM_MSG &msg);
    QList<HidDeviceInfo> getDeviceList();

    UsbChangeWorker *watchWorker() const { return mWorker; }

signals:
    // msg points at a 33-byte buffer that the next read reuses: decode it at once, never keep it.
    void signalReceiveMessage(void *msg, int length);
    void signalUSBChange(int vid, int pid, bool enable);

public slots:
    void onUSBChange(int vid, int pid, bool enable);

protected:
    void run() override;

private:
    // Takes the handle away, waits for the reader to leave it, then releases it.
    void release(bool logError);
    // Says once per insertion that this user may not open the receiver's node.
    void reportDenied(const HidInterfaceInfo &info);
    void forgetRemovedDenials(const QList<HidInterfaceInfo> &present);
    void forgetDenials(const std::function<bool(const HidDeviceInfo &)> &gone);

    std::shared_ptr<HidBackend> mBackend;
    // Serialises open, close and isOpen, so an open never races a close that waits for the reader.
    QRecursiveMutex mLifeMutex;
    // Guards the handle and the error flag; writers hold it while they use the handle.
    QMutex mMutex;
    std::unique_ptr<HidDevice> mHidDevice;
    // hid_error cannot say "no error", so failures are remembered here.
    bool mError = false;
    // Receivers already reported as not openable for lack of permission; an entry goes when its
    // receiver does, so the next insertion is reported again. Guarded by mLifeMutex.
    QList<HidDeviceInfo> mDenied;
    std::atomic<bool> mStop{false};
    QThread mWatchThread;
    UsbChangeWorker *mWorker;
};
