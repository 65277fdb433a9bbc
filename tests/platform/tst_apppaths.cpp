#include "platform/AppPaths.h"

#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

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
        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(dir).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0700u);
        QCOMPARE(AppPaths::localServerName(QStringLiteral("Vorlix_Standard")), dir + "/Vorlix_Standard");
        qputenv("XDG_RUNTIME_DIR", saved);
        qunsetenv("TMPDIR");
    }

    void runtimeFolderPlantedByOthersIsNotUsed()
    {
        // Someone who can write the temp folder put a link in our folder's place: our sockets
        // and the lock must not end up where they point.
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir tmp;
        const QString planted = tmp.filePath("planted");
        QVERIFY(QDir().mkpath(planted));
        QVERIFY(QFile::setPermissions(planted, QFileDevice::Permissions(0x7777)));
        QVERIFY(QFile::link(planted, tmp.filePath(QStringLiteral("vorlix-standard-%1").arg(::getuid()))));
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        const QString dir = AppPaths::runtimeDir();
        const QString again = AppPaths::runtimeDir(); // every process of this user agrees on it
        qputenv("XDG_RUNTIME_DIR", saved);
        qunsetenv("TMPDIR");

        QCOMPARE(again, dir);
        QVERIFY2(!QFileInfo(dir).canonicalFilePath().startsWith(planted), qPrintable(dir));
        struct stat st
        {
        };
        QCOMPARE(::lstat(QFile::encodeName(dir).constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_uid, ::getuid());
        QCOMPARE(st.st_mode & 0777, 0700u);
    }
};

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
