#include "platform/KeyFileDataProtection.h"

#include "platform/AppPaths.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <array>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;
const QByteArray kMagic("VXP1");

struct CipherContext
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

QByteArray readKeyFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return {};
    QByteArray key;
    struct stat st
    {
    };
    // Our own key with group or other bits (a copy through a FAT stick, a recursive chmod) is
    // made private again; refusing it would lose every password it protects.
    bool usable =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && st.st_size == kKeySize;
    if (usable && (st.st_mode & 077) != 0) {
        usable = ::fchmod(fd, 0600) == 0;
        if (usable)
            qWarning() << "KeyFileDataProtection: the key file was open to others; made private again";
        else
            qWarning() << "KeyFileDataProtection: the key file is open to others and cannot be made private";
    }
    if (usable) {
        std::array<char, kKeySize> buffer{};
        if (::read(fd, buffer.data(), buffer.size()) == kKeySize)
            key = QByteArray(buffer.data(), kKeySize);
    }
    ::close(fd);
    return key;
}

QByteArray createKeyFile(const QByteArray &path)
{
    std::array<unsigned char, kKeySize> buffer{};
    if (RAND_bytes(buffer.data(), kKeySize) != 1)
        return {};
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return {};
    const bool written = ::write(fd, buffer.data(), buffer.size()) == kKeySize && ::fsync(fd) == 0;
    ::close(fd);
    if (!written) {
        ::unlink(path.constData());
        return {};
    }
    return QByteArray(reinterpret_cast<const char *>(buffer.data()), kKeySize);
}

} // namespace

std::unique_ptr<DataProtection> DataProtection::createDefault()
{
    return std::make_unique<KeyFileDataProtection>(KeyFileDataProtection::defaultKeyFilePath());
}

KeyFileDataProtection::KeyFileDataProtection(const QString &keyFilePath)
    : m_keyFilePath(keyFilePath)
{}

QString KeyFileDataProtection::defaultKeyFilePath()
{
    return AppPaths::dataDir() + QStringLiteral("/protect.key");
}

QByteArray KeyFileDataProtection::key(bool create)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_key.isEmpty())
        return m_key;
    const QByteArray path = QFile::encodeName(m_keyFilePath);
    m_key = readKeyFile(path);
    if (m_key.isEmpty() && create && !QFileInfo::exists(m_keyFilePath)) {
        AppPaths::ensureDir(QFileInfo(m_keyFilePath).absolutePath());
        m_key = createKeyFile(path);
        if (m_key.isEmpty()) // another process may have won the race
            m_key = readKeyFile(path);
    }
    return m_key;
}

std::optional<QByteArray> KeyFileDataProtection::protect(const QByteArray &clear)
{
    const QByteArray k = key(true);
    if (k.isEmpty())
        return std::nullopt;
    QByteArray nonce(kNonceSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceSize) != 1)
        return std::nullopt;

    CipherContext c;
    QByteArray cipher(clear.size(), Qt::Uninitialized);
    QByteArray tag(kTagSize, Qt::Uninitialized);
    int len = 0;
    int finalLen = 0;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(k.constData());
    const auto *nonceBytes = reinterpret_cast<const unsigned char *>(nonce.constData());
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, keyBytes, nonceBytes) != 1 ||
        EVP_EncryptUpdate(c.ctx, reinterpret_cast<unsigned char *>(cipher.data()), &len,
                          reinterpret_cast<const unsigned char *>(clear.constData()), clear.size()) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, reinterpret_cast<unsigned char *>(cipher.data()) + len, &finalLen) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) != 1) {
        return std::nullopt;
    }
    cipher.truncate(len + finalLen);
    return kMagic + nonce + cipher + tag;
}

bool KeyFileDataProtection::looksProtected(const QByteArray &blob) const
{
    return blob.size() >= kMagic.size() + kNonceSize + kTagSize && blob.startsWith(kMagic);
}

std::optional<QByteArray> KeyFileDataProtection::unprotect(const QByteArray &blob)
{
    if (!looksProtected(blob))
        return std::nullopt;
    const int overhead = kMagic.size() + kNonceSize + kTagSize;
    const QByteArray k = key(false);
    if (k.isEmpty())
        return std::nullopt;

    const QByteArray nonce = blob.mid(kMagic.size(), kNonceSize);
    const QByteArray cipher = blob.mid(kMagic.size() + kNonceSize, blob.size() - overhead);
    QByteArray tag = blob.right(kTagSize);

    CipherContext c;
    QByteArray clear(cipher.size(), Qt::Uninitialized);
    int len = 0;
    int finalLen = 0;
    const auto *keyBytes = reinterpret_cast<const unsigned char *>(k.constData());
    const auto *nonceBytes = reinterpret_cast<const unsigned char *>(nonce.constData());
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, keyBytes, nonceBytes) != 1 ||
        EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char *>(clear.data()), &len,
                          reinterpret_cast<const unsigned char *>(cipher.constData()), cipher.size()) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char *>(clear.data()) + len, &finalLen) != 1) {
        return std::nullopt;
    }
    clear.truncate(len + finalLen);
    return clear;
}
