#include "device/UsbChangeWorker.h"

#include "device/HidBackend.h"

#include <QDebug>
#include <QTimer>

UsbChangeWorker::UsbChangeWorker(std::shared_ptr<HidBackend> backend, int intervalMs)
    : mBackend(std::move(backend))
    , mIntervalMs(intervalMs)
{}

void UsbChangeWorker::startWatch()
{
    if (!mTimer) {
        mTimer = new QTimer(this);
        mTimer->setInterval(mIntervalMs);
        connect(mTimer, &QTimer::timeout, this, &UsbChangeWorker::onCheck);
    }
    mTimer->start();
}

void UsbChangeWorker::stopWatch()
{
    if (mTimer)
        mTimer->stop();
}

void UsbChangeWorker::onCheck()
{
    // Without the library the known list stays, so no removal is reported by mistake.
    if (!mBackend->init())
        return;

    QList<HidDeviceInfo> current;
    const QList<HidInterfaceInfo> all = mBackend->enumerate();
    for (const HidInterfaceInfo &i : all) {
        if (i.usagePage == VENDOR_USAGE_PAGE)
            current.append({QString::fromUtf8(i.path), i.vid, i.pid});
    }

    if (!mPrimed) {
        mKnown = current;
        mPrimed = true;
        return;
    }

    // Removals first, so a receiver moved to another port reads as out, then in.
    for (const HidDeviceInfo &d : qAsConst(mKnown)) {
        if (!current.contains(d)) {
            emit signalChange(d.vid, d.pid, false);
            qDebug().noquote()
                << QStringLiteral("设备拔出 vid:%1, pid:%2").arg(d.vid, 0, 16).arg(d.pid, 0, 16);
        }
    }
    for (const HidDeviceInfo &d : qAsConst(current)) {
        if (!mKnown.contains(d)) {
            emit signalChange(d.vid, d.pid, true);
            qDebug().noquote()
                << QStringLiteral("设备插入 vid:%1, pid:%2").arg(d.vid, 0, 16).arg(d.pid, 0, 16);
        }
    }
    mKnown = current;
}
