#pragma once

#include <QProcess>
#include <QString>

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
    QString missing() const { return mMissing; }
    QString error() const { return mError; }
    QString address() const { return mA11yAddress; }

private:
    bool fail(const QString &why);

    QProcess mSession;
    QProcess mLauncher;
    QProcess mRegistry;
    bool mToolkitsAccessible;
    QString mA11yAddress;
    QString mMissing;
    QString mError;
};
