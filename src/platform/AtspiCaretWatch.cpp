// libatspi and GLib come before any Qt header: Qt's `signals` keyword must not reach them.
#include <atspi/atspi.h>
#include <dbus/dbus.h>

#include "platform/AtspiCaretWatch.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QRect>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#include <dlfcn.h>

namespace {

// libatspi's connection is global to the process, and so is the thread that may use it.
std::atomic<bool> g_connectionTaken{false};
std::atomic<std::thread::id> g_worker;
// Set once libatspi hooked a connection through the definition below on that thread.
std::atomic<bool> g_hookedOnWorker{false};

std::optional<QPoint> rectCorner(const AtspiRect *rect, bool rightEdge)
{
    if (!rect || (rect->width <= 0 && rect->height <= 0))
        return std::nullopt;
    return QPoint(rect->x + (rightEdge ? rect->width : 0), rect->y + rect->height);
}

bool isText(AtspiAccessible *object)
{
    AtspiText *text = atspi_accessible_get_text_iface(object);
    if (text)
        g_object_unref(text);
    return text != nullptr;
}

bool hasState(AtspiAccessible *object, AtspiStateType state)
{
    AtspiStateSet *states = atspi_accessible_get_state_set(object);
    if (!states)
        return false;
    const bool has =
        atspi_state_set_contains(states, state) && !atspi_state_set_contains(states, ATSPI_STATE_DEFUNCT);
    g_object_unref(states);
    return has;
}

std::optional<QRect> extentsOf(AtspiAccessible *object)
{
    AtspiComponent *component = atspi_accessible_get_component_iface(object);
    if (!component)
        return std::nullopt;
    GError *error = nullptr;
    AtspiRect *rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    std::optional<QRect> extents;
    if (!error && rect && rect->width > 0 && rect->height > 0)
        extents = QRect(rect->x, rect->y, rect->width, rect->height);
    if (error)
        g_error_free(error);
    g_free(rect);
    g_object_unref(component);
    return extents;
}

// The caret of a text object: the left edge of the character after it, or the right edge of
// the one before it at the end of the text; in an empty field the caret is taken at its left
// edge and, without a line to measure, its bottom.
std::optional<QPoint> caretOf(AtspiAccessible *object)
{
    AtspiText *text = atspi_accessible_get_text_iface(object);
    if (!text)
        return std::nullopt;
    GError *error = nullptr;
    std::optional<QPoint> caret;
    const int offset = atspi_text_get_caret_offset(text, &error);
    const int count = error ? -1 : atspi_text_get_character_count(text, &error);
    if (!error && offset >= 0 && count >= 0) {
        const bool atEnd = offset >= count;
        if (!atEnd || offset > 0) {
            AtspiRect *rect = atspi_text_get_character_extents(text, atEnd ? offset - 1 : offset,
                                                               ATSPI_COORD_TYPE_SCREEN, &error);
            if (!error)
                caret = rectCorner(rect, atEnd);
            // A single-line field centres its line, but the character boxes of some toolkits
            // (Qt's) start at the field's top: the line's bottom is taken from the field. Qt
            // marks neither single nor multi-line, so a field less than three lines high counts.
            if (caret && !hasState(object, ATSPI_STATE_MULTI_LINE)) {
                const std::optional<QRect> field = extentsOf(object);
                if (field && field->height() > rect->height && field->height() < 3 * rect->height)
                    caret->setY(field->y() + (field->height() + rect->height) / 2);
            }
            g_free(rect);
        } else if (!hasState(object, ATSPI_STATE_MULTI_LINE)) {
            if (const std::optional<QRect> field = extentsOf(object))
                caret = QPoint(field->x(), field->y() + field->height());
        }
    }
    if (error)
        g_error_free(error);
    g_object_unref(text);
    return caret;
}

} // namespace

struct AtspiCaretWatch::Shared
{
    std::atomic<Link> link{Link::Off};
    std::atomic<bool> refreshPending{false};
    std::promise<void> ended; // set by the thread as it ends
    // Taken from `ended` as the thread is started: valid only when there is an end to wait for.
    std::future<void> threadEnd;

    std::mutex mutex; // guards the fields below
    std::optional<QPoint> caret;
    GMainContext *context = nullptr;
    GMainLoop *loop = nullptr;
    bool stopping = false;

    // Worker thread only.
    AtspiAccessible *focus = nullptr;

    void run();
    bool isStopping();
    void refresh();
    void onEvent(AtspiEvent *event);
    void follow(AtspiAccessible *object);
    void publish(std::optional<QPoint> answer);
};

// libatspi hooks each of its D-Bus connections to a GLib main context through this function. For
// the accessibility bus (atspi_init) and for the direct connection it opens to each program it
// meets, whenever that is, it names GLib's global default context (atspi_set_main_context moves
// only the connections it has by then). That context is the GUI thread's: its event loop would
// read the replies the watch thread waits for (which then waits until the call times out, and
// may end up with no answer) and update libatspi's cache beside the watch thread. A definition
// in the program comes before the library's, so libatspi calls this one, which keeps what the
// watch thread hooks on that thread's own context.
extern "C" void atspi_dbus_connection_setup_with_g_main(DBusConnection *connection, GMainContext *context)
{
    using Setup = void (*)(DBusConnection *, GMainContext *);
    static const auto libatspiSetup =
        reinterpret_cast<Setup>(dlsym(RTLD_NEXT, "atspi_dbus_connection_setup_with_g_main"));
    if (std::this_thread::get_id() == g_worker && (!context || context == g_main_context_default())) {
        context = g_main_context_get_thread_default();
        g_hookedOnWorker = true;
    }
    if (libatspiSetup)
        libatspiSetup(connection, context);
}

namespace {

void onAtspiEvent(AtspiEvent *event, void *data)
{
    static_cast<AtspiCaretWatch::Shared *>(data)->onEvent(event);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

gboolean onRefresh(gpointer data)
{
    static_cast<AtspiCaretWatch::Shared *>(data)->refresh();
    return G_SOURCE_REMOVE;
}

} // namespace

bool AtspiCaretWatch::Shared::isStopping()
{
    std::lock_guard<std::mutex> lock(mutex);
    return stopping;
}

void AtspiCaretWatch::Shared::run()
{
    // libatspi is used on this thread alone and served by its own context: its connections (see
    // atspi_dbus_connection_setup_with_g_main above) and the sources it adds itself, which go to
    // the context named before atspi_init so that none goes to the default one in between.
    g_worker = std::this_thread::get_id();
    GMainContext *own = g_main_context_new();
    g_main_context_push_thread_default(own);

    // Each step may wait long for the bus; a watch given up meanwhile (the program is ending)
    // goes no further and logs nothing.
    DBusConnection *bus = atspi_get_a11y_bus();
    bool ok = bus != nullptr && !isStopping();
    if (ok) {
        atspi_set_main_context(own);
        ok = atspi_init() == 0 && !isStopping();
        if (ok && !g_hookedOnWorker)
            qWarning() << "AtspiCaretWatch: libatspi's connections are served off the watch thread,"
                       << "caret answers may come late or not at all";
    }
    AtspiEventListener *listener = nullptr;
    if (ok) {
        listener = atspi_event_listener_new(onAtspiEvent, this, nullptr);
        for (const char *type : {"object:state-changed:focused", "object:text-caret-moved"})
            ok = ok && atspi_event_listener_register(listener, type, nullptr);
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (ok && !stopping) {
            context = own;
            loop = g_main_loop_new(own, FALSE);
        } else if (!stopping) {
            qInfo() << "AtspiCaretWatch: no accessibility bus, the caret stays unknown";
        }
    }
    if (loop) {
        qInfo() << "AtspiCaretWatch: following the focused text on the accessibility bus";
        link = Link::Watching;
        g_main_loop_run(loop);
    }

    {
        std::lock_guard<std::mutex> lock(mutex);
        context = nullptr;
        caret.reset();
    }
    link = loop ? Link::Off : Link::Absent;
    if (focus)
        g_object_unref(focus);
    focus = nullptr;
    if (listener)
        g_object_unref(listener);
    if (loop)
        g_main_loop_unref(loop);
    g_main_context_pop_thread_default(own);
    g_main_context_unref(own);
    ended.set_value();
}

void AtspiCaretWatch::Shared::onEvent(AtspiEvent *event)
{
    AtspiAccessible *source = event->source;
    if (!source)
        return;
    if (g_str_has_prefix(event->type, "object:state-changed:focused")) {
        if (event->detail1)
            follow(isText(source) ? source : nullptr);
        else if (source == focus)
            follow(nullptr);
    } else if (source != focus && hasState(source, ATSPI_STATE_FOCUSED)) {
        // A caret that moves in a text object we did not see take the focus (it had it before
        // we connected) is the user's.
        follow(source);
    }
    refresh();
}

void AtspiCaretWatch::Shared::follow(AtspiAccessible *object)
{
    if (object)
        g_object_ref(object);
    if (focus)
        g_object_unref(focus);
    focus = object;
}

void AtspiCaretWatch::Shared::refresh()
{
    refreshPending = false;
    // A text object keeps the focus state only while its window is active.
    if (focus && !hasState(focus, ATSPI_STATE_FOCUSED))
        follow(nullptr);
    publish(focus ? caretOf(focus) : std::nullopt);
}

void AtspiCaretWatch::Shared::publish(std::optional<QPoint> answer)
{
    std::lock_guard<std::mutex> lock(mutex);
    caret = answer;
}

AtspiCaretWatch::AtspiCaretWatch()
    : d(std::make_shared<Shared>())
{}

AtspiCaretWatch::~AtspiCaretWatch()
{
    if (!d->threadEnd.valid())
        return;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
        if (d->loop)
            g_main_loop_quit(d->loop);
    }
    // A thread still waiting for the bus is left to end by itself; one in its loop ends at once.
    d->threadEnd.wait_for(std::chrono::milliseconds(500));
}

void AtspiCaretWatch::start()
{
    if (d->link != Link::Off)
        return;
    if (g_connectionTaken.exchange(true)) {
        qWarning() << "AtspiCaretWatch: this process follows the caret already";
        d->link = Link::Absent;
        return;
    }
    // Without a session bus libdbus would start one of its own (autolaunch): not ours to do.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS") &&
        (runtime.isEmpty() || !QFileInfo::exists(QFile::decodeName(runtime) + QStringLiteral("/bus")))) {
        qInfo() << "AtspiCaretWatch: no D-Bus session, the caret stays unknown";
        d->link = Link::Absent;
        return;
    }
    d->link = Link::Connecting;
    d->threadEnd = d->ended.get_future();
    // The thread keeps the shared state alive; it ends with its loop.
    std::thread([shared = d] { shared->run(); }).detach();
}

AtspiCaretWatch::Link AtspiCaretWatch::link() const
{
    return d->link;
}

std::optional<QPoint> AtspiCaretWatch::caret()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->context && !d->refreshPending.exchange(true)) {
        GSource *source = g_idle_source_new();
        g_source_set_callback(source, onRefresh, d.get(), nullptr);
        g_source_attach(source, d->context);
        g_source_unref(source);
    }
    return d->caret;
}
