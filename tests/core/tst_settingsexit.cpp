#include "DaemonSocketRecorder.h"
#include "TestEnv.h"
#include "platform/AppPaths.h"

#include <QtTest>

#include <memory>

// Runs a program that changes settings from several threads as it quits, many times over: it
// must end cleanly every time, send no crash report, and keep what the application's thread
// changed last.
class TestSettingsExit : public QObject
{
    Q_OBJECT
private slots:
    void quittingWhileThreadsChangeSettingsEndsCleanly()
    {
        DaemonSocketRecorder daemon;
        QVERIFY(daemon.isListening());
        const int runs = qEnvironmentVariableIntValue("VORLIX_EXIT_RUNS") > 0
                             ? qEnvironmentVariableIntValue("VORLIX_EXIT_RUNS")
                             : 24;
        constexpr int kAtOnce = 8;
        QStringList failures;
        int started = 0, ended = 0;
        std::vector<std::unique_ptr<QProcess>> running;
        while (ended < runs) {
            while (started < runs && int(running.size()) < kAtOnce) {
                auto child = std::make_unique<QProcess>();
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert("VORLIX_HOME", AppPaths::root() + QStringLiteral("/run%1").arg(started));
                child->setProcessEnvironment(env);
                child->setProcessChannelMode(QProcess::MergedChannels);
                // Quit at a different moment each time.
                child->start(TestEnv::binDir() + "/settings_exit_child", {QString::number(5 + started % 30)});
                ++started;
                running.push_back(std::move(child));
            }
            auto &child = running.front();
            if (!child->waitForFinished(15000))
                failures << QStringLiteral("run hangs");
            else if (child->exitStatus() != QProcess::NormalExit || child->exitCode() != 0)
                failures << QStringLiteral("run ended with status %1 code %2: %3")
                                .arg(child->exitStatus())
                                .arg(child->exitCode())
                                .arg(QString::fromLocal8Bit(child->readAll().right(400)));
            child->kill();
            child->waitForFinished(1000);
            running.erase(running.begin());
            ++ended;
        }
        QCoreApplication::processEvents();
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 of %2 runs failed; first: %3")
                                                    .arg(failures.size())
                                                    .arg(runs)
                                                    .arg(failures.value(0))));
        QTest::qWait(100);
        QVERIFY2(daemon.messages().isEmpty(), daemon.messages().value(0).constData());

        // What the application's thread changed, before and after the final flush, is kept.
        for (int i = 0; i < runs; ++i) {
            QSettings ini(AppPaths::root() + QStringLiteral("/run%1/data/preferences.ini").arg(i),
                          QSettings::IniFormat);
            QCOMPARE(ini.value("config/hotWord").toString(), QStringLiteral("19"));
            QCOMPARE(ini.value("config/audioOnOff").toInt(), 1);
            QCOMPARE(ini.value("config/isClickMode").toInt(), 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestSettingsExit)
#include "tst_settingsexit.moc"
