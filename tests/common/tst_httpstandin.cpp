#include "HttpStandIn.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QtTest>

// The stand-in server is the ground the client tests stand on: check that it records and
// answers as they expect.
class TestHttpStandIn : public QObject
{
    Q_OBJECT
    QNetworkReply *wait(QNetworkReply *reply)
    {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            finished.wait(5000);
        return reply;
    }

private slots:
    void recordsAndAnswers()
    {
        HttpStandIn server;
        QVERIFY(server.listen());
        server.setReply("/Vorlix/x", ScriptedReply::json(R"({"code":1})"));
        QNetworkAccessManager nam;
        nam.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest req(QUrl(server.baseUrl() + "/Vorlix/x?a=1&b=%E4%B8%AD"));
        req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QScopedPointer<QNetworkReply> reply(wait(nam.post(req, QByteArray(R"({"k":"v"})"))));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray(R"({"code":1})"));
        QCOMPARE(server.requests().size(), 1);
        const RecordedRequest r = server.requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.path, QByteArray("/Vorlix/x"));
        QCOMPARE(r.query, QByteArray("a=1&b=%E4%B8%AD"));
        QCOMPARE(r.body, QByteArray(R"({"k":"v"})"));
        QCOMPARE(r.header("content-type"), QByteArray("application/json"));

        QScopedPointer<QNetworkReply> missing(
            wait(nam.get(QNetworkRequest(QUrl(server.baseUrl() + "/nope")))));
        QCOMPARE(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    }

    void actsAsAuthenticatingProxy()
    {
        HttpStandIn proxy;
        QVERIFY(proxy.listen());
        proxy.requireProxyAuth("user", "secret");
        proxy.setDefaultReply(ScriptedReply::json("{}"));
        QNetworkAccessManager nam;
        nam.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port(), "user", "secret"));
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"remarks\"");
        part.setBody("crash");
        multi->append(part);
        QScopedPointer<QNetworkReply> reply(
            wait(nam.post(QNetworkRequest(QUrl("http://upload.invalid/up")), multi)));
        multi->setParent(reply.data());
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        const RecordedRequest last = proxy.requests().last();
        QCOMPARE(last.path, QByteArray("/up"));
        QVERIFY(last.target.startsWith("http://upload.invalid"));
        QVERIFY(last.body.contains("crash"));
        QVERIFY(!last.header("Proxy-Authorization").isEmpty());
    }

    void scriptsFailures()
    {
        HttpStandIn server;
        QVERIFY(server.listen());
        ScriptedReply closed;
        closed.mode = ScriptedReply::CloseConnection;
        server.setReply("/closed", closed);
        ScriptedReply noLength = ScriptedReply::json("{\"code\":1}");
        noLength.mode = ScriptedReply::NoLength;
        server.setReply("/nolength", noLength);
        QNetworkAccessManager nam;
        nam.setProxy(QNetworkProxy::NoProxy);
        QScopedPointer<QNetworkReply> a(wait(nam.get(QNetworkRequest(QUrl(server.baseUrl() + "/closed")))));
        QVERIFY(a->error() != QNetworkReply::NoError);
        // A fresh manager: the aborted connection must not be picked from the pool.
        QNetworkAccessManager fresh;
        fresh.setProxy(QNetworkProxy::NoProxy);
        QScopedPointer<QNetworkReply> b(wait(fresh.get(QNetworkRequest(QUrl(server.baseUrl() + "/nolength")))));
        QCOMPARE(b->error(), QNetworkReply::NoError);
        QCOMPARE(b->readAll(), QByteArray("{\"code\":1}"));
    }
};

QTEST_GUILESS_MAIN(TestHttpStandIn)
#include "tst_httpstandin.moc"
