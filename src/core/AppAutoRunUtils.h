#pragma once

#include <QObject>

class Registry;

// Start with the session: the program's value under the current user's Run key. Registered means
// the value holds this program's path, quoted as written now or bare as older versions wrote it,
// and the session starts that same program at log-on.
class AppAutoRunUtils : public QObject
{
    Q_OBJECT
public:
    static AppAutoRunUtils *getInstance();

    // registry: null for the platform's own, looked up at each use.
    AppAutoRunUtils(Registry *registry, const QString &programPath);

    bool isAppAutoRun() const;
    // True when the registration is, after the call, as asked.
    bool setAppAutoRun(bool enable);

    static constexpr const char *kValueName = "Vorlix_Standard";

signals:
    // Emitted after a write, with the state asked for, whether or not the write took.
    void signalChangeAutoRun(bool enabled);

private:
    Registry &registry() const;
    bool storedValueIsOurs() const;

    Registry *m_registry;
    QString m_programPath;
};
