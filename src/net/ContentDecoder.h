#pragma once

#include <QByteArray>

#include <functional>
#include <memory>

struct gz_header_s;
struct z_stream_s;

// Undoes a reply's Content-Encoding (gzip or deflate) as its bytes arrive and hands the body on
// in pieces of at most ChunkBytes, so a reply is never inflated in memory as a whole: a few
// MiB of gzip can stand for GiBs. Requests ask for no encoding; this serves servers that use
// one all the same. Where curl and browsers take a reply, so does this: an empty body needs no
// decoding whatever its encoding, and bytes after the last gzip member are dropped.
class ContentDecoder
{
public:
    // Takes the next piece of the body; false when no more is wanted, which ends decoding.
    using Sink = std::function<bool(const char *data, qint64 size)>;
    enum class Error { None, UnknownEncoding, Corrupt, Refused };
    static constexpr int ChunkBytes = 64 * 1024;

    // contentEncoding: the reply's header as sent; empty or "identity" passes the bytes on.
    ContentDecoder(const QByteArray &contentEncoding, Sink sink);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder &) = delete;
    ContentDecoder &operator=(const ContentDecoder &) = delete;

    // The next bytes from the wire; false once decoding has failed, error() tells why.
    bool feed(const QByteArray &wire);
    // The wire has ended; false when the encoded body was cut short or failed before.
    bool finish();
    Error error() const { return mError; }
    QByteArray encoding() const { return mEncodingName; }

private:
    enum class Coding { Identity, Gzip, Deflate, Unknown };

    bool start();
    bool inflateInput(const char *data, qint64 size);
    bool nextMember();
    bool memberHeaderRead() const;
    bool dropTail();
    bool fail(Error error);

    Coding mCoding = Coding::Identity;
    QByteArray mEncodingName;
    Sink mSink;
    std::unique_ptr<z_stream_s> mStream;
    bool mStreamEnded = false;
    // The header of the gzip member being read: one that does not begin a member where an
    // earlier one ended is no member, just bytes after the body.
    std::unique_ptr<gz_header_s> mMemberHeader;
    bool mAfterFirstMember = false;
    bool mDroppingTail = false;
    // The first bytes of a deflate body, kept until its two header bytes tell its framing.
    QByteArray mHead;
    Error mError = Error::None;
};
