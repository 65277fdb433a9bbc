#pragma once

#include "platform/PlatformService.h"

// Ending the session and putting the machine to rest.
class PowerControl : public PlatformService<PowerControl>
{
public:
    enum class Action { LogOff, Shutdown, Reboot, PowerOff, Hibernate, Lock };

    // force: programs that try to hold the action back are overridden.
    // Returns whether the system accepted the request.
    virtual bool perform(Action action, bool force) = 0;

    static std::unique_ptr<PowerControl> createDefault();
};
