#include "net/HttpRequest.h"

#include "common/ProcessInstance.h"
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace {

// For log lines: never the credentials.
QString describe(const QNetworkProxy &proxy)
{
    if (proxy.type() == QNetworkProxy::NoProxy)
        return QStringLiteral("NoProxy");
    if (proxy.type() == QNetworkProxy::DefaultProxy)
        return QStringLiteral("DefaultProxy");
    const char *type = proxy.type() == QNetworkProxy::Socks5Proxy ? "Socks5Proxy" : "HttpProxy";
    return QStringLiteral("%1 %2:%3").arg(QLatin1String(type), proxy.hostName()).arg(proxy.port());
}

QString errorName(QNetworkReply::NetworkError error)
{
    const QMetaEnum e = QMetaEnum::fromType<QNetworkReply::NetworkError>();
    const char *name = e.valueToKey(error);
    return name ? QString::fromLatin1(name) : QString::number(error);
}

// Query items whose values are credentials: access keys, application ids, signatures, tokens.
bool isSecretQueryKey(const QString &key)
{
    static const QStringList secret = {
        QStringLiteral("key"),       QStringLiteral("appid"),         QStringLiteral("sign"),
        QStringLiteral("token"),     QStringLiteral("tok"),           QStringLiteral("access_token"),
        QStringLiteral("client_id"), QStringLiteral("client_secret"), QStringLiteral("secret"),
        QStringLiteral("password"),
    };
    return secret.contains(key, Qt::CaseInsensitive);
}

// Aborts the reply once its body is known to pass MaxReplyBytes. The flag it returns is set
// by then, so the reply's finished handler can tell this end from others.
std::shared_ptr<bool> limitBodySize(QNetworkReply *reply)
{
    auto tooLarge = std::make_shared<bool>(false);
    QObject::connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [reply, tooLarge](qint64 received, qint64 total) {
            if (*tooLarge || qMax(received, total) <= HttpRequest::MaxReplyBytes)
                return;
            *tooLarge = true;
            qWarning().noquote() << "HttpRequest: the reply passed" << HttpRequest::MaxReplyBytes
                                 << "bytes and is dropped:" << HttpRequest::maskedUrl(reply->url());
            reply->abort();
        },
        Qt::DirectConnection);
    return tooLarge;
}

} // namespace

HttpRequest *HttpRequest::getInstance()
{
    return processInstance<HttpRequest>([]() {
        auto *created = new HttpRequest;
        // Downloads report through this object's thread: the application's, whoever asked first
        // (a worker's blocking syncGet may come before the GUI thread).
        QCoreApplication *app = QCoreApplication::instance();
        if (app && created->thread() != app->thread())
            created->moveToThread(app->thread());
        return created;
    });
}

HttpRequest::HttpRequest()
    : mManager(this)
    , mDownloadFolder(AppPaths::downloadDir())
{
    mRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
}

void HttpRequest::setDownloadFolder(const QString &folder)
{
    mDownloadFolder = folder;
}

QString HttpRequest::maskedUrl(const QUrl &url)
{
    const QString query = url.query(QUrl::FullyEncoded);
    if (query.isEmpty())
        return url.toString();
    QStringList items = query.split(QLatin1Char('&'));
    for (QString &item : items) {
        const int eq = item.indexOf(QLatin1Char('='));
        const QString key = QUrl::fromPercentEncoding(item.left(eq < 0 ? item.size() : eq).toLatin1());
        if (eq >= 0 && isSecretQueryKey(key))
            item = item.left(eq + 1) + QStringLiteral("***");
    }
    QUrl masked = url;
    masked.setQuery(items.join(QLatin1Char('&')), QUrl::StrictMode);
    return masked.toString();
}

QString HttpRequest::downloadTarget(const QString &filePath) const
{
    const QString folder = QDir::cleanPath(QDir(mDownloadFolder).absolutePath());
    // An absolute path stays as it is here; the check below keeps it inside all the same.
    const QString target = QDir::cleanPath(QDir(folder).absoluteFilePath(filePath));
    if (!target.startsWith(folder + QLatin1Char('/')))
        return QString();
    return target;
}

void HttpRequest::setNetworkProxy(bool enable, const QNetworkProxy &proxy)
{
    QMutexLocker lock(&mProxyMutex);
    mProxyEnabled = enable;
    mProxy = proxy;
}

QNetworkProxy HttpRequest::proxyForRequest() const
{
    QMutexLocker lock(&mProxyMutex);
    return mProxyEnabled ? mProxy : QNetworkProxy(QNetworkProxy::NoProxy);
}

void HttpRequest::get(const QString &url, HandleFunc onReply, int interval, TimeoutFunc onTimeout,
                      ErrorFunc onError)
{
    send(QNetworkAccessManager::GetOperation, url, QByteArray(), std::move(onReply), interval,
         std::move(onTimeout), std::move(onError));
}

void HttpRequest::post(const QString &url, const QByteArray &body, HandleFunc onReply, int interval,
                       TimeoutFunc onTimeout, ErrorFunc onError)
{
    send(QNetworkAccessManager::PostOperation, url, body, std::move(onReply), interval, std::move(onTimeout),
         std::move(onError));
}

void HttpRequest::send(QNetworkAccessManager::Operation op, const QString &url, const QByteArray &body,
                       HandleFunc onReply, int interval, TimeoutFunc onTimeout, ErrorFunc onError)
{
    // A manager per request, so a proxy change never reaches a request already under way.
    auto *manager = new QNetworkAccessManager;
    manager->setProxy(proxyForRequest());
    auto *timer = new QTimer;
    timer->setSingleShot(true);
    timer->setInterval(interval);

    mRequest.setUrl(QUrl(url, QUrl::TolerantMode));
    QNetworkReply *reply =
        op == QNetworkAccessManager::PostOperation ? manager->post(mRequest, body) : manager->get(mRequest);
    const std::shared_ptr<bool> tooLarge = limitBodySize(reply);

    connect(
        reply, &QNetworkReply::finished, reply,
        [reply, timer, onReply, onError, tooLarge] {
            timer->stop();
            timer->deleteLater();
            if (*tooLarge) {
                if (onError)
                    onError(maskedUrl(reply->url()), QNetworkReply::UnknownContentError);
            } else if (reply->error() != QNetworkReply::NoError) {
                if (onError)
                    onError(maskedUrl(reply->url()), reply->error());
            } else if (onReply) {
                onReply(reply->readAll());
            }
            reply->deleteLater();
        },
        Qt::DirectConnection);
    connect(
        timer, &QTimer::timeout, timer,
        [reply, timer, onTimeout] {
            timer->stop();
            timer->deleteLater();
            if (onTimeout)
                onTimeout(maskedUrl(reply->url()));
            // Finishes the reply at once with OperationCanceledError: onError follows here.
            reply->abort();
            reply->deleteLater();
        },
        Qt::DirectConnection);
    connect(manager, &QNetworkAccessManager::finished, manager, &QObject::deleteLater);
    timer->start();
}

bool HttpRequest::syncGet(const QString &url, QByteArray *data)
{
    auto *manager = new QNetworkAccessManager;
    manager->setProxy(proxyForRequest());
    qInfo().noquote() << "manager syncGet proxy: " << describe(manager->proxy());

    QNetworkReply *reply = manager->get(QNetworkRequest(QUrl(url, QUrl::TolerantMode)));
    qInfo().noquote() << "reply->error:" << errorName(reply->error());
    const std::shared_ptr<bool> tooLarge = limitBodySize(reply);

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(mSyncGetTimeout.load());
    // A reply that finished before the loop starts has already emitted finished.
    if (!reply->isFinished())
        loop.exec();

    const auto release = [reply, manager] {
        reply->deleteLater();
        manager->deleteLater();
    };
    if (!reply->isFinished()) {
        reply->disconnect(&loop);
        reply->abort();
        release();
        qWarning() << "HttpRequest::syncGet timed out";
        return false;
    }
    timer.stop();
    if (*tooLarge || reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "error:"
                             << errorName(*tooLarge ? QNetworkReply::UnknownContentError : reply->error());
        release();
        return false;
    }
    const QByteArray body = reply->readAll();
    qInfo() << "data.length:" << body.size();
    *data = body;
    release();
    qInfo() << "HttpRequest::syncGet END " << body.size();
    return true;
}

void HttpRequest::downloadFile(const QString &url, const QString &filePath, ProgressFunc progress,
                               DownloadResultFunc onResult, ErrorFunc onError)
{
    const QString urlText = maskedUrl(QUrl(url, QUrl::TolerantMode));
    const QString target = downloadTarget(filePath);
    auto file = std::make_unique<QFile>(target);
    if (target.isEmpty() || !file->open(QIODevice::WriteOnly)) {
        // Nothing is requested; the caller hears of it as of any failed download.
        qWarning().noquote() << "HttpRequest::downloadFile cannot write the target:" << filePath;
        QTimer::singleShot(0, this, [urlText, onError] {
            if (onError)
                onError(urlText, QNetworkReply::UnknownContentError);
        });
        return;
    }

    mManager.setProxy(proxyForRequest());
    QNetworkRequest request = mRequest;
    request.setUrl(QUrl(url, QUrl::TolerantMode));
    // A moved installer is fetched from its new place; https never falls back to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = mManager.get(request);
    // The file goes with its reply, also when the reply is dropped before it finishes.
    QFile *targetFile = file.release();
    targetFile->setParent(reply);
    auto writeFailed = std::make_shared<bool>(false);

    // Only the final answer's body belongs in the file, not a redirect's page.
    const auto isFinalAnswer = [reply] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status < 300 || status >= 400;
    };
    connect(this, &HttpRequest::signalCancelDownload, reply, &QNetworkReply::abort);
    connect(
        reply, &QNetworkReply::readyRead, reply,
        [reply, targetFile, writeFailed, isFinalAnswer] {
            if (*writeFailed || !isFinalAnswer())
                return;
            const QByteArray chunk = reply->readAll();
            if (targetFile->write(chunk) != chunk.size()) {
                *writeFailed = true;
                qWarning().noquote() << "HttpRequest::downloadFile write failed:"
                                     << targetFile->errorString();
                reply->abort();
            }
        },
        Qt::DirectConnection);
    connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [progress](qint64 bytesReceived, qint64 bytesTotal) {
            if (progress)
                progress(int(bytesTotal), int(bytesReceived));
        },
        Qt::DirectConnection);
    connect(reply, &QNetworkReply::finished, this,
            [reply, targetFile, filePath, onResult, onError, writeFailed, isFinalAnswer] {
                const bool redirectLeft = reply->error() == QNetworkReply::NoError && !isFinalAnswer();
                if (!*writeFailed && !redirectLeft && reply->isOpen()) {
                    const QByteArray rest = reply->readAll();
                    if (!rest.isEmpty() && targetFile->write(rest) != rest.size())
                        *writeFailed = true;
                }
                if (!targetFile->flush())
                    *writeFailed = true;
                targetFile->close();
                const QString where = maskedUrl(reply->url());
                if (*writeFailed) {
                    if (onError)
                        onError(where, QNetworkReply::UnknownContentError);
                } else if (reply->error() != QNetworkReply::NoError) {
                    if (onError)
                        onError(where, reply->error());
                } else if (redirectLeft) {
                    // A redirect that was not followed: its page is no download.
                    qWarning() << "HttpRequest::downloadFile redirect not followed, status"
                               << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                    if (onError)
                        onError(where, QNetworkReply::ProtocolUnknownError);
                } else if (onResult) {
                    onResult(true, filePath);
                }
                reply->deleteLater();
            });
}

void HttpRequest::cancelDownload()
{
    emit signalCancelDownload();
}
