#include "net/HttpRequest.h"
#include "net/OpenSslSignatureVerifier.h"

#include "HttpStandIn.h"
#include "TestSigning.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The installer check with key pairs made here: the check itself, and the detached signature
// fetched from beside the installer.
class TestSignatureVerifier : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    TestSigning::KeyPair mRsa;
    TestSigning::KeyPair mEc;
    TestSigning::KeyPair mOther;
    QString mFile;
    const QByteArray mContent = QByteArray(200 * 1024, 'x') + "end";

private slots:
    void initTestCase()
    {
        mRsa = TestSigning::makeRsaKeyPair();
        mEc = TestSigning::makeEcKeyPair();
        mOther = TestSigning::makeRsaKeyPair();
        QVERIFY(!mRsa.publicPem.isEmpty() && !mEc.publicPem.isEmpty());
        mFile = mDir.filePath(QStringLiteral("VorlixStandardInstaller.exe"));
        QFile file(mFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(mContent);
    }

    void check_data()
    {
        QTest::addColumn<QString>("publicKey");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<bool>("trusted");
        const QByteArray rsaSignature = TestSigning::sign(mRsa, mContent);
        QByteArray flipped = rsaSignature;
        flipped[10] = char(flipped[10] ^ 1);
        QString escaped = mRsa.publicPem;
        escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        QTest::newRow("RSA, PEM") << mRsa.publicPem << rsaSignature << true;
        QTest::newRow("RSA, PEM on one line") << escaped << rsaSignature << true;
        QTest::newRow("RSA, Base64 DER") << mRsa.publicDerBase64 << rsaSignature << true;
        QTest::newRow("EC, PEM") << mEc.publicPem << TestSigning::sign(mEc, mContent) << true;
        QTest::newRow("signature of other bytes")
            << mRsa.publicPem << TestSigning::sign(mRsa, "other") << false;
        QTest::newRow("changed signature") << mRsa.publicPem << flipped << false;
        QTest::newRow("another publisher's key") << mOther.publicPem << rsaSignature << false;
        QTest::newRow("no key") << QString() << rsaSignature << false;
        QTest::newRow("unreadable key") << QStringLiteral("not a key") << rsaSignature << false;
        QTest::newRow("empty signature") << mRsa.publicPem << QByteArray() << false;
        QTest::newRow("garbage signature") << mRsa.publicPem << QByteArray(256, '\xff') << false;
    }
    void check()
    {
        QFETCH(QString, publicKey);
        QFETCH(QByteArray, signature);
        QFETCH(bool, trusted);
        QString reason;
        QCOMPARE(OpenSslSignatureVerifier::verifyFile(mFile, signature, publicKey, &reason), trusted);
        QCOMPARE(reason.isEmpty(), trusted);
    }

    void missingFileIsNotTrusted()
    {
        QString reason;
        QVERIFY(!OpenSslSignatureVerifier::verifyFile(mDir.filePath(QStringLiteral("none")),
                                                      TestSigning::sign(mRsa, mContent), mRsa.publicPem,
                                                      &reason));
    }

    void signatureIsFetchedBesideTheInstaller_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("good") << 200 << TestSigning::sign(mRsa, mContent) << true;
        QTest::newRow("bad") << 200 << TestSigning::sign(mOther, mContent) << false;
        QTest::newRow("missing") << 404 << QByteArray() << false;
        QTest::newRow("too large") << 200 << QByteArray(OpenSslSignatureVerifier::MaxSignatureBytes + 1, 's')
                                   << false;
    }
    void signatureIsFetchedBesideTheInstaller()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, signature);
        QFETCH(bool, trusted);
        HttpStandIn server;
        QVERIFY(server.listen());
        ScriptedReply reply;
        reply.status = status;
        reply.body = signature;
        server.setReply("/files/setup.exe.sig", reply);
        HttpRequest http;
        http.setDownloadFolder(mDir.path());
        OpenSslSignatureVerifier verifier(&http, mRsa.publicPem);
        int answers = 0;
        bool answer = !trusted;
        verifier.verify(mFile, QString::fromLatin1(server.baseUrl()) + "/files/setup.exe",
                        [&](bool ok, QString) {
                            ++answers;
                            answer = ok;
                        });
        QCOMPARE(answers, 0); // never from inside the call
        QTRY_COMPARE(answers, 1);
        QCOMPARE(answer, trusted);
        QCOMPARE(server.requests().size(), 1);
        QVERIFY(!QFile::exists(mFile + QStringLiteral(".sig")));
        QVERIFY(QFile::exists(mFile)); // deleting a refused installer is its caller's business
    }

    void noKeyAsksNoServer()
    {
        HttpRequest http;
        OpenSslSignatureVerifier verifier(&http, QStringLiteral("  "));
        int answers = 0;
        bool answer = true;
        verifier.verify(mFile, QStringLiteral("http://127.0.0.1:9/setup.exe"), [&](bool ok, QString reason) {
            ++answers;
            answer = ok;
            QVERIFY(reason.contains(QStringLiteral("update/publicKey")));
        });
        QCOMPARE(answers, 0);
        QTRY_COMPARE(answers, 1);
        QVERIFY(!answer);
    }
};

QTEST_GUILESS_MAIN(TestSignatureVerifier)
#include "tst_signatureverifier.moc"
