#pragma once

#include "core/UserPreferences.h"

#include <QObject>
#include <QReadWriteLock>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <optional>
#include <thread>

class UCWorker;

// The live store of the user's settings. Every persistent setting is read once from
// "preferences.ini" at construction, handed out from memory, and each change is broadcast
// with signalUpdate and written back by UCWorker on a thread of its own. A file that cannot be
// read is copied aside before anything writes to it, and a password found stored in clear is
// stored protected at once.
// Getters and setters may be called from any thread; no lock is held while a signal is emitted.
class UserConfigUtils : public QObject
{
    Q_OBJECT
public:
    static UserConfigUtils *getInstance();
    // The same, but null while this thread is still making it; for the log handler, which
    // runs inside whatever logs, the making of the settings included.
    static UserConfigUtils *getInstanceUnlessMaking();

    // A service on its own file, for tests and tools; getInstance() uses the preferences file.
    explicit UserConfigUtils(const QString &iniPath);
    ~UserConfigUtils() override;

#define VORLIX_PREFERENCE_ACCESSORS(kind, type, field, Name, def)                                            \
    type get##Name() const;                                                                                  \
    void set##Name(const type &value);
    VORLIX_USER_PREFERENCES(VORLIX_PREFERENCE_ACCESSORS)
#undef VORLIX_PREFERENCE_ACCESSORS
#define VORLIX_MEMORY_GETTER(field, Name) QString get##Name() const;
    VORLIX_MEMORY_PREFERENCES(VORLIX_MEMORY_GETTER)
#undef VORLIX_MEMORY_GETTER

    // A consistent copy of every setting.
    UserPreferences snapshot() const;

    // How the persistent setting `key` is stored; empty for anything that is not one.
    static std::optional<PreferenceKind> kindOf(const QString &key);

    // The final flush: tells the threads that change settings to stop (aboutToStopWriter),
    // writes out every queued change and stops the writer thread. Later changes made on the
    // thread that called it are written at once; changes from any other thread are refused with
    // a log line. Runs on aboutToQuit (or, failing that, as the application object goes), so
    // nothing is lost at exit. Once the application object is gone every change is refused
    // without a word: nothing of Qt may run then.
    void stopWriter();

signals:
    void signalChange();
    void signalUpdate(QString key, QVariant value);
    // Emitted on the quitting thread just before the final flush: threads that change settings
    // (timers on threads of their own, workers) stop here.
    void aboutToStopWriter();

private:
    enum Phase { Running, Flushed, ApplicationGone };
    class ChangeScope;
    friend class ChangeScope;
    static void onApplicationGone();
    // Enters `phase`, then waits for the changes still under way on other threads.
    void enterPhase(Phase phase);

    // Copies the file that cannot be read aside; the copy's path, or empty when none could be
    // made (the file must then stay as it is).
    QString keepUnreadableFile();
    // The keys of the passwords the file holds in clear.
    QStringList readConfig();
    // The in-memory value of the persistent setting `key`; invalid for any other key.
    QVariant currentValue(const QString &key) const;
    template <class T>
    void store(T UserPreferences::*field, const T &value, const char *key, bool skipUnchanged);

    const QString m_iniPath;
    QThread writerThread;
    UCWorker *m_worker = nullptr;
    QMetaObject::Connection m_queuedWrites;
    mutable QReadWriteLock m_lock;
    UserPreferences m_preferences;
    // Changes under way; the step to a later phase waits until they are done. Plain atomics,
    // no Qt: they are used while Qt is going away.
    std::atomic<int> m_changing{0};
    std::atomic<int> m_phase{Running};
    std::thread::id m_flushThread;
    std::atomic<quint64> m_refusalsLogged{0}; // one bit per setting
};
