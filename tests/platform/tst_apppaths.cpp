#include "platform/AppPaths.h"

#include <QtTest>

#include <sys/stat.h>

class TestAppPaths : public QObject
{
    Q_OBJECT
private slots:
    void rootFollowsEnvironment()
    {
        const QByteArray saved = qgetenv("VORLIX_HOME");
        qputenv("VORLIX_HOME", "/tmp/somewhere/");
        QCOMPARE(AppPaths::root(), QStringLiteral("/tmp/somewhere"));
        QCOMPARE(AppPaths::logFilePath(), QStringLiteral("/tmp/somewhere/Log/VorlixStandardLog.txt"));
        QCOMPARE(AppPaths::dbDir(), QStringLiteral("/tmp/somewhere/data/db"));
        qunsetenv("VORLIX_HOME");
        qputenv("XDG_DATA_HOME", "/tmp/xdg");
        QCOMPARE(AppPaths::root(), QStringLiteral("/tmp/xdg/Vorlix Standard"));
        qputenv("VORLIX_HOME", saved);
    }

    void runtimeFolderIsPrivateWithoutXdg()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir tmp;
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        const QString dir = AppPaths::runtimeDir();
        QVERIFY(dir.startsWith(tmp.path()));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(dir).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        QCOMPARE(AppPaths::localServerName(QStringLiteral("Vorlix_Standard")), dir + "/Vorlix_Standard");
        qputenv("XDG_RUNTIME_DIR", saved);
        qunsetenv("TMPDIR");
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
