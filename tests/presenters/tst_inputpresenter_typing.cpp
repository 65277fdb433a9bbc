#include "PresenterRig.h"

#include "TestEnv.h"
#include "core/UserConfigUtils.h"

#include <QProcess>
#include <QtTest>

// A dictation typed into a line edit of another program, through the X server.
class TestInputPresenterTyping : public QObject
{
    Q_OBJECT

private slots:
    void finalResultReachesAnotherProgram()
    {
        QProcess host;
        host.setProgram(TestEnv::binDir() + "/line_edit_host");
        host.start();
        QVERIFY(host.waitForStarted());
        QByteArray seen;
        auto readUntil = [&](const QByteArray &line) {
            QElapsedTimer clock;
            clock.start();
            while (!seen.contains(line) && clock.elapsed() < 10000) {
                host.waitForReadyRead(100);
                seen += host.readAllStandardOutput();
            }
            return seen.contains(line);
        };
        QVERIFY2(readUntil("ready\n"), seen.constData());

        PresenterRig rig(true);
        rig.settings->setRecognitionLanguage(1); // websocket engine: interim results are corrected
        rig.build();
        rig.press(6);
        emit rig.web->signalBegin();
        emit rig.web->signalFlushResult(0, "Hello wor");
        emit rig.web->signalFlushResult(0, "Hello world 1度");
        emit rig.web->signalResult("Hello, world 1度。");
        rig.release(6);
        emit rig.web->signalEnd();
        const QByteArray expected = QStringLiteral("text:Hello, world 一度。\n").toUtf8();
        QVERIFY2(readUntil(expected), seen.constData());
        host.kill();
        host.waitForFinished();
    }
};

QTEST_MAIN(TestInputPresenterTyping)
#include "tst_inputpresenter_typing.moc"
