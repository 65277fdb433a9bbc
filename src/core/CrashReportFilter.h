#pragma once

#include <QByteArray>

class UserConfigUtils;

// The crash report sent to the daemon when the program dies of a fatal signal. The text is
// built ahead of time and rebuilt whenever a setting it carries changes, because nothing but
// async-signal-safe calls may run once the process is crashing.
class CrashReportFilter
{
public:
    // Prepares the report from `settings`, keeps it current and installs the signal hook.
    static void install(UserConfigUtils *settings);

    // The compact JSON text of the report.
    static QByteArray report(const UserConfigUtils &settings);

    static const char *const kClientVersion;
};
