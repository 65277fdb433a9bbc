#include "device/ImaAdpcmDecoder.h"

namespace ImaAdpcmDecoder {

namespace {

constexpr qint16 StepTable[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
};

constexpr int IndexTable[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr int clampInt(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

void decodeBlock(const quint8 *block, qint16 *out, int sampleCount)
{
    int predictor = qint16(quint16(block[0] | (block[1] << 8)));
    int index = clampInt(block[2], 0, 88);
    const quint8 *codes = block + 3;
    for (int i = 0; i < sampleCount; ++i) {
        const int code = (i & 1) ? codes[i >> 1] >> 4 : codes[i >> 1] & 0x0F;
        const int step = StepTable[index];
        int difference = step >> 3;
        if (code & 4)
            difference += step;
        if (code & 2)
            difference += step >> 1;
        if (code & 1)
            difference += step >> 2;
        predictor = (code & 8) ? predictor - difference : predictor + difference;
        // A symmetric range: the lower bound is -32767, not -32768.
        predictor = clampInt(predictor, -32767, 32767);
        index = clampInt(index + IndexTable[code], 0, 88);
        out[i] = qint16(predictor);
    }
}

} // namespace ImaAdpcmDecoder
