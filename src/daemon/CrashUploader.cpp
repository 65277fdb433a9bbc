#include "daemon/CrashUploader.h"

#include "core/ServiceConfig.h"
#include "net/LogUploadForm.h"

#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

const char kUploadPath[] = "/DravelTessorV2/clientCrash/upload";

} // namespace

CrashUploader::CrashUploader(const CrashMessage &report, const QUrl &url, const QString &logFilePath,
                             QObject *parent)
    : QObject(parent)
    , m_report(report)
    , m_url(url)
    , m_logFilePath(logFilePath)
{}

CrashUploader::~CrashUploader()
{
    if (m_reply && !m_reply->isFinished()) {
        qWarning() << "CrashUploader: upload abandoned before its answer came";
        // Ended without an outcome: nobody is told, so no window comes up on the way out.
        m_reply->disconnect(this);
        m_reply->disconnect(m_timer);
        m_reply->abort();
    }
}

QUrl CrashUploader::configuredUrl()
{
    const QString address = ServiceConfig::getInstance()->value(QStringLiteral("daemon/crashUploadUrl"));
    if (address.trimmed().isEmpty()) {
        qWarning() << "CrashUploader: daemon/crashUploadUrl is empty in service.ini; the log cannot be sent";
        return QUrl();
    }
    QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning() << "CrashUploader: daemon/crashUploadUrl is not an http address; the log cannot be sent";
        return QUrl();
    }
    // The setting names the server; the upload path is fixed.
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(kUploadPath));
    return url;
}

std::optional<QNetworkProxy> CrashUploader::proxyFor(const CrashMessage &report)
{
    const int type = report.proxyType.toInt(); // not a number: 0
    if (type == 0)
        return std::nullopt;
    if (type == 3)
        return QNetworkProxy(QNetworkProxy::DefaultProxy);

    QNetworkProxy proxy(QNetworkProxy::DefaultProxy);
    if (type == 1)
        proxy.setType(QNetworkProxy::HttpProxy);
    else if (type == 2)
        proxy.setType(QNetworkProxy::Socks5Proxy);
    proxy.setHostName(report.host);
    proxy.setPort(report.port.toUShort()); // out of range or not a number: 0
    proxy.setUser(report.userName);
    proxy.setPassword(report.passWord);
    return proxy;
}

bool CrashUploader::start()
{
    auto *file = new QFile(m_logFilePath);
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "CrashUploader: cannot open the log file" << m_logFilePath << file->errorString();
        delete file;
        return false;
    }

    // Keys sorted as text; every field is sent, empty when the report lacked it.
    QHttpMultiPart *body = LogUploadForm::create(file, {
                                                           {"clientVersion", m_report.clientVersion},
                                                           {"customerCode", m_report.customerCode},
                                                           {"dongleID", m_report.dongleID},
                                                           {"osVersion", m_report.osVersion},
                                                           {"remarks", m_report.remarks},
                                                           {"remoteID", m_report.remoteID},
                                                       });

    m_manager = new QNetworkAccessManager(this);
    if (const auto proxy = proxyFor(m_report))
        m_manager->setProxy(*proxy);
    body->setParent(m_manager);

    m_reply = m_manager->post(QNetworkRequest(m_url), body);
    connect(m_reply, &QNetworkReply::finished, this, &CrashUploader::onReplyFinished);

    // A stall time-out: it runs again from every piece sent or received, so a large log on a
    // slow link is never abandoned while it still flows.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(m_timeoutMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        qWarning() << "CrashUploader: nothing sent or received for" << m_timeoutMs << "ms; upload abandoned";
        m_reply->abort();
    });
    const auto restart = [this] { m_timer->start(); };
    connect(m_reply, &QNetworkReply::uploadProgress, m_timer, restart);
    connect(m_reply, &QNetworkReply::downloadProgress, m_timer, restart);
    m_timer->start();
    return true;
}

void CrashUploader::onReplyFinished()
{
    m_timer->stop();
    const bool ok = m_reply->error() == QNetworkReply::NoError;
    if (ok) {
        qDebug() << "CrashUploader: upload answered" << m_reply->readAll();
    } else {
        // The error text would carry the server's address: log the codes only.
        qWarning() << "CrashUploader: upload failed, network error" << int(m_reply->error()) << "HTTP status"
                   << m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    // The reply goes with its manager, a child of this uploader.
    emit finished(ok);
    deleteLater();
}
