#pragma once

#include <QString>

// QSettings rewrites a whole ini file from what it managed to read. Writing back a file it could
// not read, or read only in part, would drop whatever it skipped, so writers ask first.
class IniFileCheck
{
public:
    IniFileCheck() = delete;

    // True when the file is missing, or is a readable file that parses without error.
    static bool isIntact(const QString &path);
};
