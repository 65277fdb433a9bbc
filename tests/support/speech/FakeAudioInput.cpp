#include "FakeAudioInput.h"

#include "speech/PcmConverter.h"

#include <QIODevice>
#include <QMetaObject>

#include <atomic>
#include <cstring>

// What the test and the capture thread share about one opened device.
struct FakeAudioBackend::Channel
{
    QMutex mutex;
    QByteArray pending;
    int readLimit = -1;
    FakeAudioStream *stream = nullptr; // guarded by mutex; cleared by the stream's destructor
};

namespace {

std::atomic<int> s_liveStreams{0};

class FakeAudioDevice : public QIODevice
{
public:
    FakeAudioDevice(std::shared_ptr<FakeAudioBackend::Channel> channel, QObject *parent)
        : QIODevice(parent)
        , mChannel(std::move(channel))
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxlen) override
    {
        QMutexLocker lock(&mChannel->mutex);
        qint64 n = qMin<qint64>(maxlen, mChannel->pending.size());
        if (mChannel->readLimit >= 0)
            n = qMin<qint64>(n, mChannel->readLimit);
        std::memcpy(data, mChannel->pending.constData(), size_t(n));
        mChannel->pending.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::shared_ptr<FakeAudioBackend::Channel> mChannel;
};

} // namespace

class FakeAudioStream : public AudioInputStream
{
public:
    FakeAudioStream(std::shared_ptr<FakeAudioBackend::Channel> channel, const QAudioFormat &format)
        : mChannel(std::move(channel))
        , mFormat(format)
    {
        ++s_liveStreams;
        QMutexLocker lock(&mChannel->mutex);
        mChannel->stream = this;
    }
    ~FakeAudioStream() override
    {
        QMutexLocker lock(&mChannel->mutex);
        mChannel->stream = nullptr;
        --s_liveStreams;
    }

    QAudioFormat format() const override { return mFormat; }
    QAudio::State state() const override { return mState; }
    QAudio::Error error() const override { return mError; }
    QIODevice *start() override
    {
        if (!mDevice)
            mDevice = new FakeAudioDevice(mChannel, this);
        setState(QAudio::ActiveState);
        return mDevice;
    }
    void stop() override { setState(QAudio::StoppedState); }
    qint64 bytesReady() const override
    {
        QMutexLocker lock(&mChannel->mutex);
        return mChannel->pending.size();
    }

    // On the stream's thread.
    void announce()
    {
        if (mDevice && mState == QAudio::ActiveState)
            emit mDevice->readyRead();
    }
    void breakDown()
    {
        mError = QAudio::IOError;
        setState(QAudio::StoppedState);
    }

private:
    void setState(QAudio::State state)
    {
        if (mState == state)
            return;
        mState = state;
        emit stateChanged(state);
    }

    std::shared_ptr<FakeAudioBackend::Channel> mChannel;
    QAudioFormat mFormat;
    QAudio::State mState = QAudio::StoppedState;
    QAudio::Error mError = QAudio::NoError;
    FakeAudioDevice *mDevice = nullptr;
};

void FakeAudioBackend::setDevices(const QStringList &names, const QString &defaultName)
{
    QMutexLocker lock(&mMutex);
    mDevices = names;
    mDefault = defaultName;
}

void FakeAudioBackend::setNativeFormat(const QString &name, const QAudioFormat &format)
{
    QMutexLocker lock(&mMutex);
    mFormats.insert(name, format);
}

void FakeAudioBackend::feed(const QByteArray &bytes)
{
    QMutexLocker lock(&mMutex);
    if (!mChannel)
        return;
    QMutexLocker channelLock(&mChannel->mutex);
    mChannel->pending.append(bytes);
    if (FakeAudioStream *stream = mChannel->stream)
        QMetaObject::invokeMethod(
            stream, [stream] { stream->announce(); }, Qt::QueuedConnection);
}

void FakeAudioBackend::poke()
{
    feed(QByteArray());
}

void FakeAudioBackend::setReadLimit(int bytes)
{
    QMutexLocker lock(&mMutex);
    mReadLimit = bytes;
    if (mChannel) {
        QMutexLocker channelLock(&mChannel->mutex);
        mChannel->readLimit = bytes;
    }
}

void FakeAudioBackend::vanish()
{
    QMutexLocker lock(&mMutex);
    if (!mChannel)
        return;
    QMutexLocker channelLock(&mChannel->mutex);
    if (FakeAudioStream *stream = mChannel->stream)
        QMetaObject::invokeMethod(
            stream, [stream] { stream->breakDown(); }, Qt::QueuedConnection);
}

QStringList FakeAudioBackend::opened() const
{
    QMutexLocker lock(&mMutex);
    return mOpened;
}

QList<QAudioFormat> FakeAudioBackend::openedFormats() const
{
    QMutexLocker lock(&mMutex);
    return mOpenedFormats;
}

int FakeAudioBackend::liveStreams() const
{
    return s_liveStreams;
}

QStringList FakeAudioBackend::inputDeviceNames()
{
    QMutexLocker lock(&mMutex);
    return mDevices;
}

QString FakeAudioBackend::resolve(const QString &device) const
{
    if (device.isEmpty())
        return mDefault;
    return mDevices.contains(device) ? device : QString();
}

QAudioFormat FakeAudioBackend::nativeFormat(const QString &resolved) const
{
    return mFormats.value(resolved, PcmConverter::targetFormat());
}

bool FakeAudioBackend::isFormatSupported(const QString &device, const QAudioFormat &format)
{
    QMutexLocker lock(&mMutex);
    const QString name = resolve(device);
    return !name.isEmpty() && nativeFormat(name) == format;
}

QAudioFormat FakeAudioBackend::nearestFormat(const QString &device, const QAudioFormat &)
{
    QMutexLocker lock(&mMutex);
    const QString name = resolve(device);
    return name.isEmpty() ? QAudioFormat() : nativeFormat(name);
}

std::unique_ptr<AudioInputStream> FakeAudioBackend::open(const QString &device, const QAudioFormat &format)
{
    QMutexLocker lock(&mMutex);
    const QString name = resolve(device);
    if (name.isEmpty() || nativeFormat(name) != format)
        return nullptr;
    mOpened.append(device);
    mOpenedFormats.append(format);
    mChannel = std::make_shared<Channel>();
    mChannel->readLimit = mReadLimit;
    return std::make_unique<FakeAudioStream>(mChannel, format);
}
