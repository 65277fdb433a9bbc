// Feeds arbitrary bytes to the device message decoder and the key-gesture tracker.
// Input: a stream of records, each one length byte then that many message bytes (cut or
// zero-filled to 32); the byte after each record advances the tracker's clock.

#include "device/DeviceMessageDecoder.h"
#include "device/KeyGestureTracker.h"
#include "device/VolumeRange.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qint64 now = 0;
    KeyGestureTracker keys([&now] { return now; });
    VolumeRange volume;
    size_t pos = 0;
    while (pos < size) {
        const int length = data[pos++];
        const int available = int(qMin<size_t>(size_t(length), size - pos));
        const ST_SMALL_BASE_COM_MSG msg = DeviceMsg::fromBytes(data + pos, available);
        pos += size_t(available);

        const DeviceReport r = DeviceMessageDecoder::decode(msg);
        switch (r.kind) {
        case DeviceReport::RemoteVersion:
        case DeviceReport::RemoteFlashID:
        case DeviceReport::DongleVersion:
        case DeviceReport::DongleFlashID:
            check(r.text.size() == 32);
            break;
        case DeviceReport::Module:
            check(r.module.customerCode.size() == 6);
            volume.update(r.module.volumeAdjustable, r.module.volumeMin, r.module.volumeMax);
            break;
        case DeviceReport::AudioVolume:
            volume.accepts(r.value);
            break;
        case DeviceReport::KeyPassthrough:
            check(r.value >= 0 && r.value <= 255);
            if (KeyGestureTracker::route(r.value) == KeyGestureTracker::Route::Gesture)
                keys.updateKeyState(r.value, r.arg);
            break;
        case DeviceReport::Cpi:
        case DeviceReport::BatteryValue:
            check(r.value >= 0 && r.value <= 0xFFFF);
            break;
        default:
            break;
        }
        if (pos < size)
            now += data[pos++] * 4;
        for (const KeyGesture &g : keys.check())
            check(g.key >= 3 && g.key <= 10 && (g.status == 0 || g.status == 1));
    }
    return 0;
}
