#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// What a recording fake of a view was asked, one "name(arg, ...)" line per call, in order.
class CallLog
{
public:
    QStringList calls;

    template <class... Args> void record(const char *name, const Args &...args)
    {
        QStringList texts;
        (texts.append(text(args)), ...);
        calls.append(QLatin1String(name) + QLatin1Char('(') + texts.join(QStringLiteral(", ")) +
                     QLatin1Char(')'));
    }

    // Everything recorded so far; clears the record.
    QStringList take()
    {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }

    // The calls of one operation only.
    QStringList of(const char *name) const
    {
        const QString prefix = QLatin1String(name) + QLatin1Char('(');
        QStringList matching;
        for (const QString &call : calls) {
            if (call.startsWith(prefix))
                matching.append(call);
        }
        return matching;
    }

private:
    static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    static QString text(const QStringList &value)
    {
        return QLatin1Char('[') + value.join(QLatin1Char('|')) + QLatin1Char(']');
    }
    template <class T> static QString text(const T &value) { return QVariant::fromValue(value).toString(); }
};
