#pragma once

#include <QAudio>
#include <QAudioFormat>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;

// One opened capture device. Lives on the thread that opened it; every call is made there.
class AudioInputStream : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The format the device really delivers.
    virtual QAudioFormat format() const = 0;
    virtual QAudio::State state() const = 0;
    virtual QAudio::Error error() const = 0;
    // Pull mode: the device to read from (its readyRead tells when data came), or null on failure.
    virtual QIODevice *start() = 0;
    virtual void stop() = 0;
    virtual qint64 bytesReady() const = 0;

signals:
    // The device changed state; an error with the stopped state means it is gone.
    void stateChanged(QAudio::State state);
};

// The system's audio inputs as the capture sees them, so that tests can put a device of their
// own there. Called on the capture thread only.
class AudioInputBackend
{
public:
    virtual ~AudioInputBackend() = default;
    // Names of the available input devices, in the system's order.
    virtual QStringList inputDeviceNames() = 0;
    // An empty name means the system's default input device.
    virtual bool isFormatSupported(const QString &device, const QAudioFormat &format) = 0;
    virtual QAudioFormat nearestFormat(const QString &device, const QAudioFormat &format) = 0;
    // Null when the device is not there or cannot be opened with that format.
    virtual std::unique_ptr<AudioInputStream> open(const QString &device, const QAudioFormat &format) = 0;
};
