#pragma once

#include "speech/QuietDetector.h"
#include "speech/RecognitionEngine.h"
#include "speech/RelayProtocol.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QNetworkProxy>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

class RecordManager;
class ServiceConfig;
class VolumeManager;

// Recognition over the maker's relay speech server: a control connection hands out the relay's
// audio servers, the least loaded one takes a start request, the audio and an end request, and
// answers with JSON message lines. Audio waits until the server has accepted the start; a pause
// after the first words pads one second of silence into the stream; every interim text carries a
// punctuation hint computed from the previous final text. Nothing but the engine itself (on the
// server's error -3001) starts a run.
class BaiduSpeech : public RecognitionEngine
{
    Q_OBJECT
public:
    static constexpr int ControlPort = 9721;
    static constexpr int EnglishPid = 17372;
    static constexpr int StartTimeoutMs = 5000;
    static constexpr int EndTimeoutMs = 5000;
    // Pause before the server list is asked again after a round that gave no usable server.
    static constexpr int RetryDelayMs = 1000;
    static constexpr int SilenceBlocks = 25;
    static constexpr int SilenceBlockBytes = 1280;

    static BaiduSpeech *getInstance();

    // Any edge may be null: without the capture or the level analysis the engine does without
    // them, without the configuration it has no relay to reach.
    BaiduSpeech(RecordManager *capture, VolumeManager *volume, const ServiceConfig *config,
                QObject *parent = nullptr);
    ~BaiduSpeech() override;

    // pid: a DIALECT_LIST pid (15362, 16372, 18372, 17372).
    virtual void start(int pid);
    void stop() override;
    // Abandons the run without an end request.
    virtual void skip();
    bool isRunning() const override;
    void setDeviceType(int type) override;
    // The flag is not used: the proxy always applies, from the sockets' next connection on.
    virtual void setNetworkProxy(bool enable, QNetworkProxy proxy);

    // The server to use: count 0 at once (after the first entry), else the least loaded.
    static SDKServer getPort(const QList<SDKServer> &list);
    static SocketMessage parseMessage(const QByteArray &line);
    static QList<SDKServer> parseSDKServerList(const QByteArray &reply);
    static QString parseResult(const QByteArray &data);
    static QString createUid();

    // Tests shorten the timings.
    void setTimings(int startTimeoutMs, int endTimeoutMs, int retryDelayMs);
    QString uid() const { return mUid; }

public slots:
    void onAudioData(QByteArray data) override;

signals:
    void signalCheckSignResult(int isSign, QString result);
    void signalTime(QString time);
    void signalClearBuffer();
    void signalDebugLog(QString log);
    void signalReadServerList();

private slots:
    void onReceiveControlSocketMessage();
    void onReceiveSDKSocketMessage();
    void onControlSocketError(QAbstractSocket::SocketError err);

private:
    void requestServerList();
    void retryServerList();
    void takeServerList();
    void connectAudio();
    void sendStart();
    void sendEnd();
    void writeSDKSocket(const QByteArray &frame);
    void sendAudio(const QByteArray &block);
    void switchServer();
    void removeServer();
    void handleSocketMessage(const SocketMessage &msg);
    void onFlush(const SocketMessage &msg);
    void onFinish(const SocketMessage &msg);
    QList<int> findConjunctionStarts(const QString &text) const;
    bool hasConjunctionEnd(const QList<int> &indexes, const QString &text) const;

    QTcpSocket *mControlSocket;
    QTcpSocket *mSDKSocket;
    QList<QByteArray> mPendingAudio;
    VolumeManager *mVolumeManager;
    RecordManager *mRecordManager;
    int mWorkState = 0; // 0 idle, 1 working, 2 skipped
    bool mIsReady = false;
    QString mUid;
    int mLanguage = 0;
    QList<SDKServer> mServerList;
    SDKServer mCurrentServer;
    bool mIsFlush = false;
    bool mIsInsertSilence = false;
    QuietDetector mQuiet; // mMinVolume, mSilenceTime
    int mVolume = 0;
    QTimer *mTimerStart;
    QTimer *mTimerEnd;
    QTimer *mTimerRetry;
    int mDeviceType = 1;
    bool mIsMutex = false;
    bool mIsMutexDone = false;
    bool isConjunctionOver = false;
    QString mLastResult;
    QElapsedTimer mMutexTime;
    QList<int> mConjunctionIndexes;

    QString mHost;
    quint16 mControlPort = ControlPort;
    RelayControlReply mControlReply;
    bool mAwaitingList = false;
    RelayLineReader mLines;
    QFile mSrcDump; // every block taken while working
    QFile mOutDump; // every block sent, silence included
};
