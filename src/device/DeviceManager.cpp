#include "device/DeviceManager.h"

#include "common/ProcessInstance.h"
#include "device/DeviceLinkSignals.h"
#include "device/DeviceMessageDecoder.h"
#include "device/DeviceRequests.h"
#include "device/HidManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>
#include <QTimer>

DeviceManager *DeviceManager::getInstance()
{
    return processInstance<DeviceManager>([]() {
        auto *created = new DeviceManager(HidManager::getInstance());
        // Its timers must tick on the GUI thread even when another thread asked first; none is
        // running yet, so the move is clean.
        QCoreApplication *app = QCoreApplication::instance();
        if (app && created->thread() != app->thread())
            created->moveToThread(app->thread());
        return created;
    });
}

DeviceManager::DeviceManager(HidManager *transport, KeyGestureTracker::Clock clock, QObject *parent)
    : QObject(parent)
    , mHid(transport)
    , mKeys(std::move(clock))
    , mKeyTimer(new QTimer(this))
    , mAudioTimer(new QTimer(this))
{
    connect(
        mHid, &HidManager::signalReceiveMessage, this,
        [this](void *msg, int length) { handleMessage(msg, length); }, Qt::DirectConnection);
    connect(mHid, &HidManager::signalUSBChange, this, &DeviceManager::onUSBChange);

    mKeyTimer->setInterval(KeyGestureTracker::CheckIntervalMs);
    connect(mKeyTimer, &QTimer::timeout, this, &DeviceManager::onKeyCheck);
    mAudioTimer->setInterval(AudioRepeatMs);
    connect(mAudioTimer, &QTimer::timeout, this, &DeviceManager::onAudioTimer);
    connect(this, &DeviceManager::signalAudioEnable, this, &DeviceManager::onAudioConfirmed,
            Qt::QueuedConnection);
}

QList<HidDeviceInfo> DeviceManager::getDeviceList()
{
    return mHid->getDeviceList();
}
bool DeviceManager::open(int vid, int pid)
{
    return mHid->open(vid, pid);
}
void DeviceManager::close()
{
    mHid->close();
}
bool DeviceManager::isOpen()
{
    return mHid->isOpen();
}
bool DeviceManager::write(const ST_SMALL_BASE_COM_MSG &msg)
{
    return mHid->write(msg);
}

bool DeviceManager::getDpi()
{
    return write(DeviceRequests::getDpi());
}
bool DeviceManager::setDpi(int level)
{
    qDebug() << "setDpi:" << level;
    return write(DeviceRequests::setDpi(level));
}
bool DeviceManager::getCpi()
{
    return write(DeviceRequests::getCpi());
}
bool DeviceManager::setCpi(int value)
{
    qDebug() << "cpi:" << value;
    return write(DeviceRequests::setCpi(value));
}
bool DeviceManager::getLowbatReport()
{
    return write(DeviceRequests::getLowbatReport());
}
bool DeviceManager::setLowbatReport(bool enable)
{
    return write(DeviceRequests::setLowbatReport(enable));
}
bool DeviceManager::getShake()
{
    return write(DeviceRequests::getShake());
}
bool DeviceManager::setShake(bool enable)
{
    return write(DeviceRequests::setShake(enable));
}
bool DeviceManager::getLamplight()
{
    return write(DeviceRequests::getLamplight());
}
bool DeviceManager::setLamplight(bool enable)
{
    qDebug() << "DeviceManager::setLamplight:" << enable;
    return write(DeviceRequests::setLamplight(enable));
}
bool DeviceManager::getSoundEffect()
{
    return write(DeviceRequests::getSoundEffect());
}
bool DeviceManager::setSoundEffect(bool enable)
{
    return write(DeviceRequests::setSoundEffect(enable));
}
bool DeviceManager::getModule()
{
    return write(DeviceRequests::getModule());
}
bool DeviceManager::getActive()
{
    return write(DeviceRequests::getActive());
}
bool DeviceManager::responseAck(int code)
{
    return write(DeviceRequests::responseAck(code));
}
bool DeviceManager::getDongleFlashID()
{
    return write(DeviceRequests::getDongleFlashID());
}
bool DeviceManager::getRemoteFlashID()
{
    return write(DeviceRequests::getRemoteFlashID());
}
bool DeviceManager::getDPILevelValue()
{
    return write(DeviceRequests::getDPILevelValue());
}
bool DeviceManager::getDevicePowerPlugIn()
{
    return write(DeviceRequests::getDevicePowerPlugIn());
}
bool DeviceManager::getAudioEnable()
{
    return write(DeviceRequests::getAudioEnable());
}
bool DeviceManager::setAudioVolume(int volume)
{
    if (!mVolume.accepts(volume))
        return false;
    return write(DeviceRequests::setAudioVolume(volume));
}
bool DeviceManager::getAudioVolume()
{
    return write(DeviceRequests::getAudioVolume());
}
bool DeviceManager::getDongleVersion()
{
    return write(DeviceRequests::getDongleVersion());
}
bool DeviceManager::getRemoteVersion()
{
    return write(DeviceRequests::getRemoteVersion());
}
bool DeviceManager::getMouseKeyHidType()
{
    return write(DeviceRequests::getMouseKeyHidType());
}
bool DeviceManager::setMouseKeyHidType(int mode)
{
    return write(DeviceRequests::setMouseKeyHidType(mode));
}
bool DeviceManager::sendAudioEnable(bool enable)
{
    return write(DeviceRequests::sendAudioEnable(enable));
}

void DeviceManager::setAudioEnable(bool enable)
{
    // The audio timer lives on this object's thread; calls from elsewhere are handed over.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, enable] { setAudioEnable(enable); }, Qt::QueuedConnection);
        return;
    }
    mAudioWanted = enable;
    sendAudioEnable(enable);
    if (mAudioWanted && !mAudioTimer->isActive())
        mAudioTimer->start();
}

void DeviceManager::onAudioTimer()
{
    sendAudioEnable(mAudioWanted);
}

void DeviceManager::onAudioConfirmed(bool enable)
{
    // Only a confirmed "off" ends the repetition.
    if (!enable && !mAudioWanted)
        mAudioTimer->stop();
}

void DeviceManager::onUSBChange(int vid, int pid, bool enable)
{
    emit signalUSBChange(vid, pid, enable);
}

void DeviceManager::handleMessage(const void *msg, int length)
{
    dispatch(DeviceMessageDecoder::decode(DeviceMsg::fromBytes(msg, length)));
}

void DeviceManager::dispatch(const DeviceReport &r)
{
    switch (r.kind) {
    case DeviceReport::MicPacketType: // a Bluetooth-only reply
        break;
    case DeviceReport::AudioVolume:
        if (mVolume.accepts(r.value))
            emit signalAudioVolume(r.value);
        break;
    case DeviceReport::DongleVersion:
        emit signalDongleVersion(r.text);
        break;
    case DeviceReport::KeyPassthrough:
        handleKey(r.value, r.arg);
        break;
    default:
        DeviceLinkSignals::emitSharedReport(this, mVolume, r);
        break;
    }
}

void DeviceManager::handleKey(int key, int status)
{
    DeviceLinkSignals::routeKey(this, mKeys, key, status,
                                [this] { DeviceLinkSignals::armKeyTimer(mKeyTimer, mKeyTimerArmed); });
}

void DeviceManager::onKeyCheck()
{
    DeviceLinkSignals::emitGestures(this, mKeys.check());
    DeviceLinkSignals::disarmKeyTimerWhenIdle(mKeyTimer, mKeyTimerArmed, mKeys);
}
