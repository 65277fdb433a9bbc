#include "views/mainwindow/TrayHostWatch.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>
#include <QTimer>

#include <xcb/xcb.h>

TrayHostWatch::TrayHostWatch(QObject *parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TrayHostWatch::~TrayHostWatch()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool TrayHostWatch::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t" || m_checkPending)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        // Asked once Qt has handled the message too: its tray tracker reads the same announcement.
        m_checkPending = true;
        QTimer::singleShot(0, this, &TrayHostWatch::check);
    }
    return false;
}

void TrayHostWatch::check()
{
    m_checkPending = false;
    if (QSystemTrayIcon::isSystemTrayAvailable())
        emit appeared();
}
