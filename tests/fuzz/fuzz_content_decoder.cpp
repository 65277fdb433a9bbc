// libFuzzer target: a reply body as it comes off the wire, under the Content-Encoding the input
// names, taken by a sink with the cap of a reply read into memory. The decoder hands on pieces
// of at most ChunkBytes, stops at the first piece refused, keeps its verdict once it has failed,
// and comes to the same body and verdict whether the wire arrives whole or in pieces.
// Input: byte 0 picks the encoding, byte 1 the size of the pieces; the rest is the wire.
#include "net/ContentDecoder.h"
#include "net/HttpRequest.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

const char *const Encodings[] = {
    "", "identity", "gzip", "X-GZip", "deflate", "br", "gzip, gzip", "identity, gzip", " Deflate ,identity"};

struct Outcome
{
    QByteArray body;
    bool refused = false;
    bool finished = false;
    ContentDecoder::Error error = ContentDecoder::Error::None;
};

Outcome decode(const QByteArray &encoding, const QByteArray &wire, int step)
{
    Outcome out;
    ContentDecoder decoder(encoding, [&out](const char *data, qint64 size) {
        check(!out.refused); // nothing after a refused piece
        check(size > 0 && size <= ContentDecoder::ChunkBytes);
        if (out.body.size() + size > HttpRequest::MaxReplyBytes) {
            out.refused = true;
            return false;
        }
        out.body.append(data, int(size));
        return true;
    });
    bool failed = false;
    for (int at = 0; at < wire.size(); at += step) {
        const bool ok = decoder.feed(wire.mid(at, step));
        check(!failed || !ok); // once failed, always failed
        failed = !ok;
        check(ok == (decoder.error() == ContentDecoder::Error::None));
    }
    out.finished = decoder.finish();
    out.error = decoder.error();
    check(!failed || !out.finished);
    check(out.finished == (out.error == ContentDecoder::Error::None));
    check(out.refused == (out.error == ContentDecoder::Error::Refused));
    return out;
}

} // namespace

// The decoder says what it drops; the fuzzer's output is no place for it.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArray encoding(Encodings[data[0] % (sizeof Encodings / sizeof *Encodings)]);
    const int step = 1 + data[1] % 128;
    const QByteArray wire(reinterpret_cast<const char *>(data + 2), int(size - 2));

    const Outcome whole = decode(encoding, wire, qMax(1, wire.size()));
    const Outcome pieces = decode(encoding, wire, step);
    // Where the sink refused or the wire turned out corrupt, the pieces may have been cut
    // elsewhere; up to there the body is the same.
    if (!whole.refused && !pieces.refused) {
        check(whole.error == pieces.error);
        if (whole.finished)
            check(whole.body == pieces.body);
    }
    const QByteArray prefix = whole.body.left(pieces.body.size());
    check(prefix == pieces.body.left(prefix.size()));
    // Without an encoding the body is the wire.
    if (whole.finished && (encoding.isEmpty() || encoding == "identity"))
        check(whole.body == wire);
    return 0;
}
