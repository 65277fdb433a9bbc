#include "net/HttpRequest.h"

#include "common/ProcessInstance.h"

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

// A download target must not climb out of the folder it names.
bool staysInItsFolder(const QString &filePath)
{
    const QString name = QFileInfo(filePath).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    const QStringList segments = QDir::fromNativeSeparators(filePath).split(QLatin1Char('/'));
    return !segments.contains(QStringLiteral(".."));
}

} // namespace

HttpRequest *HttpRequest::getInstance()
{
    return processInstance<HttpRequest>([]() { return new HttpRequest; });
}

HttpRequest::HttpRequest()
{
    mRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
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

    connect(
        reply, &QNetworkReply::finished, reply,
        [reply, timer, onReply, onError] {
            timer->stop();
            timer->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                if (onError)
                    onError(reply->url().toString(), reply->error());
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
                onTimeout(reply->url().toString());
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
    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "error:" << errorName(reply->error());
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
    const QString urlText = QUrl(url, QUrl::TolerantMode).toString();
    auto file = std::make_unique<QFile>(filePath);
    if (!staysInItsFolder(filePath) || !file->open(QIODevice::WriteOnly)) {
        // Nothing is requested; the caller hears of it as of any failed download.
        qWarning().noquote() << "HttpRequest::downloadFile cannot write the target:" << filePath;
        QTimer::singleShot(0, this, [urlText, onError] {
            if (onError)
                onError(urlText, QNetworkReply::UnknownContentError);
        });
        return;
    }

    mManager.setProxy(proxyForRequest());
    mRequest.setUrl(QUrl(url, QUrl::TolerantMode));
    QNetworkReply *reply = mManager.get(mRequest);
    QFile *target = file.release();
    auto writeFailed = std::make_shared<bool>(false);

    connect(this, &HttpRequest::signalCancelDownload, reply, &QNetworkReply::abort);
    connect(
        reply, &QNetworkReply::readyRead, reply,
        [reply, target, writeFailed] {
            if (*writeFailed)
                return;
            const QByteArray chunk = reply->readAll();
            if (target->write(chunk) != chunk.size()) {
                *writeFailed = true;
                qWarning().noquote() << "HttpRequest::downloadFile write failed:" << target->errorString();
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
    connect(reply, &QNetworkReply::finished, this, [reply, target, filePath, onResult, onError, writeFailed] {
        if (!*writeFailed && reply->isOpen()) {
            const QByteArray rest = reply->readAll();
            if (!rest.isEmpty() && target->write(rest) != rest.size())
                *writeFailed = true;
        }
        if (!target->flush())
            *writeFailed = true;
        target->close();
        if (*writeFailed) {
            if (onError)
                onError(reply->url().toString(), QNetworkReply::UnknownContentError);
        } else if (reply->error() != QNetworkReply::NoError) {
            if (onError)
                onError(reply->url().toString(), reply->error());
        } else if (onResult) {
            onResult(true, filePath);
        }
        delete target;
        reply->deleteLater();
    });
}

void HttpRequest::cancelDownload()
{
    emit signalCancelDownload();
}
