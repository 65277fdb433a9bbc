#include "speech/QtMediaPlayer.h"

#include <QMediaContent>
#include <QUrl>

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : MediaPlayer(parent)
    , mPlayer(this)
{
    connect(&mPlayer, &QMediaPlayer::stateChanged, this, &MediaPlayer::stateChanged);
}

void QtMediaPlayer::setMedia(const QString &filePath)
{
    // The clip file is rewritten in place: drop the old media first so the new content is read.
    mPlayer.setMedia(QMediaContent());
    if (!filePath.isEmpty())
        mPlayer.setMedia(QUrl::fromLocalFile(filePath));
}

void QtMediaPlayer::play()
{
    mPlayer.play();
}

void QtMediaPlayer::stop()
{
    mPlayer.stop();
}

QMediaPlayer::State QtMediaPlayer::state() const
{
    return mPlayer.state();
}
