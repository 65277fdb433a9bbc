#pragma once

#include "platform/DataProtection.h"

#include <QByteArrayList>
#include <QMutex>

// Protects by a visible prefix; records what it was asked. `available = false` makes it refuse.
class FakeDataProtection : public DataProtection
{
public:
    std::optional<QByteArray> protect(const QByteArray &clear) override;
    std::optional<QByteArray> unprotect(const QByteArray &blob) override;
    bool looksProtected(const QByteArray &blob) const override;

    QByteArrayList protectedTexts() const;

    bool available = true;

private:
    mutable QMutex m_mutex;
    QByteArrayList m_protected;
};
