#pragma once

#include "device/HidBackend.h"

#include <QMutex>

// HidBackend over hidapi (hidraw).
class HidapiBackend : public HidBackend
{
public:
    bool init() override;
    QList<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidDevice> open(const QByteArray &path, HidOpenFailure *failure) override;

private:
    // hidapi keeps its global error text unguarded; enumeration and open run on several threads.
    QMutex mMutex;
};
