#include "device/BLEManager.h"

#include "common/ProcessInstance.h"
#include "core/ServiceConfig.h"
#include "device/DeviceLinkSignals.h"
#include "device/DeviceMessageDecoder.h"
#include "device/DeviceRequests.h"
#include "device/ImaAdpcmDecoder.h"
#include "device/SbcDecoder.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <cstring>

using namespace DeviceMsg;

namespace {

// The receiver of packets from the library's receive function: the channel that registered it.
std::atomic<BLEManager *> receiver{nullptr};

// The header of every audio frame the mouse sends: 16 kHz, 16 blocks, mono, loudness, 8 subbands.
constexpr quint8 FrameHeader = 0x31;
constexpr int AudioBlockBytes = 256; // one frame, 128 samples
constexpr int AdpcmSamples = 40;

// Bitpools of the four packet kinds.
constexpr quint8 DoubleBitpool = 0x16;
constexpr quint8 ShortBitpool = 0x06;
constexpr quint8 HalfBitpool = 0x0F;
constexpr quint8 StreamBitpool = 0x0B;

constexpr int AdpcmPacketLength = 25;
constexpr int DoublePacketLength = 100;
constexpr int DoubleFrameBody = 49;
constexpr int ShortPacketLength = 19;      // reads bytes 2-18
constexpr int FirstHalfPacketLength = 20;  // bytes 2-19
constexpr int SecondHalfPacketLength = 19; // bytes 2-18
constexpr int StreamPacketLength = 20;     // bytes 2-19
constexpr int StreamFrameBody = 27;
// Stream pieces that never make a frame (a run of 0x0E packets) would pile up without end; a
// working stream never holds more than one frame and a piece.
constexpr int MaxReassembly = 4096;

// "%02X," per byte, built in one go: it is logged for every stream frame.
QString hexList(const quint8 *bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray text(count * 3, Qt::Uninitialized);
    char *out = text.data();
    for (int i = 0; i < count; ++i) {
        *out++ = digits[bytes[i] >> 4];
        *out++ = digits[bytes[i] & 0x0F];
        *out++ = ',';
    }
    return QString::fromLatin1(text);
}

QByteArray frameOf(quint8 bitpool, const quint8 *body, int count)
{
    QByteArray frame;
    frame.reserve(3 + count);
    frame.append(char(SbcDecoder::SyncWord));
    frame.append(char(FrameHeader));
    frame.append(char(bitpool));
    frame.append(reinterpret_cast<const char *>(body), count);
    return frame;
}

const char *reportName(const ST_SMALL_BASE_COM_MSG &msg, DeviceReport::Kind kind)
{
    switch (kind) {
    case DeviceReport::Dpi:
        return "CFG_SET_REMOTE_MOUSE_DPI";
    case DeviceReport::LowbatReport:
        return "CFG_SET_REMOTE_MOUSE_LOWBAT_REPORT";
    case DeviceReport::Shake:
        return "CFG_SET_REMOTE_MOUSE_SHAKE";
    case DeviceReport::Lamplight:
        return "CFG_SET_REMOTE_MOUSE_LAMPLIGHT";
    case DeviceReport::SoundEffect:
        return "CFG_SET_REMOTE_MOUSE_SOUND_EFFECT";
    case DeviceReport::Cpi:
        return "CFG_SET_REMOTE_OPTICAL_MOUSE_RESOLITION";
    case DeviceReport::DpiThreeLevelFunction:
        return "CFG_SET_REMOTE_DPI_LEVEL_RESOLUTION_READ_ALL";
    case DeviceReport::KeyHidMode:
        return "CFG_SET_REMOTE_KEY_HID_CONFIG";
    case DeviceReport::MicPacketType:
        return "CFG_SET_REMOTE_MIC_PACKET_TYPE_FORCE";
    case DeviceReport::RemoteVersion:
        return "CFG_REMOTE_VERSION";
    case DeviceReport::Module:
        return "CFG_REMOTE_VERSION_MODULE";
    case DeviceReport::RemoteFlashID:
        return "CFG_REMOTE_FLASH_ID";
    case DeviceReport::AudioVolume:
        return "CFG_FUC_FEATURE_MIC_ALC_VOL";
    case DeviceReport::DongleVersion:
        return "USB_CFG_DONGLE_VERSION";
    case DeviceReport::DongleFlashID:
        return "USB_CFG_READ_DONGLE_FLASH_ID";
    case DeviceReport::MouseActive:
        return msgType(msg) == COM_MSG_NOTICE ? "TYPE_PC_REMOTE_ACTIVE_NOTICE" : "USB_CFG_MSG_RF_LINK_STATUS";
    case DeviceReport::AudioEnable:
        return "USB_CFG_MIC_APP_ENCRYPTION";
    case DeviceReport::KeyPassthrough:
        return "TYPE_PC_KEY_PASSTHROUGH";
    case DeviceReport::PowerPlugIn:
        return "TYPE_USB_PLUG_IN_MSG";
    case DeviceReport::RemoteSet:
        return "TYPE_REMOTE_SET_MSG";
    case DeviceReport::BatteryValue:
        return "TYPE_TEST_BAT_VOL_REPORT_MSG";
    case DeviceReport::Lowbat:
    case DeviceReport::MinLowbat:
    case DeviceReport::MouseShutdown:
        return "TYPE_LOW_BAT_LEVEL_REPORT_MSG";
    case DeviceReport::None:
        break;
    }
    return "";
}

} // namespace

BLEManager *BLEManager::getInstance()
{
    return processInstance<BLEManager>([]() {
        BleFunctions functions;
        const QString path = ServiceConfig::getInstance()->value(QStringLiteral("ble/library"));
        if (!path.isEmpty()) {
            // Never unloaded: the channel lives as long as the process.
            static QLibrary library;
            library.setFileName(path);
            functions = loadFunctions(library);
        }
        // Beside the log, where the user may write; the program's own folder may not be.
        auto *created = new BLEManager(functions, AppPaths::logDir() + QStringLiteral("/audio.pcm"));
        // Its timers belong on the GUI thread, whoever asked first.
        QCoreApplication *app = QCoreApplication::instance();
        if (app && created->thread() != app->thread())
            created->moveToThread(app->thread());
        return created;
    });
}

BleFunctions BLEManager::loadFunctions(QLibrary &library)
{
    BleFunctions f;
    if (!library.load()) {
        qWarning() << "BLEManager: the BLE library cannot be loaded:" << library.errorString();
        return f;
    }
    const auto resolve = [&library](const char *name) {
        QFunctionPointer p = library.resolve(name);
        if (!p)
            qWarning() << "BLEManager: the BLE library has no" << name;
        return p;
    };
    f.initBleDevice = reinterpret_cast<InitBleDeviceFunction>(resolve("initBleDevice"));
    f.openBleDevice = reinterpret_cast<OpenBleDeviceFunction>(resolve("openBleDevice"));
    f.registerBleCallback = reinterpret_cast<RegisterBleCallbackFunction>(resolve("registerBleCallback"));
    f.closeBleDevice = reinterpret_cast<CloseBleDeviceFunction>(resolve("closeBleDevice"));
    f.writeBleData = reinterpret_cast<WriteBleDataFunction>(resolve("writeBleData"));
    f.unregisterBleCallback =
        reinterpret_cast<UnregisterBleCallbackFunction>(resolve("unregisterBleCallback"));
    return f;
}

BLEManager::BLEManager(const BleFunctions &functions, const QString &dumpPath, KeyGestureTracker::Clock clock,
                       QObject *parent)
    : QObject(parent)
    , mFunctions(functions)
    , mKeys(std::move(clock))
    , mKeyTimer(new QTimer(this))
    , mAudioTimer(new QTimer(this))
    , mDumpPath(dumpPath)
{
    SbcDecoder::reset();
    mKeyTimer->setInterval(KeyGestureTracker::CheckIntervalMs);
    connect(mKeyTimer, &QTimer::timeout, this, &BLEManager::onKeyCheck);
    mAudioTimer->setInterval(AudioRepeatMs);
    connect(mAudioTimer, &QTimer::timeout, this, &BLEManager::onAudioTimer);
    connect(this, &BLEManager::signalAudioEnable, this, &BLEManager::onAudioConfirmed, Qt::QueuedConnection);

    qDebug() << "QSysInfo::kernelVersion():" << QSysInfo::kernelVersion();
    if (!mFunctions.openBleDevice || !mFunctions.writeBleData)
        qDebug() << "Currrent windows not support ble";
}

BLEManager::~BLEManager()
{
    BLEManager *self = this;
    receiver.compare_exchange_strong(self, nullptr);
    QMutexLocker lock(&mAudioMutex);
    mDump.close();
    lock.unlock();
    if (mFunctions.unregisterBleCallback)
        mFunctions.unregisterBleCallback();
}

bool BLEManager::openDump()
{
    mDump.close();
    if (mDumpPath.isEmpty() || mDumpRefused)
        return false;
    AppPaths::ensureDir(QFileInfo(mDumpPath).path());
    mDump.setFileName(mDumpPath);
    if (mDump.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return true;
    // Said once: the audio itself goes on without its copy.
    mDumpRefused = true;
    qWarning() << "BLEManager: no audio copy, cannot write" << mDumpPath << mDump.errorString();
    return false;
}

void BLEManager::log(const QString &text)
{
    qDebug().noquote() << text;
}

bool BLEManager::isOpen()
{
    return mPresent && mOpened;
}

bool BLEManager::devExist()
{
    log(QStringLiteral("BLEManager::devExist()"));
    if (mPresent)
        return true;
    if (mFunctions.initBleDevice) {
        mPresent = mFunctions.initBleDevice();
        if (mPresent)
            return true;
    }
    log(QStringLiteral("BLE设备初始化失败!"));
    return mPresent;
}

bool BLEManager::open()
{
    log(QStringLiteral("BLEManager::open()11"));
    if (mPresent && mOpened)
        return true;
    if (mPresent && mFunctions.openBleDevice) {
        mOpened = mFunctions.openBleDevice();
        if (mOpened && mFunctions.registerBleCallback) {
            receiver = this;
            mFunctions.registerBleCallback(&BLEManager::bleReceiveCallback);
            log(QStringLiteral("registerBleCallback 注册成功!"));
            return true;
        }
    }
    // The link may be open and still deliver nothing, without a receive function.
    log(QStringLiteral("registerBleCallback 注册失败!"));
    return mPresent && mOpened;
}

void BLEManager::close()
{
    log(QStringLiteral("BLEManager::open()22"));
    if (!mFunctions.closeBleDevice)
        return;
    mFunctions.closeBleDevice();
    if (mFunctions.unregisterBleCallback) {
        log(QStringLiteral("BLEManager unregisterBleCallback"));
        mFunctions.unregisterBleCallback();
    }
    mPresent = false;
    mOpened = false;
}

void BLEManager::bleReceiveCallback(unsigned char *data, int length)
{
    BLEManager *m = receiver.load();
    if (!m)
        m = getInstance();
    m->handleMessage(data, length);
}

bool BLEManager::writeMessage(ST_SMALL_BASE_COM_MSG *msg, int /*length*/)
{
    if (mReceivingAudio) {
        // The mouse takes nothing while it streams audio, until its next control message.
        log(QStringLiteral("recv audio ing"));
        return false;
    }
    quint8 bytes[BleMessageSize];
    std::memcpy(bytes, msg, BleMessageSize);
    log(QStringLiteral("writeBleMsg:") + hexList(bytes, BleMessageSize));
    // A closed link takes nothing: a failed write reports once, not once per request after it.
    if (!mFunctions.writeBleData || !isOpen())
        return false;
    const bool sent = mFunctions.writeBleData(bytes, BleMessageSize);
    if (!sent) {
        log(QStringLiteral("发送失败..."));
        emit signalBleSendMessageError();
        if (mFunctions.unregisterBleCallback)
            mFunctions.unregisterBleCallback();
        resetLink();
    }
    log(QStringLiteral("writeBleMsg end"));
    return sent;
}

void BLEManager::resetLink()
{
    mPresent = false;
    mOpened = false;
    mReceivingAudio = false;
    mVolume.update(false, 0, 0);
    QMutexLocker lock(&mAudioMutex);
    // The copy starts afresh; a run that has had no audio yet still has none.
    if (mDump.isOpen())
        openDump();
}

bool BLEManager::send(const char *name, const ST_SMALL_BASE_COM_MSG &msg)
{
    if (name)
        log(QString::fromLatin1(name));
    ST_SMALL_BASE_COM_MSG copy = msg;
    return writeMessage(&copy, MessageSize);
}

bool BLEManager::getDpi()
{
    return send("BLEManager::getDpi", DeviceRequests::getDpi());
}
bool BLEManager::setDpi(int level)
{
    log(QStringLiteral("BLEManager::setDpi"));
    qDebug() << "setDpi:" << level;
    return send(nullptr, DeviceRequests::setDpi(level));
}
bool BLEManager::getCpi()
{
    return send("BLEManager::getCpi", DeviceRequests::getCpi());
}
bool BLEManager::setCpi(int value)
{
    log(QStringLiteral("BLEManager::setCpi"));
    qDebug() << "cpi:" << value;
    return send(nullptr, DeviceRequests::setCpi(value));
}
bool BLEManager::getLowbatReport()
{
    return send("BLEManager::getLowbatReport", DeviceRequests::getLowbatReport());
}
bool BLEManager::setLowbatReport(bool enable)
{
    return send("BLEManager::setLowbatReport", DeviceRequests::setLowbatReport(enable));
}
bool BLEManager::getShake()
{
    return send("BLEManager::getShake", DeviceRequests::getShake());
}
bool BLEManager::setShake(bool enable)
{
    return send("BLEManager::setShake", DeviceRequests::setShake(enable));
}
bool BLEManager::getLamplight()
{
    return send("BLEManager::getLamplight", DeviceRequests::getLamplight());
}
bool BLEManager::setLamplight(bool enable)
{
    log(QStringLiteral("BLEManager::setLamplight"));
    qDebug() << "BLEManager::setLamplight:" << enable;
    return send(nullptr, DeviceRequests::setLamplight(enable));
}
bool BLEManager::getSoundEffect()
{
    return send("BLEManager::getSoundEffect", DeviceRequests::getSoundEffect());
}
bool BLEManager::setSoundEffect(bool enable)
{
    return send("BLEManager::setSoundEffect", DeviceRequests::setSoundEffect(enable));
}
bool BLEManager::setBleDataSize(int size)
{
    return send(nullptr, DeviceRequests::setBleDataSize(size));
}
bool BLEManager::getModule()
{
    return send("BLEManager::getModule", DeviceRequests::getModule());
}
bool BLEManager::getActive()
{
    return send("BLEManager::getActive", DeviceRequests::getActive());
}
bool BLEManager::responseAck(int code)
{
    return send("BLEManager::responseAck", DeviceRequests::responseAck(code));
}
bool BLEManager::getDongleFlashID()
{
    return send("BLEManager::getDongleFlashID", DeviceRequests::getDongleFlashID());
}
bool BLEManager::getRemoteFlashID()
{
    return send("BLEManager::getRemoteFlashID", DeviceRequests::getRemoteFlashID());
}
bool BLEManager::getDPILevelValue()
{
    return send("BLEManager::getDPILevelValue", DeviceRequests::getDPILevelValue());
}
bool BLEManager::getDevicePowerPlugIn()
{
    return send("BLEManager::getDevicePowerPlugIn", DeviceRequests::getDevicePowerPlugIn());
}
bool BLEManager::getRemoteVersion()
{
    return send(nullptr, DeviceRequests::getRemoteVersion());
}
bool BLEManager::getMouseKeyHidType()
{
    return send("getMouseKeyHidType", DeviceRequests::getMouseKeyHidType());
}
bool BLEManager::setMouseKeyHidType(bool mode)
{
    return send("setMouseKeyHidType", DeviceRequests::setMouseKeyHidType(mode ? 1 : 0));
}
bool BLEManager::sendAudioEnable(bool enable)
{
    return send(nullptr, DeviceRequests::sendBleAudioEnable(enable));
}

void BLEManager::setAudioEnable(bool enable)
{
    {
        QMutexLocker lock(&mAudioMutex);
        mPending.clear();
    }
    if (!enable)
        return;
    mAudioWanted = true;
    sendAudioEnable(true);
}

void BLEManager::onAudioConfirmed(bool enable)
{
    if (!enable && !mAudioWanted)
        mAudioTimer->stop();
}

void BLEManager::onAudioTimer()
{
    if (mAudioWanted)
        sendAudioEnable(true);
}

void BLEManager::onKeyCheck()
{
    DeviceLinkSignals::emitGestures(this, mKeys.check());
    DeviceLinkSignals::disarmKeyTimerWhenIdle(mKeyTimer, mKeyTimerArmed, mKeys);
}

void BLEManager::handleMessage(const void *data, int length)
{
    emit signalMouseOnline();
    const auto *p = static_cast<const quint8 *>(data);
    const quint8 b = length > 0 ? p[0] : 0;
    // Packets too short for the bytes their kind reads are dropped whole.
    const auto fits = [length](int needed) {
        if (length >= needed)
            return true;
        qDebug() << "BLE message error len:" << length;
        return false;
    };

    if ((b & 0xF7) == 0x07) { // 0x07 or 0x0F
        if (length == AdpcmPacketLength)
            adpcmPacket(p);
        else if (length == DoublePacketLength)
            doubleSbcPacket(p);
        else
            qDebug() << "BLE message error len:" << length;
    } else if (b == 0x26) {
        if (fits(ShortPacketLength))
            shortSbcPacket(p);
    } else if ((b & 0x9F) == 0x12) {
        const bool second = b & 0x20;
        if (fits(second ? SecondHalfPacketLength : FirstHalfPacketLength))
            halfFramePacket(p, second);
    } else if (b == 0x0E || b == 0x2E || b == 0x4E) {
        if (fits(StreamPacketLength))
            streamPacket(p, b != 0x0E);
    } else {
        mReceivingAudio = false;
        const ST_SMALL_BASE_COM_MSG msg = fromBytes(data, length);
        switch (msgType(msg)) {
        case COM_MSG_CFG:
            remoteMessageHandle(msg);
            break;
        case COM_MSG_USB_CFG:
            usbMessageHandle(msg);
            break;
        case COM_MSG_NOTICE:
            interactiveMessageHandle(msg);
            break;
        }
    }
}

void BLEManager::adpcmPacket(const quint8 *data)
{
    mReceivingAudio = true;
    qint16 samples[AdpcmSamples];
    ImaAdpcmDecoder::decodeBlock(data + 2, samples, AdpcmSamples);
    QByteArray block(2 * AdpcmSamples, Qt::Uninitialized);
    for (int i = 0; i < AdpcmSamples; ++i) {
        block[2 * i] = char(quint16(samples[i]) & 0xFF);
        block[2 * i + 1] = char(quint16(samples[i]) >> 8);
    }
    dump(block);
    gather(block);
}

void BLEManager::doubleSbcPacket(const quint8 *data)
{
    mReceivingAudio = true;
    for (int i = 0; i < 2; ++i) {
        int result = 0;
        const QByteArray block =
            decodeSbc(frameOf(DoubleBitpool, data + 2 + i * DoubleFrameBody, DoubleFrameBody), &result);
        // A frame that does not decode is left out.
        if (result > 0) {
            dump(block);
            emit signalAudioData(block);
        }
    }
    mAudioWanted = true;
}

void BLEManager::shortSbcPacket(const quint8 *data)
{
    log(QStringLiteral("short packet..."));
    mReceivingAudio = true;
    int result = 0;
    const QByteArray block = decodeSbc(frameOf(ShortBitpool, data + 2, 17), &result);
    qDebug() << "res:" << result;
    // A frame that does not decode still stands for its time, as silence.
    dump(block);
    gather(block);
}

void BLEManager::halfFramePacket(const quint8 *data, bool secondPart)
{
    log(QStringLiteral("else packet 000"));
    mReceivingAudio = true;
    if (!secondPart) {
        reassemble(frameOf(HalfBitpool, data + 2, 18));
        return;
    }
    mReassembly.append(reinterpret_cast<const char *>(data + 2), 17);
    int result = 0;
    const QByteArray block = decodeSbc(mReassembly, &result);
    qDebug() << "res:" << result;
    mAudioWanted = true;
    emit signalAudioData(block);
    mReassembly.clear();
}

void BLEManager::streamPacket(const quint8 *data, bool mayEmit)
{
    log(QStringLiteral("else packet 111"));
    mReceivingAudio = true;
    reassemble(QByteArray(reinterpret_cast<const char *>(data + 2), 18));
    if (!mayEmit || mReassembly.size() <= StreamFrameBody - 1)
        return;
    const QByteArray frame =
        frameOf(StreamBitpool, reinterpret_cast<const quint8 *>(mReassembly.constData()), StreamFrameBody);
    log(QStringLiteral("strAudio:") +
        hexList(reinterpret_cast<const quint8 *>(frame.constData()), frame.size()));
    int result = 0;
    const QByteArray block = decodeSbc(frame, &result);
    qDebug() << "res:" << result;
    mAudioWanted = true;
    emit signalAudioData(block);
    mReassembly.remove(0, StreamFrameBody);
}

void BLEManager::reassemble(const QByteArray &piece)
{
    mReassembly += piece;
    if (mReassembly.size() > MaxReassembly) {
        qWarning() << "BLEManager: audio pieces out of step, dropped" << mReassembly.size() - MaxReassembly
                   << "bytes";
        mReassembly.remove(0, mReassembly.size() - MaxReassembly);
    }
}

QByteArray BLEManager::decodeSbc(const QByteArray &frame, int *result)
{
    QByteArray block(AudioBlockBytes, '\0');
    int capacity = AudioBlockBytes;
    *result = SbcDecoder::decodeFrame(reinterpret_cast<const quint8 *>(frame.constData()), frame.size(),
                                      reinterpret_cast<quint8 *>(block.data()), &capacity);
    return block;
}

void BLEManager::gather(const QByteArray &block)
{
    QByteArray joined;
    {
        QMutexLocker lock(&mAudioMutex);
        mPending.append(block);
        if (mPending.size() < GatherBlocks)
            return;
        for (const QByteArray &b : qAsConst(mPending))
            joined += b;
        mPending.clear();
    }
    emit signalAudioData(joined);
}

void BLEManager::dump(const QByteArray &block)
{
    QMutexLocker lock(&mAudioMutex);
    // Made with the first block, so a run without Bluetooth audio leaves no file behind.
    if (!mDump.isOpen() && !openDump())
        return;
    mDump.write(block);
    mDump.flush();
}

void BLEManager::remoteMessageHandle(ST_SMALL_BASE_COM_MSG msg)
{
    dispatch(msg);
}

void BLEManager::usbMessageHandle(ST_SMALL_BASE_COM_MSG msg)
{
    dispatch(msg);
}

void BLEManager::interactiveMessageHandle(ST_SMALL_BASE_COM_MSG msg)
{
    dispatch(msg);
}

void BLEManager::dispatch(const ST_SMALL_BASE_COM_MSG &msg)
{
    const DeviceReport r = DeviceMessageDecoder::decode(msg);
    // The receiver's version is no reply of this link.
    if (r.kind == DeviceReport::None || r.kind == DeviceReport::DongleVersion)
        return;
    log(QStringLiteral("BLEManager::") + QLatin1String(reportName(msg, r.kind)));
    switch (r.kind) {
    case DeviceReport::MicPacketType: {
        const int longPackets = (r.value >> 1) & 1;
        emit signalBLEAudioMode(longPackets);
        qDebug() << "MIC DATA TYPE: " << longPackets << (r.value & 1);
        break;
    }
    case DeviceReport::AudioVolume:
        qDebug() << "volume:" << r.value;
        if (mVolume.accepts(r.value))
            emit signalAudioVolume(r.value);
        break;
    case DeviceReport::KeyPassthrough:
        // A key opens a gesture and arms the key timer; onKeyCheck disarms it once none is open.
        DeviceLinkSignals::routeKey(this, mKeys, r.value, r.arg,
                                    [this] { DeviceLinkSignals::armKeyTimer(mKeyTimer, mKeyTimerArmed); });
        break;
    default:
        DeviceLinkSignals::emitSharedReport(this, mVolume, r);
        break;
    }
}
