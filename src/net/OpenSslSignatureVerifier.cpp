#include "net/OpenSslSignatureVerifier.h"

#include "core/ServiceConfig.h"
#include "net/HttpRequest.h"

#include <QDebug>
#include <QFile>
#include <QTimer>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace {

struct KeyFree
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
struct ContextFree
{
    void operator()(EVP_MD_CTX *context) const { EVP_MD_CTX_free(context); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;

KeyPtr readPublicKey(const QString &text)
{
    QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.contains("-----BEGIN")) {
        // A one-line ini value may spell the line breaks as "\n".
        bytes.replace("\\n", "\n");
        BIO *bio = BIO_new_mem_buf(bytes.constData(), int(bytes.size()));
        KeyPtr key(PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr));
        BIO_free(bio);
        return key;
    }
    const auto decoded = QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray der = decoded.decoded;
    if (!decoded || der.isEmpty())
        return nullptr;
    const auto *cursor = reinterpret_cast<const unsigned char *>(der.constData());
    return KeyPtr(d2i_PUBKEY(nullptr, &cursor, long(der.size())));
}

} // namespace

std::unique_ptr<SignatureVerifier> SignatureVerifier::createDefault()
{
    return std::make_unique<OpenSslSignatureVerifier>(
        HttpRequest::getInstance(), ServiceConfig::getInstance()->value(QStringLiteral("update/publicKey")));
}

OpenSslSignatureVerifier::OpenSslSignatureVerifier(HttpRequest *http, const QString &publicKey)
    : mHttp(http)
    , mPublicKey(publicKey)
{}

bool OpenSslSignatureVerifier::verifyFile(const QString &filePath, const QByteArray &signature,
                                          const QString &publicKey, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (publicKey.trimmed().isEmpty())
        return fail(QStringLiteral("no public key is configured (update/publicKey)"));
    const KeyPtr key = readPublicKey(publicKey);
    if (!key)
        return fail(QStringLiteral("the configured public key cannot be read"));
    if (signature.isEmpty())
        return fail(QStringLiteral("the signature is empty"));
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("the file cannot be read"));

    std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
        return fail(QStringLiteral("the key cannot check SHA-256 signatures"));
    QByteArray chunk;
    while (!(chunk = file.read(64 * 1024)).isEmpty()) {
        if (EVP_DigestVerifyUpdate(context.get(), chunk.constData(), size_t(chunk.size())) != 1)
            return fail(QStringLiteral("the file cannot be digested"));
    }
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("the file cannot be read"));
    const auto *sig = reinterpret_cast<const unsigned char *>(signature.constData());
    if (EVP_DigestVerifyFinal(context.get(), sig, size_t(signature.size())) != 1)
        return fail(QStringLiteral("the signature does not match"));
    return true;
}

void OpenSslSignatureVerifier::verify(const QString &filePath, const QString &sourceUrl, Done done)
{
    if (mPublicKey.trimmed().isEmpty()) {
        QTimer::singleShot(
            0, [done] { done(false, QStringLiteral("no public key is configured (update/publicKey)")); });
        return;
    }
    const QString signaturePath = filePath + QStringLiteral(".sig");
    QFile::remove(signaturePath);
    const QString publicKey = mPublicKey;
    mHttp->downloadFile(
        sourceUrl + QStringLiteral(".sig"), signaturePath, nullptr,
        [filePath, signaturePath, publicKey, done](bool, QString) {
            QFile signatureFile(signaturePath);
            QByteArray signature;
            QString reason;
            if (!signatureFile.open(QIODevice::ReadOnly))
                reason = QStringLiteral("the signature cannot be read");
            else if (signatureFile.size() > MaxSignatureBytes)
                reason = QStringLiteral("the signature is too large");
            else
                signature = signatureFile.readAll();
            signatureFile.close();
            QFile::remove(signaturePath);
            const bool trusted = reason.isEmpty() && verifyFile(filePath, signature, publicKey, &reason);
            done(trusted, reason);
        },
        [signaturePath, done](QString, QNetworkReply::NetworkError error) {
            QFile::remove(signaturePath);
            done(false,
                 QStringLiteral("the signature cannot be downloaded (network error %1)").arg(int(error)));
        });
}
