#include "speech/BaiduSpeech.h"

#include "common/ProcessInstance.h"
#include "core/HeaderConstants.h"
#include "core/ServiceConfig.h"
#include "platform/AppPaths.h"
#include "speech/ProcessEngine.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// For log lines: never the proxy's credentials.
QString describe(const QNetworkProxy &proxy)
{
    return QStringLiteral("type %1 %2:%3").arg(int(proxy.type())).arg(proxy.hostName()).arg(proxy.port());
}

} // namespace

BaiduSpeech *BaiduSpeech::getInstance()
{
    return processInstance<BaiduSpeech>([]() {
        auto *created = new BaiduSpeech(RecordManager::getInstance(), VolumeManager::getInstance(),
                                        ServiceConfig::getInstance());
        adoptProcessEngine(created);
        return created;
    });
}

BaiduSpeech::BaiduSpeech(RecordManager *capture, VolumeManager *volume, const ServiceConfig *config,
                         QObject *parent)
    : RecognitionEngine(parent)
    , mControlSocket(new QTcpSocket(this))
    , mSDKSocket(new QTcpSocket(this))
    , mVolumeManager(volume)
    , mRecordManager(capture)
    , mTimerStart(new QTimer(this))
    , mTimerEnd(new QTimer(this))
    , mTimerRetry(new QTimer(this))
    , mSrcDump(AppPaths::root() + QStringLiteral("/Logsrc.pcm"))
    , mOutDump(AppPaths::root() + QStringLiteral("/Logout.pcm"))
{
    if (config) {
        mHost = config->value(QStringLiteral("relay/host"));
        mControlPort = quint16(config->intValue(QStringLiteral("relay/controlPort"), ControlPort));
    }
    mTimerStart->setSingleShot(true);
    mTimerStart->setInterval(StartTimeoutMs);
    mTimerEnd->setSingleShot(true);
    mTimerEnd->setInterval(EndTimeoutMs);
    mTimerRetry->setSingleShot(true);
    mTimerRetry->setInterval(RetryDelayMs);

    connect(mControlSocket, &QTcpSocket::readyRead, this, &BaiduSpeech::onReceiveControlSocketMessage);
    connect(mControlSocket, &QTcpSocket::connected, this, [this] {
        qInfo() << "mControlSocket connected...";
        requestServerList();
    });
    connect(mControlSocket, &QTcpSocket::disconnected, this, [this] {
        qInfo() << "mControlSocket disconnected...";
        // A reply that ends with the connection is as whole as it gets.
        if (mAwaitingList)
            takeServerList();
        mControlSocket->close();
    });
    connect(mControlSocket, SIGNAL(error(QAbstractSocket::SocketError)), this,
            SLOT(onControlSocketError(QAbstractSocket::SocketError)));
    connect(mSDKSocket, &QTcpSocket::readyRead, this, &BaiduSpeech::onReceiveSDKSocketMessage);
    connect(mSDKSocket, &QTcpSocket::connected, this, [this] {
        qInfo() << "mSDKSocket connected...";
        sendStart();
        mTimerStart->start();
    });
    connect(mSDKSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError err) {
        // An audio server that cannot be reached is passed over like one that refuses.
        if (mWorkState == 1 && !mIsReady && mSDKSocket->state() != QAbstractSocket::ConnectedState) {
            qWarning() << "mSDKSocket cannot reach the audio server:" << err;
            switchServer();
        }
    });
    connect(mTimerStart, &QTimer::timeout, this, [this] {
        qInfo() << "mTimerStart timeout...";
        switchServer();
    });
    connect(mTimerEnd, &QTimer::timeout, this, [this] {
        qInfo() << "mTimerEnd timeout...";
        emit signalEnd();
    });
    connect(mTimerRetry, &QTimer::timeout, this, [this] {
        if (mWorkState == 1)
            requestServerList();
    });
    if (mRecordManager)
        connect(mRecordManager, &RecordManager::signalAudioData, this, &BaiduSpeech::onAudioData);
}

BaiduSpeech::~BaiduSpeech()
{
    mControlSocket->disconnect(this);
    mSDKSocket->disconnect(this);
}

void BaiduSpeech::setTimings(int startTimeoutMs, int endTimeoutMs, int retryDelayMs)
{
    mTimerStart->setInterval(startTimeoutMs);
    mTimerEnd->setInterval(endTimeoutMs);
    mTimerRetry->setInterval(retryDelayMs);
}

SocketMessage BaiduSpeech::parseMessage(const QByteArray &line)
{
    SocketMessage message;
    RelayProtocol::parseMessage(line, &message);
    return message;
}

QList<SDKServer> BaiduSpeech::parseSDKServerList(const QByteArray &reply)
{
    return RelayProtocol::parseSDKServerList(reply);
}

QString BaiduSpeech::parseResult(const QByteArray &data)
{
    return RelayProtocol::parseResult(data);
}

QString BaiduSpeech::createUid()
{
    return RelayProtocol::createUid();
}

bool BaiduSpeech::isRunning() const
{
    return mWorkState != 0;
}

void BaiduSpeech::setDeviceType(int type)
{
    mDeviceType = type;
    if (mRecordManager)
        mRecordManager->setDeviceType(type);
}

void BaiduSpeech::setNetworkProxy(bool enable, QNetworkProxy proxy)
{
    Q_UNUSED(enable)
    mSDKSocket->setProxy(proxy);
    mControlSocket->setProxy(proxy);
    qInfo().noquote() << "BD SDKSocket status:" << describe(mSDKSocket->proxy())
                      << "\nBD ControlSocket status:" << describe(mControlSocket->proxy());
}

void BaiduSpeech::start(int pid)
{
    qInfo() << "BD start" << pid << mWorkState;
    if (mWorkState == 1)
        return;
    mWorkState = 1;
    if (mVolumeManager)
        mVolumeManager->clear();
    mLastResult.clear();
    if (mRecordManager)
        mRecordManager->startRecorder();
    mIsMutex = false;
    mIsMutexDone = false;
    isConjunctionOver = false;
    mUid = createUid();
    mIsReady = false;
    mLanguage = pid;
    mTimerStart->stop();
    mTimerEnd->stop();
    if (mControlSocket->state() != QAbstractSocket::ConnectedState) {
        qInfo() << "mControlSocket->state(): " << mControlSocket->state();
        mAwaitingList = false;
        mControlSocket->abort();
        mControlSocket->connectToHost(mHost, mControlPort);
    }
    mOutDump.open(QIODevice::WriteOnly | QIODevice::Truncate);
    mSrcDump.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

void BaiduSpeech::requestServerList()
{
    if (mControlSocket->state() == QAbstractSocket::ConnectedState) {
        mControlReply.clear();
        mAwaitingList = true;
        mControlSocket->write(packServerListRequest());
        return;
    }
    mAwaitingList = false;
    mControlSocket->abort();
    mControlSocket->connectToHost(mHost, mControlPort);
}

void BaiduSpeech::retryServerList()
{
    qWarning() << "BD no usable audio server; the list is asked again";
    mTimerRetry->start();
}

void BaiduSpeech::onReceiveControlSocketMessage()
{
    qInfo() << "onReceiveControlSocketMessage";
    const RelayControlReply::State state = mControlReply.feed(mControlSocket->readAll());
    if (state == RelayControlReply::Whole && mAwaitingList) {
        takeServerList();
    } else if (state == RelayControlReply::TooLong) {
        // Ends the request as a broken connection would: the list is asked again.
        qWarning() << "BD the server list reply passed" << RelayControlReply::MaxReplyBytes
                   << "bytes; the connection is dropped";
        const bool awaiting = mAwaitingList;
        mAwaitingList = false;
        mControlReply.clear();
        mControlSocket->abort();
        if (awaiting && mWorkState == 1)
            retryServerList();
    }
}

void BaiduSpeech::takeServerList()
{
    mAwaitingList = false;
    const QByteArray reply = mControlReply.bytes();
    mControlReply.clear();
    qInfo().noquote() << "ControlSocket Message:" << QString::fromUtf8(RelayProtocol::beforeZero(reply));
    mServerList = parseSDKServerList(reply);
    mControlSocket->close();
    if (mSDKSocket->isOpen())
        mSDKSocket->close();
    if (mServerList.isEmpty()) {
        retryServerList();
        return;
    }
    mCurrentServer = getPort(mServerList);
    connectAudio();
}

// Opens the audio connection to mCurrentServer; a port no socket can have counts as a failed server.
void BaiduSpeech::connectAudio()
{
    if (mCurrentServer.port <= 0 || mCurrentServer.port > 65535) {
        qWarning() << "BD the server list names no usable port:" << mCurrentServer.port;
        switchServer();
        return;
    }
    mSDKSocket->abort();
    mLines.clear();
    mSDKSocket->connectToHost(mHost, quint16(mCurrentServer.port));
}

SDKServer BaiduSpeech::getPort(const QList<SDKServer> &list)
{
    qInfo() << "BD getPort";
    if (list.isEmpty())
        return SDKServer{-1, 0};
    SDKServer best = list.first();
    for (int i = 1; i < list.size(); ++i) {
        const SDKServer &entry = list.at(i);
        if (best.port == -1)
            best = entry;
        else if (entry.count == 0)
            return entry;
        else if (entry.count < best.count)
            best = entry;
    }
    return best;
}

void BaiduSpeech::sendStart()
{
    qInfo() << "BD sendStart";
    const QString json = RelayProtocol::startRequest(mLanguage, mUid);
    qInfo().noquote() << "sendStart buf:" << json;
    writeSDKSocket(packStartFrame(json));
}

void BaiduSpeech::sendEnd()
{
    qInfo() << "BD sendEnd";
    writeSDKSocket(packEndFrame());
}

void BaiduSpeech::writeSDKSocket(const QByteArray &frame)
{
    if (mSDKSocket->isWritable())
        mSDKSocket->write(frame);
}

void BaiduSpeech::switchServer()
{
    if (mSDKSocket->isOpen())
        mSDKSocket->close();
    removeServer();
    if (mServerList.isEmpty()) {
        retryServerList();
        return;
    }
    mCurrentServer = getPort(mServerList);
    connectAudio();
}

void BaiduSpeech::removeServer()
{
    for (int i = 0; i < mServerList.size(); ++i) {
        if (mServerList.at(i).port == mCurrentServer.port) {
            mServerList.removeAt(i);
            return;
        }
    }
}

void BaiduSpeech::sendAudio(const QByteArray &block)
{
    mOutDump.write(block);
    writeSDKSocket(packAudioFrame(block, block.size()));
}

void BaiduSpeech::onAudioData(QByteArray data)
{
    if (mWorkState != 1 || data.isEmpty())
        return;
    mSrcDump.write(data);
    if (mVolumeManager)
        mVolumeManager->addAudioData(data);
    mVolume = QuietDetector::blockLevel(data);
    emit signalVolume(mVolume / 80);

    if (mIsFlush && !mIsInsertSilence && mQuiet.feed(mVolume, data.size())) {
        qInfo() << "插入静音...";
        emit signalDebugLog(QStringLiteral("触发静音..."));
        const QByteArray silence(SilenceBlockBytes, '\0');
        for (int i = 0; i < SilenceBlocks; ++i)
            sendAudio(silence);
        mIsInsertSilence = true;
        if (mVolumeManager)
            mVolumeManager->analyse();
    }

    if (mSDKSocket->isWritable() && mIsReady) {
        const QList<QByteArray> pending = mPendingAudio;
        mPendingAudio.clear();
        for (const QByteArray &block : pending)
            sendAudio(block);
        sendAudio(data);
    } else {
        mPendingAudio.append(data);
    }
}

void BaiduSpeech::onReceiveSDKSocketMessage()
{
    qInfo() << "onReceiveSDKSocketMessage";
    bool tooLong = false;
    const QList<QByteArray> lines = mLines.feed(mSDKSocket->readAll(), &tooLong);
    for (const QByteArray &line : lines) {
        SocketMessage message;
        if (RelayProtocol::parseMessage(QString::fromUtf8(line).toUtf8(), &message))
            handleSocketMessage(message);
    }
    if (tooLong && mSDKSocket->state() == QAbstractSocket::ConnectedState) {
        qWarning() << "BD the audio server sent a line longer than" << RelayLineReader::MaxLineBytes
                   << "bytes; the connection is dropped";
        // As a lost connection: a server that has not yet accepted the start is passed over.
        mSDKSocket->abort();
        if (mWorkState == 1 && !mIsReady)
            switchServer();
    }
}

void BaiduSpeech::handleSocketMessage(const SocketMessage &msg)
{
    qInfo() << "msg.type:" << msg.type;
    switch (msg.type) {
    case ON_START_WORKING:
        qInfo() << "ON_START_WORKING";
        emit signalBegin();
        break;
    case ON_START:
        qInfo() << "ON_START";
        break;
    case ON_END:
        qInfo() << "ON_END";
        break;
    case ON_FLUSH:
        qInfo() << "ON_FLUSH";
        if (mWorkState != 2)
            onFlush(msg);
        break;
    case ON_FINISH:
        qInfo() << "ON_FINISH";
        if (mWorkState != 2)
            onFinish(msg);
        break;
    case ON_LONG_SPEECH_END:
        qInfo() << "ON_LONG_SPEECH_END";
        if (mWorkState != 2)
            emit signalEnd();
        writeSDKSocket(packLongSpeechEndAck());
        mSDKSocket->close();
        mPendingAudio.clear();
        break;
    case ON_ERROR:
        qInfo() << "ON_ERROR" << msg.code;
        if (msg.code == -3001)
            start(mLanguage);
        else
            emit signalError(404, QStringLiteral("识别错误"));
        break;
    case ON_CANCEL:
        qInfo() << "ON_CANCEL";
        break;
    case ON_PARAMS_ACK:
        qInfo() << "ON_PARAMS_ACK" << msg.code;
        mTimerStart->stop();
        if (msg.code == 1)
            mIsReady = true;
        else
            switchServer();
        break;
    case ON_END_ACK:
        qInfo() << "ON_END_ACK";
        mTimerEnd->stop();
        break;
    default:
        break;
    }
}

void BaiduSpeech::onFlush(const SocketMessage &msg)
{
    mIsFlush = true;
    const QString text = parseResult(msg.data.toUtf8());
    qInfo().noquote() << "ON_FLUSH:" << text;
    if (mLanguage == EnglishPid) {
        emit signalFlushResult(0, text);
        return;
    }
    const bool found = !mConjunctionIndexes.isEmpty() && hasConjunctionEnd(mConjunctionIndexes, text);
    if (found)
        isConjunctionOver = true;
    int hint = 0;
    if (mIsMutex && !mIsMutexDone) {
        const qint64 t = mMutexTime.elapsed();
        qInfo() << "mutex time: " << t;
        if (t <= 1999 && !isConjunctionOver) {
            mIsMutexDone = true;
            hint = 1;
        } else if (mConjunctionIndexes.isEmpty()) {
            mIsMutexDone = true;
        } else if (found) {
            mIsMutexDone = true;
            hint = 2;
        }
    }
    emit signalFlushResult(hint, text);
}

void BaiduSpeech::onFinish(const SocketMessage &msg)
{
    mIsFlush = false;
    mIsInsertSilence = false;
    mQuiet.reset();
    QString text = parseResult(msg.data.toUtf8());
    qInfo().noquote() << "ON_FINISH:" << text;
    if (mLanguage != EnglishPid) {
        mConjunctionIndexes.clear();
        mLastResult = text;
        const QString lastSign = text.isEmpty() ? QString() : text.right(1);
        qInfo().noquote() << "theLastSign: " << lastSign
                          << "isConjunctionOver: " << (isConjunctionOver ? "true" : "false");
        if (isConjunctionOver) {
            text.replace(QStringLiteral("，"), QStringLiteral("。"));
            isConjunctionOver = false;
        } else {
            mIsMutex = lastSign == QStringLiteral("。");
            mIsMutexDone = false;
            mMutexTime.restart();
            mConjunctionIndexes = findConjunctionStarts(text);
        }
    }
    emit signalResult(text);
}

QList<int> BaiduSpeech::findConjunctionStarts(const QString &text) const
{
    QList<int> rows;
    if (text.isEmpty())
        return rows;
    for (int i = 0; i < qMin(30, CONJUNCTION_LIST.size()); ++i) {
        if (text.contains(CONJUNCTION_LIST.at(i).first))
            rows << i;
    }
    return rows;
}

bool BaiduSpeech::hasConjunctionEnd(const QList<int> &indexes, const QString &text) const
{
    if (text.isEmpty())
        return false;
    for (int i = 0; i < qMin(30, CONJUNCTION_LIST.size()); ++i) {
        if (text.contains(CONJUNCTION_LIST.at(i).second) && indexes.contains(i))
            return true;
    }
    return false;
}

void BaiduSpeech::stop()
{
    qInfo() << "BD stop" << mWorkState;
    if (mWorkState == 0)
        return;
    mWorkState = 0;
    mTimerStart->stop();
    if (mDeviceType == 1 && mRecordManager)
        mRecordManager->stopRecorder();
    mIsReady = false;
    sendEnd();
    mTimerEnd->start();
    mPendingAudio.clear();
    mOutDump.close();
    mSrcDump.close();
}

void BaiduSpeech::skip()
{
    qInfo() << "BD skip" << mWorkState;
    mWorkState = 2;
    if (mVolumeManager)
        mVolumeManager->clear();
    if (mDeviceType == 1 && mRecordManager)
        mRecordManager->stopRecorder();
    mIsReady = false;
    mTimerEnd->start();
    mPendingAudio.clear();
}

void BaiduSpeech::onControlSocketError(QAbstractSocket::SocketError err)
{
    if (err == QAbstractSocket::ProxyNotFoundError)
        qInfo() << "===================";
    qInfo() << "onControlSocketError: " << err;
}
