#pragma once

#include <QByteArray>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

// The one object through which the program speaks HTTP: asynchronous GET and POST answering
// through callbacks, a blocking GET for worker threads, file downloads, and the proxy switch
// all of them obey. It knows nothing of endpoints or reply formats.
class HttpRequest : public QObject
{
    Q_OBJECT
public:
    using HandleFunc = std::function<void(QByteArray)>;
    using TimeoutFunc = std::function<void(QString)>;
    using ErrorFunc = std::function<void(QString, QNetworkReply::NetworkError)>;
    using ProgressFunc = std::function<void(int bytesTotal, int bytesReceived)>;
    using DownloadResultFunc = std::function<void(bool ok, QString filePath)>;

    static constexpr int SyncGetTimeoutMs = 5000;
    // The largest body get, post and syncGet take into memory, on the wire and once decoded: every
    // request asks for the body unencoded, and one a server encodes all the same (gzip or
    // deflate) is decoded as it arrives. A longer body, or one that cannot be decoded, ends as an
    // error (UnknownContentError). Downloads go to a file, decoded the same way, with no limit.
    static constexpr qint64 MaxReplyBytes = 4 * 1024 * 1024;

    static HttpRequest *getInstance();

    HttpRequest();

    // A reply ends in exactly one of onReply and onError. When interval (ms) runs out first,
    // onTimeout comes, then onError with OperationCanceledError.
    void get(const QString &url, HandleFunc onReply, int interval, TimeoutFunc onTimeout, ErrorFunc onError);
    void post(const QString &url, const QByteArray &body, HandleFunc onReply, int interval,
              TimeoutFunc onTimeout, ErrorFunc onError);
    // Blocks in a local event loop; false on time-out, error or a body over MaxReplyBytes,
    // *data then untouched.
    bool syncGet(const QString &url, QByteArray *data);
    // No time-out. A cancelled or failed download keeps what was written so far. The target must
    // lie inside the download folder (a relative one is taken inside it); redirects are
    // followed unless they lead from https to http.
    void downloadFile(const QString &url, const QString &filePath, ProgressFunc progress,
                      DownloadResultFunc onResult, ErrorFunc onError);
    void cancelDownload();
    // Off means no proxy at all, not even the system's. Only requests issued afterwards obey.
    void setNetworkProxy(bool enable, const QNetworkProxy &proxy);

    void setSyncGetTimeout(int ms) { mSyncGetTimeout = ms; }
    // The folder downloads are kept in; the data folder's "Download" unless a test sets another.
    void setDownloadFolder(const QString &folder);

    // The URL as text with the values of its secret query items (keys, signatures, tokens)
    // masked: the form in which a URL reaches callbacks and the log.
    static QString maskedUrl(const QUrl &url);

signals:
    void signalCancelDownload();

private:
    void send(QNetworkAccessManager::Operation op, const QString &url, const QByteArray &body,
              HandleFunc onReply, int interval, TimeoutFunc onTimeout, ErrorFunc onError);
    QNetworkProxy proxyForRequest() const;
    // The absolute target inside the download folder; empty when the path leads elsewhere.
    QString downloadTarget(const QString &filePath) const;

    QNetworkAccessManager mManager; // downloads only
    QNetworkRequest mRequest;       // template: carries Content-Type "application/json"
    bool mProxyEnabled = false;
    QNetworkProxy mProxy;
    mutable QMutex mProxyMutex;
    std::atomic<int> mSyncGetTimeout{SyncGetTimeoutMs};
    QString mDownloadFolder;
};
