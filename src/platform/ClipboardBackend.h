#pragma once

#include "platform/PlatformService.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The system clipboard, format by format, and the selection. Every call belongs to the thread
// that owns the clipboard (the GUI thread); open() says whether it can be used right now.
class ClipboardBackend : public PlatformService<ClipboardBackend>
{
public:
    using Item = QPair<QString, QByteArray>;

    // False while the clipboard cannot be used; callers retry.
    virtual bool open() = 0;
    virtual void close() = 0;
    // Formats in the order the clipboard offers them.
    virtual QStringList formats() = 0;
    // Nothing when the format cannot be read.
    virtual std::optional<QByteArray> data(const QString &format) = 0;
    virtual void clear() = 0;
    // Replaces the whole content with these formats, in this order.
    virtual void setItems(const QVector<Item> &items) = 0;
    virtual bool hasText() = 0;
    // Nothing when the text cannot be read.
    virtual std::optional<QString> text() = 0;

    // The selection (PRIMARY on X11): the text a program offers from the moment it is selected
    // there, the clipboard untouched. Nothing when there is none or it cannot be read, and when
    // another toolkit of this program owns it (it could answer only once this thread is free).
    virtual std::optional<QString> selectionText() = 0;
    // When the selection's owner took it, on the clock of the hook's events (the X server's
    // time, in milliseconds, which wraps around): each new selection is taken anew, the same
    // text included. Nothing while no program owns it, and before the first owner known from
    // the first call on the GUI thread on.
    virtual std::optional<quint32> selectionOwnedSince() = 0;
    // True while this program owns the selection (words selected in one of its own fields, also
    // those of a GTK dialog it shows). Its text is never read.
    virtual bool selectionIsOurs() = 0;

    static std::unique_ptr<ClipboardBackend> createDefault();
};
