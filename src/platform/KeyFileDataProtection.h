#pragma once

#include "platform/DataProtection.h"

#include <QString>

#include <mutex>

// AES-256-GCM with a random key kept in a file only its owner may read (mode 0600).
// Blob layout: "VXP1" | 12-byte nonce | cipher text | 16-byte tag.
class KeyFileDataProtection : public DataProtection
{
public:
    explicit KeyFileDataProtection(const QString &keyFilePath);

    std::optional<QByteArray> protect(const QByteArray &clear) override;
    std::optional<QByteArray> unprotect(const QByteArray &blob) override;
    bool looksProtected(const QByteArray &blob) const override;

    static QString defaultKeyFilePath(); // <data folder>/protect.key

private:
    // Reads the key, creating the file on first use; empty when neither works.
    QByteArray key(bool create);

    const QString m_keyFilePath;
    std::mutex m_mutex;
    QByteArray m_key;
};
