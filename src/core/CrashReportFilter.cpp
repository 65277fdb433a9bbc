#include "core/CrashReportFilter.h"

#include "core/ClientVersion.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"
#include "platform/FatalSignalHook.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSet>
#include <QSysInfo>

const char *const CrashReportFilter::kClientVersion = BuildInfo::ClientVersion;

namespace {

void prepare(const UserConfigUtils &settings)
{
    // Concurrent changes must not leave an older report installed last.
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    FatalSignalHook::prepare(CrashReportFilter::report(settings),
                             AppPaths::localServerName(QStringLiteral("VorlixStandardDaemon")),
                             AppPaths::daemonProgramPath());
}

} // namespace

QByteArray CrashReportFilter::report(const UserConfigUtils &settings)
{
    const UserPreferences p = settings.snapshot();
    // The daemon uploads through the proxy the user set up; 0 and 3 (system proxy) carry none.
    QString host, port, userName, passWord;
    if (p.pType == 1) {
        host = p.httpHost, port = p.httpPort, userName = p.httpUn, passWord = p.httpPw;
    } else if (p.pType == 2) {
        host = p.socks5Host, port = p.socks5Port, userName = p.socks5Un, passWord = p.socks5Pw;
    }
    QJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("crash"));
    o.insert(QStringLiteral("clientVersion"), QString::fromLatin1(kClientVersion));
    o.insert(QStringLiteral("osVersion"),
             QSysInfo::prettyProductName() + QLatin1Char('(') + QSysInfo::kernelVersion() + QLatin1Char(')'));
    o.insert(QStringLiteral("dongleID"), p.saveDongleID);
    o.insert(QStringLiteral("remoteID"), p.saveRemoteID);
    o.insert(QStringLiteral("customerCode"), p.saveCustomerCode);
    o.insert(QStringLiteral("remarks"), QStringLiteral("崩溃上传"));
    o.insert(QStringLiteral("proxyType"), QString::number(p.pType));
    o.insert(QStringLiteral("host"), host);
    o.insert(QStringLiteral("port"), port);
    o.insert(QStringLiteral("userName"), userName);
    o.insert(QStringLiteral("passWord"), passWord);
    o.insert(QStringLiteral("realm"), QString());
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

void CrashReportFilter::install(UserConfigUtils *settings)
{
    static const QSet<QString> carried = {
        QStringLiteral("saveDongleID"), QStringLiteral("saveRemoteID"), QStringLiteral("saveCustomerCode"),
        QStringLiteral("pType"),        QStringLiteral("httpHost"),     QStringLiteral("httpPort"),
        QStringLiteral("httpUn"),       QStringLiteral("httpPw"),       QStringLiteral("socks5Host"),
        QStringLiteral("socks5Port"),   QStringLiteral("socks5Un"),     QStringLiteral("socks5Pw"),
    };
    prepare(*settings);
    QObject::connect(
        settings, &UserConfigUtils::signalUpdate, settings,
        [settings](const QString &key) {
            if (carried.contains(key))
                prepare(*settings);
        },
        Qt::DirectConnection);
    FatalSignalHook::install();
}
