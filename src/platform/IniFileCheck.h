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
    // Copies the file to "<path>.bad"; when an earlier copy with other bytes is there, to the
    // first free "<path>.bad.N", so that no earlier copy is lost. Returns the copy's path (an
    // earlier copy with the same bytes counts), or empty when no copy could be made.
    static QString keepCopy(const QString &path);
};
