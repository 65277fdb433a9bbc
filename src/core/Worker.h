#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

// One saved clipboard format.
struct ClipboardItem
{
    QString format; // MIME type
    QByteArray data;
    quint32 size = 0; // bytes in data
};

// Saves the clipboard (and empties it) and puts it back later. Lives on the GUI thread, which
// owns the clipboard; a busy clipboard is retried from a timer, never by sleeping, and commands
// run one after the other in the order they arrived.
class Worker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCacheAttempts = 35;
    static constexpr int kRevertAttempts = 100;
    static constexpr int kRetryIntervalMs = 5;

    explicit Worker(QObject *parent = nullptr);

signals:
    void signalCacheClipboardResult(bool ok);

public slots:
    void cacheClipboard();
    void revertClipboard();

private:
    enum class Command { Cache, Revert };

    void runNext();
    void attempt();
    bool tryCache();
    bool tryRevert();
    void finish();

    QList<ClipboardItem> mCachedItems;
    bool mHasCache = false;

    QQueue<Command> mCommands;
    bool mRunning = false;
    Command mCurrent = Command::Cache;
    int mAttempts = 0;
    QTimer mRetryTimer;
};
