#include "platform/DeviceNotification.h"

namespace {

class WatchedDeviceNotification : public DeviceNotification
{
public:
    bool registerInterface(quintptr, const QString &) override { return true; }
};

} // namespace

std::unique_ptr<DeviceNotification> DeviceNotification::createDefault()
{
    return std::make_unique<WatchedDeviceNotification>();
}
