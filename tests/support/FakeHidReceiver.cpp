#include "FakeHidReceiver.h"

#include <QDeadlineTimer>

#include <cstring>

class FakeHidDevice : public HidDevice
{
public:
    FakeHidDevice(FakeHidReceiver *owner, QByteArray path)
        : mOwner(owner)
        , mPath(std::move(path))
    {}

    ~FakeHidDevice() override
    {
        QMutexLocker lock(&mOwner->mMutex);
        if (mReading)
            mOwner->mReleasedDuringRead = true;
        // What the closed device had not yet delivered is gone with it.
        mOwner->mPending.clear();
        // The reader has ended, so whatever it took has been handed on.
        mOwner->mReadCallAtTake = 0;
        mOwner->mReadStarted.wakeAll();
    }

    int write(const quint8 *data, int length) override
    {
        QMutexLocker lock(&mOwner->mMutex);
        if (mOwner->mWritesFail || !present()) {
            mError = QStringLiteral("write failed");
            return -1;
        }
        const QByteArray report(reinterpret_cast<const char *>(data), length);
        mOwner->mWrites.append(report);
        const QByteArray message = report.mid(1);
        for (const auto &r : qAsConst(mOwner->mReplies)) {
            if (r.first == message)
                mOwner->mPending.append(r.second);
        }
        if (mOwner->mResponder)
            mOwner->mPending.append(mOwner->mResponder(message));
        mOwner->mArrived.wakeAll();
        return length;
    }

    int read(quint8 *data, int length, int timeoutMs) override
    {
        QMutexLocker lock(&mOwner->mMutex);
        ++mReading;
        ++mOwner->mReading;
        ++mOwner->mReadCalls;
        mOwner->mReadStarted.wakeAll();
        QDeadlineTimer deadline(timeoutMs);
        int result = 0;
        for (;;) {
            if (mOwner->mFailRead || !present()) {
                mOwner->mFailRead = false;
                mError = QStringLiteral("device disconnected");
                result = -1;
                break;
            }
            if (!mOwner->mPending.isEmpty()) {
                const QByteArray frame = mOwner->mPending.takeFirst();
                mOwner->mReadCallAtTake = mOwner->mReadCalls;
                result = qMin(length, frame.size());
                std::memcpy(data, frame.constData(), size_t(result));
                break;
            }
            if (!mOwner->mArrived.wait(&mOwner->mMutex, deadline))
                break;
        }
        --mReading;
        --mOwner->mReading;
        return result;
    }

    QString errorText() override
    {
        QMutexLocker lock(&mOwner->mMutex);
        return mError.isEmpty() ? QStringLiteral("Success") : mError;
    }

private:
    bool present() const
    {
        for (const HidInterfaceInfo &i : qAsConst(mOwner->mInterfaces)) {
            if (i.path == mPath)
                return true;
        }
        return false;
    }

    FakeHidReceiver *mOwner;
    QByteArray mPath;
    QString mError;
    int mReading = 0;
};

bool FakeHidReceiver::init()
{
    QMutexLocker lock(&mMutex);
    return !mInitFails;
}

QList<HidInterfaceInfo> FakeHidReceiver::enumerate()
{
    QMutexLocker lock(&mMutex);
    return mInterfaces;
}

std::unique_ptr<HidDevice> FakeHidReceiver::open(const QByteArray &path, HidOpenFailure *failure)
{
    QMutexLocker lock(&mMutex);
    if (failure)
        *failure = HidOpenFailure();
    for (const HidInterfaceInfo &i : qAsConst(mInterfaces)) {
        if (i.path != path)
            continue;
        if (mDenied.contains(path)) {
            if (failure)
                failure->permissionDenied = true;
            return nullptr;
        }
        mOpened.append(path);
        return std::make_unique<FakeHidDevice>(this, path);
    }
    return nullptr;
}

void FakeHidReceiver::denyOpen(const QByteArray &path, bool denied)
{
    QMutexLocker lock(&mMutex);
    mDenied.removeAll(path);
    if (denied)
        mDenied.append(path);
}

void FakeHidReceiver::plug(const QByteArray &path, int vid, int pid, int usagePage)
{
    QMutexLocker lock(&mMutex);
    mInterfaces.append({path, vid, pid, usagePage});
}

void FakeHidReceiver::unplug(const QByteArray &path)
{
    QMutexLocker lock(&mMutex);
    for (int i = mInterfaces.size() - 1; i >= 0; --i) {
        if (mInterfaces.at(i).path == path)
            mInterfaces.removeAt(i);
    }
    mArrived.wakeAll();
}

void FakeHidReceiver::setInitFails(bool fails)
{
    QMutexLocker lock(&mMutex);
    mInitFails = fails;
}

void FakeHidReceiver::addReply(const QByteArray &request, const QByteArray &reply)
{
    QMutexLocker lock(&mMutex);
    mReplies.append({request, reply});
}

void FakeHidReceiver::deliver(const QByteArray &frame)
{
    QMutexLocker lock(&mMutex);
    mPending.append(frame);
    mArrived.wakeAll();
}

void FakeHidReceiver::failNextRead()
{
    QMutexLocker lock(&mMutex);
    mFailRead = true;
    mArrived.wakeAll();
}

void FakeHidReceiver::setWritesFail(bool fail)
{
    QMutexLocker lock(&mMutex);
    mWritesFail = fail;
}

QList<QByteArray> FakeHidReceiver::writes() const
{
    QMutexLocker lock(&mMutex);
    return mWrites;
}

void FakeHidReceiver::clearWrites()
{
    QMutexLocker lock(&mMutex);
    mWrites.clear();
}

QList<QByteArray> FakeHidReceiver::openedPaths() const
{
    QMutexLocker lock(&mMutex);
    return mOpened;
}

int FakeHidReceiver::readsInProgress() const
{
    QMutexLocker lock(&mMutex);
    return mReading;
}

bool FakeHidReceiver::releasedDuringRead() const
{
    QMutexLocker lock(&mMutex);
    return mReleasedDuringRead;
}

void FakeHidReceiver::setResponder(std::function<QList<QByteArray>(const QByteArray &)> responder)
{
    QMutexLocker lock(&mMutex);
    mResponder = std::move(responder);
}

bool FakeHidReceiver::waitForReader(int timeoutMs)
{
    QMutexLocker lock(&mMutex);
    QDeadlineTimer deadline(timeoutMs);
    while (!mPending.isEmpty() || (mReadCallAtTake != 0 && mReadCalls <= mReadCallAtTake)) {
        if (!mReadStarted.wait(&mMutex, deadline))
            return false;
    }
    return true;
}
