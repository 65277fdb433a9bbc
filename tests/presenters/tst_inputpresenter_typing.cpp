#include "PresenterRig.h"

#include "LineEditHost.h"
#include "core/UserConfigUtils.h"

#include <QtTest>

// A dictation typed into a line edit of another program, through the X server.
class TestInputPresenterTyping : public QObject
{
    Q_OBJECT

private slots:
    void finalResultReachesAnotherProgram()
    {
        LineEditHost host;
        QVERIFY2(host.start(), host.output().constData());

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
        QVERIFY2(host.shows(QStringLiteral("text:Hello, world 一度。")), host.output().constData());
    }
};

QTEST_MAIN(TestInputPresenterTyping)
#include "tst_inputpresenter_typing.moc"
