#pragma once

#include "device/HidDeviceInfo.h"

#include <QList>
#include <QObject>

#include <memory>

class HidBackend;
class QTimer;

// Watches the vendor-page interfaces and reports the ones that come and go. Lives on a thread of
// its own; its timer is created there, so the watch never wakes the thread that created it.
class UsbChangeWorker : public QObject
{
    Q_OBJECT

public:
    UsbChangeWorker(std::shared_ptr<HidBackend> backend, int intervalMs);

signals:
    void signalChange(int vid, int pid, bool enable);

public slots:
    void onCheck();
    void startWatch();
    void stopWatch();

private:
    std::shared_ptr<HidBackend> mBackend;
    QList<HidDeviceInfo> mKnown;
    bool mPrimed = false;
    int mIntervalMs;
    QTimer *mTimer = nullptr;
};
