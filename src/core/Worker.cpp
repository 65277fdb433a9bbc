#include "core/Worker.h"

#include "platform/ClipboardBackend.h"

#include <QDebug>

Worker::Worker(QObject *parent)
    : QObject(parent)
{
    // A child, so that it follows the worker to another thread.
    mRetryTimer.setParent(this);
    mRetryTimer.setSingleShot(true);
    mRetryTimer.setTimerType(Qt::PreciseTimer);
    mRetryTimer.setInterval(kRetryIntervalMs);
    connect(&mRetryTimer, &QTimer::timeout, this, &Worker::attempt);
}

void Worker::cacheClipboard()
{
    mCommands.enqueue(Command::Cache);
    runNext();
}

void Worker::revertClipboard()
{
    mCommands.enqueue(Command::Revert);
    runNext();
}

void Worker::runNext()
{
    while (!mRunning && !mCommands.isEmpty()) {
        mCurrent = mCommands.dequeue();
        if (mCurrent == Command::Cache) {
            qDebug() << "cacheClipboard...";
            // A save is pending: the caller has to restore first.
            if (mHasCache)
                continue;
        } else {
            qDebug() << "revertClipboard...";
            if (!mHasCache)
                continue;
        }
        mRunning = true;
        mAttempts = 0;
        attempt();
    }
}

void Worker::attempt()
{
    ++mAttempts;
    const bool done = mCurrent == Command::Cache ? tryCache() : tryRevert();
    if (!done)
        mRetryTimer.start();
}

bool Worker::tryCache()
{
    ClipboardBackend &clipboard = ClipboardBackend::instance();
    if (!clipboard.open()) {
        if (mAttempts < kCacheAttempts)
            return false;
        emit signalCacheClipboardResult(false);
        qDebug() << "OpenClipboard Failed!";
        finish();
        return true;
    }
    mHasCache = true;
    mCachedItems.clear();
    const QStringList formats = clipboard.formats();
    for (const QString &format : formats) {
        const std::optional<QByteArray> bytes = clipboard.data(format);
        if (!bytes)
            continue;
        mCachedItems.append({format, *bytes, quint32(bytes->size())});
    }
    // Left empty, so that the next copy in the foreground program is all there is.
    clipboard.clear();
    clipboard.close();
    emit signalCacheClipboardResult(true);
    finish();
    return true;
}

bool Worker::tryRevert()
{
    ClipboardBackend &clipboard = ClipboardBackend::instance();
    if (!clipboard.open()) {
        if (mAttempts < kRevertAttempts)
            return false;
        // The save stays pending so that a later restore can still succeed.
        qDebug() << "OpenClipboard Failed!";
        finish();
        return true;
    }
    mHasCache = false;
    QVector<ClipboardBackend::Item> items;
    items.reserve(mCachedItems.size());
    for (const ClipboardItem &item : qAsConst(mCachedItems))
        items.append({item.format, item.data});
    clipboard.setItems(items);
    clipboard.close();
    finish();
    return true;
}

void Worker::finish()
{
    mRunning = false;
    // Later commands run from the event loop, not inside the signal handlers of this one.
    if (!mCommands.isEmpty())
        QTimer::singleShot(0, this, &Worker::runNext);
}
