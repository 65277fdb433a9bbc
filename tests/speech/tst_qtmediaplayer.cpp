#include "platform/AppPaths.h"
#include "speech/QtMediaPlayer.h"
#include "speech/SpeechSynthesisUtils.h"

#include <QFile>
#include <QtTest>

// The real player: two MP3 clips through QMediaPlayer (GStreamer), one after the other. Without
// an audio sink (no sound server) each clip ends in an error, which stops the player all the same.
class TestQtMediaPlayer : public QObject
{
    Q_OBJECT
private slots:
    void clipsPlayOutInOrder()
    {
        QFile tone(QStringLiteral(TONE_MP3));
        QVERIFY(tone.open(QIODevice::ReadOnly));
        const QByteArray clip = tone.readAll();

        QtMediaPlayer player;
        {
            QMediaPlayer probe;
            if (probe.availability() != QMultimedia::Available)
                QSKIP("no media service (GStreamer plugins) on this machine");
        }
        AppPaths::ensureDir(AppPaths::dataDir());
        const QString clipPath = AppPaths::dataDir() + QStringLiteral("/tts.mp3");
        // Connected ahead of the service, so the states come in the order the player reports them.
        QList<QMediaPlayer::State> states;
        connect(&player, &MediaPlayer::stateChanged, this, [&states](QMediaPlayer::State s) { states << s; });
        SpeechSynthesisUtils utils(&player, nullptr, nullptr, clipPath);
        QSignalSpy over(&utils, &SpeechSynthesisUtils::speechSynthesisOver);

        // Stopping and asking before anything played leave the media service unstarted.
        utils.stop();
        QVERIFY(!utils.isPlaying());
        QVERIFY(!player.findChild<QMediaPlayer *>());
        emit utils.speechSynthesis(QStringLiteral("a"), 0, 5, 5, 5); // lets clips through again

        utils.onSpeechSynthesisResult(clip);
        QVERIFY(utils.isPlaying());
        utils.onSpeechSynthesisResult(clip); // waits for the first
        QTRY_COMPARE_WITH_TIMEOUT(over.count(), 1, 10000);
        QCOMPARE(states,
                 (QList<QMediaPlayer::State>{QMediaPlayer::PlayingState, QMediaPlayer::StoppedState,
                                             QMediaPlayer::PlayingState, QMediaPlayer::StoppedState}));
        QVERIFY(!utils.isPlaying());
        QVERIFY(QFile::exists(clipPath));
    }
};

QTEST_MAIN(TestQtMediaPlayer)
#include "tst_qtmediaplayer.moc"
