// Makes one request through HttpRequest and tells how much the process's peak memory grew while
// it ran, so a test can send it a reply that inflates to gigabytes without risking its own
// memory. Arguments: get|post|syncget|download, the URL, a URL that answers small (asked first,
// so the network threads exist before the peak is read), the address space in MiB it may take
// beyond what it holds then (0: no limit), and for a download the folder it goes to. Prints
// "grew-kib:N" and "outcome:reply N" (a download: "outcome:file N", the file's size) or
// "outcome:error CODE".
#include "net/HttpRequest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// A field of /proc/self/status in KiB ("VmHWM", "VmSize").
qint64 statusKib(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Runs one request to its end; "reply N" or "error CODE".
QString request(HttpRequest &http, const QString &mode, const QString &url, const QString &folder)
{
    if (mode == QLatin1String("syncget")) {
        QByteArray data;
        return http.syncGet(url, &data) ? QStringLiteral("reply %1").arg(data.size())
                                        : QStringLiteral("error");
    }
    QEventLoop loop;
    QString outcome;
    const auto onReply = [&](QByteArray body) {
        outcome = QStringLiteral("reply %1").arg(body.size());
        loop.quit();
    };
    const auto onError = [&](QString, QNetworkReply::NetworkError error) {
        outcome = QStringLiteral("error %1").arg(int(error));
        loop.quit();
    };
    if (mode == QLatin1String("download")) {
        http.setDownloadFolder(folder);
        http.downloadFile(
            url, QStringLiteral("download.bin"), nullptr,
            [&](bool, QString path) {
                outcome = QStringLiteral("file %1").arg(QFileInfo(folder + '/' + path).size());
                loop.quit();
            },
            onError);
        loop.exec();
        return outcome;
    }
    if (mode == QLatin1String("post"))
        http.post(url, "{}", onReply, 60000, nullptr, onError);
    else
        http.get(url, onReply, 60000, nullptr, onError);
    loop.exec();
    return outcome;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    HttpRequest http;
    http.setSyncGetTimeout(60000);
    QTextStream out(stdout);
    const QString folder = args.value(5);
    out << "warm-up:" << request(http, args.at(1), args.at(3), folder) << '\n';

    const qint64 headroomMib = args.at(4).toLongLong();
    if (headroomMib > 0) {
        // Past this a runaway reply makes the allocation fail here instead of taking the machine's memory.
        const rlim_t limit = rlim_t(statusKib("VmSize") + headroomMib * 1024) * 1024;
        const rlimit bound{limit, limit};
        setrlimit(RLIMIT_AS, &bound);
    }
    const qint64 before = statusKib("VmHWM");
    const QString outcome = request(http, args.at(1), args.at(2), folder);
    out << "grew-kib:" << statusKib("VmHWM") - before << '\n' << "outcome:" << outcome << '\n';
    return 0;
}
