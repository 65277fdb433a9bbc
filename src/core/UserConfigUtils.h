#pragma once

#include "core/UserPreferences.h"

#include <QObject>
#include <QReadWriteLock>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <optional>

class UCWorker;

// The live store of the user's settings. Every persistent setting is read once from
// "preferences.ini" at construction, handed out from memory, and each change is broadcast
// with signalUpdate and written back by UCWorker on a thread of its own.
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

    // Writes out every queued change and stops the writer thread; later changes are written
    // at once on the thread that makes them. Runs on aboutToQuit, so nothing is lost at exit.
    void stopWriter();

signals:
    void signalChange();
    void signalUpdate(QString key, QVariant value);

private:
    void readConfig();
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
};
