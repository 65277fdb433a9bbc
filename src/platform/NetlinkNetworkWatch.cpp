#include "platform/NetlinkNetworkWatch.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A notice that can make an unreachable server reachable; removals and links going down cannot.
bool bringsNetworkUp(const nlmsghdr *header)
{
    switch (header->nlmsg_type) {
    case RTM_NEWADDR:
    case RTM_NEWROUTE:
        return true;
    case RTM_NEWLINK: {
        if (header->nlmsg_len < NLMSG_LENGTH(sizeof(ifinfomsg)))
            return false;
        const auto *link = static_cast<const ifinfomsg *>(NLMSG_DATA(header));
        return (link->ifi_flags & IFF_UP) && (link->ifi_flags & IFF_RUNNING);
    }
    default:
        return false;
    }
}

} // namespace

NetlinkNetworkWatch::NetlinkNetworkWatch()
{
    mSocket = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups =
        RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR | RTMGRP_IPV4_ROUTE | RTMGRP_IPV6_ROUTE;
    if (mSocket < 0 || ::bind(mSocket, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        qWarning() << "NetworkWatch: no routing notices:" << std::strerror(errno);
        if (mSocket >= 0)
            ::close(mSocket);
        mSocket = -1;
        return;
    }
    mNotifier = new QSocketNotifier(mSocket, QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &NetlinkNetworkWatch::readNotices);
}

NetlinkNetworkWatch::~NetlinkNetworkWatch()
{
    delete mNotifier;
    if (mSocket >= 0)
        ::close(mSocket);
}

void NetlinkNetworkWatch::readNotices()
{
    bool up = false;
    alignas(nlmsghdr) char buffer[8192];
    for (;;) {
        const ssize_t got = ::recv(mSocket, buffer, sizeof buffer, 0);
        if (got < 0) {
            // ENOBUFS: notices were lost while we slept; something changed, so look again.
            if (errno == ENOBUFS)
                up = true;
            if (errno == EINTR || errno == ENOBUFS)
                continue;
            break;
        }
        if (got == 0)
            break;
        int left = int(got);
        for (auto *h = reinterpret_cast<nlmsghdr *>(buffer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
            if (bringsNetworkUp(h))
                up = true;
        }
    }
    if (up)
        emit signalNetworkUp();
}

std::unique_ptr<NetworkWatch> NetworkWatch::createDefault()
{
    return std::make_unique<NetlinkNetworkWatch>();
}
