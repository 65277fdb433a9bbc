#pragma once

#include "speech/AudioInputBackend.h"

// AudioInputBackend over Qt Multimedia's QAudioInput (PulseAudio or ALSA).
class QtAudioInputBackend : public AudioInputBackend
{
public:
    QStringList inputDeviceNames() override;
    bool isFormatSupported(const QString &device, const QAudioFormat &format) override;
    QAudioFormat nearestFormat(const QString &device, const QAudioFormat &format) override;
    std::unique_ptr<AudioInputStream> open(const QString &device, const QAudioFormat &format) override;
};
