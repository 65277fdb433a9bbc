// libFuzzer target: one reply of the websocket dictation service, as the engine reads it.
#include "speech/IFlyWebResult.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    IFlyWebResult result;
    if (IFlyWebResult::parse(bytes, &result)) {
        const QString words = result.words();
        int candidates = 0;
        for (const IFlyWebResult::Word &word : result.ws)
            candidates += word.cw.size();
        if (words.size() > bytes.size() || candidates > bytes.size())
            std::abort();
    }
    return 0;
}
