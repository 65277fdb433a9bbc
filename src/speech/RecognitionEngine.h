#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// What the three recognition engines have in common, so that the presenters can drive any of
// them (and tests can stand in a recording fake). Each engine adds its own members: the start
// call, the account, the proxy. Only int, QString and QByteArray cross this boundary.
//
// Course of a run: start → signalBegin → (signalVolume, signalFlushResult)* → stop or the
// engine's own end → last results → signalEnd. After signalError the engine recovers in its
// own way; signalEnd is not guaranteed to follow an error.
class RecognitionEngine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // True whenever a run is going (or was skipped and not yet ended).
    virtual bool isRunning() const = 0;
    // Ends the current run; the last results and signalEnd follow asynchronously. No-op when idle.
    virtual void stop() = 0;
    // 1: audio comes from the receiver's microphone through the shared capture, which the engine
    // starts and stops around a run; anything else: audio arrives from the BLE channel.
    virtual void setDeviceType(int type) = 0;

public slots:
    // Every block of the shared capture and of the BLE channel arrives here; engines that are
    // not running ignore it. 16 kHz mono 16-bit little-endian PCM.
    virtual void onAudioData(QByteArray data) = 0;

signals:
    void signalBegin();
    void signalEnd();
    void signalFlushResult(int isSign, QString result);
    void signalResult(QString result);
    void signalError(int code, QString message);
    void signalVolume(int volume);
};
