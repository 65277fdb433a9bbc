#include "speech/IFlyWebSpeech.h"

#include "common/ProcessInstance.h"
#include "core/ServiceConfig.h"
#include "speech/IFlyWebResult.h"
#include "speech/ProcessEngine.h"
#include "speech/QuietDetector.h"
#include "speech/RecordManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMessageAuthenticationCode>

namespace {

const QString AudioFormat = QStringLiteral("audio/L16;rate=16000");

QString encode(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

IFlyWebSpeech *IFlyWebSpeech::getInstance()
{
    return processInstance<IFlyWebSpeech>([]() {
        auto *created = new IFlyWebSpeech(RecordManager::getInstance(), ServiceConfig::getInstance());
        adoptProcessEngine(created);
        return created;
    });
}

IFlyWebSpeech::IFlyWebSpeech(RecordManager *capture, const ServiceConfig *config, QObject *parent)
    : RecognitionEngine(parent)
    , mCapture(capture)
    , mNoResultTimer(this)
    , mWatchdog(this)
{
    if (mCapture)
        connect(mCapture, &RecordManager::signalAudioData, this, &IFlyWebSpeech::onAudioData);
    if (config) {
        mServiceUrl = QUrl(config->value(QStringLiteral("dictation/url")));
        mAppId = config->value(QStringLiteral("dictation/appId"));
        mApiKey = config->value(QStringLiteral("dictation/apiKey"));
        mApiSecret = config->value(QStringLiteral("dictation/apiSecret"));
    }
    mNoResultTimer.setSingleShot(true);
    mNoResultTimer.setInterval(NoResultMs);
    connect(&mNoResultTimer, &QTimer::timeout, this, &IFlyWebSpeech::stop);
    mWatchdog.setSingleShot(true);
    mWatchdog.setInterval(LastResultWatchdogMs);
    connect(&mWatchdog, &QTimer::timeout, this, [this] {
        qWarning() << "IFlyW the service did not answer the last frame";
        abandonRun();
    });
}

IFlyWebSpeech::~IFlyWebSpeech()
{
    if (mSocket) {
        mSocket->disconnect(this);
        mSocket->abort();
        delete mSocket;
    }
}

void IFlyWebSpeech::setTimings(int noResultMs, int restartAfterMs, int reconnectDelayMs, int watchdogMs)
{
    mNoResultTimer.setInterval(noResultMs);
    mRestartAfterMs = restartAfterMs;
    mReconnectDelayMs = reconnectDelayMs;
    mWatchdog.setInterval(watchdogMs);
}

void IFlyWebSpeech::setAppInfo(QString appId, QString apiSecret, QString apiKey)
{
    qInfo() << "setAppInfo:";
    mAppId = appId;
    mApiSecret = apiSecret;
    mApiKey = apiKey;
}

bool IFlyWebSpeech::isRunning() const
{
    return mCurStatus != STOPED;
}

void IFlyWebSpeech::setDeviceType(int type)
{
    mDeviceType = type;
}

QUrl IFlyWebSpeech::signedUrl(const QUrl &service, const QString &apiKey, const QString &apiSecret,
                              const QDateTime &now)
{
    const QString date = QLocale(QLocale::English, QLocale::UnitedStates)
                             .toString(now.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss t"));
    const QString host = service.host(QUrl::FullyDecoded);
    const QString text = QStringLiteral("host: %1\ndate: %2\nGET %3 HTTP/1.1")
                             .arg(host, date, service.path(QUrl::FullyDecoded));
    const QByteArray signature =
        QMessageAuthenticationCode::hash(text.toUtf8(), apiSecret.toUtf8(), QCryptographicHash::Sha256)
            .toBase64();
    const QString authorization =
        QStringLiteral("api_key=\"%1\", algorithm=\"%2\", headers=\"%3\", signature=\"%4\"")
            .arg(apiKey, QStringLiteral("hmac-sha256"), QStringLiteral("host date request-line"),
                 QString::fromLatin1(signature));
    QUrl url = service;
    url.setQuery(
        QStringLiteral("authorization=%1&date=%2&host=%3")
            .arg(encode(QString::fromLatin1(authorization.toUtf8().toBase64())), encode(date), encode(host)),
        QUrl::StrictMode);
    return url;
}

void IFlyWebSpeech::connectSocket()
{
    qInfo() << "IFlyW connectSocket";
    qInfo() << "socket.data()" << mSocket.data();
    if (mSocket && mSocket->state() != QAbstractSocket::UnconnectedState)
        qInfo() << "abort";
    releaseSocket();
    mSocket = new QWebSocket(QString(), QWebSocketProtocol::Version13);
    qInfo() << "socket.isNull():" << (mSocket.isNull() ? "true" : "false") << mSocket.data();
    const QUrl url = signedUrl(mServiceUrl, mApiKey, mApiSecret, QDateTime::currentDateTimeUtc());
    // The query carries the credentials: never logged.
    qInfo().noquote() << "socket" << mSocket.data() << "->open():" << url.toString(QUrl::RemoveQuery);
    connect(mSocket, &QWebSocket::connected, this, &IFlyWebSpeech::onConnected);
    connect(mSocket, &QWebSocket::textMessageReceived, this, &IFlyWebSpeech::onReceiver);
    connect(mSocket, &QWebSocket::disconnected, this, &IFlyWebSpeech::onDisconnected);
    connect(
        mSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
        [this](QAbstractSocket::SocketError error) { emit signalError(int(error), QString()); },
        Qt::DirectConnection);
    mSocket->open(url);
    mStreamClock.restart();
    mFirstFrame = 0;
    mLevelHistory.clear();
    mResult.clear();
    mTempResult.clear();
}

// The old socket's signals go nowhere any more, not even the disconnection its abort reports.
void IFlyWebSpeech::releaseSocket()
{
    if (!mSocket)
        return;
    QWebSocket *old = mSocket;
    mSocket.clear();
    old->disconnect(this);
    if (old->state() != QAbstractSocket::UnconnectedState)
        old->abort();
    old->deleteLater();
}

bool IFlyWebSpeech::socketConnected() const
{
    return mSocket && mSocket->state() == QAbstractSocket::ConnectedState;
}

void IFlyWebSpeech::start(QString language, QString accent)
{
    qInfo() << "IFlyW start" << language << accent << mCurStatus;
    if (mCurStatus == 1)
        return;
    mCurStatus = 1;
    ++mRun;
    mLanguage = language;
    mAccent = accent;
    mEnding = false;
    mWatchdog.stop();
    connectSocket();
    mFirstFrame = 0;
    mResult.clear();
    mTempResult.clear();
    mLevelHistory.clear();
    mStreamClock.restart();
    mRestarting = false;
    takePending(nullptr);
    mNoResultTimer.start();
}

void IFlyWebSpeech::onConnected()
{
    qInfo() << "IFlyW onConnected";
    if (mRestarting) {
        mRestarting = false;
        // What arrived while the stream restarted goes out first, before any new block.
        QList<QByteArray> pending;
        takePending(&pending);
        for (const QByteArray &block : pending)
            sendAudio(block);
        return;
    }
    if (mDeviceType == 1 && mCapture)
        mCapture->startRecorder();
    emit signalBegin();
}

void IFlyWebSpeech::onDisconnected()
{
    qInfo() << "IFlyW onDisconnected";
    if (mRestarting) {
        qInfo() << "reconnect...";
        // Whether or not the last result came, the next stream takes over.
        mWatchdog.stop();
        QTimer::singleShot(mReconnectDelayMs, this, [this] {
            // A run stopped meanwhile needs no new stream.
            if (mCurStatus == 1 && mRestarting)
                connectSocket();
        });
        return;
    }
    if (mEnding) {
        // The last result can no longer come.
        releaseSocket();
        finishRun();
    }
}

void IFlyWebSpeech::onAudioData(QByteArray data)
{
    if (mCurStatus != 1 || data.isEmpty())
        return;
    if (!mRestarting && !socketConnected())
        return;
    const int level = QuietDetector::blockLevel(data);
    const int k = qMin(3, mLevelHistory.size());
    int sum = level;
    for (int i = mLevelHistory.size() - k; i < mLevelHistory.size(); ++i)
        sum += mLevelHistory.at(i);
    const int reported = sum / (k + 1) / 120;
    emit signalVolume(reported);

    if (mRestarting) {
        keepPending(data);
        return;
    }
    QList<QByteArray> pending;
    takePending(&pending);
    for (const QByteArray &block : pending)
        sendAudio(block);
    sendAudio(data);

    if (mStreamClock.elapsed() <= mRestartAfterMs)
        return;
    mLevelHistory.append(reported);
    if (mLevelHistory.size() <= 50)
        return;
    mLevelHistory.removeFirst();
    int total = 0;
    for (int v : qAsConst(mLevelHistory))
        total += v;
    if (total / mLevelHistory.size() > 3)
        return;
    mRestarting = true;
    qInfo() << "start restart...";
    sendEndFrame();
    mWatchdog.start();
}

void IFlyWebSpeech::sendAudio(const QByteArray &data)
{
    if (mFirstFrame == 0) {
        sendFirstFrame(data);
        mFirstFrame = 1;
    } else {
        sendContinueFrame(data);
    }
}

void IFlyWebSpeech::sendFrame(const QJsonObject &frame)
{
    if (!socketConnected())
        return;
    mSocket->sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void IFlyWebSpeech::sendFirstFrame(QByteArray data)
{
    qInfo() << "IFlyW sendFirstFrame";
    const QJsonObject common{{"app_id", mAppId}};
    const QJsonObject business{
        {"language", mLanguage}, {"accent", mAccent}, {"domain", "iat"}, {"vad_eos", 10000}, {"dwa", "wpgs"}};
    const QJsonObject audio{{"status", 0},
                            {"format", AudioFormat},
                            {"encoding", "raw"},
                            {"audio", QString::fromLatin1(data.toBase64())}};
    sendFrame(QJsonObject{{"common", common}, {"business", business}, {"data", audio}});
}

void IFlyWebSpeech::sendContinueFrame(QByteArray data)
{
    sendFrame(QJsonObject{{"data", QJsonObject{{"status", 1},
                                               {"format", AudioFormat},
                                               {"encoding", "raw"},
                                               {"audio", QString::fromLatin1(data.toBase64())}}}});
}

void IFlyWebSpeech::sendEndFrame()
{
    qInfo() << "IFlyW sendEndFrame";
    sendFrame(QJsonObject{
        {"data", QJsonObject{{"status", 2}, {"audio", ""}, {"format", AudioFormat}, {"encoding", "raw"}}}});
}

void IFlyWebSpeech::onReceiver(QString message)
{
    qInfo().noquote() << "textMessageReceived:" << message;
    if (message.isEmpty())
        return;
    IFlyWebResult entry;
    if (!IFlyWebResult::parse(message.toUtf8(), &entry)) {
        qWarning() << "IFlyW the reply is not a JSON object";
        return;
    }
    if (entry.hasMessage && entry.code != 0)
        emit signalError(entry.code, entry.message);
    if (entry.code != 0)
        return;
    if (mCurStatus == 1)
        mNoResultTimer.start();

    const QString tempResult = entry.words();
    if (entry.pgs == QLatin1String("apd")) {
        qInfo() << "append...";
        if (!mTempResult.isEmpty())
            mResult = mTempResult;
    }
    qInfo().noquote() << "mResult:" << mResult << ", mTempResult:" << mTempResult
                      << ", tempResult:" << tempResult;
    mTempResult = mResult;
    qInfo() << "tempResult.isEmpty():" << (tempResult.isEmpty() ? "true" : "false");
    if (!tempResult.isEmpty()) {
        mTempResult += tempResult;
        emit signalFlushResult(0, mTempResult);
    }
    qInfo() << "entry.data.result.ls:" << entry.ls;
    if (!entry.ls)
        return;
    qInfo() << "close socket..." << mRestarting;
    mWatchdog.stop();
    emit signalResult(mTempResult);
    if (mRestarting) {
        // The disconnection this reports schedules the next stream.
        if (mSocket) {
            mSocket->abort();
        }
        return;
    }
    releaseSocket();
    mCurStatus = STOPED;
    finishRun();
    qInfo() << "mCurStatus = STOPED";
}

void IFlyWebSpeech::stop()
{
    qInfo() << "IFlyW stop" << mCurStatus;
    if (mCurStatus != 1)
        return;
    mCurStatus = STOPED;
    mRestarting = false;
    mNoResultTimer.stop();
    if (mDeviceType == 1)
        stopCapture();
    if (!socketConnected()) {
        // Nobody is left to send the last result: the run ends here, after stop has returned
        // (as it would with an answer), unless a new run has begun meanwhile.
        releaseSocket();
        const int run = mRun;
        QTimer::singleShot(0, this, [this, run] {
            if (run == mRun && mCurStatus == STOPED)
                finishRun();
        });
        return;
    }
    QList<QByteArray> pending;
    takePending(&pending);
    for (const QByteArray &block : pending)
        sendAudio(block);
    sendEndFrame();
    mEnding = true;
    mWatchdog.start();
}

void IFlyWebSpeech::stopCapture()
{
    if (mCapture)
        mCapture->stopRecorder();
}

void IFlyWebSpeech::finishRun()
{
    mWatchdog.stop();
    mEnding = false;
    takePending(nullptr);
    stopCapture();
    emit signalEnd();
}

void IFlyWebSpeech::abandonRun()
{
    mCurStatus = STOPED;
    mRestarting = false;
    mNoResultTimer.stop();
    releaseSocket();
    finishRun();
}

void IFlyWebSpeech::keepPending(const QByteArray &data)
{
    if (mPendingBytes + qint64(data.size()) > MaxPendingAudioBytes) {
        // The next stream is not coming; holding more audio for it only eats memory.
        qWarning() << "IFlyW more than" << MaxPendingAudioBytes
                   << "bytes of audio wait for the next stream; the run ends";
        abandonRun();
        return;
    }
    mPendingAudio.append(data);
    mPendingBytes += data.size();
}

void IFlyWebSpeech::takePending(QList<QByteArray> *blocks)
{
    if (blocks)
        blocks->swap(mPendingAudio);
    mPendingAudio.clear();
    mPendingBytes = 0;
}
