#pragma once

#include "platform/SignatureVerifier.h"

#include <QFile>
#include <QList>
#include <QTimer>

// Answers every check with `trusted` (from the event loop, as the real one does) and records
// what it was asked and the bytes the file held at that moment.
class FakeSignatureVerifier : public SignatureVerifier
{
public:
    struct Check
    {
        QString filePath;
        QString sourceUrl;
        QByteArray content;
    };

    void verify(const QString &filePath, const QString &sourceUrl, Done done) override
    {
        QFile file(filePath);
        QByteArray content;
        if (file.open(QIODevice::ReadOnly))
            content = file.readAll();
        checks.append({filePath, sourceUrl, content});
        const bool answer = trusted;
        QTimer::singleShot(
            0, [done, answer] { done(answer, answer ? QString() : QStringLiteral("refused by the fake")); });
    }

    QList<Check> checks;
    bool trusted = true;
};
