#include "Compression.h"
#include "LogCapture.h"
#include "net/ContentDecoder.h"

#include <QtTest>

using Compression::compress;
using Compression::Framing;
using Error = ContentDecoder::Error;
Q_DECLARE_METATYPE(ContentDecoder::Error)

namespace {

QByteArray sample()
{
    QByteArray data;
    for (int i = 0; i < 200000; ++i)
        data += char('a' + (qint64(i) * i) % 23);
    return data;
}

// Feeds `wire` in pieces of `piece` bytes (0: at once); what reached the sink, and the decoder's
// verdict after finish().
struct Run
{
    QByteArray body;
    int largestPiece = 0;
    bool finished = false;
    Error error = Error::None;
};

Run decode(const QByteArray &encoding, const QByteArray &wire, int piece)
{
    Run run;
    ContentDecoder decoder(encoding, [&run](const char *data, qint64 size) {
        run.body.append(data, int(size));
        run.largestPiece = qMax(run.largestPiece, int(size));
        return true;
    });
    const int step = piece > 0 ? piece : qMax(1, wire.size());
    for (int at = 0; at < wire.size(); at += step)
        decoder.feed(wire.mid(at, step));
    run.finished = decoder.finish();
    run.error = decoder.error();
    return run;
}

} // namespace

class TestContentDecoder : public QObject
{
    Q_OBJECT
private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Error>("error");
        QTest::addColumn<bool>("tailDropped");
        const QByteArray data = sample();
        const QByteArray gzip = compress(data, Framing::Gzip);
        QTest::newRow("no encoding") << QByteArray() << data << data << Error::None << false;
        QTest::newRow("identity") << QByteArray(" Identity ") << data << data << Error::None << false;
        QTest::newRow("gzip") << QByteArray("gzip") << gzip << data << Error::None << false;
        QTest::newRow("x-gzip, any case") << QByteArray("X-GZip") << gzip << data << Error::None << false;
        QTest::newRow("gzip with identity")
            << QByteArray("identity, gzip") << gzip << data << Error::None << false;
        QTest::newRow("deflate, zlib framing")
            << QByteArray("deflate") << compress(data, Framing::Zlib) << data << Error::None << false;
        QTest::newRow("deflate, bare")
            << QByteArray("deflate") << compress(data, Framing::RawDeflate) << data << Error::None << false;
        QTest::newRow("gzip members one after another")
            << QByteArray("gzip") << gzip + compress("tail", Framing::Gzip) << data + "tail" << Error::None
            << false;
        QTest::newRow("gzip, no body")
            << QByteArray("gzip") << QByteArray() << QByteArray() << Error::None << false;
        QTest::newRow("gzip cut short")
            << QByteArray("gzip") << gzip.chopped(1) << QByteArray() << Error::Corrupt << false;
        // What curl and browsers take: bytes after the last member are dropped, ...
        QTest::newRow("gzip, then rubbish")
            << QByteArray("gzip") << gzip + "rubbish" << data << Error::None << true;
        QTest::newRow("gzip, then zeros")
            << QByteArray("gzip") << gzip + QByteArray(600, '\0') << data << Error::None << true;
        QTest::newRow("gzip, then a byte of a member's magic")
            << QByteArray("gzip") << gzip + "\x1f" << data << Error::None << true;
        QTest::newRow("gzip members, then a header of no known method")
            << QByteArray("gzip")
            << gzip + compress("tail", Framing::Gzip) + QByteArray("\x1f\x8b\x07\x00", 4) << data + "tail"
            << Error::None << true;
        // ... but a member begun and cut short is not whole.
        QTest::newRow("gzip, then a member cut short")
            << QByteArray("gzip") << gzip + compress("tail", Framing::Gzip).chopped(3) << QByteArray()
            << Error::Corrupt << false;
        QTest::newRow("deflate, then more") << QByteArray("deflate") << compress(data, Framing::Zlib) + "x"
                                            << QByteArray() << Error::Corrupt << false;
        QTest::newRow("deflate, one byte")
            << QByteArray("deflate") << QByteArray("x") << QByteArray() << Error::Corrupt << false;
        QTest::newRow("not gzip at all")
            << QByteArray("gzip") << data << QByteArray() << Error::Corrupt << false;
        QTest::newRow("brotli") << QByteArray("br") << data << QByteArray() << Error::UnknownEncoding
                                << false;
        // A 204 or an empty 200 has nothing to decode, whatever it names.
        QTest::newRow("brotli, no body")
            << QByteArray("br") << QByteArray() << QByteArray() << Error::None << false;
        QTest::newRow("gzip twice, no body")
            << QByteArray("gzip, gzip") << QByteArray() << QByteArray() << Error::None << false;
        QTest::newRow("gzip twice") << QByteArray("gzip, gzip") << compress(gzip, Framing::Gzip)
                                    << QByteArray() << Error::UnknownEncoding << false;
    }
    void decodes()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, wire);
        QFETCH(QByteArray, body);
        QFETCH(Error, error);
        QFETCH(bool, tailDropped);
        // Whole, in network-sized pieces and byte by byte (a deflate header split in two).
        for (int piece : {0, 1400, 1}) {
            LogCapture log;
            const Run run = decode(encoding, wire, piece);
            QCOMPARE(log.messages().filter("after the end of the gzip body are dropped").size(),
                     tailDropped ? 1 : 0);
            QCOMPARE(run.error, error);
            QCOMPARE(run.finished, error == Error::None);
            if (error == Error::None)
                QCOMPARE(run.body, body);
            QVERIFY(run.largestPiece <= ContentDecoder::ChunkBytes);
        }
    }

    // A body that inflates a thousandfold reaches the sink a piece at a time, and stops at the
    // first piece the sink refuses.
    void refusedPieceEndsDecoding()
    {
        const QByteArray wire = Compression::gzipOfZeros(64 * 1024); // about 63 MiB of zeros
        QVERIFY(!wire.isEmpty());
        qint64 given = 0;
        int calls = 0;
        ContentDecoder decoder("gzip", [&](const char *, qint64 size) {
            ++calls;
            given += size;
            return given <= 1024 * 1024;
        });
        QVERIFY(!decoder.feed(wire));
        QCOMPARE(decoder.error(), Error::Refused);
        QVERIFY(given <= 1024 * 1024 + ContentDecoder::ChunkBytes);
        const int callsBefore = calls;
        QVERIFY(!decoder.feed(wire));
        QVERIFY(!decoder.finish());
        QCOMPARE(calls, callsBefore);
    }
};

QTEST_GUILESS_MAIN(TestContentDecoder)
#include "tst_contentdecoder.moc"
