#pragma once

#include <QString>

// Every folder and well-known file of the program, in one place.
// Root: $VORLIX_HOME, else $XDG_DATA_HOME/Vorlix Standard (~/.local/share/Vorlix Standard).
// Values are read from the environment at each call so tests can point a process anywhere.
class AppPaths
{
public:
    static QString root();
    static QString dataDir();     // <root>/data
    static QString dbDir();       // <root>/data/db
    static QString logDir();      // <root>/Log
    static QString downloadDir(); // <root>/Download
    static QString programDir();  // folder of the running executable

    static QString logFilePath();         // <root>/Log/VorlixStandardLog.txt
    static QString preferencesFilePath(); // <root>/data/preferences.ini
    static QString userHabitFilePath();   // <root>/data/user_habit_ini

    // Per-user folder for local sockets and locks: $XDG_RUNTIME_DIR, else a 0700 folder
    // under the temp path named after the user id. Created when missing.
    static QString runtimeDir();
    // Full path used as a QLocalServer/QLocalSocket name, so only this user's peers meet.
    static QString localServerName(const QString &name);

    // Executable names of the two programs in the program folder.
    static QString mainProgramPath();
    static QString daemonProgramPath();

    // Creates the folder with its parents; false when it cannot exist.
    static bool ensureDir(const QString &path);
};
