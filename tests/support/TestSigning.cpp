#include "TestSigning.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace TestSigning {

namespace {

KeyPair describe(EVP_PKEY *key)
{
    KeyPair pair;
    if (!key)
        return pair;
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char *data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    pair.privatePem = QByteArray(data, int(size));
    BIO_free(bio);

    bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, key);
    size = BIO_get_mem_data(bio, &data);
    pair.publicPem = QString::fromLatin1(data, int(size));
    BIO_free(bio);

    unsigned char *der = nullptr;
    const int length = i2d_PUBKEY(key, &der);
    pair.publicDerBase64 = QString::fromLatin1(QByteArray(reinterpret_cast<char *>(der), length).toBase64());
    OPENSSL_free(der);
    EVP_PKEY_free(key);
    return pair;
}

} // namespace

KeyPair makeRsaKeyPair()
{
    return describe(EVP_RSA_gen(2048));
}

KeyPair makeEcKeyPair()
{
    return describe(EVP_EC_gen("P-256"));
}

QByteArray sign(const KeyPair &keys, const QByteArray &data)
{
    BIO *bio = BIO_new_mem_buf(keys.privatePem.constData(), int(keys.privatePem.size()));
    EVP_PKEY *key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    QByteArray signature;
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    size_t length = 0;
    if (key && EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key) == 1 &&
        EVP_DigestSign(context, nullptr, &length, reinterpret_cast<const unsigned char *>(data.constData()),
                       size_t(data.size())) == 1) {
        signature.resize(int(length));
        if (EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length,
                           reinterpret_cast<const unsigned char *>(data.constData()),
                           size_t(data.size())) == 1)
            signature.resize(int(length));
        else
            signature.clear();
    }
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(key);
    return signature;
}

} // namespace TestSigning
