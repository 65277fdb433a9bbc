#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (log-out, `kill`, Ctrl+C) become an orderly quit of the event loop,
// so that aboutToQuit runs and no queued settings write is lost. The handler only writes a byte
// to a pipe; the quit itself happens on the GUI thread.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers once per process; later calls return the same object.
    static QuitSignals *install();

signals:
    void quitRequested(int signalNumber);

private:
    QuitSignals();
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};
