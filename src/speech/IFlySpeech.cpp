#include "speech/IFlySpeech.h"

#include "common/ProcessInstance.h"
#include "core/ServiceConfig.h"
#include "platform/AppPaths.h"
#include "speech/MscApi.h"
#include "speech/ProcessEngine.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkInterface>
#include <QSet>
#include <QTextCodec>
#include <QThread>

#include <cstring>

namespace {

const char SessionParams[] = "sub = iat, domain = iat, ptt = 1, evl = 0, language = %1, accent = %2, "
                             "sample_rate = 16000, result_type = json, result_encoding = gb2312, "
                             "vad_bos = 10000, vad_eos = 10000";
const char EndHints[] = "normal end";
const char FallbackAddress[] = "00:00:00:00:00:00";
constexpr int VolumeListSize = 30;
constexpr int WritesBeforeVolumePoll = 1124;
constexpr int QuietVolume = 3;
constexpr int LevelScale = 60;
constexpr int ReloginPauseMs = 100;

// One result of the SDK, as far as it is read.
struct WordCandidate
{
    float sc = 0;
    QString w;
};
struct WordEntry
{
    int bg = 0;
    QList<WordCandidate> cw;
};
struct Text
{
    int sn = 0;
    bool ls = false;
    int bg = 0;
    int ed = 0;
    QString pgs;
    QList<WordEntry> ws;
};

Text parseText(const QString &json)
{
    Text text;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << QThread::currentThreadId() << "Parse failed!";
        return text;
    }
    if (!doc.isObject()) {
        qDebug() << "Invalid json object";
        return text;
    }
    const QJsonObject o = doc.object();
    text.sn = o.value(QLatin1String("sn")).toInt();
    text.ls = o.value(QLatin1String("ls")).toBool();
    text.bg = o.value(QLatin1String("bg")).toInt();
    text.ed = o.value(QLatin1String("ed")).toInt();
    text.pgs = o.value(QLatin1String("pgs")).toString();
    const QJsonArray ws = o.value(QLatin1String("ws")).toArray();
    for (const QJsonValue &wv : ws) {
        const QJsonObject wo = wv.toObject();
        WordEntry entry;
        entry.bg = wo.value(QLatin1String("bg")).toInt();
        const QJsonArray cw = wo.value(QLatin1String("cw")).toArray();
        for (const QJsonValue &cv : cw) {
            const QJsonObject co = cv.toObject();
            entry.cw.append(
                {float(co.value(QLatin1String("sc")).toInt()), co.value(QLatin1String("w")).toString()});
        }
        text.ws.append(entry);
    }
    return text;
}

// The login's user name: the first hardware address of a real interface.
QString hardwareAddress()
{
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : all) {
        if (!i.isValid() || i.name().isEmpty() || i.flags().testFlag(QNetworkInterface::IsLoopBack))
            continue;
        const QString address = i.hardwareAddress();
        if (!address.isEmpty() && address != QLatin1String(FallbackAddress)) {
            qDebug() << "MA: taken from interface" << i.name();
            return address;
        }
    }
    qWarning() << "Local hardware address acquisition failed!";
    return QLatin1String(FallbackAddress);
}

QString fromResultBytes(const char *text)
{
    // The session asks for gb2312 results; GB18030 reads them and is a superset.
    static QTextCodec *const codec = QTextCodec::codecForName("GB18030");
    if (!text)
        return QString();
    return codec ? codec->toUnicode(text, int(std::strlen(text))) : QString::fromUtf8(text);
}

// The SDK calls back on its own threads with no engine of ours to name but the user data, so
// the engines alive are listed here; a callback for a gone engine is dropped.
QMutex s_liveMutex;
QSet<IFlySpeech *> s_live;

IFlySpeech *liveEngine(void *userData)
{
    auto *engine = static_cast<IFlySpeech *>(userData);
    return s_live.contains(engine) ? engine : nullptr;
}

void resultCallback(const char *sessionId, const char *result, int, int resultStatus, void *userData)
{
    QMutexLocker lock(&s_liveMutex);
    if (IFlySpeech *engine = liveEngine(userData))
        emit engine->signalReceiver(QString::fromLatin1(sessionId), fromResultBytes(result), resultStatus);
}

void statusCallback(const char *sessionId, int type, int status, int param1, const void *param2, void *)
{
    qDebug() << "StatusNotify:" << sessionId << ", type:" << type << ", status:" << status
             << ", param1:" << param1 << ", param2" << param2;
}

void errorCallback(const char *sessionId, int errorCode, const char *detail, void *userData)
{
    qDebug() << "ErrorNotify:" << sessionId << ", errorCode:" << errorCode << ", detail:" << detail;
    const QString text = QString::fromUtf8(detail);
    QMutexLocker lock(&s_liveMutex);
    if (IFlySpeech *engine = liveEngine(userData)) {
        // Emitted on the GUI thread, so every handler of the error runs there.
        QMetaObject::invokeMethod(
            engine, [engine, errorCode, text] { emit engine->signalError(errorCode, text); },
            Qt::QueuedConnection);
    }
}

} // namespace

IFlySpeech *IFlySpeech::getInstance()
{
    return processInstance<IFlySpeech>([]() {
        const QString appId = ServiceConfig::getInstance()->value(QStringLiteral("speech/mscAppId"));
        auto *created = new IFlySpeech(RecordManager::getInstance(), VolumeManager::getInstance(),
                                       MscApi::loadConfigured(), appId);
        adoptProcessEngine(created);
        return created;
    });
}

IFlySpeech::IFlySpeech(RecordManager *recorder, VolumeManager *volume, std::shared_ptr<MscApi> msc,
                       QString appId, int endTimeoutMs, QObject *parent)
    : RecognitionEngine(parent)
    , mRecordManager(recorder)
    , mVolumeManager(volume)
    , mMsc(std::move(msc))
    , mEndTimer(this)
    , mTailTimer(this)
    , mAppId(std::move(appId))
{
    {
        QMutexLocker lock(&s_liveMutex);
        s_live.insert(this);
    }
    if (mRecordManager)
        connect(mRecordManager, &RecordManager::signalAudioData, this, &IFlySpeech::onAudioData);
    connect(this, &IFlySpeech::signalReceiver, this, &IFlySpeech::onReceiver);
    // Connected first, so the engine has recovered before any other handler of the error runs.
    connect(this, &IFlySpeech::signalError, this, &IFlySpeech::onError);

    mMacAddress = hardwareAddress();
    const int ret = login();
    if (ret != 0) {
        qDebug() << QThread::currentThreadId() << "讯飞引擎初始化失败" << ret;
    } else {
        int error = 0;
        const char *version = mMsc->fn().mscGetVersion("ver_msc", &error);
        qDebug() << "MSC:" << version;
        if (error == 0)
            mMscVersion = QString::fromLatin1(version);
    }

    mEndTimer.setInterval(endTimeoutMs);
    mEndTimer.setSingleShot(true);
    mTailTimer.setInterval(TailIntervalMs);
    connect(&mEndTimer, &QTimer::timeout, this, &IFlySpeech::onEndTimeout);
    connect(&mTailTimer, &QTimer::timeout, this, &IFlySpeech::onTailTick);
    mPcmFile.setFileName(AppPaths::logDir() + QStringLiteral("/audio_1.pcm"));
}

IFlySpeech::~IFlySpeech()
{
    {
        QMutexLocker lock(&s_liveMutex);
        s_live.remove(this);
    }
    if (mMsc) {
        if (!mSessionId.isEmpty())
            endSession();
        mMsc->fn().mscLogout();
    }
}

int IFlySpeech::login()
{
    if (!mMsc)
        return MscApi::NotLoaded;
    // Holds the application id: never logged.
    const QString params = mUseProxy
                               ? QStringLiteral("appid = %1, net_type=custom, proxy_ip=%2, proxy_port=%3")
                                     .arg(mAppId, mProxyIp, mProxyPort)
                               : QStringLiteral("appid = %1, work_dir = .").arg(mAppId);
    return mMsc->fn().mscLogin(mMacAddress.toLatin1().constData(), nullptr, params.toLatin1().constData());
}

int IFlySpeech::endSession()
{
    if (!mMsc)
        return MscApi::NotLoaded;
    return mMsc->fn().QISRSessionEnd(mSessionId.toLatin1().constData(), EndHints);
}

int IFlySpeech::writeAudio(const char *data, int length)
{
    const int ret = write(data, length, mAudioStatus);
    if (mAudioStatus == MscApi::AudioFirst)
        mAudioStatus = MscApi::AudioContinue;
    return ret;
}

int IFlySpeech::writeLast()
{
    return write(nullptr, 0, MscApi::AudioLast);
}

int IFlySpeech::write(const char *data, int length, int audioStatus)
{
    if (!mMsc)
        return MscApi::NotLoaded;
    return mMsc->fn().QISRAudioWrite(mSessionId.toLatin1().constData(), data, unsigned(length), audioStatus,
                                     &mEpStatus, &mRecStatus);
}

int IFlySpeech::queryVolume(int *volume)
{
    if (!mMsc)
        return MscApi::NotLoaded;
    char value[32] = {};
    unsigned int length = sizeof value;
    const int ret = mMsc->fn().QISRGetParam(mSessionId.toLatin1().constData(), "volume", value, &length);
    *volume = QByteArray(value, int(qstrnlen(value, sizeof value))).trimmed().toInt();
    return ret;
}

int IFlySpeech::registerNotify()
{
    if (!mMsc)
        return MscApi::NotLoaded;
    return mMsc->fn().QISRRegisterNotify(mSessionId.toLatin1().constData(), resultCallback, statusCallback,
                                         errorCallback, this);
}

// Begins a session for mLanguage and mAccent and registers the callbacks; false after
// reporting the failing call.
bool IFlySpeech::beginSession()
{
    int error = MscApi::NotLoaded;
    if (mMsc) {
        const QString params = QString::fromLatin1(SessionParams).arg(mLanguage, mAccent);
        const char *id = mMsc->fn().QISRSessionBegin(nullptr, params.toLatin1().constData(), &error);
        mSessionId = id ? QString::fromLatin1(id) : QString();
    }
    if (error != 0) {
        emit signalError(error, QStringLiteral("QISRSessionBegin"));
        return false;
    }
    mIsSessionActive = true;
    const int ret = registerNotify();
    if (ret != 0) {
        emit signalError(ret, QStringLiteral("QISRRegisterNotify"));
        qDebug() << QThread::currentThreadId() << "注册失败";
        return false;
    }
    mAudioStatus = MscApi::AudioFirst;
    mEpStatus = mRecStatus = 0;
    emit signalBegin();
    return true;
}

void IFlySpeech::start(QString language, QString accent)
{
    qDebug() << QThread::currentThreadId() << "IFly start" << language << accent << mWorkState;
    if (mWorkState == 1)
        return;
    mWorkState = 1;
    if (mDeviceType == 1 && mRecordManager)
        mRecordManager->startRecorder();
    if (!mIsSessionEnded) {
        // The previous run still waits for its end: end it now, and with it its closing
        // silence and watchdog, which would otherwise act on the new session.
        mIsRestarting = true;
        mTailTimer.stop();
        mEndTimer.stop();
        const int ret = endSession();
        if (ret != 0) {
            emit signalError(ret, QStringLiteral("QISRSessionEnd"));
            return;
        }
        emit signalEnd();
        mSessionId.clear();
        mIsSessionEnded = true;
    }
    openPcmFile();
    if (mVolumeManager)
        mVolumeManager->clear();
    mLanguage = language;
    mAccent = accent;
    mSessionId.clear();
    mPendingAudio.clear();
    if (!beginSession())
        return;
    mVolumeList.clear();
    mFinalText.clear();
    mIsRestarting = false;
    mWriteCount = 0;
}

void IFlySpeech::onAudioData(QByteArray data)
{
    if (mWorkState != 1 || !mIsSessionActive || data.isEmpty())
        return;
    if (mVolumeManager)
        mVolumeManager->addAudioData(data);

    const int k = qMin(3, mVolumeList.size());
    int level = QuietDetector::blockLevel(data);
    for (int i = mVolumeList.size() - k; i < mVolumeList.size(); ++i)
        level += mVolumeList.at(i);
    level /= k + 1;
    emit signalVolume(level / LevelScale);

    if (mPcmFile.isOpen())
        mPcmFile.write(data);

    if (mHasResult && !mIsAnalysed && mQuiet.feed(level, data.size())) {
        mIsAnalysed = true;
        if (mVolumeManager)
            mVolumeManager->analyse();
    }

    if (mIsRestarting) {
        qDebug() << "cache audio";
        mPendingAudio.append(data);
        return;
    }
    for (const QByteArray &cached : qAsConst(mPendingAudio)) {
        const int ret = writeAudio(cached.constData(), cached.size());
        if (ret != 0) {
            emit signalError(ret, QStringLiteral("QISRAudioWrite"));
            return;
        }
    }
    mPendingAudio.clear();
    int ret = writeAudio(data.constData(), data.size());
    if (ret != 0) {
        emit signalError(ret, QStringLiteral("QISRAudioWrite"));
        return;
    }

    if (mWriteCount <= WritesBeforeVolumePoll) {
        ++mWriteCount;
        return;
    }
    int volume = 0;
    ret = queryVolume(&volume);
    if (ret != 0) {
        emit signalError(ret, QStringLiteral("QISRGetParam"));
        return;
    }
    mVolumeList.append(volume);
    if (mVolumeList.size() <= VolumeListSize) {
        ++mWriteCount;
        return;
    }
    mVolumeList.removeFirst();
    int sum = 0;
    for (int v : qAsConst(mVolumeList))
        sum += v;
    const int average = sum / VolumeListSize;
    qDebug() << QThread::currentThreadId() << "curVol:" << average;
    if (average > QuietVolume) {
        ++mWriteCount;
        return;
    }

    // A long quiet stretch in a long session: finish this session and go on in a fresh one.
    mIsRestarting = true;
    qDebug() << QThread::currentThreadId() << "start restart...";
    ret = writeLast();
    if (ret != 0)
        emit signalError(ret, QStringLiteral("QISRAudioWrite"));
    else
        ++mWriteCount;
}

void IFlySpeech::stop()
{
    qDebug() << QThread::currentThreadId() << "IFly stop" << mWorkState;
    if (mWorkState != 1)
        return;
    mTailCount = 0;
    mTailTimer.start();
    mIsRestarting = false;
    mIsSessionActive = false;
    if (mDeviceType == 1 && mRecordManager)
        mRecordManager->stopRecorder();
    mHasResult = false;
    mIsAnalysed = false;
    mIsSessionEnded = false;
    mWorkState = 0;
    mQuiet.reset();
    mPcmFile.close();
}

void IFlySpeech::onTailTick()
{
    if (mTailCount < TailBlocks) {
        static const QByteArray silence(TailBlockBytes, '\0');
        const int ret = writeAudio(silence.constData(), silence.size());
        if (ret != 0)
            emit signalError(ret, QStringLiteral("QISRAudioWrite"));
        else
            ++mTailCount;
        return;
    }
    const int ret = writeLast();
    if (ret != 0) {
        emit signalError(ret, QStringLiteral("QISRAudioWrite"));
        return;
    }
    mTailTimer.stop();
    mEndTimer.start();
    ++mTailCount;
}

void IFlySpeech::onEndTimeout()
{
    qDebug() << QThread::currentThreadId() << "timeout...";
    const int ret = endSession();
    if (ret != 0) {
        emit signalError(ret, QStringLiteral("QISRSessionEnd"));
        return;
    }
    mFinalText += QStringLiteral("。");
    emit signalResult(mFinalText);
    emit signalEnd();
    mSessionId.clear();
    mIsSessionEnded = true;
}

void IFlySpeech::onReceiver(QString session, QString result, int resultStatus)
{
    qDebug() << "IFly onReceiver:" << resultStatus << session << result;
    if (session != mSessionId)
        return;
    if (mEndTimer.isActive())
        mEndTimer.start();
    handleResultText(result);
    if (resultStatus != MscApi::ResultComplete)
        return;

    if (!mIsRestarting) {
        qDebug() << QThread::currentThreadId() << "false"
                 << "##########session end";
        // Its closing silence, if a stop had begun one, has no session to go to any more.
        mTailTimer.stop();
        const int ret = endSession();
        mIsSessionActive = false;
        mPcmFile.close();
        if (ret != 0) {
            emit signalError(ret, QStringLiteral("QISRSessionEnd"));
            return;
        }
        mSessionId.clear();
        emit signalEnd();
        mIsSessionEnded = true;
        mEndTimer.stop();
        mWorkState = 0;
        return;
    }

    qDebug() << QThread::currentThreadId() << "true"
             << "##########session end";
    int ret = endSession();
    if (ret != 0) {
        emit signalError(ret, QStringLiteral("QISRSessionEnd"));
        return;
    }
    QThread::msleep(ReloginPauseMs);
    mSessionId.clear();
    qDebug() << "restart...";
    if (!beginSession())
        return;
    mFinalText.clear();
    mIsRestarting = false;
    mWriteCount = 0;
    qDebug() << "restart success !";
}

void IFlySpeech::handleResultText(const QString &result)
{
    if (result.isEmpty())
        return;
    const Text text = parseText(result);
    QString joined;
    for (const WordEntry &word : text.ws) {
        for (const WordCandidate &candidate : word.cw)
            joined += candidate.w;
    }
    // Any result, even an empty one, arms the quiet detector.
    mHasResult = true;
    if (!joined.isEmpty())
        emit signalFlushResult(0, joined);
    if (text.ls && !mFinalText.isEmpty())
        emit signalResult(mFinalText);
}

void IFlySpeech::onError(int code, QString detail)
{
    qDebug() << QThread::currentThreadId() << "error" << detail << code;
    mIsSessionEnded = true;
    mPcmFile.close();
    mTailTimer.stop();
    // The session it watched is gone.
    mEndTimer.stop();
    endSession();
    if (mRecordManager)
        mRecordManager->stopRecorder();
    mSessionId.clear();

    if (mMsc)
        mMsc->fn().mscLogout();
    QThread::msleep(ReloginPauseMs);
    const int ret = login();
    if (ret == 0)
        mWorkState = 0;
    else
        qDebug() << QThread::currentThreadId() << "讯飞引擎初始化失败" << ret;
}

void IFlySpeech::skip()
{
    if (mWorkState != 1)
        return;
    mIsRestarting = false;
    if (mVolumeManager)
        mVolumeManager->clear();
    if (mRecordManager)
        mRecordManager->stopRecorder();
    mWorkState = 3;
    const int ret = endSession();
    if (ret != 0)
        emit signalError(ret, QStringLiteral("QISRSessionEnd"));
    else
        mSessionId.clear();
}

bool IFlySpeech::isRunning() const
{
    return mWorkState != 0;
}

void IFlySpeech::setDeviceType(int type)
{
    mDeviceType = type;
}

int IFlySpeech::getDeviceType() const
{
    return mDeviceType;
}

void IFlySpeech::setAppId(QString appId)
{
    if (appId == mAppId)
        return;
    qDebug() << "setAppId:";
    mAppId = appId;
    setProxy(mUseProxy, mProxyIp, mProxyPort);
}

void IFlySpeech::setProxy(bool enable, QString ip, QString port)
{
    mUseProxy = enable;
    mProxyIp = ip;
    mProxyPort = port;
    if (mMsc)
        mMsc->fn().mscLogout();
    const int ret = login();
    if (enable) {
        if (ret != 0)
            qDebug() << QThread::currentThreadId() << "MSP set proxy fail:" << ret;
        else
            qDebug() << QThread::currentThreadId() << "MSP set proxy success";
    } else {
        if (ret != 0)
            qDebug() << QThread::currentThreadId() << "MSP set no proxy fail:" << ret;
        else
            qDebug() << QThread::currentThreadId() << "MSP set no proxy success";
    }
}

void IFlySpeech::uploadUserwords(QStringList words)
{
    if (words.isEmpty())
        return;
    words << QStringLiteral("Vorlix Standard") << QStringLiteral("Vorlix鼠标")
          << QStringLiteral("Vorlix语音鼠标") << QStringLiteral("word") << QStringLiteral("excel")
          << QStringLiteral("Vorlix") << QStringLiteral("Vorlix智能") << QStringLiteral("Vorlix智能鼠标");
    QJsonObject group;
    group.insert(QStringLiteral("name"), QStringLiteral("常用命令"));
    group.insert(QStringLiteral("words"), QJsonArray::fromStringList(words));
    QJsonObject root;
    root.insert(QStringLiteral("userword"), QJsonArray{group});
    const QByteArray document = QJsonDocument(root).toJson(QJsonDocument::Compact);
    qDebug() << "uploadUserwords:" << document;
    int error = MscApi::NotLoaded;
    if (mMsc)
        mMsc->fn().mscUploadData("userwords", document.constData(), unsigned(document.size()),
                                 "sub = uup, dtt = userword", &error);
    if (error != 0)
        qDebug() << "上传用户词表失败" << error;
    else
        qDebug() << "上传用户词表成功";
}

QString IFlySpeech::getMscVersion() const
{
    return mMscVersion;
}

void IFlySpeech::openPcmFile()
{
    mPcmFile.close();
    AppPaths::ensureDir(AppPaths::logDir());
    if (!mPcmFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qWarning() << "IFlySpeech: the audio copy cannot be written:" << mPcmFile.errorString();
}
