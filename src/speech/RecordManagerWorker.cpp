#include "speech/RecordManagerWorker.h"

#include "speech/AudioInputBackend.h"

#include <QDebug>
#include <QIODevice>

namespace {

// Fragments of the names under which the mouse's receiver presents its microphone.
const char *const MouseMicNames[] = {"Drumlin", "Pavesh"};

} // namespace

RecordManagerWorker::RecordManagerWorker(std::shared_ptr<AudioInputBackend> backend, QObject *parent)
    : QObject(parent)
    , mBackend(std::move(backend))
{}

RecordManagerWorker::~RecordManagerWorker()
{
    release();
}

void RecordManagerWorker::onRecorderOrder(int order)
{
    qDebug() << "RecordManagerWorker::onRecorderOrder" << order;
    switch (order) {
    case Stop:
        stopR();
        break;
    case Start:
        startR();
        break;
    case Destroy:
        destroy();
        break;
    default:
        break;
    }
}

void RecordManagerWorker::onChangeDeviceType(int type)
{
    mDeviceType = type;
}

void RecordManagerWorker::onSelectMicName(QString name)
{
    mMicName = name;
}

bool RecordManagerWorker::create()
{
    qDebug() << "RecordManagerWorker::create()";
    if (!mBackend)
        return false;
    const QStringList devices = mBackend->inputDeviceNames();
    if (!mMicName.isEmpty()) {
        for (const QString &name : devices) {
            if (name.contains(mMicName)) {
                qDebug() << "Mic Name:" << mMicName;
                return initializeAudio(name);
            }
        }
    }
    for (const QString &name : devices) {
        qDebug() << "Mic Name:" << name;
        for (const char *fragment : MouseMicNames) {
            if (name.contains(QLatin1String(fragment)))
                return initializeAudio(name);
        }
    }
    // Only the receiver's own device type may fall back to the system's default input.
    if (mDeviceType != 1)
        return false;
    if (!mAudioInput) {
        qDebug() << "RecordManagerWorker: use defaultInputDevice";
        initializeAudio(QString());
        if (!mAudioInput) {
            qDebug() << "RecordManagerWorker: CreateRecorder failed";
            return false;
        }
    }
    return true;
}

bool RecordManagerWorker::initializeAudio(const QString &device)
{
    QAudioFormat format = PcmConverter::targetFormat();
    if (!mBackend->isFormatSupported(device, format)) {
        qWarning() << "Default format not supported - trying to use nearest";
        format = mBackend->nearestFormat(device, format);
    }
    const PcmConverter converter(format);
    if (!converter.isValid()) {
        qWarning() << "RecordManagerWorker: the device's audio cannot be turned into 16 kHz mono 16-bit PCM:"
                   << converter.whyNot();
        return false;
    }
    std::unique_ptr<AudioInputStream> input = mBackend->open(device, format);
    if (!input) {
        qWarning() << "RecordManagerWorker: the input device could not be opened:" << device;
        return false;
    }
    release();
    mAudioInput = std::move(input);
    connect(mAudioInput.get(), &AudioInputStream::stateChanged, this, &RecordManagerWorker::onStateChanged);
    qDebug() << "RecordManagerWorker: Init Audio success";
    return true;
}

bool RecordManagerWorker::startR()
{
    if (!mAudioInput && !create())
        return false;
    qDebug() << "RecordManagerWorker::startR():" << mAudioInput->error();
    if (mAudioInput->error() != QAudio::NoError && !create())
        return false;
    if (mAudioInput->error() != QAudio::NoError)
        return false;
    const QAudio::State state = mAudioInput->state();
    if (state != QAudio::SuspendedState && state != QAudio::StoppedState)
        return true;

    // The device may deliver another format: every consumer gets 16 kHz mono 16-bit.
    mConverter = PcmConverter(mAudioInput->format());
    if (!mConverter.isValid()) {
        qWarning() << "RecordManagerWorker: the device's audio cannot be turned into 16 kHz mono 16-bit PCM:"
                   << mConverter.whyNot();
        return false;
    }
    if (!mConverter.isPassThrough())
        qDebug() << "RecordManagerWorker: converting from" << mAudioInput->format();
    QIODevice *device = mAudioInput->start();
    if (!device) {
        qWarning() << "RecordManagerWorker: the input device did not start:" << mAudioInput->error();
        return false;
    }
    mReadDevice = device;
    connect(device, &QIODevice::readyRead, this, &RecordManagerWorker::readBlock, Qt::UniqueConnection);
    return true;
}

void RecordManagerWorker::readBlock()
{
    QIODevice *device = mReadDevice;
    if (!mAudioInput || !device)
        return;
    const int limit = mConverter.maxInputBytes(BlockBytes);
    const int n = int(qBound<qint64>(0, mAudioInput->bytesReady(), limit));
    if (n == 0)
        return;
    QByteArray block(n, '\0');
    const qint64 got = device->read(block.data(), n);
    if (got <= 0)
        return;
    // Only what was read: padding would be false silence and shift every later sample.
    block.truncate(int(got));
    const QByteArray pcm = mConverter.convert(block);
    if (!pcm.isEmpty())
        emit signalRevAudioData(pcm);
}

void RecordManagerWorker::onStateChanged(QAudio::State state)
{
    if (!mAudioInput || state != QAudio::StoppedState || mAudioInput->error() == QAudio::NoError)
        return;
    // The device went away or broke: this run ends here; the next start opens a device afresh.
    qWarning() << "RecordManagerWorker: capture device lost, the run ends:" << mAudioInput->error();
    if (mReadDevice)
        disconnect(mReadDevice, nullptr, this, nullptr);
    mReadDevice = nullptr;
}

void RecordManagerWorker::stopR()
{
    if (mAudioInput && mAudioInput->state() == QAudio::ActiveState)
        mAudioInput->stop();
}

void RecordManagerWorker::destroy()
{
    mMicName.clear();
    qDebug() << "RecordManagerWorker::destroy()";
    if (mAudioInput) {
        mAudioInput->stop();
        qDebug() << "RecordManagerWorker::destroy()1";
        if (mReadDevice)
            disconnect(mReadDevice, nullptr, this, nullptr);
        disconnect(mAudioInput.get(), nullptr, this, nullptr);
        qDebug() << "RecordManagerWorker::destroy()2";
        release();
        qDebug() << "RecordManagerWorker::destroy()3";
    }
}

void RecordManagerWorker::release()
{
    if (mReadDevice)
        disconnect(mReadDevice, nullptr, this, nullptr);
    mReadDevice = nullptr;
    if (mAudioInput) {
        disconnect(mAudioInput.get(), nullptr, this, nullptr);
        mAudioInput.reset();
    }
    mConverter = PcmConverter();
}
