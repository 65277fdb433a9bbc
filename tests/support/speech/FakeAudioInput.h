#pragma once

#include "speech/AudioInputBackend.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <memory>

class FakeAudioStream;

// Input devices the test lays out and drives: which devices exist, what format each delivers,
// the bytes that arrive, short reads, a device that vanishes. The capture calls it on its own
// thread; the test's calls are safe from the test thread.
class FakeAudioBackend : public AudioInputBackend
{
public:
    struct Channel;

    // Devices in the system's order; `defaultName` is what an empty name opens ("" when the
    // system has no default input).
    void setDevices(const QStringList &names, const QString &defaultName = QStringLiteral("default"));
    // The one format a device delivers (16 kHz mono 16-bit unless set).
    void setNativeFormat(const QString &name, const QAudioFormat &format);

    // Bytes arrive at the open device; readyRead follows on the capture thread.
    void feed(const QByteArray &bytes);
    // readyRead without new bytes.
    void poke();
    // The most a single read returns (-1: no limit; 0: reads give nothing).
    void setReadLimit(int bytes);
    // The open device breaks: error, stopped state.
    void vanish();

    // Names opened so far ("" for the default device), in order.
    QStringList opened() const;
    QList<QAudioFormat> openedFormats() const;
    // Capture objects alive now.
    int liveStreams() const;

    QStringList inputDeviceNames() override;
    bool isFormatSupported(const QString &device, const QAudioFormat &format) override;
    QAudioFormat nearestFormat(const QString &device, const QAudioFormat &format) override;
    std::unique_ptr<AudioInputStream> open(const QString &device, const QAudioFormat &format) override;

private:
    QString resolve(const QString &device) const;
    QAudioFormat nativeFormat(const QString &resolved) const;

    mutable QMutex mMutex;
    QStringList mDevices;
    QString mDefault = QStringLiteral("default");
    QHash<QString, QAudioFormat> mFormats;
    QStringList mOpened;
    QList<QAudioFormat> mOpenedFormats;
    std::shared_ptr<Channel> mChannel; // of the latest opened device
    int mReadLimit = -1;
};
