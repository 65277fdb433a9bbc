#pragma once

#include "speech/MediaPlayer.h"

#include <QFile>
#include <QStringList>

// A player without an audio sink: records every call, and for play() what the media file held
// at that moment. States change at once, as QMediaPlayer reports them; finish() plays a clip out.
class FakeMediaPlayer : public MediaPlayer
{
    Q_OBJECT
public:
    using MediaPlayer::MediaPlayer;

    void setMedia(const QString &filePath) override
    {
        calls << (filePath.isEmpty() ? QStringLiteral("setMedia()") : QStringLiteral("setMedia(file)"));
        media = filePath;
        if (filePath.isEmpty())
            changeState(QMediaPlayer::StoppedState);
    }
    void play() override
    {
        calls << QStringLiteral("play");
        QFile file(media);
        played << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        changeState(QMediaPlayer::PlayingState);
    }
    void stop() override
    {
        calls << QStringLiteral("stop");
        changeState(QMediaPlayer::StoppedState);
    }
    QMediaPlayer::State state() const override { return current; }

    // The clip that plays reaches its end.
    void finish() { changeState(QMediaPlayer::StoppedState); }

    QStringList calls;
    QList<QByteArray> played; // clip contents, in the order they started
    QString media;

private:
    void changeState(QMediaPlayer::State state)
    {
        if (state == current)
            return;
        current = state;
        emit stateChanged(state);
    }
    QMediaPlayer::State current = QMediaPlayer::StoppedState;
};
