#pragma once

#include <QByteArray>
#include <QString>

// Key pairs and detached signatures made on the spot, as the publisher would make them
// ("openssl dgst -sha256 -sign").
namespace TestSigning {

struct KeyPair
{
    QByteArray privatePem;
    QString publicPem;
    QString publicDerBase64; // the same public key as one Base64 line
};

KeyPair makeRsaKeyPair();
KeyPair makeEcKeyPair();
// SHA-256 signature of data; empty on failure.
QByteArray sign(const KeyPair &keys, const QByteArray &data);

} // namespace TestSigning
