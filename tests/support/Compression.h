#pragma once

#include <QByteArray>

// Bodies as a server sends them with a Content-Encoding.
namespace Compression {

enum class Framing { Gzip, Zlib, RawDeflate };

QByteArray compress(const QByteArray &data, Framing framing);
// A valid gzip body of about `wireBytes` that inflates to about 1000 times as many zeros,
// made without compressing the zeros themselves (a deflate block after a full flush repeats).
QByteArray gzipOfZeros(qint64 wireBytes);
// What gzipOfZeros(wireBytes) inflates to.
qint64 gzipOfZerosInflated(qint64 wireBytes);

} // namespace Compression
