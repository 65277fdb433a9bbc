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
    // there, the clipboard untouched. Nothing when there is none or it cannot be read.
    virtual std::optional<QString> selectionText() = 0;
    // Grows each time a program takes the selection or selects anew, the same text included;
    // only its changes mean anything. It counts from the first call on the GUI thread on.
    virtual quint64 selectionChanges() = 0;

    static std::unique_ptr<ClipboardBackend> createDefault();
};
