#pragma once

#include "platform/PlatformService.h"

#include <QString>

#include <functional>
#include <memory>

// Decides whether a downloaded installer may be started: it must carry a valid signature of the
// program's publisher. Nothing unverified is ever reported trusted.
class SignatureVerifier : public PlatformService<SignatureVerifier>
{
public:
    // trusted, and when not, why (for the log).
    using Done = std::function<void(bool trusted, QString reason)>;

    // Checks the file that was downloaded from sourceUrl. done comes exactly once, from the
    // event loop of the calling thread (never from inside this call).
    virtual void verify(const QString &filePath, const QString &sourceUrl, Done done) = 0;

    static std::unique_ptr<SignatureVerifier> createDefault();
};
