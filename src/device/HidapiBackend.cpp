#include "device/HidapiBackend.h"

#include <hidapi/hidapi.h>

#include <cerrno>

namespace {

class HidapiDevice : public HidDevice
{
public:
    explicit HidapiDevice(hid_device *handle)
        : mHandle(handle)
    {}
    ~HidapiDevice() override { hid_close(mHandle); }

    int write(const quint8 *data, int length) override { return hid_write(mHandle, data, size_t(length)); }
    int read(quint8 *data, int length, int timeoutMs) override
    {
        return hid_read_timeout(mHandle, data, size_t(length), timeoutMs);
    }
    QString errorText() override
    {
        const wchar_t *text = hid_error(mHandle);
        return text ? QString::fromWCharArray(text) : QString();
    }

private:
    hid_device *mHandle;
};

} // namespace

bool HidapiBackend::init()
{
    QMutexLocker lock(&mMutex);
    return hid_init() == 0;
}

QList<HidInterfaceInfo> HidapiBackend::enumerate()
{
    QMutexLocker lock(&mMutex);
    QList<HidInterfaceInfo> list;
    hid_device_info *all = hid_enumerate(0, 0);
    for (hid_device_info *d = all; d; d = d->next) {
        HidInterfaceInfo info;
        info.path = QByteArray(d->path ? d->path : "");
        info.vid = d->vendor_id;
        info.pid = d->product_id;
        info.usagePage = d->usage_page;
        list.append(info);
    }
    hid_free_enumeration(all);
    return list;
}

std::unique_ptr<HidDevice> HidapiBackend::open(const QByteArray &path, HidOpenFailure *failure)
{
    QMutexLocker lock(&mMutex);
    errno = 0;
    hid_device *handle = hid_open_path(path.constData());
    if (!handle) {
        // The hidraw backend fails on the node's open(2) and leaves its errno in place (its text:
        // "Failed to open a device with path '...': Permission denied").
        const int error = errno;
        if (failure)
            failure->permissionDenied = error == EACCES || error == EPERM;
        return nullptr;
    }
    return std::make_unique<HidapiDevice>(handle);
}
