#pragma once

#include "speech/SpeechSynthesisWorker.h"

#include <QByteArray>
#include <QList>
#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <QThread>

class HttpRequest;
class MediaPlayer;
class ServiceConfig;

// Reads text aloud: callers emit speechSynthesis; the worker fetches MP3 clips on its own
// thread and the clips play one after another here, on the GUI thread. speechSynthesisOver
// comes when the player stops with nothing waiting.
class SpeechSynthesisUtils : public QObject
{
    Q_OBJECT
public:
    static SpeechSynthesisUtils *getInstance();

    // Any edge may be null: without a player nothing plays, without the HTTP object or the
    // configuration no worker thread is started and requests go nowhere.
    SpeechSynthesisUtils(MediaPlayer *player, HttpRequest *http, const ServiceConfig *config,
                         const QString &clipPath, QObject *parent = nullptr);
    ~SpeechSynthesisUtils() override;

    static SpeechSynthesisAccount accountFrom(const ServiceConfig *config);

    // Ends the speech and drops the clips waiting.
    virtual void stop();
    virtual bool isPlaying() const;

signals:
    void speechSynthesis(QString text, int per, int spd, int pit, int vol);
    void speechSynthesisOver();

public slots:
    void onSpeechSynthesisResult(QByteArray data);

private:
    void onStateChanged(QMediaPlayer::State state);
    void onWorkerError();
    void playClip(const QByteArray &data);

    QThread mThread;
    MediaPlayer *mPlayer;
    QList<QByteArray> mAudioList;
    bool mStopped = false;
    QString mClipPath;
    SpeechSynthesisWorker *mWorker = nullptr;
};
