#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QStringList>

// A mouse and its receiver as the program meets them through the HID backend: install it as the
// responder of a FakeHidReceiver and it answers every request the way the real pair does (reads
// with the current value, writes by taking the value and answering with it), keeps what it was
// asked as operation names ("getDpi", "setShake(1)", ...) and makes the notices it sends unasked.
class FakeMouse
{
public:
    QList<QByteArray> respond(const QByteArray &message);

    QStringList requests() const;
    void clearRequests();

    // The radio link to the mouse: while off, the receiver says so and the mouse answers nothing.
    void setActive(bool active);
    // Requests named here (operation names without arguments) go unanswered.
    void setSilent(const QSet<QString> &names);
    // Customer code as six hex digits and the module bits of the module reply.
    void setModule(const QByteArray &customerCodeHex, int moduleBits, int keyType, int volumeMin,
                   int volumeMax);
    void setIdentity(const QByteArray &dongleVersionHex, const QByteArray &dongleFlashIdHex,
                     const QByteArray &remoteVersionHex, const QByteArray &remoteFlashIdHex);
    void setSettings(int dpi, bool lowbatReport, bool shake, bool lamplight, bool soundEffect, int keyHidMode,
                     int volume);
    void setCharging(bool charging);

    int dpi() const;
    bool lowbatReport() const;
    bool shake() const;
    bool lamplight() const;
    bool soundEffect() const;
    int keyHidMode() const;
    int volume() const;

    // Module bits.
    static constexpr int ShakeModule = 0x01;
    static constexpr int LamplightModule = 0x02;
    static constexpr int SoundEffectModule = 0x04;
    static constexpr int VolumeAdjustable = 0x08;
    static constexpr int KeyHidModule = 0x40;

    // Notices the pair sends by itself.
    static QByteArray batteryNotice(int millivolts);
    static QByteArray lowbatNotice(int level, bool shutdown = false);
    static QByteArray chargerNotice(bool plugged);
    static QByteArray activeNotice(bool active);
    static QByteArray dpiKeyNotice(int level);
    // A mouse key going down (status 1, or another non-zero code) or up (0).
    static QByteArray keyNotice(int key, int status);

private:
    QByteArray answer(const QByteArray &message, QString *name);

    mutable QMutex mMutex;
    QStringList mRequests;
    QSet<QString> mSilent;
    bool mActive = true;
    QByteArray mCustomerCode = QByteArray::fromHex("0AB103");
    int mModuleBits = ShakeModule | LamplightModule | SoundEffectModule | KeyHidModule;
    int mKeyType = 0;
    int mVolumeMin = 28;
    int mVolumeMax = 40;
    QByteArray mDongleVersion = QByteArray::fromHex("00000000000000000000000019010100");
    QByteArray mDongleFlashId = QByteArray::fromHex("11223344556677880000000000000000");
    QByteArray mRemoteVersion = QByteArray::fromHex("0102030405060708090A0B0C0D0E0F10");
    QByteArray mRemoteFlashId = QByteArray::fromHex("A1A2A3A4A5A6A7A8B1B2B3B4B5B6B7B8");
    int mDpi = 1;
    int mCpi = 1600;
    bool mLowbatReport = false;
    bool mShake = true;
    bool mLamplight = true;
    bool mSoundEffect = true;
    int mKeyHidMode = 0;
    int mVolume = 30;
    bool mAudio = false;
    bool mCharging = false;
};
