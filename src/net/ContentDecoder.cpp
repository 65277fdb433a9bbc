#include "net/ContentDecoder.h"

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
        mError = Error::UnknownEncoding; // br, compress, or one encoding on top of another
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
    if (wire.isEmpty())
        return true;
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
            // A gzip body may hold several members one after another; deflate holds one stream.
            if (mCoding != Coding::Gzip || inflateReset(z) != Z_OK)
                return fail(Error::Corrupt);
            mStreamEnded = false;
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
        } else if (rc != Z_OK) {
            return fail(Error::Corrupt);
        }
    }
}

bool ContentDecoder::finish()
{
    if (mError != Error::None)
        return false;
    if (mCoding == Coding::Identity)
        return true;
    if (!mStream) {
        // No body at all is no encoded body; one byte is no deflate stream.
        if (mHead.isEmpty())
            return true;
        return fail(Error::Corrupt);
    }
    return mStreamEnded ? true : fail(Error::Corrupt);
}
