#pragma once

#include "platform/NetworkWatch.h"

class QSocketNotifier;

// Listens to the kernel's routing notices (links, addresses, routes) on a netlink socket. A
// notice that can change whether a default route carries traffic (a default route added or
// removed, a link changing, an address removed: the kernel drops the routes that depended on it
// without a notice of their own) makes it read the routing tables once; those are small on a
// desktop, and the common notices (addresses added, routes to networks) cost nothing. When the
// socket cannot be had, it logs that once and never reports anything.
class NetlinkNetworkWatch : public NetworkWatch
{
    Q_OBJECT

public:
    NetlinkNetworkWatch();
    ~NetlinkNetworkWatch() override;

private:
    void readNotices();

    int mSocket = -1;
    QSocketNotifier *mNotifier = nullptr;
    bool mWayOut = false; // as the tables were last read
};
