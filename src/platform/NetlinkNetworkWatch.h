#pragma once

#include "platform/NetworkWatch.h"

class QSocketNotifier;

// Listens to the kernel's routing notices (links, addresses, routes) on a netlink socket. When
// the socket cannot be had, it logs that once and never reports anything.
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
};
