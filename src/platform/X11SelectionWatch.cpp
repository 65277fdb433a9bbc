#include "platform/X11SelectionWatch.h"

#include <QCoreApplication>
#include <QThread>
#include <QX11Info>

#include <xcb/res.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <unistd.h>

#include <cstdlib>

std::unique_ptr<X11SelectionWatch> X11SelectionWatch::open()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread() || !QX11Info::isPlatformX11())
        return nullptr;
    xcb_connection_t *connection = QX11Info::connection();
    const xcb_query_extension_reply_t *xfixes =
        connection ? xcb_get_extension_data(connection, &xcb_xfixes_id) : nullptr;
    if (!xfixes || !xfixes->present)
        return nullptr;
    // The server keeps the version a client announced last: ask for the one the toolkit asks
    // for, from the same headers, so that its own use of XFixes stays as it was.
    xcb_xfixes_query_version_reply_t *version = xcb_xfixes_query_version_reply(
        connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
        nullptr);
    const bool notices = version && version->major_version >= 2;
    std::free(version);
    if (!notices)
        return nullptr;
    std::unique_ptr<X11SelectionWatch> watch(new X11SelectionWatch(
        QX11Info::appRootWindow(), quint8(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY)));
    select(watch->mRoot, true);
    app->installNativeEventFilter(watch.get());
    return watch;
}

X11SelectionWatch::X11SelectionWatch(quint32 root, quint8 notifyEvent)
    : mRoot(root)
    , mNotifyEvent(notifyEvent)
{}

X11SelectionWatch::~X11SelectionWatch()
{
    // The connection ends with the application.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    app->removeNativeEventFilter(this);
    select(mRoot, false);
}

bool X11SelectionWatch::ownerIsThisProcess()
{
    xcb_connection_t *connection = QX11Info::isPlatformX11() ? QX11Info::connection() : nullptr;
    if (!connection)
        return false;
    const xcb_query_extension_reply_t *res = xcb_get_extension_data(connection, &xcb_res_id);
    if (!res || !res->present)
        return false;
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, XCB_ATOM_PRIMARY), nullptr);
    const xcb_window_t window = owner ? owner->owner : xcb_window_t(XCB_NONE);
    std::free(owner);
    if (window == XCB_NONE)
        return false;
    // The server knows the process of each local client by its socket.
    xcb_res_client_id_spec_t spec{window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    xcb_generic_error_t *error = nullptr;
    xcb_res_query_client_ids_reply_t *ids =
        xcb_res_query_client_ids_reply(connection, xcb_res_query_client_ids(connection, 1, &spec), &error);
    std::free(error);
    bool ours = false;
    if (ids) {
        for (auto it = xcb_res_query_client_ids_ids_iterator(ids); it.rem;
             xcb_res_client_id_value_next(&it)) {
            if ((it.data->spec.mask & XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID) &&
                xcb_res_client_id_value_value_length(it.data) == 1)
                ours = *xcb_res_client_id_value_value(it.data) == uint32_t(getpid());
        }
        std::free(ids);
    }
    return ours;
}

// On the root window, which the toolkit does not use for its own selection notices.
void X11SelectionWatch::select(quint32 root, bool on)
{
    xcb_connection_t *connection = QX11Info::connection();
    const uint32_t mask = on ? XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                   XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                   XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE
                             : 0;
    xcb_xfixes_select_selection_input(connection, root, XCB_ATOM_PRIMARY, mask);
    xcb_flush(connection);
}

bool X11SelectionWatch::nativeEventFilter(const QByteArray &eventType, void *message, long *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != mNotifyEvent)
        return false;
    const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
    if (notify->window != mRoot || notify->selection != XCB_ATOM_PRIMARY)
        return false;
    // The time the owner gave when it took the selection, or the server's when it gave none.
    if (notify->owner != XCB_NONE)
        mOwnedSince = notify->selection_timestamp;
    else
        mOwnedSince.reset();
    return false;
}
