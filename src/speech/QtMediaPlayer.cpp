#include "speech/QtMediaPlayer.h"

#include <QMediaContent>
#include <QUrl>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent)
{
}

QMediaPlayer *QtMediaPlayer::player()
{
    if (!mPlayer) {
        mPlayer = new QMediaPlayer(this);
        connect(mPlayer, &QMediaPlayer::stateChanged, this, &MediaPlayer::stateChanged);
    }
    return mPlayer;
}

void QtMediaPlayer::setMedia(const QString &filePath)
{
    if (filePath.isEmpty() && !mPlayer)
        return; // nothing played yet, nothing to release
    // The clip file is rewritten in place: drop the old media first so the new content is read.
    player()->setMedia(QMediaContent());
    if (!filePath.isEmpty())
        mPlayer->setMedia(QUrl::fromLocalFile(filePath));
}

void QtMediaPlayer::play()
{
    player()->play();
}

void QtMediaPlayer::stop()
{
    if (mPlayer)
        mPlayer->stop();
}

QMediaPlayer::State QtMediaPlayer::state() const
{
    return mPlayer ? mPlayer->state() : QMediaPlayer::StoppedState;
}
