#pragma once

#include <QHash>
#include <QString>
#include <QUrl>

// Addresses, ports, application ids and keys of the services the program talks to.
// Read from "service.ini" beside the program (shipped defaults), overridden entry by entry by
// "service.ini" in the data folder. Immutable once read, so any thread may ask.
// Values are secrets as often as not: never log them.
class ServiceConfig
{
public:
    static ServiceConfig *getInstance();

    // For tests and tools: read the two files given (either may be missing).
    ServiceConfig(const QString &shippedPath, const QString &userPath);

    static QString shippedPath(); // <program folder>/service.ini
    static QString userPath();    // <data folder>/service.ini

    // key is "group/name", as QSettings spells it.
    QString value(const QString &key, const QString &fallback = QString()) const;
    int intValue(const QString &key, int fallback = 0) const;
    bool contains(const QString &key) const;

private:
    void load(const QString &path);

    QHash<QString, QString> m_values;
};
