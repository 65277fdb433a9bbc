#include "core/LogFile.h"
#include "core/LogMessageHandler.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"

#include <QtTest>

#include <memory>

namespace {

QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
}

QStringList s_passedOn;
void recordingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_passedOn << message;
}

} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_run = 0;
    QString m_folder;
    std::unique_ptr<UserConfigUtils> m_settings;
    QDateTime m_now;

    std::unique_ptr<LogFile> makeLog()
    {
        return std::make_unique<LogFile>(
            m_folder, [this] { return m_settings.get(); }, [this] { return m_now; });
    }
    QString logPath() const { return m_folder + QStringLiteral("/VorlixStandardLog.txt"); }

private slots:
    void init()
    {
        ++m_run;
        m_folder = m_dir.filePath(QStringLiteral("%1/Log").arg(m_run));
        m_settings = std::make_unique<UserConfigUtils>(
            m_dir.filePath(QStringLiteral("%1/preferences.ini").arg(m_run)));
        m_now = at("2026-03-04 10:11:12.013");
    }

    void linesFollowTheFormat_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("source"); // empty: the message carries none
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        const QString t = QStringLiteral("2026-03-04 10:11:12.013");
        QTest::newRow("info") << int(QtInfoMsg) << QByteArray("src/a.cpp") << "hello"
                              << t + "  File:(src/a.cpp) Line:(42) hello";
        QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("src/a.cpp") << "x"
                               << t + " Debug: File:(src/a.cpp) Line:(42) x";
        QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("src/a.cpp") << "x"
                                 << t + " Warning: File:(src/a.cpp) Line:(42) x";
        QTest::newRow("critical") << int(QtCriticalMsg) << QByteArray("src/a.cpp") << "x"
                                  << t + " Critical: File:(src/a.cpp) Line:(42) x";
        QTest::newRow("fatal") << int(QtFatalMsg) << QByteArray("src/a.cpp") << "x"
                               << t + " Fatal: File:(src/a.cpp) Line:(42) x";
        QTest::newRow("no source") << int(QtDebugMsg) << QByteArray() << "x"
                                   << t + " Debug: File:() Line:(0) x";
        QTest::newRow("placeholders kept")
            << int(QtDebugMsg) << QByteArray() << "%1 %2 100%" << t + " Debug: File:() Line:(0) %1 %2 100%";
        QTest::newRow("placeholder in the source path")
            << int(QtDebugMsg) << QByteArray("src/%2/a.cpp") << "x"
            << t + " Debug: File:(src/%2/a.cpp) Line:(42) x";
        QTest::newRow("line breaks and utf8")
            << int(QtDebugMsg) << QByteArray() << "一\n二" << t + " Debug: File:() Line:(0) 一\n二";
    }
    void linesFollowTheFormat()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, source);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        const QMessageLogContext context =
            source.isEmpty() ? QMessageLogContext()
                             : QMessageLogContext(source.constData(), 42, "void f()", "default");
        auto log = makeLog();
        QCOMPARE(log->write(QtMsgType(type), context, message), expected);
        QCOMPARE(fileLines(logPath()), QStringList{expected});
    }

    void aNewDayBeginsANewFile()
    {
        auto log = makeLog();
        m_now = at("2026-03-04 23:59:59.999");
        log->write(QtDebugMsg, {}, QStringLiteral("late"));
        log->write(QtDebugMsg, {}, QStringLiteral("later"));
        QCOMPARE(fileLines(logPath()).size(), 2);
        QCOMPARE(m_settings->getDataLog(), QStringLiteral("2026-03-04"));

        m_now = at("2026-03-05 00:00:00.000");
        log->write(QtDebugMsg, {}, QStringLiteral("early"));
        const QStringList lines = fileLines(logPath());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(QLatin1String("2026-03-05 00:00:00.000")));
        QCOMPARE(m_settings->getDataLog(), QStringLiteral("2026-03-05"));
    }

    void aLateLineNeverDeletesTheNextDaysFile()
    {
        // A line of 23:59:59.999 whose writer is held up until the first line of the new day
        // is written: the older line must not begin the file afresh for its own day.
        QSemaphore newDayWritten;
        thread_local bool late = false;
        LogFile log(
            m_folder, [this] { return m_settings.get(); },
            [&newDayWritten] {
                if (!late)
                    return at("2026-03-05 00:00:00.000");
                newDayWritten.tryAcquire(1, 300);
                return at("2026-03-04 23:59:59.999");
            });
        std::unique_ptr<QThread> lateWriter(QThread::create([&log] {
            late = true;
            log.write(QtDebugMsg, {}, QStringLiteral("late"));
        }));
        lateWriter->start();
        QTest::qWait(50);
        log.write(QtDebugMsg, {}, QStringLiteral("early"));
        newDayWritten.release();
        QVERIFY(lateWriter->wait(5000));

        const QStringList lines = fileLines(logPath());
        QVERIFY2(lines.size() >= 1 && lines.last().endsWith(QLatin1String("early")),
                 qPrintable(lines.join('|')));
        QCOMPARE(m_settings->getDataLog(), QStringLiteral("2026-03-05"));
    }

    void theDayStoredDecidesWhetherOldLinesStay_data()
    {
        QTest::addColumn<QString>("storedDay");
        QTest::addColumn<int>("linesAfter");
        QTest::newRow("same day: appended") << "2026-03-04" << 2;
        QTest::newRow("first run: begun afresh") << "" << 1;
        QTest::newRow("older day: begun afresh") << "2026-03-01" << 1;
    }
    void theDayStoredDecidesWhetherOldLinesStay()
    {
        QFETCH(QString, storedDay);
        QFETCH(int, linesAfter);
        if (!storedDay.isEmpty())
            m_settings->setDataLog(storedDay);
        QDir().mkpath(m_folder);
        QFile old(logPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("2026-03-04 09:00:00.000 Debug: File:() Line:(0) before\r\n");
        old.close();

        QSignalSpy update(m_settings.get(), &UserConfigUtils::signalUpdate);
        makeLog()->write(QtDebugMsg, {}, QStringLiteral("now"));
        QCOMPARE(fileLines(logPath()).size(), linesAfter);
        QCOMPARE(m_settings->getDataLog(), QStringLiteral("2026-03-04"));
        QCOMPARE(update.count(), linesAfter == 1 ? 1 : 0);
    }

    void onlyTheExactAudioFailureWarningRaisesTheFlag_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("flag");
        const QString text = QStringLiteral("QAudioInput: failed to open audio device");
        QTest::newRow("exact warning") << int(QtWarningMsg) << text << 1;
        QTest::newRow("as debug") << int(QtDebugMsg) << text << 0;
        QTest::newRow("as critical") << int(QtCriticalMsg) << text << 0;
        QTest::newRow("text before") << int(QtWarningMsg) << " " + text << 0;
        QTest::newRow("text after") << int(QtWarningMsg) << text + "!" << 0;
        QTest::newRow("other case") << int(QtWarningMsg) << text.toLower() << 0;
    }
    void onlyTheExactAudioFailureWarningRaisesTheFlag()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(int, flag);
        makeLog()->write(QtMsgType(type), {}, message);
        QCOMPARE(m_settings->getAudioInputWarning(), flag);
    }

    void anUnusableFolderLosesTheLineButNothingElse()
    {
        QDir().mkpath(QFileInfo(m_folder).path());
        QFile blocker(m_folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString line = makeLog()->write(QtDebugMsg, {}, QStringLiteral("lost"));
        QVERIFY(line.endsWith(QLatin1String("lost")));
        QVERIFY(QFileInfo(m_folder).isFile());
    }

    void linesFromManyThreadsNeverInterleave()
    {
        auto log = makeLog();
        QVector<QThread *> threads;
        constexpr int kThreads = 4, kLines = 200;
        for (int t = 0; t < kThreads; ++t) {
            threads << QThread::create([&log, t] {
                for (int i = 0; i < kLines; ++i)
                    log->write(QtDebugMsg, {},
                               QStringLiteral("thread %1 line %2 ").arg(t).arg(i).repeated(5));
            });
            threads.last()->start();
        }
        for (QThread *t : threads) {
            QVERIFY(t->wait(10000));
            delete t;
        }
        const QStringList lines = fileLines(logPath());
        QCOMPARE(lines.size(), kThreads * kLines);
        const QRegularExpression shape(
            QStringLiteral("^\\S+ \\S+ Debug: File:\\(\\) Line:\\(0\\) (thread \\d+ line \\d+ ){5}$"));
        for (const QString &l : lines)
            QVERIFY2(shape.match(l).hasMatch(), qPrintable(l));
    }

    // Last: installs the process-wide handler for good.
    void installedHandlerSurvivesListenersThatLog()
    {
        qInstallMessageHandler(recordingHandler);
        installLogMessageHandler();
        UserConfigUtils *settings = UserConfigUtils::getInstance();
        int heard = 0;
        // A listener on the logging thread that logs while the day changes must not hang.
        connect(
            settings, &UserConfigUtils::signalUpdate, this,
            [&heard](const QString &key) {
                ++heard;
                qDebug() << "listener saw" << key;
            },
            Qt::DirectConnection);
        qWarning("QAudioInput: failed to open audio device");
        qInstallMessageHandler(nullptr);

        QCOMPARE(heard, 2); // dataLog, then audioInputWarning
        QCOMPARE(settings->getAudioInputWarning(), 1);
        // Qt sends what a handler logs from inside itself to stderr, so the file keeps one line.
        const QStringList lines = fileLines(AppPaths::logFilePath());
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.at(0).contains(QLatin1String(" Warning: File:(")));
        QVERIFY(lines.at(0).contains(QLatin1String("tst_logfile.cpp) Line:(")));
        QVERIFY(lines.at(0).endsWith(QLatin1String(") QAudioInput: failed to open audio device")));
        // The replaced handler got the formatted line.
        QCOMPARE(s_passedOn, lines);
    }
};

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
