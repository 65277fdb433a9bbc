#pragma once

#include "device/HidBackend.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <functional>
#include <memory>

// A receiver behind the HID backend: it lists interfaces that tests plug and unplug, records every
// report written, answers requests from a table of 32-byte frames and hands out notices when told.
// Safe to drive from the test thread while the reader and the watch run.
class FakeHidReceiver : public HidBackend
{
public:
    bool init() override;
    QList<HidInterfaceInfo> enumerate() override;
    std::unique_ptr<HidDevice> open(const QByteArray &path, HidOpenFailure *failure) override;

    void plug(const QByteArray &path, int vid, int pid, int usagePage = 0xFF00);
    void unplug(const QByteArray &path);
    void setInitFails(bool fails);
    // Opening the node fails as the hidraw backend fails on a node this user may not open
    // (EACCES), until allowed again.
    void denyOpen(const QByteArray &path, bool denied = true);

    // A written report whose 32 message bytes equal request is answered with reply.
    void addReply(const QByteArray &request, const QByteArray &reply);
    // Called with the 32 message bytes of every written report; what it returns is read next, in
    // order. Runs under the receiver's lock: it must not call back into the receiver.
    void setResponder(std::function<QList<QByteArray>(const QByteArray &message)> responder);
    // Waits until every queued frame has been read and handed on, that is until the reader has
    // come back for the next read. False when that does not happen within the time.
    bool waitForReader(int timeoutMs = 2000);
    // Queues bytes for the next read (any length, to feed short reads too).
    void deliver(const QByteArray &frame);
    void failNextRead();
    void setWritesFail(bool fail);

    QList<QByteArray> writes() const;
    void clearWrites();
    QList<QByteArray> openedPaths() const;
    int readsInProgress() const;
    // Set when a device was released while a read was still running on it.
    bool releasedDuringRead() const;

private:
    friend class FakeHidDevice;
    mutable QMutex mMutex;
    QWaitCondition mArrived;
    QWaitCondition mReadStarted;
    std::function<QList<QByteArray>(const QByteArray &)> mResponder;
    quint64 mReadCalls = 0;
    quint64 mReadCallAtTake = 0;
    QList<HidInterfaceInfo> mInterfaces;
    QList<QByteArray> mPending;
    QList<QPair<QByteArray, QByteArray>> mReplies;
    QList<QByteArray> mWrites;
    QList<QByteArray> mOpened;
    QList<QByteArray> mDenied;
    bool mInitFails = false;
    bool mFailRead = false;
    bool mWritesFail = false;
    int mReading = 0;
    bool mReleasedDuringRead = false;
};
