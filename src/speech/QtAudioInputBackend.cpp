#include "speech/QtAudioInputBackend.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>

namespace {

// Null info when the named device is not listed (any more).
QAudioDeviceInfo findDevice(const QString &name)
{
    if (name.isEmpty())
        return QAudioDeviceInfo::defaultInputDevice();
    const QList<QAudioDeviceInfo> all = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &info : all) {
        if (info.deviceName() == name)
            return info;
    }
    return QAudioDeviceInfo();
}

class QtAudioInputStream : public AudioInputStream
{
public:
    QtAudioInputStream(const QAudioDeviceInfo &info, const QAudioFormat &format)
        : mInput(info, format, this)
    {
        connect(&mInput, &QAudioInput::stateChanged, this, &AudioInputStream::stateChanged);
    }

    QAudioFormat format() const override { return mInput.format(); }
    QAudio::State state() const override { return mInput.state(); }
    QAudio::Error error() const override { return mInput.error(); }
    QIODevice *start() override { return mInput.start(); }
    void stop() override { mInput.stop(); }
    qint64 bytesReady() const override { return mInput.bytesReady(); }

private:
    QAudioInput mInput;
};

} // namespace

QStringList QtAudioInputBackend::inputDeviceNames()
{
    QStringList names;
    const QList<QAudioDeviceInfo> all = QAudioDeviceInfo::availableDevices(QAudio::AudioInput);
    for (const QAudioDeviceInfo &info : all)
        names.append(info.deviceName());
    return names;
}

bool QtAudioInputBackend::isFormatSupported(const QString &device, const QAudioFormat &format)
{
    const QAudioDeviceInfo info = findDevice(device);
    return !info.isNull() && info.isFormatSupported(format);
}

QAudioFormat QtAudioInputBackend::nearestFormat(const QString &device, const QAudioFormat &format)
{
    const QAudioDeviceInfo info = findDevice(device);
    return info.isNull() ? QAudioFormat() : info.nearestFormat(format);
}

std::unique_ptr<AudioInputStream> QtAudioInputBackend::open(const QString &device, const QAudioFormat &format)
{
    const QAudioDeviceInfo info = findDevice(device);
    if (info.isNull())
        return nullptr;
    return std::make_unique<QtAudioInputStream>(info, format);
}
