#include "FakeMediaPlayer.h"
#include "LogCapture.h"
#include "SynthesisStandIn.h"
#include "TestEnv.h"
#include "core/ServiceConfig.h"
#include "net/HttpRequest.h"
#include "platform/AppPaths.h"
#include "speech/SpeechSynthesisUtils.h"

#include <QNetworkProxy>
#include <QtTest>

namespace {

const QString ClientId = QStringLiteral("QwErTyUiOpAsDfGhJkLzXcVb");
const QString ClientSecret = QStringLiteral("a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6");

QList<int> sizes(const QStringList &pieces)
{
    QList<int> out;
    for (const QString &p : pieces)
        out << p.size();
    return out;
}

} // namespace

class TestSpeechSynthesis : public QObject
{
    Q_OBJECT

    std::unique_ptr<SynthesisStandIn> service;
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<HttpRequest> http;
    std::unique_ptr<FakeMediaPlayer> player;
    std::unique_ptr<SpeechSynthesisUtils> utils;
    QString clipPath;

    void build(const QString &tokenUrl, const QString &speechUrl, const QString &secret = ClientSecret)
    {
        TestEnv::writeServiceIni({"synthesis/tokenUrl=" + tokenUrl, "synthesis/speechUrl=" + speechUrl,
                                  "synthesis/clientId=" + ClientId, "synthesis/clientSecret=" + secret});
        config.reset(new ServiceConfig(QString(), ServiceConfig::userPath()));
        utils.reset(new SpeechSynthesisUtils(player.get(), http.get(), config.get(), clipPath));
    }

private slots:
    void init()
    {
        service.reset(new SynthesisStandIn(ClientId, ClientSecret));
        QVERIFY(service->listen());
        http.reset(new HttpRequest);
        player.reset(new FakeMediaPlayer);
        clipPath = AppPaths::dataDir() + QStringLiteral("/tts.mp3");
        AppPaths::ensureDir(AppPaths::dataDir());
    }
    void cleanup()
    {
        utils.reset();
        QFile::remove(ServiceConfig::userPath());
    }

    void cleaning_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("comma and tab") << "a,b\tc"
                                       << "ab c";
        QTest::newRow("breaks") << "x\r\ny\nz"
                                << "x  y z";
        QTest::newRow("ascii marks") << "a/b\\c*d<e>f?g"
                                     << "abcdefg";
        QTest::newRow("full-width marks stay") << "你好，世界？"
                                               << "你好，世界？";
    }
    void cleaning()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(SpeechSynthesisWorker::cleanText(text), cleaned);
    }

    void pieces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("expected");
        const QString pair = QString::fromUtf8("😀"); // one code point, two units
        QTest::newRow("empty") << QString() << QList<int>{0};
        QTest::newRow("512") << QString(512, 'a') << QList<int>{512};
        QTest::newRow("513") << QString(513, 'a') << QList<int>{512, 1};
        QTest::newRow("1025") << QString(1025, 'a') << QList<int>{512, 512, 1};
        QTest::newRow("pair across the cut") << QString(511, 'a') + pair + "b" << QList<int>{511, 3};
        QTest::newRow("pair before the cut") << QString(510, 'a') + pair + "b" << QList<int>{512, 1};
        QTest::newRow("pair across the second cut")
            << QString(512, 'a') + QString(511, 'b') + pair << QList<int>{512, 511, 2};
    }
    void pieces()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, expected);
        const QStringList parts = SpeechSynthesisWorker::splitText(text);
        QCOMPARE(sizes(parts), expected);
        QCOMPARE(parts.join(QString()), text);
        for (int i = 0; i + 1 < parts.size(); ++i)
            QVERIFY(!parts.at(i).back().isHighSurrogate());
    }

    void oneRequestIsTokenThenClip()
    {
        build(service->tokenUrl(), service->speechUrl());
        LogCapture log;
        QSignalSpy over(utils.get(), &SpeechSynthesisUtils::speechSynthesisOver);
        emit utils->speechSynthesis(QStringLiteral("a,b\tc 中文"), 3, 5, 5, 5);
        QTRY_COMPARE(player->played.size(), 1);
        QCOMPARE(player->played.first(), QByteArray("MP3:ab c 中文"));
        QCOMPARE(player->media, clipPath);
        QVERIFY(utils->isPlaying());
        QCOMPARE(service->events(), (QStringList{"token", "tex:ab c 中文"}));

        const SynthesisStandIn::Synthesis s = service->syntheses().first();
        QCOMPARE(s.keys, (QList<QByteArray>{"tex", "lan", "cuid", "ctp", "tok", "per", "spd", "pit", "vol"}));
        QVERIFY(s.wellEncoded); // tex and the token ("+", "/", "=") both percent-encoded
        QCOMPARE(s.tok, QString::fromLatin1(SynthesisStandIn::Token));
        QCOMPARE(s.lan, QStringLiteral("zh"));
        QCOMPARE(s.cuid, QStringLiteral("ipqygsyva"));
        QCOMPARE(s.ctp, QStringLiteral("1"));
        QCOMPARE((QList<int>{s.per, s.spd, s.pit, s.vol}), (QList<int>{3, 5, 5, 5}));

        QCOMPARE(over.count(), 0);
        player->finish();
        QCOMPARE(over.count(), 1);
        QCOMPARE(player->calls.last(), QStringLiteral("setMedia()"));
        // Neither the secret nor the token reaches the log.
        const QString all = log.messages().join('\n');
        QVERIFY(!all.contains(ClientSecret));
        QVERIFY(!all.contains(QLatin1String(SynthesisStandIn::Token)));
        QVERIFY(log.contains("&&syncGet error0:  true") || log.contains("&&syncGet error0: true"));
    }

    void emptyTextStillAsksOnce()
    {
        build(service->tokenUrl(), service->speechUrl());
        emit utils->speechSynthesis(QString(), 0, 5, 5, 5);
        QTRY_COMPARE(service->events(), (QStringList{"token", "tex:"}));
    }

    void piecesPlayInOrderAndOverFollowsTheLast()
    {
        build(service->tokenUrl(), service->speechUrl());
        QSignalSpy over(utils.get(), &SpeechSynthesisUtils::speechSynthesisOver);
        const QString pair = QString::fromUtf8("😀");
        const QString text = QString(511, 'a') + pair + QString(600, 'b');
        emit utils->speechSynthesis(text, 0, 5, 5, 5);
        QTRY_COMPARE(service->syntheses().size(), 3);
        QCOMPARE(service->tokenRequests(), 1);
        QTRY_COMPARE(player->played.size(), 1);
        QTest::qWait(50); // the queued clips have arrived
        QCOMPARE(player->played.size(), 1);
        player->finish();
        QCOMPARE(player->played.size(), 2);
        player->finish();
        QCOMPARE(player->played.size(), 3);
        QCOMPARE(over.count(), 0);
        player->finish();
        QCOMPARE(over.count(), 1);
        QCOMPARE(player->played.at(0), "MP3:" + QString(511, 'a').toUtf8());
        QCOMPARE(player->played.at(1), "MP3:" + (pair + QString(510, 'b')).toUtf8());
        QCOMPARE(player->played.at(2), "MP3:" + QString(90, 'b').toUtf8());
    }

    void stopClearsTheQueue()
    {
        build(service->tokenUrl(), service->speechUrl());
        QSignalSpy over(utils.get(), &SpeechSynthesisUtils::speechSynthesisOver);
        utils->stop(); // nothing plays: no notice
        QCOMPARE(over.count(), 0);

        emit utils->speechSynthesis(QString(1025, 'x'), 0, 5, 5, 5);
        QTRY_COMPARE(service->syntheses().size(), 3);
        QTRY_COMPARE(player->played.size(), 1);
        QTest::qWait(50);
        utils->stop();
        QCOMPARE(over.count(), 1);
        QVERIFY(!utils->isPlaying());
        QCOMPARE(player->played.size(), 1);

        // A clip still in flight after stop is dropped; a new request lets clips through again.
        utils->onSpeechSynthesisResult("late");
        QCOMPARE(player->played.size(), 1);
        emit utils->speechSynthesis(QStringLiteral("again"), 0, 5, 5, 5);
        QTRY_COMPARE(player->played.size(), 2);
        QCOMPARE(player->played.last(), QByteArray("MP3:again"));
    }

    void totalFailureStillEnds()
    {
        build(service->tokenUrl(), service->speechUrl());
        service->setFailing(true);
        QSignalSpy over(utils.get(), &SpeechSynthesisUtils::speechSynthesisOver);
        emit utils->speechSynthesis(QString(600, 'x'), 0, 5, 5, 5);
        QTRY_COMPARE(over.count(), 1);
        QCOMPARE(service->syntheses().size(), 2);
        QVERIFY(player->played.isEmpty());
    }

    void refusedTokenLeavesItEmpty()
    {
        build(service->tokenUrl(), service->speechUrl(), QStringLiteral("wrong"));
        emit utils->speechSynthesis(QStringLiteral("hi"), 0, 5, 5, 5);
        QTRY_COMPARE(service->syntheses().size(), 1);
        QCOMPARE(service->refusedTokenRequests(), 1);
        QCOMPARE(service->syntheses().first().tok, QString());
        // The service's error body is still handed on as it came.
        QTRY_COMPARE(player->played.size(), 1);
        QVERIFY(player->played.first().contains("access token invalid"));
    }

    void requestsRunOneAfterAnother()
    {
        build(service->tokenUrl(), service->speechUrl());
        emit utils->speechSynthesis(QString(1100, 'p'), 0, 5, 5, 5);
        emit utils->speechSynthesis(QStringLiteral("q"), 0, 5, 5, 5);
        QTRY_COMPARE(service->events().size(), 6);
        QCOMPARE(service->events(),
                 (QStringList{"token", "tex:" + QString(512, 'p'), "tex:" + QString(512, 'p'),
                              "tex:" + QString(76, 'p'), "token", "tex:q"}));
    }

    void proxyIsHonoured()
    {
        // The endpoints name a host that does not resolve; only the proxy can answer.
        build(QStringLiteral("http://tts.vorlix.invalid/oauth/2.0/token"),
              QStringLiteral("http://tts.vorlix.invalid/text2audio"));
        service->server().requireProxyAuth("u", "p");
        http->setNetworkProxy(
            true, QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", service->server().port(), "u", "p"));
        emit utils->speechSynthesis(QStringLiteral("via proxy"), 0, 5, 5, 5);
        QTRY_COMPARE(player->played.size(), 1);
        QCOMPARE(player->played.first(), QByteArray("MP3:via proxy"));
        QVERIFY(service->syntheses().first().throughProxy);
    }

    void singletonLivesOnTheGuiThread()
    {
        SpeechSynthesisUtils *fromWorker = nullptr;
        std::unique_ptr<QThread> worker(
            QThread::create([&] { fromWorker = SpeechSynthesisUtils::getInstance(); }));
        worker->start();
        QVERIFY(worker->wait(10000));
        QCOMPARE(SpeechSynthesisUtils::getInstance(), fromWorker);
        QCOMPARE(fromWorker->thread(), qApp->thread());
        QVERIFY(!fromWorker->isPlaying());
    }

    void nullEdgesDoWithout()
    {
        SpeechSynthesisUtils bare(nullptr, nullptr, nullptr, QString());
        QSignalSpy over(&bare, &SpeechSynthesisUtils::speechSynthesisOver);
        emit bare.speechSynthesis(QStringLiteral("x"), 0, 5, 5, 5);
        bare.onSpeechSynthesisResult("clip");
        bare.stop();
        QVERIFY(!bare.isPlaying());
        QCOMPARE(over.count(), 0);
    }
};

QTEST_MAIN(TestSpeechSynthesis)
#include "tst_speechsynthesis.moc"
