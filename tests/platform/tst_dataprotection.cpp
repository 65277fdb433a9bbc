#include "platform/KeyFileDataProtection.h"

#include <QtTest>

#include <sys/stat.h>

class TestDataProtection : public QObject
{
    Q_OBJECT
private slots:
    void roundTripsThroughAPrivateKeyFile_data()
    {
        QTest::addColumn<QByteArray>("secret");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ascii") << QByteArray("p@ss word");
        QTest::newRow("utf8") << QStringLiteral("密码\n2").toUtf8();
    }
    void roundTripsThroughAPrivateKeyFile()
    {
        QFETCH(QByteArray, secret);
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("sub/protect.key");
        KeyFileDataProtection protection(keyPath);
        const auto blob = protection.protect(secret);
        QVERIFY(blob);
        if (!secret.isEmpty())
            QVERIFY(!blob->contains(secret));
        // A second protection gives a different blob (fresh nonce) that still opens.
        QVERIFY(*protection.protect(secret) != *blob);

        struct stat st
        {
        };
        QCOMPARE(::stat(QFile::encodeName(keyPath).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);

        // A new object (a later run) reads the same key from the file.
        KeyFileDataProtection later(keyPath);
        QCOMPARE(later.unprotect(*blob).value_or("<failed>"), secret);
    }

    void refusesForeignOrAlteredBlobs()
    {
        QTemporaryDir dir;
        KeyFileDataProtection mine(dir.filePath("a.key"));
        KeyFileDataProtection other(dir.filePath("b.key"));
        const QByteArray blob = *mine.protect("secret");

        // The other one needs a key of its own, or it would refuse for want of any key.
        QVERIFY(other.protect("its own"));
        QVERIFY(QFile::exists(dir.filePath("b.key")));
        QVERIFY(!other.unprotect(blob));
        QByteArray altered = blob;
        altered[altered.size() / 2] = altered[altered.size() / 2] ^ 0x01;
        QVERIFY(!mine.unprotect(altered));
        QVERIFY(!mine.unprotect("secret"));
        QVERIFY(!mine.unprotect(blob.left(10)));
        QVERIFY(!mine.unprotect(QByteArray()));
    }

    void repairsItsOwnKeyFileWhenOthersMayReadIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("group and others may read") << 0644;
        QTest::newRow("anyone may write (a copy from a FAT stick)") << 0777;
    }
    void repairsItsOwnKeyFileWhenOthersMayReadIt()
    {
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("protect.key");
        const QByteArray path = QFile::encodeName(keyPath);
        QByteArray blob;
        {
            KeyFileDataProtection protection(keyPath);
            blob = *protection.protect("secret");
        }
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
        KeyFileDataProtection loose(keyPath);
        QCOMPARE(loose.unprotect(blob).value_or("<failed>"), QByteArray("secret"));
        struct stat st
        {
        };
        QCOMPARE(::stat(path.constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0600);
    }

    void refusesAKeyFileThatIsNotOurs()
    {
        QTemporaryDir dir;
        const QString keyPath = dir.filePath("protect.key");
        QByteArray blob;
        {
            KeyFileDataProtection protection(keyPath);
            blob = *protection.protect("secret");
        }
        // Reached through a link: someone else may have put it there.
        QVERIFY(QFile::link(keyPath, dir.filePath("linked.key")));
        KeyFileDataProtection linked(dir.filePath("linked.key"));
        QVERIFY(!linked.unprotect(blob));
        QVERIFY(!linked.protect("new"));
        // Not a key: the wrong size.
        QFile shortKey(dir.filePath("short.key"));
        QVERIFY(shortKey.open(QIODevice::WriteOnly));
        shortKey.write("short");
        shortKey.close();
        QVERIFY(shortKey.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(!KeyFileDataProtection(shortKey.fileName()).protect("new"));
    }
};

QTEST_GUILESS_MAIN(TestDataProtection)
#include "tst_dataprotection.moc"
