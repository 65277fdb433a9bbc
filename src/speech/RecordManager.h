#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <memory>

class AudioInputBackend;
class RecordManagerWorker;

// The shared microphone capture. The capture runs on a thread of its own; this front lives on
// the GUI thread, turns calls into orders for the capture (queued, executed in order) and hands
// every audio block on, on the GUI thread, as 16 kHz mono 16-bit little-endian PCM.
class RecordManager : public QObject
{
    Q_OBJECT

public:
    static RecordManager *getInstance();

    // Without a backend nothing is captured and no thread is started; the orders are only
    // emitted (so a recording fake can derive from this class).
    explicit RecordManager(std::shared_ptr<AudioInputBackend> backend, QObject *parent = nullptr);
    ~RecordManager() override;

    // Callable from any thread: each only emits an order.
    virtual void startRecorder();
    virtual void stopRecorder();
    // Releases the capture device; the next start searches the input devices again.
    virtual void destroyRecorder();
    virtual void setDeviceType(int type);
    virtual void setMicName(QString name);

    // The capture worker (null without a backend); tests queue a no-op to it to wait for orders.
    RecordManagerWorker *worker() const { return mWorker; }

signals:
    void signalRecorderOrder(int order);
    void signalMicName(QString name);
    void signalDeviceType(int type);
    void signalAudioData(QByteArray data);

private slots:
    void onRevAudioData(QByteArray data);

private:
    QThread mThread;
    RecordManagerWorker *mWorker = nullptr;
};
