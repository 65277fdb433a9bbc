#include "FakeMouse.h"

#include "device/DeviceMessage.h"

using namespace DeviceMsg;

namespace {

QByteArray frame(int type, int mainType, int subType, bool valid, const QByteArray &payload = QByteArray())
{
    QByteArray f(MessageSize, '\0');
    f[0] = char(type);
    f[5] = char(mainType);
    f[6] = char(subType);
    f[7] = char(valid ? FLAG_VALID : 0);
    f.replace(8, qMin(payload.size(), 24), payload.left(24));
    return f;
}

QByteArray notice(int event, int arg1, int arg2, int flags = 0)
{
    QByteArray f(MessageSize, '\0');
    f[0] = char(COM_MSG_NOTICE);
    f[4] = char(event);
    f[5] = char(arg1);
    f[6] = char(arg2);
    f[7] = char(flags);
    return f;
}

QByteArray byte(int value)
{
    return QByteArray(1, char(value));
}

} // namespace

QList<QByteArray> FakeMouse::respond(const QByteArray &message)
{
    QMutexLocker lock(&mMutex);
    QString name;
    const QByteArray reply = answer(message, &name);
    const QString bare = name.section('(', 0, 0);
    mRequests << name;
    if (reply.isEmpty() || mSilent.contains(bare))
        return {};
    return {reply};
}

// Works out what the request asks, applies a write and builds the reply; names the request.
QByteArray FakeMouse::answer(const QByteArray &m, QString *name)
{
    const int type = quint8(m.at(0)) & 0x1F;
    const int mainType = quint8(m.at(5)) & 0x0F;
    const int subType = quint8(m.at(6));
    const bool read = quint8(m.at(7)) & FLAG_READ;
    const int p0 = quint8(m.at(8));
    auto op = [&](const char *get, const char *set, int value) {
        *name = read ? QString::fromLatin1(get) : QStringLiteral("%1(%2)").arg(QLatin1String(set)).arg(value);
    };

    if (type == COM_MSG_USB_CFG) {
        if (mainType == USB_CFG_MAIN_TYPE_COPYRIGHT_VERSION && subType == USB_CFG_DONGLE_VERSION) {
            *name = QStringLiteral("getDongleVersion");
            return frame(type, mainType, subType, false, mDongleVersion);
        }
        if (mainType == USB_CFG_MAIN_TYPE_COPYRIGHT_VERSION && subType == USB_CFG_READ_DONGLE_FLASH_ID) {
            *name = QStringLiteral("getDongleFlashID");
            return frame(type, mainType, subType, true, mDongleFlashId);
        }
        if (mainType == USB_CFG_MAIN_TYPE_MESSAGE_REPORT && subType == USB_CFG_MSG_RF_LINK_STATUS) {
            *name = QStringLiteral("getActive");
            return mActive ? frame(type, mainType, subType, true)
                           : notice(TYPE_PC_REMOTE_ACTIVE_NOTICE, 0, 0);
        }
        if (mainType == USB_CFG_MAIN_PC_DRIVER_CFG && subType == USB_CFG_POWER_PLUG_IN) {
            *name = QStringLiteral("getDevicePowerPlugIn");
            return notice(TYPE_USB_PLUG_IN_MSG, 0, 0, mCharging ? FLAG_PLUGGED : 0);
        }
        if (mainType == USB_CFG_MAIN_PC_DRIVER_CFG && subType == USB_CFG_MIC_APP_ENCRYPTION) {
            if (!read)
                mAudio = p0 & 1;
            op("getAudioEnable", "sendAudioEnable", p0 & 1);
            return frame(type, mainType, subType, true, byte(mAudio ? 1 : 0));
        }
        *name = QStringLiteral("unknown");
        return {};
    }
    if (type != COM_MSG_CFG) {
        *name = QStringLiteral("unknown");
        return {};
    }

    QByteArray reply;
    if (mainType == CFG_MAIN_TYPE_COPYRIGHT_VERSION) {
        switch (subType) {
        case CFG_REMOTE_VERSION:
            *name = QStringLiteral("getRemoteVersion");
            reply = frame(type, mainType, subType, true, mRemoteVersion);
            break;
        case CFG_REMOTE_VERSION_MODULE:
            *name = QStringLiteral("getModule");
            reply = frame(type, mainType, subType, true,
                          mCustomerCode + byte(mModuleBits) + byte(mKeyType) + byte(mVolumeMin) +
                              byte(mVolumeMax));
            break;
        case CFG_REMOTE_FLASH_ID:
            *name = QStringLiteral("getRemoteFlashID");
            reply = frame(type, mainType, subType, true, mRemoteFlashId);
            break;
        }
    } else if (mainType == CFG_MAIN_TYPE_FUC_FEATURE_CFG && subType == CFG_FUC_FEATURE_MIC_ALC_VOL) {
        if (!read)
            mVolume = p0;
        op("getAudioVolume", "setAudioVolume", p0);
        reply = frame(type, mainType, subType, true, byte(mVolume));
    } else if (mainType == CFG_MAIN_TYPE_SET_REMOTE_CFG) {
        // Shake, lamplight and sound effect are written inverted; the replies carry shake and
        // sound effect as they stand and lamplight inverted.
        switch (subType) {
        case CFG_SET_REMOTE_MOUSE_DPI:
            if (!read)
                mDpi = p0;
            op("getDpi", "setDpi", p0);
            reply = frame(type, mainType, subType, true, byte(mDpi));
            break;
        case CFG_SET_REMOTE_OPTICAL_MOUSE_RESOLITION: {
            const int value = p0 | (quint8(m.at(9)) << 8);
            if (!read)
                mCpi = value;
            op("getCpi", "setCpi", value);
            reply = frame(type, mainType, subType, true, byte(mCpi & 0xFF) + byte(mCpi >> 8));
            break;
        }
        case CFG_SET_REMOTE_MOUSE_LOWBAT_REPORT:
            if (!read)
                mLowbatReport = p0 & 1;
            op("getLowbatReport", "setLowbatReport", p0 & 1);
            reply = frame(type, mainType, subType, true, byte(mLowbatReport));
            break;
        case CFG_SET_REMOTE_MOUSE_SHAKE:
            if (!read)
                mShake = !(p0 & 1);
            op("getShake", "setShake", !(p0 & 1));
            reply = frame(type, mainType, subType, true, byte(mShake));
            break;
        case CFG_SET_REMOTE_MOUSE_LAMPLIGHT:
            if (!read)
                mLamplight = !(p0 & 1);
            op("getLamplight", "setLamplight", !(p0 & 1));
            reply = frame(type, mainType, subType, true, byte(!mLamplight));
            break;
        case CFG_SET_REMOTE_MOUSE_SOUND_EFFECT:
            if (!read)
                mSoundEffect = !(p0 & 1);
            op("getSoundEffect", "setSoundEffect", !(p0 & 1));
            reply = frame(type, mainType, subType, true, byte(mSoundEffect));
            break;
        case CFG_SET_REMOTE_KEY_HID_CONFIG:
            if (!read)
                mKeyHidMode = p0 & 1;
            op("getMouseKeyHidType", "setMouseKeyHidType", p0 & 1);
            reply = frame(type, mainType, subType, true, byte(mKeyHidMode));
            break;
        case CFG_SET_REMOTE_ACK:
            *name = QStringLiteral("responseAck(%1)").arg(p0);
            return {};
        }
    }
    if (name->isEmpty())
        *name = QStringLiteral("unknown");
    // Requests for the mouse travel over the radio link; without it nothing comes back.
    return mActive ? reply : QByteArray();
}

QStringList FakeMouse::requests() const
{
    QMutexLocker lock(&mMutex);
    return mRequests;
}

void FakeMouse::clearRequests()
{
    QMutexLocker lock(&mMutex);
    mRequests.clear();
}

void FakeMouse::setActive(bool active)
{
    QMutexLocker lock(&mMutex);
    mActive = active;
}

void FakeMouse::setSilent(const QSet<QString> &names)
{
    QMutexLocker lock(&mMutex);
    mSilent = names;
}

void FakeMouse::setModule(const QByteArray &customerCodeHex, int moduleBits, int keyType, int volumeMin,
                          int volumeMax)
{
    QMutexLocker lock(&mMutex);
    mCustomerCode = QByteArray::fromHex(customerCodeHex);
    mModuleBits = moduleBits;
    mKeyType = keyType;
    mVolumeMin = volumeMin;
    mVolumeMax = volumeMax;
}

void FakeMouse::setIdentity(const QByteArray &dongleVersionHex, const QByteArray &dongleFlashIdHex,
                            const QByteArray &remoteVersionHex, const QByteArray &remoteFlashIdHex)
{
    QMutexLocker lock(&mMutex);
    mDongleVersion = QByteArray::fromHex(dongleVersionHex);
    mDongleFlashId = QByteArray::fromHex(dongleFlashIdHex);
    mRemoteVersion = QByteArray::fromHex(remoteVersionHex);
    mRemoteFlashId = QByteArray::fromHex(remoteFlashIdHex);
}

void FakeMouse::setSettings(int dpi, bool lowbatReport, bool shake, bool lamplight, bool soundEffect,
                            int keyHidMode, int volume)
{
    QMutexLocker lock(&mMutex);
    mDpi = dpi;
    mLowbatReport = lowbatReport;
    mShake = shake;
    mLamplight = lamplight;
    mSoundEffect = soundEffect;
    mKeyHidMode = keyHidMode;
    mVolume = volume;
}

void FakeMouse::setCharging(bool charging)
{
    QMutexLocker lock(&mMutex);
    mCharging = charging;
}

#define VORLIX_FAKE_MOUSE_GETTER(type, name, member)                                                         \
    type FakeMouse::name() const                                                                             \
    {                                                                                                        \
        QMutexLocker lock(&mMutex);                                                                          \
        return member;                                                                                       \
    }
VORLIX_FAKE_MOUSE_GETTER(int, dpi, mDpi)
VORLIX_FAKE_MOUSE_GETTER(bool, lowbatReport, mLowbatReport)
VORLIX_FAKE_MOUSE_GETTER(bool, shake, mShake)
VORLIX_FAKE_MOUSE_GETTER(bool, lamplight, mLamplight)
VORLIX_FAKE_MOUSE_GETTER(bool, soundEffect, mSoundEffect)
VORLIX_FAKE_MOUSE_GETTER(int, keyHidMode, mKeyHidMode)
VORLIX_FAKE_MOUSE_GETTER(int, volume, mVolume)
#undef VORLIX_FAKE_MOUSE_GETTER

QByteArray FakeMouse::batteryNotice(int millivolts)
{
    return notice(TYPE_TEST_BAT_VOL_REPORT_MSG, millivolts & 0xFF, millivolts >> 8);
}

QByteArray FakeMouse::lowbatNotice(int level, bool shutdown)
{
    return notice(TYPE_LOW_BAT_LEVEL_REPORT_MSG, level, 0, shutdown ? FLAG_SHUTDOWN : 0);
}

QByteArray FakeMouse::chargerNotice(bool plugged)
{
    return notice(TYPE_USB_PLUG_IN_MSG, 0, 0, plugged ? FLAG_PLUGGED : 0);
}

QByteArray FakeMouse::activeNotice(bool active)
{
    return notice(TYPE_PC_REMOTE_ACTIVE_NOTICE, active ? 1 : 0, 0);
}

QByteArray FakeMouse::dpiKeyNotice(int level)
{
    return notice(TYPE_REMOTE_SET_MSG, REMOTE_SET_DPI, level);
}

QByteArray FakeMouse::keyNotice(int key, int status)
{
    return notice(TYPE_PC_KEY_PASSTHROUGH, key, status);
}
