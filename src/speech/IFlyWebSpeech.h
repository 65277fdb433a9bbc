#pragma once

#include "speech/RecognitionEngine.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

class RecordManager;
class ServiceConfig;

// Recognition over the vendor's websocket dictation service. A run streams every audio block as
// a JSON frame over a socket whose URL is signed with the account, and reports the growing text
// (with the service's dynamic correction) as interim results and the whole text at the service's
// last result. Dictations longer than 45 s are cut into several streams at a pause, unseen by
// the caller.
class IFlyWebSpeech : public RecognitionEngine
{
    Q_OBJECT
public:
    enum { STOPED = 0 };
    static constexpr int NoResultMs = 10000;
    static constexpr int RestartAfterMs = 45000;
    static constexpr int ReconnectDelayMs = 50;
    // How long the service may take to answer the last frame before the run ends anyway.
    static constexpr int LastResultWatchdogMs = 5000;
    // The audio kept while a stream restarts: one minute of 16 kHz 16-bit mono. A run whose
    // next stream does not open before that ends.
    static constexpr int MaxPendingAudioBytes = 60 * 16000 * 2;

    static IFlyWebSpeech *getInstance();

    // Either edge may be null: without the capture the engine only takes the audio it is given,
    // without the configuration it has no service to reach.
    IFlyWebSpeech(RecordManager *capture, const ServiceConfig *config, QObject *parent = nullptr);
    ~IFlyWebSpeech() override;

    virtual void setAppInfo(QString appId, QString apiSecret, QString apiKey);
    virtual void start(QString language, QString accent);
    void stop() override;
    bool isRunning() const override;
    void setDeviceType(int type) override;

    // The service URL with its signed query ("authorization", "date", "host").
    static QUrl signedUrl(const QUrl &service, const QString &apiKey, const QString &apiSecret,
                          const QDateTime &now);

    // Tests shorten the timings.
    void setTimings(int noResultMs, int restartAfterMs, int reconnectDelayMs, int watchdogMs);

public slots:
    void onAudioData(QByteArray data) override;

signals:
    void signalReceiver(QString session, QString result, int resultStatus);

private slots:
    void onConnected();
    void onDisconnected();
    void onReceiver(QString message);

private:
    void connectSocket();
    void releaseSocket();
    void sendFirstFrame(QByteArray data);
    void sendContinueFrame(QByteArray data);
    void sendEndFrame();
    void sendAudio(const QByteArray &data);
    void sendFrame(const QJsonObject &frame);
    bool socketConnected() const;
    // Ends the run from our side: capture stopped, signalEnd.
    void finishRun();
    // Ends the run at once, without waiting for the service.
    void abandonRun();
    void keepPending(const QByteArray &data);
    void takePending(QList<QByteArray> *blocks);
    void stopCapture();

    QPointer<QWebSocket> mSocket;
    RecordManager *mCapture;
    int mFirstFrame = 0;
    QString mLanguage;
    QString mAccent;
    QString mTempResult;
    QString mResult;
    int mCurStatus = STOPED;
    QList<int> mLevelHistory;
    QElapsedTimer mStreamClock;
    bool mRestarting = false;
    QList<QByteArray> mPendingAudio;
    int mPendingBytes = 0;
    int mDeviceType = 1;
    QTimer mNoResultTimer;
    QTimer mWatchdog; // runs while the last frame waits for its answer
    bool mEnding = false;
    int mRun = 0; // counts the runs, so a late end is not taken for the current run's
    QUrl mServiceUrl;
    QString mAppId;
    QString mApiSecret;
    QString mApiKey;
    int mRestartAfterMs = RestartAfterMs;
    int mReconnectDelayMs = ReconnectDelayMs;
};
