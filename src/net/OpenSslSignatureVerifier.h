#pragma once

#include "platform/SignatureVerifier.h"

#include <QByteArray>
#include <QString>

class HttpRequest;

// The installer check of this build: a detached signature lies beside the installer on the
// server (the installer's address with ".sig" appended) and must verify, as a SHA-256 signature
// (RSA or EC, as "openssl dgst -sha256 -sign" writes it), under the publisher's public key from
// the service configuration ("update/publicKey"). No key, no signature or a bad one: not trusted.
class OpenSslSignatureVerifier : public SignatureVerifier
{
public:
    // publicKey: PEM text, or the Base64 of the DER public key on one line.
    OpenSslSignatureVerifier(HttpRequest *http, const QString &publicKey);

    void verify(const QString &filePath, const QString &sourceUrl, Done done) override;

    // The check alone; reason says why it failed.
    static bool verifyFile(const QString &filePath, const QByteArray &signature, const QString &publicKey,
                           QString *reason);

    static constexpr qint64 MaxSignatureBytes = 64 * 1024;

private:
    HttpRequest *mHttp;
    QString mPublicKey;
};
