#pragma once

#include "platform/PlatformService.h"

#include <QObject>

// Notice of the network coming back: an interface coming up, an address or a route added.
// Lives on the thread that first asks for it.
class NetworkWatch : public QObject, public PlatformService<NetworkWatch>
{
    Q_OBJECT

public:
    static std::unique_ptr<NetworkWatch> createDefault();

signals:
    // Once per burst of changes the system reports together.
    void signalNetworkUp();
};
