#include "platform/NetlinkNetworkWatch.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

enum class WayOut { None, Some, Unknown };

// A notice after which a default route may carry traffic where none did, or the reverse.
// Addresses added and routes to networks cannot do either.
bool mayChangeWayOut(const nlmsghdr *header)
{
    switch (header->nlmsg_type) {
    case RTM_NEWLINK:
    case RTM_DELLINK:
    case RTM_DELADDR:
        return true;
    case RTM_NEWROUTE:
    case RTM_DELROUTE:
        return header->nlmsg_len >= NLMSG_LENGTH(sizeof(rtmsg)) &&
               static_cast<const rtmsg *>(NLMSG_DATA(header))->rtm_dst_len == 0;
    default:
        return false;
    }
}

// A default route the kernel would send traffic along: unicast, with a next hop whose link is
// there and has a carrier (the kernel marks the others dead or link-down).
bool carriesTraffic(const nlmsghdr *header)
{
    if (header->nlmsg_type != RTM_NEWROUTE || header->nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg)))
        return false;
    const auto *route = static_cast<const rtmsg *>(NLMSG_DATA(header));
    if ((route->rtm_family != AF_INET && route->rtm_family != AF_INET6) || route->rtm_dst_len != 0 ||
        route->rtm_type != RTN_UNICAST)
        return false;
    constexpr unsigned Unusable = RTNH_F_DEAD | RTNH_F_LINKDOWN;
    int left = int(RTM_PAYLOAD(header));
    for (const rtattr *a = RTM_RTA(route); RTA_OK(a, left); a = RTA_NEXT(a, left)) {
        if (a->rta_type != RTA_MULTIPATH)
            continue;
        int hopsLeft = int(RTA_PAYLOAD(a));
        for (auto *hop = static_cast<const rtnexthop *>(RTA_DATA(a));
             hopsLeft >= int(sizeof(rtnexthop)) && hop->rtnh_len >= sizeof(rtnexthop) &&
             int(hop->rtnh_len) <= hopsLeft;
             hopsLeft -= RTNH_ALIGN(hop->rtnh_len), hop = RTNH_NEXT(hop)) {
            if (!(hop->rtnh_flags & Unusable))
                return true;
        }
        return false;
    }
    return !(route->rtm_flags & Unusable);
}

// Reads the kernel's routes (every table, IPv4 and IPv6) for a default route that carries
// traffic.
WayOut wayOutNow()
{
    const int s = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (s < 0)
        return WayOut::Unknown;
    const timeval patience{1, 0}; // the kernel answers at once; never hang the GUI thread
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    struct
    {
        nlmsghdr header;
        rtmsg route;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = RTM_GETROUTE;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.route.rtm_family = AF_UNSPEC;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    WayOut found = WayOut::Unknown;
    if (::sendto(s, &request, sizeof request, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) < 0) {
        ::close(s);
        return found;
    }
    found = WayOut::None;
    alignas(nlmsghdr) char buffer[32768];
    for (bool done = false; !done && found == WayOut::None;) {
        const ssize_t got = ::recv(s, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            found = WayOut::Unknown;
            break;
        }
        int left = int(got);
        for (auto *h = reinterpret_cast<nlmsghdr *>(buffer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
            if (h->nlmsg_type == NLMSG_DONE) {
                done = true;
                break;
            }
            if (h->nlmsg_type == NLMSG_ERROR) {
                found = WayOut::Unknown;
                break;
            }
            if (carriesTraffic(h)) {
                found = WayOut::Some;
                break;
            }
        }
    }
    ::close(s);
    return found;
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
    // Read after the socket is bound: a change in between is then both in the tables and noticed.
    mWayOut = wayOutNow() == WayOut::Some;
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
    bool look = false;
    alignas(nlmsghdr) char buffer[8192];
    for (;;) {
        const ssize_t got = ::recv(mSocket, buffer, sizeof buffer, 0);
        if (got < 0) {
            // ENOBUFS: notices were lost while we slept; something changed, so look again.
            if (errno == ENOBUFS)
                look = true;
            if (errno == EINTR || errno == ENOBUFS)
                continue;
            break;
        }
        if (got == 0)
            break;
        int left = int(got);
        for (auto *h = reinterpret_cast<nlmsghdr *>(buffer); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
            if (mayChangeWayOut(h))
                look = true;
        }
    }
    if (!look)
        return;
    const WayOut now = wayOutNow();
    if (now == WayOut::Unknown)
        return;
    const bool had = mWayOut;
    mWayOut = now == WayOut::Some;
    if (!had && mWayOut)
        emit signalNetworkUp();
}

std::unique_ptr<NetworkWatch> NetworkWatch::createDefault()
{
    return std::make_unique<NetlinkNetworkWatch>();
}
