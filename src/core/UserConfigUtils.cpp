#include "core/UserConfigUtils.h"

#include "common/ProcessInstance.h"
#include "core/UCWorker.h"
#include "platform/AppPaths.h"
#include "platform/DataProtection.h"
#include "platform/IniFileCheck.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTextCodec>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

const QString kGroup = QStringLiteral("config");

int readNumber(const QSettings &s, const char *key, int def)
{
    return s.value(QLatin1String(key), def).toInt();
}

QString readText(const QSettings &s, const char *key, const QString &def)
{
    const QVariant v = s.value(QLatin1String(key), def);
    // An unquoted comma in a hand-edited file makes a list; keep the text rather than lose it.
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

int readTruthValue(const QSettings &s, const char *key, int def)
{
    if (!s.contains(QLatin1String(key)))
        return def;
    const QString text = readText(s, key, QString());
    return text.isEmpty() || text == QLatin1String("0") ||
                   text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
               ? 0
               : 1;
}

// The bytes as text when they are valid UTF-8 without control characters, else nothing.
std::optional<QString> readableUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    const QString text =
        QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (bytes.isEmpty() || state.invalidChars > 0)
        return std::nullopt;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    }
    return text;
}

// *inClear tells that the file holds the password readable by anyone.
QString readProtectedText(const QSettings &s, const char *key, const QString &def, bool *inClear)
{
    QString stored = readText(s, key, def);
    if (stored.isEmpty())
        return stored;
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) {
        DataProtection &protection = DataProtection::instance();
        if (const auto clear = protection.unprotect(*decoded))
            return QString::fromUtf8(*clear);
        if (protection.looksProtected(*decoded)) {
            // Its key is gone or it was altered: kept as it is, it may still open another day.
            qWarning() << "UserConfigUtils: the stored" << key << "cannot be unprotected";
            return stored;
        }
        // Written by versions that only encoded it: Base64 of the UTF-8 password.
        if (const auto text = readableUtf8(*decoded)) {
            *inClear = true;
            return *text;
        }
    }
    // Written before passwords were protected: it is the password itself.
    *inClear = true;
    return stored;
}

template <class T>
T readValue(PreferenceKind kind, const QSettings &s, const char *key, const T &def, bool *inClear);

template <>
int readValue<int>(PreferenceKind kind, const QSettings &s, const char *key, const int &def, bool *)
{
    return kind == PreferenceKind::TruthValue ? readTruthValue(s, key, def) : readNumber(s, key, def);
}

template <>
QString readValue<QString>(PreferenceKind kind, const QSettings &s, const char *key, const QString &def,
                           bool *inClear)
{
    return kind == PreferenceKind::ProtectedText ? readProtectedText(s, key, def, inClear)
                                                 : readText(s, key, def);
}

constexpr bool sameKey(const char *a, const char *b)
{
    return *a == *b && (*a == '\0' || sameKey(a + 1, b + 1));
}

} // namespace

namespace {
// Every live service, so that the application's end reaches them all. Never destroyed: it is
// used while static objects are torn down.
std::mutex &liveMutex()
{
    static auto *mutex = new std::mutex;
    return *mutex;
}
std::vector<UserConfigUtils *> &liveServices()
{
    static auto *services = new std::vector<UserConfigUtils *>;
    return *services;
}

// Changes under way on this thread (a listener may change a setting in turn): a quit that
// starts inside one does not wait for itself.
thread_local int t_changing = 0;

// Row of the persistent setting `key` in the table, for the refusal log; -1 for none.
int rowOf(const char *key)
{
    static const char *const keys[] = {
#define VORLIX_KEY_NAME(kind, type, field, Name, def) #field,
        VORLIX_USER_PREFERENCES(VORLIX_KEY_NAME)
#undef VORLIX_KEY_NAME
    };
    static_assert(sizeof(keys) / sizeof(keys[0]) <= 64, "one bit per setting");
    for (size_t i = 0; i < sizeof(keys) / sizeof(keys[0]); ++i) {
        if (std::strcmp(keys[i], key) == 0)
            return int(i);
    }
    return -1;
}

UserConfigUtils *makeDefaultInstance()
{
    return new UserConfigUtils(AppPaths::preferencesFilePath());
}
} // namespace

UserConfigUtils *UserConfigUtils::getInstance()
{
    return processInstance<UserConfigUtils>(&makeDefaultInstance);
}

UserConfigUtils *UserConfigUtils::getInstanceUnlessMaking()
{
    return processInstanceUnlessMaking<UserConfigUtils>(&makeDefaultInstance);
}

UserConfigUtils::UserConfigUtils(const QString &iniPath)
    : m_iniPath(iniPath)
{
    AppPaths::ensureDir(QFileInfo(m_iniPath).absolutePath());
    // Before anything writes: every write rewrites the whole file from what could be read.
    const bool unreadable = !IniFileCheck::isIntact(m_iniPath);
    const QString keptAs = unreadable ? keepUnreadableFile() : QString();
    const QStringList inClear = readConfig();

    m_worker = new UCWorker(m_iniPath, [this](const QString &key) { return currentValue(key); });
    if (unreadable)
        m_worker->fileUnreadable(keptAs);
    // Written here, before anyone can change them: no start leaves a password readable in the file.
    for (const QString &key : inClear) {
        qInfo() << "UserConfigUtils: the stored" << key << "was not protected; it is stored protected now";
        m_worker->onUpdate(key, currentValue(key));
    }
    m_queuedWrites = connect(this, &UserConfigUtils::signalUpdate, m_worker, &UCWorker::onUpdate);
    m_worker->moveToThread(&writerThread);
    writerThread.start(QThread::InheritPriority);

    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &UserConfigUtils::stopWriter,
                Qt::DirectConnection);
    {
        std::lock_guard<std::mutex> lock(liveMutex());
        liveServices().push_back(this);
    }
    static std::once_flag registered;
    std::call_once(registered, [] { qAddPostRoutine(&UserConfigUtils::onApplicationGone); });
}

UserConfigUtils::~UserConfigUtils()
{
    {
        std::lock_guard<std::mutex> lock(liveMutex());
        auto &services = liveServices();
        services.erase(std::remove(services.begin(), services.end(), this), services.end());
    }
    stopWriter();
    delete m_worker;
}

// Runs as the application object is destroyed, after every aboutToQuit handler and before any
// static object goes.
void UserConfigUtils::onApplicationGone()
{
    std::lock_guard<std::mutex> lock(liveMutex());
    for (UserConfigUtils *service : liveServices()) {
        // No quit came (the object went without exec()): the final flush happens here.
        service->stopWriter();
        service->enterPhase(ApplicationGone);
    }
}

void UserConfigUtils::enterPhase(Phase phase)
{
    m_flushThread = std::this_thread::get_id();
    // After the thread id: a change that sees the phase sees the id. Every change counts itself
    // before it reads the phase, so one that read the old phase is counted here.
    m_phase = phase;
    while (m_changing.load() > t_changing)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// Admits a change, or refuses it once the program is quitting; counted while the change runs.
class UserConfigUtils::ChangeScope
{
public:
    ChangeScope(UserConfigUtils &service, const char *key)
        : m_service(service)
    {
        ++service.m_changing;
        ++t_changing;
        const int phase = service.m_phase.load();
        if (phase == ApplicationGone)
            return; // not even a log line: Qt is going away
        if (phase == Flushed && std::this_thread::get_id() != service.m_flushThread) {
            // Once per setting: a thread that keeps trying must not flood the log at exit.
            const int row = rowOf(key);
            const quint64 bit = row < 0 ? 0 : quint64(1) << row;
            if (!(service.m_refusalsLogged.fetch_or(bit) & bit))
                qWarning() << "UserConfigUtils: change of" << key << "refused, the program is quitting";
            return;
        }
        m_admitted = true;
    }
    ~ChangeScope()
    {
        --t_changing;
        --m_service.m_changing;
    }
    bool admitted() const { return m_admitted; }

private:
    UserConfigUtils &m_service;
    bool m_admitted = false;
};

void UserConfigUtils::stopWriter()
{
    if (!writerThread.isRunning() || QThread::currentThread() == &writerThread)
        return;
    // The threads that change settings end first, so none is cut off half-way.
    emit aboutToStopWriter();
    // From here on only this thread's changes are written, at once, with no event loop left to
    // deliver queued ones; other threads' changes are refused.
    enterPhase(Flushed);
    connect(this, &UserConfigUtils::signalUpdate, m_worker, &UCWorker::onUpdate, Qt::DirectConnection);
    disconnect(m_queuedWrites);
    // Queued after every pending write, so they all run first; the writer then comes over to
    // this thread.
    QThread *target = QThread::currentThread();
    UCWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        m_worker, [worker, target] { worker->moveToThread(target); }, Qt::BlockingQueuedConnection);
    writerThread.quit();
    writerThread.wait();
}

QString UserConfigUtils::keepUnreadableFile()
{
    const QString copy = IniFileCheck::keepCopy(m_iniPath);
    if (copy.isEmpty()) {
        qWarning()
            << "UserConfigUtils:" << m_iniPath
            << "cannot be read as a settings file and no copy of it can be kept; it is left as it is and"
               " no change of a setting reaches it";
        return QString();
    }
    qWarning() << "UserConfigUtils:" << m_iniPath << "cannot be read as a settings file; it is kept as"
               << copy << "and every setting that could not be read from it takes its default";
    return copy;
}

QStringList UserConfigUtils::readConfig()
{
    QSettings settings(m_iniPath, QSettings::IniFormat);
    settings.beginGroup(kGroup);
    UserPreferences read;
    QStringList inClear;
#define VORLIX_READ_PREFERENCE(kind, type, field, Name, def)                                                 \
    {                                                                                                        \
        bool clear = false;                                                                                  \
        read.field = readValue<type>(PreferenceKind::kind, settings, #field, def, &clear);                   \
        if (clear)                                                                                           \
            inClear << QStringLiteral(#field);                                                               \
    }
    VORLIX_USER_PREFERENCES(VORLIX_READ_PREFERENCE)
#undef VORLIX_READ_PREFERENCE
    settings.endGroup();
    QWriteLocker lock(&m_lock);
    m_preferences = read;
    return inClear;
}

std::optional<PreferenceKind> UserConfigUtils::kindOf(const QString &key)
{
    static const QHash<QString, PreferenceKind> kinds = [] {
        QHash<QString, PreferenceKind> table;
#define VORLIX_KIND_ENTRY(kind, type, field, Name, def)                                                      \
    table.insert(QStringLiteral(#field), PreferenceKind::kind);
        VORLIX_USER_PREFERENCES(VORLIX_KIND_ENTRY)
#undef VORLIX_KIND_ENTRY
        return table;
    }();
    const auto it = kinds.constFind(key);
    if (it == kinds.constEnd())
        return std::nullopt;
    return *it;
}

QVariant UserConfigUtils::currentValue(const QString &key) const
{
    QReadLocker lock(&m_lock);
#define VORLIX_CURRENT_VALUE(kind, type, field, Name, def)                                                   \
    if (key == QLatin1String(#field))                                                                        \
        return QVariant(m_preferences.field);
    VORLIX_USER_PREFERENCES(VORLIX_CURRENT_VALUE)
#undef VORLIX_CURRENT_VALUE
    return QVariant();
}

UserPreferences UserConfigUtils::snapshot() const
{
    QReadLocker lock(&m_lock);
    return m_preferences;
}

template <class T>
void UserConfigUtils::store(T UserPreferences::*field, const T &value, const char *key, bool skipUnchanged)
{
    const ChangeScope scope(*this, key);
    if (!scope.admitted())
        return;
    {
        QWriteLocker lock(&m_lock);
        if (skipUnchanged && m_preferences.*field == value)
            return;
        m_preferences.*field = value;
    }
    emit signalChange();
    emit signalUpdate(QString::fromLatin1(key), QVariant(value));
}

// Only the recognition language ignores a value that did not change.
#define VORLIX_DEFINE_ACCESSORS(kind, type, field, Name, def)                                                \
    type UserConfigUtils::get##Name() const                                                                  \
    {                                                                                                        \
        QReadLocker lock(&m_lock);                                                                           \
        return m_preferences.field;                                                                          \
    }                                                                                                        \
    void UserConfigUtils::set##Name(const type &value)                                                       \
    {                                                                                                        \
        store<type>(&UserPreferences::field, value, #field, sameKey(#field, "recognitionLanguage"));         \
    }
VORLIX_USER_PREFERENCES(VORLIX_DEFINE_ACCESSORS)
#undef VORLIX_DEFINE_ACCESSORS

#define VORLIX_DEFINE_MEMORY_GETTER(field, Name)                                                             \
    QString UserConfigUtils::get##Name() const                                                               \
    {                                                                                                        \
        QReadLocker lock(&m_lock);                                                                           \
        return m_preferences.field;                                                                          \
    }
VORLIX_MEMORY_PREFERENCES(VORLIX_DEFINE_MEMORY_GETTER)
#undef VORLIX_DEFINE_MEMORY_GETTER
