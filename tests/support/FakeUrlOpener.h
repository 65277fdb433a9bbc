#pragma once

#include "platform/UrlOpener.h"

#include <QList>
#include <QStringList>

// Records each address it is asked to open; refuses what the real opener refuses, and without
// a browser fails as the desktop does.
class FakeUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        if (!isWebAddress(url)) {
            refused.append(url);
            return false;
        }
        if (!browserFound)
            return false;
        opened.append(url);
        return true;
    }

    bool openLocalPath(const QString &path) override
    {
        openedPaths.append(path);
        return true;
    }

    // The opened addresses as text, fully encoded.
    QStringList openedAddresses() const
    {
        QStringList out;
        for (const QUrl &url : opened)
            out << url.toString(QUrl::FullyEncoded);
        return out;
    }

    bool browserFound = true;
    QList<QUrl> opened;
    QStringList openedPaths;
    QList<QUrl> refused;
};
