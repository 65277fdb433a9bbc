#include "ViewCallLog.h"

QStringList ViewCallLog::take()
{
    QStringList taken;
    taken.swap(calls);
    return taken;
}

int ViewCallLog::count(const QString &name) const
{
    const QString prefix = name + QLatin1Char('(');
    int n = 0;
    for (const QString &call : calls)
        n += call.startsWith(prefix) ? 1 : 0;
    return n;
}

void ViewCallLog::record(const char *name, const QStringList &args)
{
    const QString line = QStringLiteral("%1(%2)").arg(QLatin1String(name), args.join(QStringLiteral(", ")));
    calls << line;
    if (onCall)
        onCall(line);
}
