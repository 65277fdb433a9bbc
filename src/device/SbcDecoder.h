#pragma once

#include <QtGlobal>

// The SBC decoder (the subband codec of Bluetooth audio), in integer arithmetic. It keeps one
// state for the whole process, carried from frame to frame: decode from one thread at a time.
namespace SbcDecoder {

enum Result {
    NotEnoughData = -1,  // fewer bytes than the header says the frame has (capacity unchanged)
    OutputTooSmall = -2, // capacity set to the bytes needed
    NoSync = -3,         // byte 0 is not 0x9C (capacity set to 0)
    BadFrame = -4,       // CRC mismatch, or a bitpool no encoder may use (capacity set to 0)
};

constexpr quint8 SyncWord = 0x9C;
// The largest output of one frame: 16 blocks, 8 subbands, 2 channels, 16 bits.
constexpr int MaxFrameOutputBytes = 512;

// Clears the frame parameters and the filter history.
void reset();

// Decodes one frame into 16-bit little-endian PCM (channels interleaved). On entry *capacity is
// the size of out; on success it is the number of bytes written and the result is the frame's
// length in bytes. Nothing is read past frame + available, nothing written on failure.
int decodeFrame(const quint8 *frame, int available, quint8 *out, int *capacity);

} // namespace SbcDecoder
