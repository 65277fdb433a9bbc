#include "net/HttpRequest.h"

#include "common/ProcessInstance.h"
#include "net/ContentDecoder.h"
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
#include <utility>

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

// Requests ask for the body as it is: left to itself, Qt asks for gzip and inflates on its own
// thread, where no limit of ours reaches it before the memory is spent.
void askForPlainBody(QNetworkRequest &request)
{
    request.setRawHeader(QByteArrayLiteral("Accept-Encoding"), QByteArrayLiteral("identity"));
}

// How far Qt may read a reply ahead of us; we read it as it comes.
constexpr qint64 ReadAheadBytes = 256 * 1024;

// Set at once for a request Qt starts at once (get), and again once Qt's queued start has run
// (post): its network thread does not learn of a size set before then.
void limitReadAhead(QNetworkReply *reply)
{
    reply->setReadBufferSize(ReadAheadBytes);
    QMetaObject::invokeMethod(
        reply, [reply] { reply->setReadBufferSize(ReadAheadBytes); }, Qt::QueuedConnection);
}

// A body that arrives with a Content-Encoding all the same is undone piece by piece into `sink`.
std::unique_ptr<ContentDecoder> decoderFor(QNetworkReply *reply, ContentDecoder::Sink sink)
{
    return std::make_unique<ContentDecoder>(reply->rawHeader("Content-Encoding"), std::move(sink));
}

// Ends a reply whose body cannot be taken: says why, and stops it if it still runs. `refused` is
// what to say when the body's taker refused it (no decoder yet counts as that).
void dropBody(QNetworkReply *reply, const ContentDecoder *decoder, const QString &refused)
{
    const QString url = HttpRequest::maskedUrl(reply->url());
    if (!decoder || decoder->error() == ContentDecoder::Error::Refused)
        qWarning().noquote() << refused;
    else if (decoder->error() == ContentDecoder::Error::UnknownEncoding)
        qWarning().noquote() << "HttpRequest: content encoding" << decoder->encoding()
                             << "cannot be read, the reply is dropped:" << url;
    else
        qWarning().noquote() << "HttpRequest:" << decoder->encoding()
                             << "body corrupt or cut short, the reply is dropped:" << url;
    if (!reply->isFinished())
        reply->abort();
}

// The body of a get, post or syncGet, taken as it arrives: never more than MaxReplyBytes, on
// the wire or once its encoding is undone. A body that passes that or cannot be decoded is
// lost: the reply is aborted, and ends as UnknownContentError.
class MemoryBody
{
public:
    explicit MemoryBody(QNetworkReply *reply)
        : mReply(reply)
    {}

    // Takes what has arrived.
    void read()
    {
        if (mLost)
            return;
        const QByteArray wire = mReply->readAll();
        mWireBytes += wire.size();
        // A length announced past the limit is not waited for.
        if (mWireBytes > HttpRequest::MaxReplyBytes ||
            mReply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > HttpRequest::MaxReplyBytes)
            return lose();
        // An error reply's body is never handed on.
        if (mReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
            return;
        if (!mDecoder)
            mDecoder = decoderFor(mReply, [this](const char *data, qint64 size) { return keep(data, size); });
        if (!mDecoder->feed(wire))
            lose();
    }

    // Once the reply has finished: takes what is left of a body that came whole, and tells how
    // the request ended (UnknownContentError for a body that is lost).
    QNetworkReply::NetworkError finish()
    {
        if (!mLost && mReply->error() == QNetworkReply::NoError) {
            read();
            if (!mLost && mDecoder && !mDecoder->finish())
                lose();
        }
        return mLost ? QNetworkReply::UnknownContentError : mReply->error();
    }

    QByteArray take() { return std::exchange(mData, QByteArray()); }

private:
    // The buffer grows by doubling, but never past the limit: a body near it costs no more.
    bool keep(const char *data, qint64 size)
    {
        const qint64 needed = mData.size() + size;
        if (needed > HttpRequest::MaxReplyBytes)
            return false;
        if (needed > mData.capacity())
            mData.reserve(int(qMin(qMax(needed, 2 * qint64(mData.capacity())), HttpRequest::MaxReplyBytes)));
        mData.append(data, int(size));
        return true;
    }

    void lose()
    {
        mLost = true;
        mData = QByteArray();
        dropBody(mReply, mDecoder.get(),
                 QStringLiteral("HttpRequest: the reply passed %1 bytes and is dropped: %2")
                     .arg(HttpRequest::MaxReplyBytes)
                     .arg(HttpRequest::maskedUrl(mReply->url())));
    }

    QNetworkReply *mReply;
    std::unique_ptr<ContentDecoder> mDecoder;
    QByteArray mData;
    qint64 mWireBytes = 0;
    bool mLost = false;
};

// Reads the reply's body into memory as it arrives.
std::shared_ptr<MemoryBody> readIntoMemory(QNetworkReply *reply)
{
    limitReadAhead(reply);
    auto body = std::make_shared<MemoryBody>(reply);
    QObject::connect(
        reply, &QNetworkReply::readyRead, reply, [body] { body->read(); }, Qt::DirectConnection);
    return body;
}

// The body of a download, written to its file as it arrives (a redirect's page is not). A body
// that came encoded is undone piece by piece, so memory stays small however large it inflates.
class FileBody
{
public:
    FileBody(QNetworkReply *reply, QFile *file)
        : mReply(reply)
        , mFile(file)
    {}

    // Writes what has arrived; once the file cannot have the body the reply is aborted.
    void write(bool finalAnswer)
    {
        const QByteArray wire = mReply->readAll();
        if (mFailed || !finalAnswer)
            return;
        if (!mDecoder) {
            mDecoder = decoderFor(
                mReply, [this](const char *data, qint64 size) { return mFile->write(data, size) == size; });
        }
        if (!mDecoder->feed(wire))
            fail();
    }

    // Once the final answer has finished without an error: an encoded body must be whole.
    void complete()
    {
        write(true);
        if (!mFailed && mDecoder && !mDecoder->finish())
            fail();
    }

    bool failed() const { return mFailed; }
    void setFailed() { mFailed = true; }

private:
    void fail()
    {
        mFailed = true;
        dropBody(mReply, mDecoder.get(),
                 QStringLiteral("HttpRequest::downloadFile write failed: %1").arg(mFile->errorString()));
    }

    QNetworkReply *mReply;
    QFile *mFile;
    std::unique_ptr<ContentDecoder> mDecoder;
    bool mFailed = false;
};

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

    QNetworkRequest request = mRequest;
    request.setUrl(QUrl(url, QUrl::TolerantMode));
    askForPlainBody(request);
    QNetworkReply *reply =
        op == QNetworkAccessManager::PostOperation ? manager->post(request, body) : manager->get(request);
    const std::shared_ptr<MemoryBody> replyBody = readIntoMemory(reply);

    connect(
        reply, &QNetworkReply::finished, reply,
        [reply, timer, onReply, onError, replyBody] {
            timer->stop();
            timer->deleteLater();
            const QNetworkReply::NetworkError error = replyBody->finish();
            if (error != QNetworkReply::NoError) {
                if (onError)
                    onError(maskedUrl(reply->url()), error);
            } else if (onReply) {
                onReply(replyBody->take());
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

    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    askForPlainBody(request);
    QNetworkReply *reply = manager->get(request);
    qInfo().noquote() << "reply->error:" << errorName(reply->error());
    const std::shared_ptr<MemoryBody> replyBody = readIntoMemory(reply);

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
    if (const QNetworkReply::NetworkError error = replyBody->finish(); error != QNetworkReply::NoError) {
        qWarning().noquote() << "error:" << errorName(error);
        release();
        return false;
    }
    const QByteArray body = replyBody->take();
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
    // Unbuffered: what has arrived is in the file, not held back by the file's own buffer (the
    // body already comes in network-sized pieces).
    if (target.isEmpty() || !file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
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
    askForPlainBody(request);
    // A moved installer is fetched from its new place; https never falls back to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = mManager.get(request);
    limitReadAhead(reply);
    // The file goes with its reply, also when the reply is dropped before it finishes.
    QFile *targetFile = file.release();
    targetFile->setParent(reply);
    auto body = std::make_shared<FileBody>(reply, targetFile);

    // Only the final answer's body belongs in the file, not a redirect's page.
    const auto isFinalAnswer = [reply] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status < 300 || status >= 400;
    };
    connect(this, &HttpRequest::signalCancelDownload, reply, &QNetworkReply::abort);
    connect(
        reply, &QNetworkReply::readyRead, reply, [body, isFinalAnswer] { body->write(isFinalAnswer()); },
        Qt::DirectConnection);
    connect(
        reply, &QNetworkReply::downloadProgress, reply,
        [progress](qint64 bytesReceived, qint64 bytesTotal) {
            if (progress)
                progress(int(bytesTotal), int(bytesReceived));
        },
        Qt::DirectConnection);
    connect(reply, &QNetworkReply::finished, this,
            [reply, targetFile, filePath, onResult, onError, body, isFinalAnswer] {
                const bool redirectLeft = reply->error() == QNetworkReply::NoError && !isFinalAnswer();
                if (reply->error() == QNetworkReply::NoError && !redirectLeft)
                    body->complete();
                else if (reply->isOpen())
                    body->write(!redirectLeft); // a cancelled download keeps what came
                if (!targetFile->flush())
                    body->setFailed();
                targetFile->close();
                const QString where = maskedUrl(reply->url());
                if (body->failed()) {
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
