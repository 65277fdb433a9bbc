// Any bytes as an SBC frame: the decoder reads nothing past what it is given, writes nothing
// past the capacity, and its result and capacity keep their contract.
// Input: byte 0 chooses the capacity (and, when odd, a reset first); the rest is the frame.

#include "device/SbcDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    if (data[0] & 1)
        SbcDecoder::reset();
    const int capacity = (data[0] >> 1) * 4 + 4; // 4 to 512 bytes
    // Exact-size copies, so that the address checker sees any read or write past either.
    std::vector<quint8> frame(data + 1, data + size);
    std::vector<quint8> out(size_t(capacity), 0xA5);
    int cap = capacity;
    const int available = int(frame.size());
    const int r =
        SbcDecoder::decodeFrame(frame.empty() ? nullptr : frame.data(), available, out.data(), &cap);
    switch (r) {
    case SbcDecoder::NotEnoughData:
        check(cap == capacity);
        break;
    case SbcDecoder::OutputTooSmall:
        check(cap > capacity && cap <= SbcDecoder::MaxFrameOutputBytes);
        break;
    case SbcDecoder::NoSync:
    case SbcDecoder::BadFrame:
        check(cap == 0);
        break;
    default:
        check(r >= 4 && r <= available);
        check(cap > 0 && cap <= capacity && cap % 2 == 0);
        break;
    }
    if (r < 0) {
        for (quint8 b : out)
            check(b == 0xA5);
    }
    return 0;
}
