#pragma once

#include "platform/PlatformService.h"

#include <QString>

// Registration of a window for device arrival and removal notices of one device-interface class.
// On Linux the receiver watch already reports arrivals and removals, so registering succeeds
// without doing anything more.
class DeviceNotification : public PlatformService<DeviceNotification>
{
public:
    // False when the system refused the registration.
    virtual bool registerInterface(quintptr window, const QString &interfaceClass) = 0;

    static std::unique_ptr<DeviceNotification> createDefault();
};
