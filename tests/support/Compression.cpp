#include "Compression.h"

#include <QtEndian>

#include <zlib.h>

namespace Compression {

namespace {

int windowBits(Framing framing)
{
    switch (framing) {
    case Framing::Gzip:
        return MAX_WBITS + 16;
    case Framing::Zlib:
        return MAX_WBITS;
    case Framing::RawDeflate:
        break;
    }
    return -MAX_WBITS;
}

constexpr int BlockBytes = 1 << 20;

struct ZerosBlock
{
    QByteArray header; // gzip header before the first block
    QByteArray block;  // one MiB of zeros, after a full flush
};

ZerosBlock zerosBlock()
{
    const QByteArray zeros(BlockBytes, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, windowBits(Framing::Gzip), 9, Z_DEFAULT_STRATEGY);
    const auto flushed = [&z, &zeros] {
        QByteArray out(64 * 1024, '\0');
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        z.avail_in = uInt(zeros.size());
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FULL_FLUSH);
        out.resize(out.size() - int(z.avail_out));
        return out;
    };
    const QByteArray first = flushed();
    const QByteArray second = flushed();
    deflateEnd(&z);
    // The first call also wrote the 10-byte gzip header; the blocks after it are alike.
    if (first.mid(10) != second)
        return {};
    return {first.left(10), second};
}

qint64 blockCount(qint64 wireBytes, const ZerosBlock &zeros)
{
    if (zeros.block.isEmpty())
        return 0;
    return qMax<qint64>(1, (wireBytes - zeros.header.size() - 10) / zeros.block.size());
}

} // namespace

QByteArray compress(const QByteArray &data, Framing framing)
{
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, windowBits(framing), 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(out.size() - int(z.avail_out));
    deflateEnd(&z);
    return out;
}

QByteArray gzipOfZeros(qint64 wireBytes)
{
    const ZerosBlock zeros = zerosBlock();
    if (zeros.block.isEmpty())
        return {};
    const qint64 blocks = blockCount(wireBytes, zeros);
    QByteArray out = zeros.header;
    out.reserve(int(zeros.header.size() + blocks * zeros.block.size() + 10));
    const QByteArray block(BlockBytes, '\0');
    const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef *>(block.constData()), uInt(block.size()));
    uLong crc = 0;
    for (qint64 i = 0; i < blocks; ++i) {
        out += zeros.block;
        crc = crc32_combine(crc, blockCrc, BlockBytes);
    }
    // An empty final block, then the trailer: CRC-32 and length modulo 2^32, little-endian.
    out += QByteArray("\x03\x00", 2);
    char trailer[8];
    qToLittleEndian(quint32(crc), trailer);
    qToLittleEndian(quint32(quint64(blocks) * BlockBytes), trailer + 4);
    out += QByteArray(trailer, 8);
    return out;
}

qint64 gzipOfZerosInflated(qint64 wireBytes)
{
    return blockCount(wireBytes, zerosBlock()) * BlockBytes;
}

} // namespace Compression
