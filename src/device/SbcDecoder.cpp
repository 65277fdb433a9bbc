#include "device/SbcDecoder.h"

#include <cstdint>
#include <cstring>

namespace SbcDecoder {

namespace {

// Prototype filter coefficients of the synthesis window, 4 and 8 subbands.
constexpr double Proto4[40] = {
    0.00000000E+00,  5.36548976E-04,  1.49188357E-03,  2.73370904E-03,  3.83720193E-03, 3.89205149E-03,
    1.86581691E-03,  -3.06012286E-03, 1.09137620E-02,  2.04385087E-02,  2.88757392E-02, 3.21939290E-02,
    2.58767811E-02,  6.13245186E-03,  -2.88217274E-02, -7.76463494E-02, 1.35593274E-01, 1.94987841E-01,
    2.46636662E-01,  2.81828203E-01,  2.94315332E-01,  2.81828203E-01,  2.46636662E-01, 1.94987841E-01,
    -1.35593274E-01, -7.76463494E-02, -2.88217274E-02, 6.13245186E-03,  2.58767811E-02, 3.21939290E-02,
    2.88757392E-02,  2.04385087E-02,  -1.09137620E-02, -3.06012286E-03, 1.86581691E-03, 3.89205149E-03,
    3.83720193E-03,  2.73370904E-03,  1.49188357E-03,  5.36548976E-04,
};
constexpr double Proto8[80] = {
    0.00000000E+00,  1.56575398E-04,  3.43256425E-04,  5.54620202E-04,  8.23919506E-04,  1.13992507E-03,
    1.47640169E-03,  1.78371725E-03,  2.01182542E-03,  2.10371989E-03,  1.99454554E-03,  1.61656283E-03,
    9.02154502E-04,  -1.78805361E-04, -1.64973098E-03, -3.49717454E-03, 5.65949473E-03,  8.02941163E-03,
    1.04584443E-02,  1.27472335E-02,  1.46525263E-02,  1.59045603E-02,  1.62208471E-02,  1.53184106E-02,
    1.29371806E-02,  8.85757540E-03,  2.92408442E-03,  -4.91578024E-03, -1.46404076E-02, -2.61098752E-02,
    -3.90751381E-02, -5.31873032E-02, 6.79989431E-02,  8.29847578E-02,  9.75753918E-02,  1.11196689E-01,
    1.23264548E-01,  1.33264415E-01,  1.40753505E-01,  1.45389847E-01,  1.46955068E-01,  1.45389847E-01,
    1.40753505E-01,  1.33264415E-01,  1.23264548E-01,  1.11196689E-01,  9.75753918E-02,  8.29847578E-02,
    -6.79989431E-02, -5.31873032E-02, -3.90751381E-02, -2.61098752E-02, -1.46404076E-02, -4.91578024E-03,
    2.92408442E-03,  8.85757540E-03,  1.29371806E-02,  1.53184106E-02,  1.62208471E-02,  1.59045603E-02,
    1.46525263E-02,  1.27472335E-02,  1.04584443E-02,  8.02941163E-03,  -5.65949473E-03, -3.49717454E-03,
    -1.64973098E-03, -1.78805361E-04, 9.02154502E-04,  1.61656283E-03,  1.99454554E-03,  2.10371989E-03,
    2.01182542E-03,  1.78371725E-03,  1.47640169E-03,  1.13992507E-03,  8.23919506E-04,  5.54620202E-04,
    3.43256425E-04,  1.56575398E-04,
};

// Window coefficients in fixed point: prototype x subbands x 2^15, rounded, with the sign the
// synthesis takes them with (the window is the prototype times -M).
template <int M> struct Window
{
    int32_t c[10 * M];
    constexpr explicit Window(const double (&proto)[10 * M])
        : c{}
    {
        for (int i = 0; i < 10 * M; ++i) {
            const double v = -proto[i] * M * 32768.0;
            c[i] = v >= 0 ? int32_t(v + 0.5) : -int32_t(-v + 0.5);
        }
    }
};
constexpr Window<4> Window4(Proto4);
constexpr Window<8> Window8(Proto8);

// Matrixing: cos((i + 0.5)(k + M/2) pi / M) x 2^15, rounded; row k, column i.
constexpr int32_t Cos4[8][4] = {
    {23170, -23170, -23170, 23170},   {12540, -30274, 30274, -12540}, {0, 0, 0, 0},
    {-12540, 30274, -30274, 12540},   {-23170, 23170, 23170, -23170}, {-30274, -12540, 12540, 30274},
    {-32768, -32768, -32768, -32768}, {-30274, -12540, 12540, 30274},
};
constexpr int32_t Cos8[16][8] = {
    {23170, -23170, -23170, 23170, 23170, -23170, -23170, 23170},
    {18205, -32138, 6393, 27246, -27246, -6393, 32138, -18205},
    {12540, -30274, 30274, -12540, -12540, 30274, -30274, 12540},
    {6393, -18205, 27246, -32138, 32138, -27246, 18205, -6393},
    {0, 0, 0, 0, 0, 0, 0, 0},
    {-6393, 18205, -27246, 32138, -32138, 27246, -18205, 6393},
    {-12540, 30274, -30274, 12540, 12540, -30274, 30274, -12540},
    {-18205, 32138, -6393, -27246, 27246, 6393, -32138, 18205},
    {-23170, 23170, 23170, -23170, -23170, 23170, 23170, -23170},
    {-27246, 6393, 32138, 18205, -18205, -32138, -6393, 27246},
    {-30274, -12540, 12540, 30274, 30274, 12540, -12540, -30274},
    {-32138, -27246, -18205, -6393, 6393, 18205, 27246, 32138},
    {-32768, -32768, -32768, -32768, -32768, -32768, -32768, -32768},
    {-32138, -27246, -18205, -6393, 6393, 18205, 27246, 32138},
    {-30274, -12540, 12540, 30274, 30274, 12540, -12540, -30274},
    {-27246, 6393, 32138, 18205, -18205, -32138, -6393, 27246},
};

// 2^(15 + bits) / (2^bits - 1), rounded, for bits 1 to 16 (index 0 unused).
constexpr int64_t Reciprocal[17] = {0,     65536, 43691, 37449, 34953, 33825, 33288, 33026, 32897,
                                    32832, 32800, 32784, 32776, 32772, 32770, 32769, 32769};

// Loudness allocation offsets by sampling frequency (16, 32, 44.1, 48 kHz) and subband.
constexpr int Offset4[4][4] = {{-1, 0, 0, 0}, {-2, 0, 0, 1}, {-2, 0, 0, 1}, {-2, 0, 0, 1}};
constexpr int Offset8[4][8] = {{-2, 0, 0, 0, 0, 0, 0, 1},
                               {-3, 0, 0, 0, 0, 0, 1, 2},
                               {-4, 0, 0, 0, 0, 0, 1, 2},
                               {-4, 0, 0, 0, 0, 0, 1, 2}};

// CRC-8, x^8 + x^4 + x^3 + x^2 + 1.
struct CrcTable
{
    uint8_t t[256];
    constexpr CrcTable()
        : t{}
    {
        for (int i = 0; i < 256; ++i) {
            int crc = i;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 0x80) ? ((crc << 1) ^ 0x1D) & 0xFF : (crc << 1) & 0xFF;
            t[i] = uint8_t(crc);
        }
    }
};
constexpr CrcTable Crc;

enum ChannelMode { Mono = 0, DualChannel = 1, Stereo = 2, JointStereo = 3 };
enum Allocation { Loudness = 0, Snr = 1 };

constexpr int MaxSubbands = 8;
constexpr int MaxBlocks = 16;
constexpr int HistoryLength = 20 * MaxSubbands;

struct State
{
    int frequency = 0;
    int blocks = 0;
    int channelMode = 0;
    int channels = 0;
    int allocation = 0;
    int subbands = 0;
    int bitpool = 0;
    int join = 0; // bit sb set: subband sb is joined
    // The filter history of each channel, kept twice over so that any 20M entries from the ring
    // position on lie in one run.
    int32_t history[2][2 * HistoryLength];
    int position = 0;
};

State state;

// Reads MSB first; past the end of the frame it reads zeros.
class BitReader
{
public:
    BitReader(const quint8 *bytes, int length, int firstBit)
        : mBytes(bytes)
        , mEndBits(length * 8)
        , mPos(firstBit)
    {}

    uint32_t read(int count)
    {
        uint32_t v = 0;
        while (count > 0) {
            const int offset = mPos & 7;
            const int take = count < 8 - offset ? count : 8 - offset;
            const uint32_t byte = mPos < mEndBits ? mBytes[mPos >> 3] : 0;
            v = (v << take) | ((byte >> (8 - offset - take)) & ((1u << take) - 1));
            count -= take;
            mPos += take;
        }
        return v;
    }

private:
    const quint8 *mBytes;
    int mEndBits;
    int mPos;
};

int frameLength(const State &s)
{
    int bits = s.blocks * s.bitpool;
    if (s.channelMode == DualChannel)
        bits *= 2;
    else if (s.channelMode == JointStereo)
        bits += s.subbands;
    return 4 + (4 * s.subbands * s.channels) / 8 + (bits + 7) / 8;
}

// The encoder's limits: at most 16 bits per subband and channel. A larger bitpool could never
// be spent, and the allocation would not end.
bool bitpoolValid(const State &s)
{
    const int perChannel = 16 * s.subbands;
    return s.bitpool <=
           (s.channelMode == Stereo || s.channelMode == JointStereo ? 2 * perChannel : perChannel);
}

uint8_t crc(const quint8 *frame, int crcBits)
{
    uint8_t c = 0x0F;
    c = Crc.t[c ^ frame[1]];
    c = Crc.t[c ^ frame[2]];
    const quint8 *p = frame + 4;
    for (; crcBits >= 8; crcBits -= 8)
        c = Crc.t[c ^ *p++];
    for (int bit = 0; bit < crcBits; ++bit) {
        const int in = (*p >> (7 - bit)) & 1;
        const int top = (c >> 7) ^ in;
        c = uint8_t(c << 1);
        if (top)
            c ^= 0x1D;
    }
    return c;
}

// Bit allocation over the channels given (one, or both together in stereo modes).
void allocate(const State &s, const int (*scale)[MaxSubbands], int firstChannel, int channelCount,
              int (*bits)[MaxSubbands])
{
    const int m = s.subbands;
    int need[2][MaxSubbands];
    int maxNeed = 0;
    for (int ch = firstChannel; ch < firstChannel + channelCount; ++ch) {
        for (int sb = 0; sb < m; ++sb) {
            int n;
            if (s.allocation == Snr) {
                n = scale[ch][sb];
            } else if (scale[ch][sb] == 0) {
                n = -5;
            } else {
                const int loudness =
                    scale[ch][sb] - (m == 4 ? Offset4[s.frequency][sb] : Offset8[s.frequency][sb]);
                n = loudness > 0 ? loudness / 2 : loudness;
            }
            need[ch][sb] = n;
            if (n > maxNeed)
                maxNeed = n;
        }
    }

    int bitcount = 0;
    int slicecount = 0;
    int bitslice = maxNeed + 1;
    do {
        --bitslice;
        bitcount += slicecount;
        slicecount = 0;
        for (int ch = firstChannel; ch < firstChannel + channelCount; ++ch) {
            for (int sb = 0; sb < m; ++sb) {
                const int n = need[ch][sb];
                if (n > bitslice + 1 && n < bitslice + 16)
                    ++slicecount;
                else if (n == bitslice + 1)
                    slicecount += 2;
            }
        }
    } while (bitcount + slicecount < s.bitpool);
    if (bitcount + slicecount == s.bitpool) {
        bitcount += slicecount;
        --bitslice;
    }

    for (int ch = firstChannel; ch < firstChannel + channelCount; ++ch) {
        for (int sb = 0; sb < m; ++sb) {
            const int n = need[ch][sb];
            bits[ch][sb] = n < bitslice + 2 ? 0 : (n - bitslice < 16 ? n - bitslice : 16);
        }
    }

    // What is left goes to the subbands in order, alternating channels in the stereo modes.
    const int last = firstChannel + channelCount - 1;
    int ch = firstChannel;
    int sb = 0;
    while (bitcount < s.bitpool && sb < m) {
        if (bits[ch][sb] >= 2 && bits[ch][sb] < 16) {
            ++bits[ch][sb];
            ++bitcount;
        } else if (need[ch][sb] == bitslice + 1 && s.bitpool > bitcount + 1) {
            bits[ch][sb] = 2;
            bitcount += 2;
        }
        if (ch == last) {
            ch = firstChannel;
            ++sb;
        } else {
            ++ch;
        }
    }
    ch = firstChannel;
    sb = 0;
    while (bitcount < s.bitpool && sb < m) {
        if (bits[ch][sb] < 16) {
            ++bits[ch][sb];
            ++bitcount;
        }
        if (ch == last) {
            ch = firstChannel;
            ++sb;
        } else {
            ++ch;
        }
    }
}

int16_t saturate(int64_t v)
{
    return int16_t(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
}

// One block of one channel through the synthesis filter bank: m subband samples in, m PCM out.
template <int M>
void synthesize(int32_t *history, int position, const int32_t *sample, const int32_t (*cosTable)[M],
                const int32_t *window, int16_t *out)
{
    constexpr int Length = 20 * M;
    for (int k = 0; k < 2 * M; ++k) {
        int64_t sum = 1 << 14;
        for (int i = 0; i < M; ++i)
            sum += int64_t(cosTable[k][i]) * sample[i];
        const int32_t v = int32_t(sum >> 15);
        history[position + k] = v;
        history[position + k + Length] = v;
    }
    const int32_t *v = history + position;
    for (int j = 0; j < M; ++j) {
        int64_t sum = 1 << 14;
        for (int i = 0; i < 5; ++i) {
            sum += int64_t(window[j + 2 * M * i]) * v[4 * M * i + j];
            sum += int64_t(window[j + 2 * M * i + M]) * v[4 * M * i + 3 * M + j];
        }
        out[j] = saturate(sum >> 15);
    }
}

} // namespace

void reset()
{
    const int position = state.position;
    state = State();
    std::memset(state.history, 0, sizeof state.history);
    state.position = position;
}

int decodeFrame(const quint8 *frame, int available, quint8 *out, int *capacity)
{
    if (available >= 1 && frame[0] != SyncWord) {
        *capacity = 0;
        return NoSync;
    }
    if (available < 4)
        return NotEnoughData;

    State &s = state;
    const quint8 h = frame[1];
    s.frequency = (h >> 6) & 3;
    s.blocks = 4 * (((h >> 4) & 3) + 1);
    s.channelMode = (h >> 2) & 3;
    s.channels = s.channelMode == Mono ? 1 : 2;
    s.allocation = (h >> 1) & 1;
    s.subbands = (h & 1) ? 8 : 4;
    s.bitpool = frame[2];

    const int length = frameLength(s);
    if (available < length)
        return NotEnoughData;
    const int m = s.subbands;
    const int needed = 2 * s.blocks * m * s.channels;
    if (*capacity < needed) {
        *capacity = needed;
        return OutputTooSmall;
    }
    const int crcBits = (s.channelMode == JointStereo ? m : 0) + 4 * m * s.channels;
    if (crc(frame, crcBits) != frame[3] || !bitpoolValid(s)) {
        *capacity = 0;
        return BadFrame;
    }

    BitReader in(frame, length, 32);
    s.join = 0;
    if (s.channelMode == JointStereo) {
        // The last subband is never joined.
        for (int sb = 0; sb < m; ++sb)
            s.join |= int(in.read(1)) << sb;
        s.join &= (1 << (m - 1)) - 1;
    }
    int scale[2][MaxSubbands] = {};
    for (int ch = 0; ch < s.channels; ++ch) {
        for (int sb = 0; sb < m; ++sb)
            scale[ch][sb] = int(in.read(4));
    }

    int bits[2][MaxSubbands] = {};
    if (s.channelMode == Stereo || s.channelMode == JointStereo) {
        allocate(s, scale, 0, 2, bits);
    } else {
        for (int ch = 0; ch < s.channels; ++ch)
            allocate(s, scale, ch, 1, bits);
    }

    int32_t samples[MaxBlocks][2][MaxSubbands];
    for (int blk = 0; blk < s.blocks; ++blk) {
        for (int ch = 0; ch < s.channels; ++ch) {
            for (int sb = 0; sb < m; ++sb) {
                const int b = bits[ch][sb];
                if (b == 0) {
                    samples[blk][ch][sb] = 0;
                    continue;
                }
                // 2^(scale + 1) * ((2 * sample + 1) / (2^b - 1) - 1), rounded to the nearest.
                const int64_t q = 2 * int64_t(in.read(b)) + 1;
                const int64_t fraction = q * Reciprocal[b] - (int64_t(1) << (15 + b));
                const int shift = 14 + b - scale[ch][sb];
                samples[blk][ch][sb] = int32_t((fraction * 2 + (int64_t(1) << shift)) >> (shift + 1));
            }
        }
        for (int sb = 0; sb < m; ++sb) {
            if (s.join & (1 << sb)) {
                const int32_t a = samples[blk][0][sb];
                const int32_t b = samples[blk][1][sb];
                samples[blk][0][sb] = a + b;
                samples[blk][1][sb] = a - b;
            }
        }
    }

    const int length20 = 20 * m;
    int position = s.position % length20;
    position -= position % (2 * m);
    int16_t pcm[MaxSubbands];
    for (int blk = 0; blk < s.blocks; ++blk) {
        // The newest 2M history entries go in front of the older ones.
        position = (position - 2 * m + length20) % length20;
        for (int ch = 0; ch < s.channels; ++ch) {
            if (m == 8)
                synthesize<8>(s.history[ch], position, samples[blk][ch], Cos8, Window8.c, pcm);
            else
                synthesize<4>(s.history[ch], position, samples[blk][ch], Cos4, Window4.c, pcm);
            for (int j = 0; j < m; ++j) {
                quint8 *o = out + 2 * ((blk * m + j) * s.channels + ch);
                const uint16_t u = uint16_t(pcm[j]);
                o[0] = quint8(u & 0xFF);
                o[1] = quint8(u >> 8);
            }
        }
    }
    s.position = position;
    *capacity = needed;
    return length;
}

} // namespace SbcDecoder
