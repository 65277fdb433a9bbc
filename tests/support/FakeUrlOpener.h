#pragma once

#include "platform/UrlOpener.h"

#include <QStringList>

// Records every address it is asked to open, fully encoded.
class FakeUrlOpener : public UrlOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url.toString(QUrl::FullyEncoded);
        return succeed;
    }

    QStringList opened;
    bool succeed = true;
};
