#include "net/ContentDecoder.h"

#include <QDebug>
#include <QList>

#include <utility>

#include <zlib.h>

ContentDecoder::ContentDecoder(const QByteArray &contentEncoding, Sink sink)
    : mEncodingName(contentEncoding.trimmed())
    , mSink(std::move(sink))
{
    QList<QByteArray> codings;
    for (const QByteArray &part : contentEncoding.split(',')) {
        const QByteArray coding = part.trimmed().toLower();
        if (!coding.isEmpty() && coding != "identity")
            codings << coding;
    }
    if (codings.isEmpty())
        mCoding = Coding::Identity;
    else if (codings.size() == 1 && (codings.first() == "gzip" || codings.first() == "x-gzip"))
        mCoding = Coding::Gzip;
    else if (codings.size() == 1 && codings.first() == "deflate")
        mCoding = Coding::Deflate;
    else
        mCoding = Coding::Unknown; // br, compress, or one encoding on top of another
}

ContentDecoder::~ContentDecoder()
{
    if (mStream)
        inflateEnd(mStream.get());
}

bool ContentDecoder::fail(Error error)
{
    mError = error;
    return false;
}

bool ContentDecoder::feed(const QByteArray &wire)
{
    if (mError != Error::None)
        return false;
    if (wire.isEmpty() || mDroppingTail)
        return true;
    // Only a body has to be decoded: a 204 or an empty 200 may name any encoding.
    if (mCoding == Coding::Unknown)
        return fail(Error::UnknownEncoding);
    if (mCoding == Coding::Identity) {
        for (qint64 at = 0; at < wire.size(); at += ChunkBytes) {
            if (!mSink(wire.constData() + at, qMin<qint64>(ChunkBytes, wire.size() - at)))
                return fail(Error::Refused);
        }
        return true;
    }
    if (!mStream) {
        mHead += wire;
        if (mCoding == Coding::Deflate && mHead.size() < 2)
            return true;
        if (!start())
            return false;
        const QByteArray head = std::exchange(mHead, QByteArray());
        return inflateInput(head.constData(), head.size());
    }
    return inflateInput(wire.constData(), wire.size());
}

bool ContentDecoder::start()
{
    int windowBits = MAX_WBITS + 16; // gzip framing
    if (mCoding == Coding::Deflate) {
        // "deflate" should be zlib framing, but some servers send the bare stream.
        const auto b0 = quint8(mHead.at(0));
        const auto b1 = quint8(mHead.at(1));
        const bool zlibHeader = (b0 & 0x0F) == Z_DEFLATED && (b0 >> 4) <= 7 && ((b0 << 8) | b1) % 31 == 0;
        windowBits = zlibHeader ? MAX_WBITS : -MAX_WBITS;
    }
    mStream = std::make_unique<z_stream_s>();
    if (inflateInit2(mStream.get(), windowBits) != Z_OK) {
        mStream.reset();
        return fail(Error::Corrupt);
    }
    if (mCoding == Coding::Gzip) {
        mMemberHeader = std::make_unique<gz_header_s>(); // no name, comment or extra field kept
        inflateGetHeader(mStream.get(), mMemberHeader.get());
    }
    return true;
}

// zlib marks the header 1 once read whole, -1 when the bytes do not start one.
bool ContentDecoder::memberHeaderRead() const
{
    return mMemberHeader && mMemberHeader->done == 1;
}

// A gzip body may hold several members one after another; what follows the last one is read as
// the start of another until its header shows it is none.
bool ContentDecoder::nextMember()
{
    z_stream_s *z = mStream.get();
    if (mCoding != Coding::Gzip || inflateReset(z) != Z_OK)
        return fail(Error::Corrupt);
    *mMemberHeader = gz_header_s();
    inflateGetHeader(z, mMemberHeader.get());
    mAfterFirstMember = true;
    mStreamEnded = false;
    return true;
}

bool ContentDecoder::inflateInput(const char *data, qint64 size)
{
    z_stream_s *z = mStream.get();
    // One piece of output at a time, handed on before the next is made.
    char out[ChunkBytes];
    qint64 offset = 0;
    for (;;) {
        if (z->avail_in == 0 && offset < size) {
            const qint64 take = qMin<qint64>(size - offset, 1 << 30);
            z->next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data + offset));
            z->avail_in = uInt(take);
            offset += take;
        }
        if (mStreamEnded) {
            if (z->avail_in == 0)
                return true;
            // Deflate holds one stream; gzip perhaps another member.
            if (!nextMember())
                return false;
        }
        z->next_out = reinterpret_cast<Bytef *>(out);
        z->avail_out = sizeof out;
        const int rc = inflate(z, Z_NO_FLUSH);
        const qint64 produced = qint64(sizeof out) - z->avail_out;
        if (produced > 0 && !mSink(out, produced))
            return fail(Error::Refused);
        if (rc == Z_STREAM_END) {
            mStreamEnded = true;
        } else if (rc == Z_BUF_ERROR || (rc == Z_OK && z->avail_out != 0 && z->avail_in == 0)) {
            // All input taken and no output held back: wait for more, unless this call had more.
            if (offset >= size)
                return true;
        } else if (rc == Z_DATA_ERROR && mAfterFirstMember && !memberHeaderRead()) {
            return dropTail();
        } else if (rc != Z_OK) {
            return fail(Error::Corrupt);
        }
    }
}

bool ContentDecoder::finish()
{
    if (mError != Error::None)
        return false;
    if (mCoding == Coding::Identity || mCoding == Coding::Unknown || mDroppingTail)
        return true;
    if (!mStream) {
        // No body at all is no encoded body; one byte is no deflate stream.
        if (mHead.isEmpty())
            return true;
        return fail(Error::Corrupt);
    }
    if (mStreamEnded)
        return true;
    // A later member's header cut short was no member either.
    return mAfterFirstMember && !memberHeaderRead() ? dropTail() : fail(Error::Corrupt);
}

bool ContentDecoder::dropTail()
{
    qWarning() << "ContentDecoder: bytes after the end of the gzip body are dropped";
    mDroppingTail = true;
    return true;
}
