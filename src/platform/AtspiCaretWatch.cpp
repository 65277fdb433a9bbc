#include "platform/AtspiCaretWatch.h"

#include "platform/DBusServerProbe.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QRect>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace {

// AT-SPI's numbers: states (bits of the state set) and the screen coordinate type.
constexpr int StateDefunct = 6;
constexpr int StateFocused = 12;
constexpr int StateMultiLine = 17;
constexpr uint CoordTypeScreen = 0;

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kComponent = QStringLiteral("org.a11y.atspi.Component");
const QString kEventObject = QStringLiteral("org.a11y.atspi.Event.Object");

// A program that does not answer a caret question within this keeps its last answer.
constexpr int QueryTimeoutMs = 100;
// How long `caret()` waits, once per move, for a caret that moved since it was last measured:
// half a caret query's budget, which a program that answers at all keeps. Queries asked in a row
// wait once within a budget's time.
constexpr int StaleWaitMs = 50;
// Senders asked once whether they hold the focus; forgotten all at once past this many.
constexpr int AskedLimit = 4096;
// The bus daemon and the registry answer at once.
constexpr int BusTimeoutMs = 1000;
// Reaching the session and the accessibility bus; asking for the latter may start it.
constexpr int PatienceMs = 5000;
// A bus that could not be reached, or was lost, is looked for again after the first wait,
// doubled at each failure up to this many first waits.
constexpr int LongestRetryFactor = 60;

const QString kLocalPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString kLocalInterface = QStringLiteral("org.freedesktop.DBus.Local");

std::atomic<int> g_connections{0};

using Stopped = std::function<bool()>;

// The first entry of a D-Bus address whose server answers; empty when none does. Never an
// entry that would have libdbus start a bus of its own.
QString reachable(const QString &address, const Stopped &stopped)
{
    for (const QString &entry : address.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (stopped())
            return QString();
        if (!entry.startsWith(QLatin1String("autolaunch:")) &&
            dbusServerAnswers(entry, QDeadlineTimer(PatienceMs), stopped))
            return entry;
    }
    return QString();
}

// The reply to `call`, waited for in an event loop of the calling thread, which ending the
// watch leaves; an invalid message then.
QDBusMessage await(const QDBusPendingCall &call)
{
    QDBusPendingCallWatcher watcher(call);
    if (!watcher.isFinished()) {
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return watcher.isFinished() ? watcher.reply() : QDBusMessage();
}

bool isLate(const QDBusMessage &reply)
{
    return reply.type() == QDBusMessage::ErrorMessage &&
           (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout"));
}

QVariant unwrapped(const QVariant &value)
{
    return value.userType() == qMetaTypeId<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
}

// A rectangle given as four integers, or as one structure of them.
std::optional<QRect> rectOf(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    const QList<QVariant> values = reply.arguments();
    int x = 0, y = 0, width = 0, height = 0;
    if (values.size() == 4) {
        x = values[0].toInt();
        y = values[1].toInt();
        width = values[2].toInt();
        height = values[3].toInt();
    } else if (values.size() == 1 && values[0].canConvert<QDBusArgument>()) {
        const QDBusArgument structure = values[0].value<QDBusArgument>();
        structure.beginStructure();
        structure >> x >> y >> width >> height;
        structure.endStructure();
    } else {
        return std::nullopt;
    }
    return QRect(x, y, width, height);
}

// An accessible object: the bus name of its program and its path there.
struct Accessible
{
    QString service;
    QString path;

    bool isNull() const { return service.isEmpty(); }
    bool operator==(const Accessible &other) const { return service == other.service && path == other.path; }
    bool operator!=(const Accessible &other) const { return !(*this == other); }
};

} // namespace

struct AtspiCaretWatch::Shared
{
    std::atomic<Link> link{Link::Off};
    std::atomic<bool> refreshPending{false};
    std::atomic<int> ownEventsIgnored{0};
    std::atomic<int> slowestQueryMs{0};
    std::promise<void> ended; // set by the thread as it ends
    // Taken from `ended` as the thread is started: valid only when there is an end to wait for.
    std::future<void> threadEnd;

    const std::chrono::milliseconds firstRetry;

    std::mutex mutex; // guards the fields below
    std::optional<QPoint> caret;
    // Focus changes and caret moves of the focused object seen, and how many of them `caret`
    // was measured after; `measured` tells of each new measure.
    quint64 moves = 0;
    quint64 measuredMoves = 0;
    quint64 waitedMoves = 0;                      // how many of them `caret()` waited for
    std::chrono::steady_clock::time_point waited; // when `caret()` last waited
    std::condition_variable measured;
    QObject *worker = nullptr; // on the watch thread, while it follows the bus
    QThread *thread = nullptr; // the watch thread, while it runs
    bool stopping = false;

    explicit Shared(std::chrono::milliseconds first)
        : firstRetry(first)
    {}
    void run();
    bool follow();
    void pause(std::chrono::milliseconds delay);
    bool isStopping();
    void moved(bool dropAnswer);
    quint64 movesSeen();
    void publish(std::optional<QPoint> answer, quint64 after, bool keepLast);
};

namespace {

// Lives on the watch thread: takes the bus's events there and asks the programs about their
// caret over the watch's connection.
class CaretWorker : public QObject
{
    Q_OBJECT

public:
    CaretWorker(AtspiCaretWatch::Shared &shared, const QDBusConnection &bus)
        : m_shared(shared)
        , m_bus(bus)
    {}

    bool listen();
    void refresh();

public slots:
    void onStateChanged(const QDBusMessage &message);
    void onCaretMoved(const QDBusMessage &message);

private:
    bool fromOwnProcess(const QDBusMessage &message);
    QDBusMessage ask(const Accessible &object, const QString &interface, const QString &method,
                     const QList<QVariant> &arguments = {});
    std::optional<quint64> statesOf(const Accessible &object);
    std::optional<int> textProperty(const Accessible &object, const QString &name);
    std::optional<QRect> extentsOf(const Accessible &object);
    std::optional<QPoint> caretOf(const Accessible &object, quint64 states);

    void focusOn(const Accessible &object);

    AtspiCaretWatch::Shared &m_shared;
    QDBusConnection m_bus;
    Accessible m_focus;
    Accessible m_answered;                 // the object the published caret was measured on
    QSet<QPair<QString, QString>> m_asked; // senders not in focus, asked once whether they are
    QHash<QString, bool> m_ownProcess;     // per sender: whether it is this process
    bool m_late = false;                   // a question of this refresh went unanswered in time
};

bool has(quint64 states, int state)
{
    return (states >> state) & 1U;
}

// The registry passes the events asked for here on to every program on the bus, whose
// accessibility bridges send only what someone asked for.
bool CaretWorker::listen()
{
    if (!m_bus.connect(QString(), QString(), kEventObject, QStringLiteral("StateChanged"), this,
                       SLOT(onStateChanged(QDBusMessage))) ||
        !m_bus.connect(QString(), QString(), kEventObject, QStringLiteral("TextCaretMoved"), this,
                       SLOT(onCaretMoved(QDBusMessage))))
        return false;
    for (const char *type : {"object:state-changed:focused", "object:text-caret-moved"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        call << QString::fromLatin1(type) << QStringList() << QString();
        QDBusMessage reply = await(m_bus.asyncCall(call, BusTimeoutMs));
        // Registries before 2.34 take the event's name alone.
        if (reply.type() == QDBusMessage::ErrorMessage && !isLate(reply)) {
            call.setArguments({QString::fromLatin1(type)});
            reply = await(m_bus.asyncCall(call, BusTimeoutMs));
        }
        if (reply.type() != QDBusMessage::ReplyMessage)
            return false;
    }
    return true;
}

// Our own windows (GTK's, with Qt's GTK theme) are on the bus too; asking about them from here
// would wait on our own GUI thread, and their caret is not another program's.
bool CaretWorker::fromOwnProcess(const QDBusMessage &message)
{
    const QString sender = message.service();
    auto known = m_ownProcess.constFind(sender);
    if (known == m_ownProcess.constEnd()) {
        const QDBusMessage reply =
            m_bus.call(QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"),
                                                      QStringLiteral("GetConnectionUnixProcessID"))
                           << sender,
                       QDBus::Block, BusTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false; // asked again at its next event
        known = m_ownProcess.insert(sender, reply.arguments().constFirst().toUInt() ==
                                                static_cast<uint>(QCoreApplication::applicationPid()));
    }
    if (*known)
        ++m_shared.ownEventsIgnored;
    return *known;
}

// The caret of the object that had the focus is no answer for the one that has it now. The
// caret is measured when it is asked for, not at every event.
void CaretWorker::focusOn(const Accessible &object)
{
    m_focus = object;
    m_answered = {};
    m_shared.moved(true);
}

void CaretWorker::onStateChanged(const QDBusMessage &message)
{
    const QList<QVariant> values = message.arguments();
    if (values.value(0).toString() != QLatin1String("focused") || fromOwnProcess(message))
        return;
    const Accessible source{message.service(), message.path()};
    if (values.value(1).toInt() != 0)
        focusOn(source);
    else if (source == m_focus)
        focusOn({});
}

// Busy programs (a terminal printing) move their carets many times a second: a move of the
// focused object only marks its caret stale, and another object's costs a question once.
void CaretWorker::onCaretMoved(const QDBusMessage &message)
{
    if (fromOwnProcess(message))
        return;
    const Accessible source{message.service(), message.path()};
    if (source == m_focus) {
        m_shared.moved(false);
        return;
    }
    if (m_asked.size() >= AskedLimit)
        m_asked.clear();
    if (m_asked.contains({source.service, source.path}))
        return;
    m_asked.insert({source.service, source.path});
    // A caret that moves in a text object we did not see take the focus (it had it before we
    // connected) is the user's.
    const std::optional<quint64> states = statesOf(source);
    if (states && has(*states, StateFocused) && !has(*states, StateDefunct))
        focusOn(source);
}

QDBusMessage CaretWorker::ask(const Accessible &object, const QString &interface, const QString &method,
                              const QList<QVariant> &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(object.service, object.path, interface, method);
    call.setArguments(arguments);
    QElapsedTimer clock;
    clock.start();
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, QueryTimeoutMs);
    const int took = static_cast<int>(clock.elapsed());
    int slowest = m_shared.slowestQueryMs;
    while (took > slowest && !m_shared.slowestQueryMs.compare_exchange_weak(slowest, took)) {
    }
    m_late = m_late || isLate(reply);
    return reply;
}

std::optional<quint64> CaretWorker::statesOf(const Accessible &object)
{
    const QDBusMessage reply = ask(object, kAccessible, QStringLiteral("GetState"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    QList<uint> words;
    reply.arguments().constFirst().value<QDBusArgument>() >> words;
    if (words.isEmpty())
        return std::nullopt;
    return quint64(words.value(0)) | quint64(words.value(1)) << 32;
}

std::optional<int> CaretWorker::textProperty(const Accessible &object, const QString &name)
{
    const QDBusMessage reply =
        ask(object, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"), {kText, name});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const int value = unwrapped(reply.arguments().constFirst()).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QRect> CaretWorker::extentsOf(const Accessible &object)
{
    const std::optional<QRect> extents =
        rectOf(ask(object, kComponent, QStringLiteral("GetExtents"), {CoordTypeScreen}));
    if (extents && extents->width() > 0 && extents->height() > 0)
        return extents;
    return std::nullopt;
}

// The caret of a text object: the left edge of the character after it, or the right edge of
// the one before it at the end of the text; in an empty field the caret is taken at its left
// edge and, without a line to measure, its bottom.
std::optional<QPoint> CaretWorker::caretOf(const Accessible &object, quint64 states)
{
    const std::optional<int> offset = textProperty(object, QStringLiteral("CaretOffset"));
    const std::optional<int> count =
        offset ? textProperty(object, QStringLiteral("CharacterCount")) : std::nullopt;
    if (!offset || !count || *offset < 0 || *count < 0)
        return std::nullopt;
    const bool singleLine = !has(states, StateMultiLine);
    const bool atEnd = *offset >= *count;
    if (atEnd && *offset == 0) {
        const std::optional<QRect> field = singleLine ? extentsOf(object) : std::nullopt;
        return field ? std::optional<QPoint>(QPoint(field->x(), field->y() + field->height())) : std::nullopt;
    }
    const std::optional<QRect> box = rectOf(ask(object, kText, QStringLiteral("GetCharacterExtents"),
                                                {atEnd ? *offset - 1 : *offset, CoordTypeScreen}));
    if (!box || (box->width() <= 0 && box->height() <= 0))
        return std::nullopt;
    QPoint caret(box->x() + (atEnd ? box->width() : 0), box->y() + box->height());
    // A single-line field centres its line, but the character boxes of some toolkits (Qt's)
    // start at the field's top: the line's bottom is taken from the field. Qt marks neither
    // single nor multi-line, so a field less than three lines high counts.
    if (singleLine) {
        const std::optional<QRect> field = extentsOf(object);
        if (field && field->height() > box->height() && field->height() < 3 * box->height())
            caret.setY(field->y() + (field->height() + box->height()) / 2);
    }
    return caret;
}

void CaretWorker::refresh()
{
    m_shared.refreshPending = false;
    m_late = false;
    const quint64 moves = m_shared.movesSeen();
    const Accessible object = m_focus;
    std::optional<QPoint> caret;
    if (!object.isNull()) {
        const std::optional<quint64> states = statesOf(object);
        // A text object keeps the focus state only while its window is active.
        if (states && (!has(*states, StateFocused) || has(*states, StateDefunct)))
            m_focus = {};
        else if (states)
            caret = caretOf(object, *states);
        else if (!m_late)
            m_focus = {}; // gone from the bus
    }
    // A program slow to answer keeps its last answer rather than have the caret drop out while
    // its field has the focus; an answer of another object is no answer for it.
    const bool keepLast = m_late && m_answered == object;
    if (!keepLast)
        m_answered = caret ? object : Accessible{};
    m_shared.publish(caret, moves, keepLast);
}

} // namespace

bool AtspiCaretWatch::Shared::isStopping()
{
    std::lock_guard<std::mutex> lock(mutex);
    return stopping;
}

void AtspiCaretWatch::Shared::moved(bool dropAnswer)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (dropAnswer)
        caret.reset();
    ++moves;
}

quint64 AtspiCaretWatch::Shared::movesSeen()
{
    std::lock_guard<std::mutex> lock(mutex);
    return moves;
}

// The caret as measured after the first `after` moves; the last one stays when `keepLast`.
void AtspiCaretWatch::Shared::publish(std::optional<QPoint> answer, quint64 after, bool keepLast)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!keepLast)
            caret = answer;
        measuredMoves = after;
    }
    measured.notify_all();
}

void AtspiCaretWatch::Shared::run()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        thread = QThread::currentThread();
    }
    // The bus may come later (a loaded login), go, or come back at another address (its
    // launcher restarted): each attempt asks for it anew, at a pace that costs a desktop
    // without it next to nothing.
    std::chrono::milliseconds wait = firstRetry;
    bool told = false; // that there is no bus, once until one is found
    while (!isStopping()) {
        link = Link::Connecting;
        const bool followed = follow();
        if (isStopping())
            break;
        if (followed) {
            qInfo() << "AtspiCaretWatch: lost the accessibility bus, looking for it again";
            wait = firstRetry;
            told = true;
        } else if (!told) {
            qInfo() << "AtspiCaretWatch: no accessibility bus, the caret stays unknown until one comes";
            told = true;
        }
        link = Link::Absent;
        pause(wait);
        wait = std::min(wait * 2, firstRetry * LongestRetryFactor);
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        thread = nullptr;
    }
    link = Link::Off;
    ended.set_value();
}

// One attempt: finds the accessibility bus and follows it until the connection is lost or the
// watch ends. False when the bus could not be reached, or its registry took no events.
bool AtspiCaretWatch::Shared::follow()
{
    const Stopped stopped = [this] { return isStopping(); };
    const QString name = QStringLiteral("vorlix-caret-watch-%1").arg(++g_connections);

    // The accessibility bus's address, from the session bus unless given; each step may wait
    // long, and a watch given up meanwhile (the program is ending) goes no further.
    QString address = qEnvironmentVariable("AT_SPI_BUS_ADDRESS");
    if (address.isEmpty()) {
        const QString session = reachable(sessionBusAddress(), stopped);
        if (!session.isEmpty()) {
            const QString sessionName = name + QStringLiteral("-session");
            {
                QDBusConnection connection = QDBusConnection::connectToBus(session, sessionName);
                const QDBusMessage reply = await(
                    connection.asyncCall(QDBusMessage::createMethodCall(
                                             QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                             QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                                         PatienceMs));
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                    address = reply.arguments().constFirst().toString();
            }
            QDBusConnection::disconnectFromBus(sessionName);
        }
    }
    address = stopped() ? QString() : reachable(address, stopped);

    bool watching = false;
    if (!address.isEmpty()) {
        QDBusConnection bus = QDBusConnection::connectToBus(address, name);
        CaretWorker worker(*this, bus);
        QEventLoop loop;
        // libdbus tells of a lost connection by a signal of its own.
        if (bus.isConnected() && worker.listen() &&
            bus.connect(QString(), kLocalPath, kLocalInterface, QStringLiteral("Disconnected"), &loop,
                        SLOT(quit()))) {
            std::lock_guard<std::mutex> lock(mutex);
            if (!stopping) {
                this->worker = &worker;
                watching = true;
            }
        }
        if (watching) {
            qInfo() << "AtspiCaretWatch: following the focused text on the accessibility bus";
            link = Link::Watching;
            // A connection lost before the signal was hooked is not told of again.
            if (bus.isConnected())
                loop.exec();
            std::lock_guard<std::mutex> lock(mutex);
            this->worker = nullptr;
            caret.reset();
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return watching;
}

// Returns after `delay`, or at once when the watch ends (ending it quits every event loop of
// the thread, and any started afterwards).
void AtspiCaretWatch::Shared::pause(std::chrono::milliseconds delay)
{
    QEventLoop loop;
    QTimer::singleShot(delay, &loop, &QEventLoop::quit);
    loop.exec();
}

AtspiCaretWatch::AtspiCaretWatch(std::chrono::milliseconds firstRetry)
    : d(std::make_shared<Shared>(firstRetry))
{}

AtspiCaretWatch::~AtspiCaretWatch()
{
    if (!d->threadEnd.valid())
        return;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stopping = true;
        // Ends every event loop of the thread, those that wait for a reply included.
        if (d->thread)
            d->thread->exit();
    }
    // A thread still waiting for the bus is left to end by itself; one in its loop ends at once.
    d->threadEnd.wait_for(std::chrono::milliseconds(500));
}

void AtspiCaretWatch::start()
{
    if (d->link != Link::Off)
        return;
    // Without a session bus libdbus would start one of its own (autolaunch): not ours to do.
    if (qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS") && sessionBusAddress().isEmpty()) {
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
    std::unique_lock<std::mutex> lock(d->mutex);
    if (d->worker && !d->refreshPending.exchange(true)) {
        auto *worker = static_cast<CaretWorker *>(d->worker);
        QMetaObject::invokeMethod(
            worker, [worker] { worker->refresh(); }, Qt::QueuedConnection);
    }
    // A caret that moved since it was measured is waited for, within a query's budget.
    const quint64 moves = d->moves;
    const auto now = std::chrono::steady_clock::now();
    if (d->worker && d->measuredMoves < moves && d->waitedMoves < moves &&
        now - d->waited >= std::chrono::milliseconds(QueryTimeoutMs)) {
        d->waitedMoves = moves;
        d->waited = now;
        d->measured.wait_for(lock, std::chrono::milliseconds(StaleWaitMs),
                             [&] { return d->measuredMoves >= moves; });
    }
    return d->caret;
}

int AtspiCaretWatch::ownEventsIgnored() const
{
    return d->ownEventsIgnored;
}

int AtspiCaretWatch::slowestQueryMs() const
{
    return d->slowestQueryMs;
}

#include "AtspiCaretWatch.moc"
