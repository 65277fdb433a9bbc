#pragma once

#include "platform/PlatformService.h"

#include <QObject>

// Notice of the machine getting a way out again: from having no default route (IPv4 or IPv6)
// that can carry traffic to having one. Routine changes on a network that works (address
// renewals, router adverts, links of containers) are not reported.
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
