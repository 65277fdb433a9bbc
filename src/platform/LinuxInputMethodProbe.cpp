#include "platform/LinuxInputMethodProbe.h"

#include "platform/DBusServerProbe.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>

namespace {

const QString kIbusConnection = QStringLiteral("vorlix-ibus");

QDBusMessage ask(const QDBusConnection &bus, const QString &service, const QString &path,
                 const QString &interface, const QString &method, const QVariantList &args, int timeoutMs)
{
    if (timeoutMs <= 0)
        return QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("the check's time is up"));
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call.setArguments(args);
    // A framework that is not running stays so: its activation file must not start it for us.
    call.setAutoStartService(false);
    return bus.call(call, QDBus::Block, timeoutMs);
}

bool answered(const QDBusMessage &reply, const char *what)
{
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        return true;
    qDebug() << "input method:" << what << "gives no answer:" << reply.errorName() << reply.errorMessage();
    return false;
}

// A session bus that is neither named nor at its usual place is not searched for: libdbus would
// otherwise start one with dbus-launch.
bool sessionBusExpected()
{
    return !sessionBusAddress().isEmpty();
}

QString machineId()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile f(QString::fromLatin1(path));
        if (f.open(QIODevice::ReadOnly)) {
            const QString id = QString::fromLatin1(f.readAll()).trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return QString();
}

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Drops the variant wrappers around an IBus object.
QVariant unwrap(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

std::unique_ptr<InputMethodProbe> InputMethodProbe::createDefault()
{
    return std::make_unique<LinuxInputMethodProbe>();
}

LinuxInputMethodProbe::LinuxInputMethodProbe(int checkTimeoutMs)
    : m_timeoutMs(checkTimeoutMs)
{}

LinuxInputMethodProbe::~LinuxInputMethodProbe()
{
    if (!m_ibusAddress.isEmpty())
        QDBusConnection::disconnectFromBus(kIbusConnection);
}

InputMethodInfo LinuxInputMethodProbe::foregroundInputMethod()
{
    InputMethodInfo info;
    m_deadline = QDeadlineTimer(m_timeoutMs);
    std::optional<QString> inTheWay = fcitxConflict();
    if (!inTheWay && remainingMs() == 0)
        qDebug() << "input method: no time left to ask IBus";
    else if (!inTheWay)
        inTheWay = ibusConflict();
    if (inTheWay) {
        info.acceptsUnicode = false;
        info.description = *inTheWay;
    }
    return info;
}

int LinuxInputMethodProbe::remainingMs() const
{
    return int(qMax<qint64>(0, m_deadline.remainingTime()));
}

std::optional<QString> LinuxInputMethodProbe::fcitxConflict()
{
    if (!sessionBusExpected())
        return std::nullopt;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    const auto controller = [&](const QString &method) {
        return ask(bus, QStringLiteral("org.fcitx.Fcitx5"), QStringLiteral("/controller"),
                   QStringLiteral("org.fcitx.Fcitx.Controller1"), method, {}, remainingMs());
    };

    const QDBusMessage state = controller(QStringLiteral("State"));
    if (!answered(state, "fcitx5 state"))
        return std::nullopt;
    // 0: no input field has the focus, 1: the plain keyboard, 2: the input method composes.
    if (state.arguments().constFirst().toInt() != 2) {
        qDebug() << "input method: fcitx5 inactive, state" << state.arguments().constFirst().toInt();
        return std::nullopt;
    }
    const QDBusMessage current = controller(QStringLiteral("CurrentInputMethod"));
    if (!answered(current, "fcitx5 input method"))
        return std::nullopt;
    const QString id = current.arguments().constFirst().toString();
    if (id.isEmpty() || id.startsWith(QStringLiteral("keyboard-"))) {
        qDebug() << "input method: fcitx5 keyboard layout" << id;
        return std::nullopt;
    }

    // The user knows the input method by its name, not by its id.
    QString name = id;
    const QDBusMessage list = controller(QStringLiteral("AvailableInputMethods"));
    if (answered(list, "fcitx5 input method list")) {
        // (id, name, native name, icon, label, language, configurable) per input method
        const QDBusArgument arg = list.arguments().constFirst().value<QDBusArgument>();
        arg.beginArray();
        while (!arg.atEnd()) {
            QString entryId, entryName, nativeName, icon, label, language;
            bool configurable = false;
            arg.beginStructure();
            arg >> entryId >> entryName >> nativeName >> icon >> label >> language >> configurable;
            arg.endStructure();
            if (entryId == id && !entryName.isEmpty())
                name = entryName;
        }
        arg.endArray();
    }
    qDebug() << "input method: fcitx5 composes with" << id << name;
    return name;
}

QString LinuxInputMethodProbe::ibusAddress()
{
    const QString fromEnvironment = qEnvironmentVariable("IBUS_ADDRESS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;

    // ibus-daemon names the file <machine id>-<host, "unix" when local>-<display number>.
    const QRegularExpressionMatch display =
        QRegularExpression(QStringLiteral("^([^:]*):(\\d+)")).match(qEnvironmentVariable("DISPLAY"));
    const QString id = machineId();
    if (!display.hasMatch() || id.isEmpty())
        return QString();
    const QString host = display.captured(1).isEmpty() ? QStringLiteral("unix") : display.captured(1);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/ibus/bus/") + id + QLatin1Char('-') + host + QLatin1Char('-') +
                         display.captured(2);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QString address;
    qint64 pid = 0;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("IBUS_ADDRESS=")))
            address = line.mid(13);
        else if (line.startsWith(QStringLiteral("IBUS_DAEMON_PID=")))
            pid = line.mid(16).toLongLong();
    }
    // A file left behind by a daemon that ended names a bus nobody answers on.
    return processRuns(pid) ? address : QString();
}

std::optional<QString> LinuxInputMethodProbe::ibusConflict()
{
    const QString address = ibusAddress();
    if (address != m_ibusAddress) {
        if (!m_ibusAddress.isEmpty())
            QDBusConnection::disconnectFromBus(kIbusConnection);
        m_ibusAddress.clear();
        if (address.isEmpty())
            return std::nullopt;
        // A stopped ibus-daemon still accepts connections on its socket.
        if (!dbusServerAnswers(address, m_deadline) ||
            !QDBusConnection::connectToBus(address, kIbusConnection).isConnected()) {
            qDebug() << "input method: the IBus bus does not answer";
            QDBusConnection::disconnectFromBus(kIbusConnection);
            return std::nullopt;
        }
        m_ibusAddress = address;
    }
    if (m_ibusAddress.isEmpty())
        return std::nullopt;

    const QDBusConnection bus(kIbusConnection);
    const QDBusMessage reply =
        ask(bus, QStringLiteral("org.freedesktop.IBus"), QStringLiteral("/org/freedesktop/IBus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
            {QStringLiteral("org.freedesktop.IBus"), QStringLiteral("GlobalEngine")}, remainingMs());
    if (!answered(reply, "IBus global engine"))
        return std::nullopt;
    const QVariant engine = unwrap(reply.arguments().constFirst());
    if (engine.userType() != qMetaTypeId<QDBusArgument>()) {
        qDebug() << "input method: IBus engine of an unknown form" << engine.typeName();
        return std::nullopt;
    }
    // IBusEngineDesc: type name, attachments, then name, long name, ...
    const QDBusArgument arg = engine.value<QDBusArgument>();
    QString typeName, name, longName;
    QVariantMap attachments;
    arg.beginStructure();
    arg >> typeName >> attachments >> name >> longName;
    arg.endStructure();
    if (name.isEmpty() || name.startsWith(QStringLiteral("xkb:"))) {
        qDebug() << "input method: IBus keyboard layout" << name;
        return std::nullopt;
    }
    qDebug() << "input method: IBus composes with" << name << longName;
    return longName.isEmpty() ? name : longName;
}
