#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QString>

// The few calls speech playback makes on a media player, so tests without an audio sink can
// put a recording fake in place of QMediaPlayer.
class MediaPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // An empty path sets no media, which releases the file last played.
    virtual void setMedia(const QString &filePath) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual QMediaPlayer::State state() const = 0;

signals:
    void stateChanged(QMediaPlayer::State state);
};
