#pragma once

#include "speech/QuietDetector.h"
#include "speech/RecognitionEngine.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class MscApi;
class RecordManager;
class VolumeManager;

// The recognition engine over the speech vendor's SDK library: logs in with the machine's
// hardware address, feeds the shared capture's blocks into an SDK session, restarts the session
// for continuous dictation, closes a run with one second of silence and a watchdog, and reads
// the SDK's JSON results. The SDK calls back on threads of its own; that work reaches the GUI
// thread queued.
class IFlySpeech : public RecognitionEngine
{
    Q_OBJECT

public:
    static constexpr int EndTimeoutMs = 5000;
    static constexpr int TailIntervalMs = 10;
    static constexpr int TailBlockBytes = 1280; // 40 ms of silence
    static constexpr int TailBlocks = 25;

    static IFlySpeech *getInstance();

    // Any edge may be null: without a recorder no capture is started or heard, without a volume
    // manager no level analysis runs, without an SDK table every login and session fails (logged).
    IFlySpeech(RecordManager *recorder, VolumeManager *volume, std::shared_ptr<MscApi> msc, QString appId,
               int endTimeoutMs = EndTimeoutMs, QObject *parent = nullptr);
    ~IFlySpeech() override;

    virtual void start(QString language, QString accent);
    void stop() override;
    // Drops the run without waiting for its results.
    virtual void skip();
    bool isRunning() const override;
    void setDeviceType(int type) override;
    virtual int getDeviceType() const;
    // Logs in again when the id differs from the one in use.
    virtual void setAppId(QString appId);
    virtual void setProxy(bool enable, QString ip, QString port);
    virtual void uploadUserwords(QStringList words);
    virtual QString getMscVersion() const;

signals:
    void signalMscVersion(QString ver);
    void signalReceiver(QString session, QString result, int resultStatus);

public slots:
    void onAudioData(QByteArray data) override;
    void onReceiver(QString session, QString result, int resultStatus);
    void onError(int code, QString detail);

private slots:
    void onEndTimeout();
    void onTailTick();

private:
    int login();
    int endSession();
    // Writes with mAudioStatus, which then goes from first to continue.
    int writeAudio(const char *data, int length);
    // The session's last write, without audio.
    int writeLast();
    int write(const char *data, int length, int audioStatus);
    int queryVolume(int *volume);
    int registerNotify();
    bool beginSession();
    void handleResultText(const QString &text);
    void openPcmFile();

    RecordManager *mRecordManager;
    VolumeManager *mVolumeManager;
    std::shared_ptr<MscApi> mMsc;
    int mWorkState = 0; // 0 idle, 1 running, 3 skipped
    QString mLanguage;
    QString mAccent;
    QString mSessionId;
    int mAudioStatus = 1;
    int mEpStatus = 0;
    int mRecStatus = 0;
    QString mFinalText;
    QList<int> mVolumeList;
    int mDeviceType = 1;
    bool mIsRestarting = false;
    int mWriteCount = 0;
    QList<QByteArray> mPendingAudio;
    bool mIsSessionEnded = true;
    QFile mPcmFile;
    // Children, so that they follow the engine to the GUI thread.
    QTimer mEndTimer;
    QTimer mTailTimer;
    int mTailCount = 0;
    bool mIsSessionActive = false;
    bool mHasResult = false;
    bool mIsAnalysed = false;
    QuietDetector mQuiet;
    QString mMscVersion;
    QString mMacAddress;
    bool mUseProxy = false;
    QString mProxyIp;
    QString mProxyPort;
    QString mAppId; // never logged
};
