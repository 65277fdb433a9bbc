#pragma once

#include "platform/PlatformService.h"

#include <QByteArray>

#include <optional>

// Per-user protection of small secrets (the proxy passwords) before they go to a file.
// Only the same user on the same machine can turn a protected blob back into the secret.
class DataProtection : public PlatformService<DataProtection>
{
public:
    // Empty optional when the secret cannot be protected (no key available).
    virtual std::optional<QByteArray> protect(const QByteArray &clear) = 0;
    // Empty optional when the blob was not protected by this user's key or was altered.
    virtual std::optional<QByteArray> unprotect(const QByteArray &blob) = 0;
    // Whether the bytes have the form of a protected blob, whether or not they can be opened now
    // (the key may be gone).
    virtual bool looksProtected(const QByteArray &blob) const = 0;

    static std::unique_ptr<DataProtection> createDefault();
};
