#pragma once

#include "speech/MediaPlayer.h"

#include <QMediaPlayer>

// The real player: QMediaPlayer (GStreamer on Linux), made at the first clip: making it starts
// the media service and loads its plugins, which a start of the program need not wait for.
class QtMediaPlayer : public MediaPlayer
{
    Q_OBJECT

public:
    explicit QtMediaPlayer(QObject *parent = nullptr);

    void setMedia(const QString &filePath) override;
    void play() override;
    void stop() override;
    QMediaPlayer::State state() const override;

private:
    QMediaPlayer *player();

    QMediaPlayer *mPlayer = nullptr;
};
