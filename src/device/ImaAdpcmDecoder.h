#pragma once

#include <QtGlobal>

// IMA ADPCM, as the mouse packs it: one block carries its own start, so nothing is kept between
// blocks.
namespace ImaAdpcmDecoder {

// block: bytes 0-1 the first predictor (int16, little-endian), byte 2 the step index, then two
// 4-bit codes per byte, low nibble first. Reads 3 + ceil(sampleCount / 2) bytes and writes
// sampleCount samples.
void decodeBlock(const quint8 *block, qint16 *out, int sampleCount);

} // namespace ImaAdpcmDecoder
