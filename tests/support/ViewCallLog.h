#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The record shared by the recording view fakes: every operation that changes something is
// listed as "name(arg, ...)" (strings bare, bools as true/false); queries answer from public
// fields of the fake and are not listed.
class ViewCallLog
{
public:
    // Everything recorded so far; clears the record.
    QStringList take();
    // How many recorded calls have this operation name.
    int count(const QString &name) const;

    QStringList calls;
    // Runs after each call is recorded, with the recorded line; lets a test act as the window
    // would (a window answers toWaitingHide by having its presenter type the result).
    std::function<void(const QString &call)> onCall;

protected:
    void record(const char *name, const QStringList &args = {});
    static QString text(const QString &value) { return value; }
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(int value) { return QString::number(value); }
};
