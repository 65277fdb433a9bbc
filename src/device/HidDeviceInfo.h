#pragma once

#include <QString>

// A receiver interface on the vendor usage page, as the link reports it.
struct HidDeviceInfo
{
    QString path;
    int vid = 0;
    int pid = 0;

    bool operator==(const HidDeviceInfo &o) const { return vid == o.vid && pid == o.pid && path == o.path; }
};

// Usage page of the receiver's message interface.
constexpr int VENDOR_USAGE_PAGE = 0xFF00;
