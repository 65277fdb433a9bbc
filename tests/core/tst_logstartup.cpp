#include "core/LogMessageHandler.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"

#include <QtTest>

// The log handler is installed before anything has made the settings service; the service then
// logs while it is being made (Qt warns about a value it cannot read). In its own process, as the
// service made here is the process-wide one.
class TestLogStartup : public QObject
{
    Q_OBJECT
private slots:
    void messagesWhileTheSettingsAreMadeDoNotHang()
    {
        AppPaths::ensureDir(AppPaths::dataDir());
        QFile prefs(AppPaths::preferencesFilePath());
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        // A value of a type this build does not know.
        prefs.write("[config]\ndpiValue=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\vUnknownType)\nkeyType=5\n");
        prefs.close();

        installLogMessageHandler();
        UserConfigUtils *settings = nullptr;
        // On a thread of its own, so a hang fails the test instead of stopping it.
        std::unique_ptr<QThread> maker(QThread::create([&settings] {
            settings = UserConfigUtils::getInstance();
            qInfo("after the settings");
        }));
        maker->start();
        QVERIFY2(maker->wait(5000), "making the settings while logging hangs");
        qInstallMessageHandler(nullptr);
        QVERIFY(settings);
        QCOMPARE(settings->getKeyType(), 5);
        QFile log(AppPaths::logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY2(text.contains("after the settings"), text.constData());
    }
};

QTEST_GUILESS_MAIN(TestLogStartup)
#include "tst_logstartup.moc"
