#include "speech/SpeechSynthesisUtils.h"

#include "common/ProcessInstance.h"
#include "core/ServiceConfig.h"
#include "net/HttpRequest.h"
#include "platform/AppPaths.h"
#include "speech/MediaPlayer.h"
#include "speech/QtMediaPlayer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMetaEnum>

namespace {

QString stateName(QMediaPlayer::State state)
{
    const QMetaObject &meta = QMediaPlayer::staticMetaObject;
    const QMetaEnum e = meta.enumerator(meta.indexOfEnumerator("State"));
    const char *key = e.valueToKey(state);
    return key ? QStringLiteral("QMediaPlayer::") + QLatin1String(key) : QString::number(state);
}

} // namespace

SpeechSynthesisUtils *SpeechSynthesisUtils::getInstance()
{
    return processInstance<SpeechSynthesisUtils>([]() {
        auto *player = new QtMediaPlayer;
        AppPaths::ensureDir(AppPaths::dataDir());
        auto *utils =
            new SpeechSynthesisUtils(player, HttpRequest::getInstance(), ServiceConfig::getInstance(),
                                     AppPaths::dataDir() + QStringLiteral("/tts.mp3"));
        player->setParent(utils);
        // The player and the clip queue belong to the GUI thread, whoever asked first.
        if (QCoreApplication *app = QCoreApplication::instance(); app && utils->thread() != app->thread())
            utils->moveToThread(app->thread());
        return utils;
    });
}

SpeechSynthesisAccount SpeechSynthesisUtils::accountFrom(const ServiceConfig *config)
{
    SpeechSynthesisAccount account;
    account.tokenUrl = config->value(QStringLiteral("synthesis/tokenUrl"));
    account.speechUrl = config->value(QStringLiteral("synthesis/speechUrl"));
    account.clientId = config->value(QStringLiteral("synthesis/clientId"));
    account.clientSecret = config->value(QStringLiteral("synthesis/clientSecret"));
    return account;
}

SpeechSynthesisUtils::SpeechSynthesisUtils(MediaPlayer *player, HttpRequest *http,
                                           const ServiceConfig *config, const QString &clipPath,
                                           QObject *parent)
    : QObject(parent)
    , mPlayer(player)
    , mClipPath(clipPath)
{
    // A new request lets its clips through again (direct: on the emitter's thread, the GUI).
    connect(
        this, &SpeechSynthesisUtils::speechSynthesis, this, [this] { mStopped = false; },
        Qt::DirectConnection);
    if (mPlayer)
        connect(mPlayer, &MediaPlayer::stateChanged, this, &SpeechSynthesisUtils::onStateChanged,
                Qt::DirectConnection);
    if (http && config) {
        mWorker = new SpeechSynthesisWorker(http, accountFrom(config));
        mWorker->moveToThread(&mThread);
        connect(&mThread, &QThread::finished, mWorker, &QObject::deleteLater);
        connect(this, &SpeechSynthesisUtils::speechSynthesis, mWorker,
                &SpeechSynthesisWorker::onSpeechSynthesis, Qt::QueuedConnection);
        connect(mWorker, &SpeechSynthesisWorker::signalResult, this,
                &SpeechSynthesisUtils::onSpeechSynthesisResult, Qt::QueuedConnection);
        connect(mWorker, &SpeechSynthesisWorker::signalError, this, &SpeechSynthesisUtils::onWorkerError,
                Qt::QueuedConnection);
        mThread.start();
    }
}

SpeechSynthesisUtils::~SpeechSynthesisUtils()
{
    if (mPlayer)
        mPlayer->disconnect(this);
    mThread.quit();
    mThread.wait();
}

bool SpeechSynthesisUtils::isPlaying() const
{
    return mPlayer && mPlayer->state() == QMediaPlayer::PlayingState;
}

void SpeechSynthesisUtils::stop()
{
    mAudioList.clear();
    mStopped = true;
    if (mPlayer) {
        mPlayer->stop();
        mPlayer->setMedia(QString());
    }
    qInfo() << "#####stop stop: " << mAudioList.size();
}

void SpeechSynthesisUtils::onSpeechSynthesisResult(QByteArray data)
{
    if (!mPlayer)
        return;
    if (mStopped) {
        if (isPlaying()) {
            mPlayer->stop();
            mPlayer->setMedia(QString());
        }
        return;
    }
    if (isPlaying()) {
        mAudioList.append(data);
        return;
    }
    playClip(data);
}

void SpeechSynthesisUtils::playClip(const QByteArray &data)
{
    QFile file(mClipPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        qWarning().noquote() << "SpeechSynthesisUtils cannot write the clip:" << file.errorString();
    file.close();
    mPlayer->setMedia(mClipPath);
    mPlayer->play();
}

void SpeechSynthesisUtils::onStateChanged(QMediaPlayer::State state)
{
    qInfo().noquote() << "&&&newState:" << stateName(state);
    if (state != QMediaPlayer::StoppedState)
        return;
    qInfo() << "####mAudioList size00: " << mAudioList.size();
    mPlayer->setMedia(QString());
    if (mAudioList.isEmpty()) {
        emit speechSynthesisOver();
        qInfo() << "&&& Speech over: ";
        return;
    }
    playClip(mAudioList.takeFirst());
}

void SpeechSynthesisUtils::onWorkerError()
{
    // A request that gave nothing to play still ends, unless other clips are under way.
    if (!isPlaying() && mAudioList.isEmpty())
        emit speechSynthesisOver();
}
