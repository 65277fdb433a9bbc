#include "PresenterRig.h"

#include "LineEditHost.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "presenters/TextOutput.h"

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

    // A corrected interim result deletes only what was typed for it, never the user's own text
    // before it, whatever the characters are.
    void correctionLeavesTheUsersTextAlone_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pair taken back") << QStringLiteral("𠮷") << QString() << QString();
        QTest::newRow("pair replaced") << QStringLiteral("😀") << QStringLiteral("a") << QStringLiteral("a");
        QTest::newRow("half a pair") << QString("a") + QChar(0xD83D) << QStringLiteral("ab")
                                     << QStringLiteral("ab");
    }
    void correctionLeavesTheUsersTextAlone()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, expected);
        LineEditHost host;
        QVERIFY2(host.start(), host.output().constData());
        QVERIFY(host.setText(QStringLiteral("X")));

        WinUtils utils([](int) {});
        TextOutput output(&utils);
        output.sendOutput(first);
        output.sendOutput(second);
        // The marker comes through the same keyboard after every Backspace.
        utils.sendText(QStringLiteral("|"));
        QVERIFY2(host.shows(QStringLiteral("text:X") + expected + QLatin1Char('|'), 5000),
                 host.output().constData());
    }
};

QTEST_MAIN(TestInputPresenterTyping)
#include "tst_inputpresenter_typing.moc"
