#pragma once

#include "speech/PcmConverter.h"

#include <QAudio>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class AudioInputBackend;
class AudioInputStream;
class QIODevice;

// The capture itself, on the capture thread: chooses the input device, opens it, reads it in
// blocks and hands each block on in 16 kHz mono 16-bit little-endian PCM.
class RecordManagerWorker : public QObject
{
    Q_OBJECT

public:
    static constexpr int BlockBytes = 8192;

    enum RecorderOrder { Stop = 0, Start = 1, Destroy = 2 };

    explicit RecordManagerWorker(std::shared_ptr<AudioInputBackend> backend, QObject *parent = nullptr);
    ~RecordManagerWorker() override;

signals:
    void signalRevAudioData(QByteArray data);

public slots:
    void onRecorderOrder(int order);
    void onChangeDeviceType(int type);
    void onSelectMicName(QString name);

private slots:
    void readBlock();
    void onStateChanged(QAudio::State state);

private:
    bool create();
    bool initializeAudio(const QString &device);
    bool startR();
    void stopR();
    void destroy();
    void release();

    std::shared_ptr<AudioInputBackend> mBackend;
    std::unique_ptr<AudioInputStream> mAudioInput;
    // The device returned by the last start; its readyRead is connected to readBlock.
    QPointer<QIODevice> mReadDevice;
    PcmConverter mConverter;
    int mDeviceType = 1;
    QString mMicName;
};
