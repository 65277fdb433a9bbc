// A stand-in for the Bluetooth LE transport library: the six C functions the channel binds, and
// a few for the test to steer it. Packets reach the channel from a thread of the library's own.
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

typedef void (*ReceiveFunction)(unsigned char *data, int length);

std::mutex mutex;
ReceiveFunction receive = nullptr;
std::vector<std::vector<unsigned char>> writes;
std::atomic<bool> writeResult{true};

} // namespace

extern "C" {

__attribute__((visibility("default"))) bool initBleDevice()
{
    return true;
}
__attribute__((visibility("default"))) bool openBleDevice()
{
    return true;
}
__attribute__((visibility("default"))) void registerBleCallback(ReceiveFunction f)
{
    std::lock_guard<std::mutex> lock(mutex);
    receive = f;
}
__attribute__((visibility("default"))) void closeBleDevice() {}
__attribute__((visibility("default"))) bool writeBleData(unsigned char *data, int length)
{
    std::lock_guard<std::mutex> lock(mutex);
    writes.emplace_back(data, data + length);
    return writeResult;
}
__attribute__((visibility("default"))) void unregisterBleCallback()
{
    std::lock_guard<std::mutex> lock(mutex);
    receive = nullptr;
}

// Steering, for tests.
__attribute__((visibility("default"))) bool fakeBleDeliver(const unsigned char *data, int length)
{
    ReceiveFunction f;
    {
        std::lock_guard<std::mutex> lock(mutex);
        f = receive;
    }
    if (!f)
        return false;
    std::vector<unsigned char> packet(data, data + length);
    std::thread library([&] { f(packet.data(), int(packet.size())); });
    library.join();
    return true;
}
__attribute__((visibility("default"))) int fakeBleWrites(unsigned char *last, int capacity)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (!writes.empty() && last)
        std::memcpy(last, writes.back().data(), std::min<size_t>(size_t(capacity), writes.back().size()));
    return int(writes.size());
}
}
