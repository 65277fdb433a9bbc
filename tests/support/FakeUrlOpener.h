#pragma once

#include "platform/UrlOpener.h"

#include <QList>

// Records each address it is asked to open instead of starting a browser.
class FakeUrlOpener : public UrlOpener
{
public:
    QList<QUrl> opened;
    bool succeed = true;

protected:
    bool openInBrowser(const QUrl &url) override
    {
        opened.append(url);
        return succeed;
    }
};
