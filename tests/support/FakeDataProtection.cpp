#include "FakeDataProtection.h"

namespace {
const QByteArray kPrefix("fake-protected:");
}

std::optional<QByteArray> FakeDataProtection::protect(const QByteArray &clear)
{
    QMutexLocker lock(&m_mutex);
    m_protected << clear;
    if (!available)
        return std::nullopt;
    return kPrefix + clear;
}

std::optional<QByteArray> FakeDataProtection::unprotect(const QByteArray &blob)
{
    if (!available || !blob.startsWith(kPrefix))
        return std::nullopt;
    return blob.mid(kPrefix.size());
}

bool FakeDataProtection::looksProtected(const QByteArray &blob) const
{
    return blob.startsWith(kPrefix);
}

QByteArrayList FakeDataProtection::protectedTexts() const
{
    QMutexLocker lock(&m_mutex);
    return m_protected;
}
