#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Tells when a system tray host appears on a desktop that had none. On X11 a host that takes
// the tray selection announces itself to every client with a client message on the root window
// (Qt's tray icon then moves into it by itself); each client message is a cue to ask again
// whether a tray is there. Elsewhere no cue comes and the watch stays silent.
class TrayHostWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit TrayHostWatch(QObject *parent = nullptr);
    ~TrayHostWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

signals:
    void appeared();

private:
    void check();

    bool m_checkPending = false;
};
