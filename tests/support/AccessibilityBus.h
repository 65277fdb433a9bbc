#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A dbus-daemon of the test's own, with the session bus's rules. Unlike a session bus it starts
// no service on demand unless asked to: what a test needs on it, the test starts itself.
class DBusDaemon
{
public:
    ~DBusDaemon() { stop(); }
    // False, with `error()` telling why, when the daemon gave no address in time.
    bool start(bool startsServices = false, int timeoutMs = 30000);
    void stop();
    QString address() const { return mAddress; }
    QString error() const { return mError; }

private:
    QProcess mProcess;
    QTemporaryDir mFolder; // the configuration
    QString mAddress;
    QString mError;
};

// A D-Bus session of the test's own with the accessibility bus on it, as a desktop session runs
// them: dbus-daemon, at-spi-bus-launcher (which starts the accessibility bus and announces it
// on the session) and at-spi2-registryd on that bus. `start` points this process's
// DBUS_SESSION_BUS_ADDRESS at the session, so programs started afterwards find it too.
class AccessibilityBus
{
public:
    // toolkitsAccessible: the bus tells toolkits that accessibility is on (as a screen reader
    // does), so Qt programs publish their widgets too; otherwise only toolkits that always do
    // (GTK) publish theirs, as on a desktop without assistive technology.
    explicit AccessibilityBus(bool toolkitsAccessible = true)
        : mToolkitsAccessible(toolkitsAccessible)
    {}
    ~AccessibilityBus();
    // False when a component is missing (`missing()` names it) or did not come up (`error()`).
    bool start(int timeoutMs = 30000);
    void stop();
    // The session alone, without the accessibility bus: one that, unlike a desktop's, does not
    // start the bus when asked for it.
    bool startSession(int timeoutMs = 30000);
    // The accessibility bus on the session, each time at an address of its own.
    bool startAccessibility(int timeoutMs = 30000);
    void stopAccessibility();
    QString missing() const { return mMissing; }
    QString error() const { return mError; }
    QString address() const { return mA11yAddress; }

private:
    bool fail(const QString &why);
    bool openSession(bool startsServices, int timeoutMs);

    DBusDaemon mSession;
    QProcess mLauncher;
    QProcess mRegistry;
    std::unique_ptr<QTemporaryDir> mLauncherFolder;
    bool mToolkitsAccessible;
    QString mA11yAddress;
    QString mMissing;
    QString mError;
};
