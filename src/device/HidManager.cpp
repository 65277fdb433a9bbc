#include "device/HidManager.h"

#include "common/ProcessInstance.h"
#include "device/HidBackend.h"
#include "device/HidapiBackend.h"
#include "device/UsbChangeWorker.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

HidDeviceInfo receiverAt(const HidInterfaceInfo &info)
{
    return {QString::fromUtf8(info.path), info.vid, info.pid};
}

} // namespace

HidManager *HidManager::getInstance()
{
    return processInstance<HidManager>([]() {
        auto *created = new HidManager(std::make_shared<HidapiBackend>());
        // Arrival and removal reports are delivered on the GUI thread whoever asked first.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (created->thread() != app->thread())
                created->moveToThread(app->thread());
            QObject::connect(app, &QCoreApplication::aboutToQuit, created, [created] {
                created->close();
                QMetaObject::invokeMethod(created->watchWorker(), &UsbChangeWorker::stopWatch);
            });
        }
        return created;
    });
}

HidManager::HidManager(std::shared_ptr<HidBackend> backend, int watchIntervalMs, QObject *parent)
    : QThread(parent)
    , mBackend(std::move(backend))
    , mWorker(new UsbChangeWorker(mBackend, watchIntervalMs))
{
    connect(mWorker, &UsbChangeWorker::signalChange, this, &HidManager::onUSBChange);
    mWorker->moveToThread(&mWatchThread);
    connect(&mWatchThread, &QThread::started, mWorker, &UsbChangeWorker::startWatch);
    mWatchThread.setObjectName(QStringLiteral("HidWatch"));
    setObjectName(QStringLiteral("HidReader"));
    mWatchThread.start(QThread::InheritPriority);
}

HidManager::~HidManager()
{
    close();
    // The worker's timer belongs to the watch thread: end it there.
    QMetaObject::invokeMethod(
        mWorker, [this] { delete mWorker; }, Qt::BlockingQueuedConnection);
    mWatchThread.quit();
    mWatchThread.wait();
}

bool HidManager::open(int vid, int pid)
{
    QMutexLocker life(&mLifeMutex);
    qDebug().noquote() << QStringLiteral("HidManager::open  vid:%1, pid:%2").arg(vid).arg(pid);
    const bool wasOpen = isOpen();
    qDebug().noquote() << "isopen:" << (wasOpen ? "true" : "false");
    if (!wasOpen) {
        if (!mBackend->init())
            return false;
        std::unique_ptr<HidDevice> device;
        const QList<HidInterfaceInfo> all = mBackend->enumerate();
        forgetRemovedDenials(all);
        for (const HidInterfaceInfo &i : all) {
            if (i.vid == vid && i.pid == pid && i.usagePage == VENDOR_USAGE_PAGE) {
                HidOpenFailure failure;
                device = mBackend->open(i.path, &failure);
                if (!device && failure.permissionDenied)
                    reportDenied(i);
                break;
            }
        }
        qDebug() << "mHidDevice" << static_cast<void *>(device.get());
        if (!device)
            return false;
        // A reader that ended on a failed read may still be on its way out.
        if (isRunning() && QThread::currentThread() != this)
            wait();
        QMutexLocker lock(&mMutex);
        mHidDevice = std::move(device);
        mError = false;
        mStop = false;
    }
    if (!isOpen())
        return false;
    if (!isRunning())
        start(QThread::InheritPriority);
    return true;
}

bool HidManager::isOpen()
{
    QMutexLocker life(&mLifeMutex);
    {
        QMutexLocker lock(&mMutex);
        if (!mHidDevice)
            return false;
        if (!mError)
            return true;
    }
    release(true);
    return false;
}

void HidManager::close()
{
    release(false);
}

void HidManager::release(bool logError)
{
    QMutexLocker life(&mLifeMutex);
    std::unique_ptr<HidDevice> device;
    {
        QMutexLocker lock(&mMutex);
        device = std::move(mHidDevice);
        mError = false;
        mStop = true;
    }
    if (!device)
        return;
    // The handle is released only once the reader has left its read; from the reader thread itself
    // no read is in progress.
    if (QThread::currentThread() != this)
        wait();
    // Read only now: the reader may rewrite the library's error text while it runs.
    if (logError)
        qWarning().noquote() << "hid_error(mHidDevice):" << device->errorText();
}

void HidManager::reportDenied(const HidInterfaceInfo &info)
{
    QMutexLocker life(&mLifeMutex);
    const HidDeviceInfo receiver = receiverAt(info);
    if (mDenied.contains(receiver))
        return;
    mDenied.append(receiver);
    qWarning().noquote() << QStringLiteral(
                                "HidManager::open %1 (vid %2, pid %3): permission denied; this user "
                                "may not open the receiver until a udev rule gives access "
                                "(README: \"Access to the receiver\")")
                                .arg(receiver.path)
                                .arg(info.vid, 4, 16, QLatin1Char('0'))
                                .arg(info.pid, 4, 16, QLatin1Char('0'));
}

void HidManager::forgetRemovedDenials(const QList<HidInterfaceInfo> &present)
{
    forgetDenials([&](const HidDeviceInfo &denied) {
        return std::none_of(present.begin(), present.end(),
                            [&](const HidInterfaceInfo &i) { return receiverAt(i) == denied; });
    });
}

void HidManager::forgetDenials(const std::function<bool(const HidDeviceInfo &)> &gone)
{
    QMutexLocker life(&mLifeMutex);
    mDenied.erase(std::remove_if(mDenied.begin(), mDenied.end(), gone), mDenied.end());
}

bool HidManager::write(const ST_SMALL_BASE_COM_MSG &msg)
{
    quint8 report[DeviceMsg::ReportSize];
    report[0] = 0; // report id
    std::memcpy(report + 1, &msg, DeviceMsg::MessageSize);

    QMutexLocker lock(&mMutex);
    if (!mHidDevice || mError)
        return false;
    if (mHidDevice->write(report, DeviceMsg::ReportSize) < 0) {
        mError = true;
        return false;
    }
    return true;
}

QList<HidDeviceInfo> HidManager::getDeviceList()
{
    QList<HidDeviceInfo> list;
    if (!mBackend->init())
        return list;
    const QList<HidInterfaceInfo> all = mBackend->enumerate();
    for (const HidInterfaceInfo &i : all) {
        if (i.usagePage == VENDOR_USAGE_PAGE)
            list.append({QString(), i.vid, i.pid});
    }
    return list;
}

void HidManager::onUSBChange(int vid, int pid, bool enable)
{
    // A receiver pulled and put back between two opens keeps its node name: the removal the watch
    // saw makes its next insertion a new one.
    if (!enable)
        forgetDenials([&](const HidDeviceInfo &denied) { return denied.vid == vid && denied.pid == pid; });
    emit signalUSBChange(vid, pid, enable);
}

void HidManager::run()
{
    qDebug() << "run...";
    quint8 buffer[DeviceMsg::ReportSize];
    while (!mStop) {
        HidDevice *device;
        {
            QMutexLocker lock(&mMutex);
            if (!mHidDevice || mError)
                break;
            // close() waits for this thread before it releases the handle, so it stays valid below.
            device = mHidDevice.get();
        }
        // Cleared every time, so bytes of an earlier report are never decoded again.
        std::memset(buffer, 0, sizeof buffer);
        const int n = device->read(buffer, int(sizeof buffer), ReadTimeoutMs);
        if (n < 0) {
            QMutexLocker lock(&mMutex);
            mError = true;
            qWarning().noquote() << "HidManager::run read failed:" << device->errorText();
            break;
        }
        if (n == 0 || mStop)
            continue;
        if (n < DeviceMsg::MessageSize) {
            qWarning() << "HidManager::run dropped a short read of" << n << "bytes";
            continue;
        }
        emit signalReceiveMessage(buffer, DeviceMsg::ReportSize);
    }
}
