#include "speech/IFlyWebResult.h"
#include "speech/RelayProtocol.h"

#include <QtTest>

class TestRelayProtocol : public QObject
{
    Q_OBJECT
private slots:
    void frames_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("server list") << packServerListRequest() << QByteArray::fromHex("5A5B6C0300000000");
        QTest::newRow("end") << packEndFrame() << QByteArray::fromHex("5A5B6C1200000000");
        QTest::newRow("long speech end ack")
            << packLongSpeechEndAck() << QByteArray::fromHex("5A5B6C1300000000");
        QTest::newRow("silence") << packAudioFrame(QByteArray(1280, '\0'), 1280)
                                 << QByteArray::fromHex("5A5B6C1100000500") + QByteArray(1280, '\0');
        QTest::newRow("padded") << packFrame(SEND_AUDIO, "\x01\x02", 4)
                                << QByteArray::fromHex("5A5B6C11000000040102") + QByteArray(2, '\0');
        QTest::newRow("cut") << packFrame(SEND_AUDIO, "\x01\x02", 1)
                             << QByteArray::fromHex("5A5B6C110000000101");
        QTest::newRow("own size") << packFrame(SEND_AUDIO, "abc")
                                  << QByteArray::fromHex("5A5B6C1100000003616263");
        QTest::newRow("big-endian") << intToBytes(0x01020304) << QByteArray::fromHex("01020304");
        QTest::newRow("negative") << intToBytes(-2) << QByteArray::fromHex("FFFFFFFE");
    }
    void frames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        QCOMPARE(frame.toHex(), expected.toHex());
    }

    void startRequest()
    {
        const QString uid(64, 'u');
        const QString json = RelayProtocol::startRequest(17372, uid);
        QCOMPARE(json, "{\n    \"language\": \"17372\",\n    \"uid\": \"" + uid + "\"\n}\n");
        const QByteArray frame = packStartFrame(json);
        QCOMPARE(frame.left(4).toHex(), QByteArray("5a5b6c10"));
        QCOMPARE(frame.mid(4, 4), intToBytes(json.size()));
        QCOMPARE(frame.mid(8), json.toLatin1());
    }

    void sessionIds()
    {
        const QString a = RelayProtocol::createUid();
        const QString b = RelayProtocol::createUid();
        QVERIFY(a != b);
        for (const QString &uid : {a, b}) {
            QCOMPARE(uid.size(), 64);
            QVERIFY(!uid.contains('{') && !uid.contains('}'));
            for (int pos : {9, 14, 19, 24, 45, 50, 55, 60})
                QCOMPARE(uid.at(pos - 1), QLatin1Char('-'));
            QCOMPARE(uid.mid(36), uid.left(28));
        }
    }

    void serverList_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two") << QByteArray(R"([{"port":7001,"count":3},{"port":7002,"count":0}])")
                             << "7001/3 7002/0";
        QTest::newRow("empty array") << QByteArray("[]") << "";
        QTest::newRow("object") << QByteArray(R"({"port":7000})") << "";
        QTest::newRow("no json") << QByteArray("busy") << "";
        QTest::newRow("no count") << QByteArray(R"([{"port":7000}])") << "7000/0";
        QTest::newRow("fraction") << QByteArray(R"([{"port":7000.5,"count":1}])") << "0/1";
        QTest::newRow("string") << QByteArray(R"([{"port":"7000","count":1}])") << "0/1";
        QTest::newRow("not an object") << QByteArray(R"([5,{"port":1,"count":2}])") << "0/0 1/2";
        QTest::newRow("huge") << QByteArray(R"([{"port":1e300,"count":-1}])") << "0/-1";
    }
    void serverList()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, expected);
        QStringList got;
        for (const SDKServer &s : RelayProtocol::parseSDKServerList(reply))
            got << QStringLiteral("%1/%2").arg(s.port).arg(s.count);
        QCOMPARE(got.join(' '), expected);
    }

    void messages()
    {
        SocketMessage m;
        QVERIFY(
            RelayProtocol::parseMessage("{\"type\":52,\"code\":1,\"data\":\"{\\\"x\\\":1}\",\"ack\":7}", &m));
        QCOMPARE((QList<int>{m.type, m.code, m.ack}), (QList<int>{52, 1, 7}));
        QCOMPARE(m.data, QStringLiteral("{\"x\":1}"));
        SocketMessage objectData;
        QVERIFY(
            RelayProtocol::parseMessage(R"({"type":52,"data":{"results_recognition":["a"]}})", &objectData));
        QCOMPARE(objectData.data, QString());
        QCOMPARE(objectData.code, 0);
        SocketMessage untouched;
        untouched.type = 99;
        QVERIFY(!RelayProtocol::parseMessage("[1,2]", &untouched));
        QVERIFY(!RelayProtocol::parseMessage("{\"type\":", &untouched));
        QCOMPARE(untouched.type, 99);
    }

    void results_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");
        QTest::newRow("two strings") << QByteArray(R"({"results_recognition":["你好","您好"]})") << "你好";
        QTest::newRow("empty array") << QByteArray(R"({"results_recognition":[]})") << "";
        QTest::newRow("not a string") << QByteArray(R"({"results_recognition":[3]})") << "";
        QTest::newRow("no array") << QByteArray(R"({"results_recognition":"x"})") << "";
        QTest::newRow("not json") << QByteArray("x") << "";
    }
    void results()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        QCOMPARE(RelayProtocol::parseResult(data), text);
    }

    void lines()
    {
        RelayLineReader reader;
        // Two messages with an empty line between them, in one read.
        QCOMPARE(reader.feed("{\"type\":48}\n\n{\"type\":49}\n"),
                 (QList<QByteArray>{"{\"type\":48}", "{\"type\":49}"}));
        // A message split across reads comes out whole once its line ends.
        QCOMPARE(reader.feed("{\"ty"), QList<QByteArray>{});
        QCOMPARE(reader.feed("pe\":5"), QList<QByteArray>{});
        QCOMPARE(reader.feed("1}\n{\"type\""), QList<QByteArray>{"{\"type\":51}"});
        QCOMPARE(reader.feed(":52}\n"), QList<QByteArray>{"{\"type\":52}"});
        // A zero byte ends the read's text; what follows it in that read is lost.
        QCOMPARE(reader.feed(QByteArray("{\"type\":53}\n{\"a\"\0{\"type\":54}\n", 29)),
                 QList<QByteArray>{"{\"type\":53}"});
        QCOMPARE(reader.tail(), QByteArray("{\"a\""));
    }

    void lineOverTheLimitIsDropped()
    {
        const int max = RelayLineReader::MaxLineBytes;
        RelayLineReader reader;
        bool tooLong = true;
        // A line of exactly the limit, in pieces, still comes out.
        for (int sent = 0; sent < max; sent += 4096)
            QCOMPARE(reader.feed(QByteArray(4096, 'a'), &tooLong), QList<QByteArray>{});
        QVERIFY(!tooLong);
        QCOMPARE(reader.feed("\n", &tooLong), QList<QByteArray>{QByteArray(max, 'a')});
        QVERIFY(!tooLong);

        // One byte more, never ended: dropped as soon as it passes the limit.
        QCOMPARE(reader.feed(QByteArray(max, 'b'), &tooLong), QList<QByteArray>{});
        QVERIFY(!tooLong);
        QCOMPARE(reader.feed("b", &tooLong), QList<QByteArray>{});
        QVERIFY(tooLong);
        QCOMPARE(reader.tail(), QByteArray());
        // An ended one in a single read: the lines before it still come out.
        QCOMPARE(reader.feed("{\"type\":48}\n" + QByteArray(max + 1, 'c') + "\n{\"type\":49}\n", &tooLong),
                 QList<QByteArray>{"{\"type\":48}"});
        QVERIFY(tooLong);
        QCOMPARE(reader.feed("{\"type\":50}\n", &tooLong), QList<QByteArray>{"{\"type\":50}"});
        QVERIFY(!tooLong);
    }

    void controlReplyIsGathered_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<int>>("states"); // after each chunk
        const int P = RelayControlReply::Partial, W = RelayControlReply::Whole;
        QTest::newRow("array in three reads")
            << QList<QByteArray>{"[{\"port\":70", "01,\"count\":0}", "]"} << QList<int>{P, P, W};
        QTest::newRow("brackets in strings")
            << QList<QByteArray>{"[\"]\"", ",\"[\\\"]\"", "]"} << QList<int>{P, P, W};
        QTest::newRow("blanks around") << QList<QByteArray>{" \n[1]", " \r\n"} << QList<int>{W, W};
        QTest::newRow("text after the array") << QList<QByteArray>{"[1]", " x"} << QList<int>{W, P};
        QTest::newRow("object") << QList<QByteArray>{"{\"a\":[1]}", "[]"} << QList<int>{P, P};
        QTest::newRow("mismatched brackets") << QList<QByteArray>{"[}", "]"} << QList<int>{P, P};
        QTest::newRow("exactly the limit")
            << QList<QByteArray>{"[" + QByteArray(RelayControlReply::MaxReplyBytes - 2, ' '), "]"}
            << QList<int>{P, W};
        QTest::newRow("over the limit")
            << QList<QByteArray>{"[" + QByteArray(RelayControlReply::MaxReplyBytes - 1, ' '), "]", "]"}
            << QList<int>{P, RelayControlReply::TooLong, RelayControlReply::TooLong};
    }
    void controlReplyIsGathered()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, states);
        RelayControlReply reply;
        for (int i = 0; i < chunks.size(); ++i)
            QCOMPARE(int(reply.feed(chunks[i])), states[i]);
        // Cleared, it gathers anew.
        reply.clear();
        QCOMPARE(reply.feed("[{\"port\":7001}]"), RelayControlReply::Whole);
        QCOMPARE(RelayProtocol::parseSDKServerList(reply.bytes()).first().port, 7001);
    }

    void websocketResult()
    {
        IFlyWebResult r;
        QVERIFY(IFlyWebResult::parse(R"({"code":0,"message":"success","sid":"s1","data":{"status":2,"result":
            {"sn":3,"ls":true,"bg":0,"ed":0,"pgs":"rpl","ws":[{"bg":1,"cw":[{"sc":0,"w":"你"},{"w":"妳"}]},
            {"cw":[{"w":""}]},{"cw":[{"w":"好"}]}]}}})",
                                     &r));
        QCOMPARE(r.words(), QStringLiteral("你妳好"));
        QVERIFY(r.ls);
        QVERIFY(r.hasMessage);
        QCOMPARE(r.pgs, QStringLiteral("rpl"));
        QCOMPARE(r.sn, 3);
        QCOMPARE(r.status, 2);
        QVERIFY(!IFlyWebResult::parse("[]", &r));
        IFlyWebResult bare;
        QVERIFY(IFlyWebResult::parse(R"({"code":10165})", &bare));
        QCOMPARE(bare.code, 10165);
        QVERIFY(!bare.hasMessage);
        QCOMPARE(bare.words(), QString());
    }
};

QTEST_MAIN(TestRelayProtocol)
#include "tst_relayprotocol.moc"
