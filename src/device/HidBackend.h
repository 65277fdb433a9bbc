#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// One HID interface as the system enumerates it.
struct HidInterfaceInfo
{
    QByteArray path;
    int vid = 0;
    int pid = 0;
    int usagePage = 0;
};

// An open HID interface. Reads and writes may run at the same time from two threads.
class HidDevice
{
public:
    virtual ~HidDevice() = default;
    // Bytes written, or -1.
    virtual int write(const quint8 *data, int length) = 0;
    // Bytes read, 0 when nothing came within timeoutMs, -1 on failure.
    virtual int read(quint8 *data, int length, int timeoutMs) = 0;
    // Text of the latest failure, for the log only: it says nothing about whether one happened.
    virtual QString errorText() = 0;
};

// Why an interface could not be opened.
struct HidOpenFailure
{
    // The node is there but this user may not open it (a receiver's node belongs to root unless
    // a udev rule gives the user access).
    bool permissionDenied = false;
};

// The HID library seen through what the device link needs, so tests can put a fake receiver there.
// Every call must be safe from any thread.
class HidBackend
{
public:
    virtual ~HidBackend() = default;
    virtual bool init() = 0;
    // All interfaces of every vendor and product.
    virtual QList<HidInterfaceInfo> enumerate() = 0;
    // Null when the path cannot be opened; failure, when given, then says why.
    virtual std::unique_ptr<HidDevice> open(const QByteArray &path, HidOpenFailure *failure) = 0;
};
