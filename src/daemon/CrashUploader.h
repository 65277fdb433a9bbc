#pragma once

#include "daemon/CrashMessage.h"

#include <QNetworkProxy>
#include <QObject>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Sends the main program's log file and the report's fields to the crash server as one
// multipart POST, through the proxy the report names. One uploader per report; several may
// run side by side. It deletes itself after finished(). Deleted while its request runs, it
// aborts the request and finished() never comes.
class CrashUploader : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultTimeoutMs = 60000;

    CrashUploader(const CrashMessage &report, const QUrl &url, const QString &logFilePath,
                  QObject *parent = nullptr);
    ~CrashUploader() override;

    // The crash server's upload address from the service configuration; empty when unset or
    // not an http(s) address (logged).
    static QUrl configuredUrl();

    // The proxy a report asks for; nullopt leaves the network manager's proxy alone.
    static std::optional<QNetworkProxy> proxyFor(const CrashMessage &report);

    // How long the upload may go without sending or receiving anything.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

    // False when the log file cannot be read: nothing is sent and finished() never comes.
    bool start();

signals:
    // The request has ended, whatever its outcome.
    void finished(bool ok);

private:
    void onReplyFinished();

    CrashMessage m_report;
    QUrl m_url;
    QString m_logFilePath;
    int m_timeoutMs = defaultTimeoutMs;
    QNetworkAccessManager *m_manager = nullptr;
    QNetworkReply *m_reply = nullptr;
    QTimer *m_timer = nullptr;
};
