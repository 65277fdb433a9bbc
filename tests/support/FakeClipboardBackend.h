#pragma once

#include "platform/ClipboardBackend.h"

// An in-memory clipboard that can be kept busy and can hold formats that cannot be read, and a
// selection that another program makes with select(), at a time of the X server's clock.
class FakeClipboardBackend : public ClipboardBackend
{
public:
    bool open() override
    {
        ++openAttempts;
        if (busyOpens != 0) {
            if (busyOpens > 0)
                --busyOpens;
            return false;
        }
        return true;
    }
    void close() override {}
    QStringList formats() override
    {
        QStringList names;
        for (const Item &item : items)
            names << item.first;
        return names;
    }
    std::optional<QByteArray> data(const QString &format) override
    {
        if (unreadable.contains(format))
            return std::nullopt;
        for (const Item &item : items) {
            if (item.first == format)
                return item.second;
        }
        return std::nullopt;
    }
    void clear() override { items.clear(); }
    void setItems(const QVector<Item> &replacement) override
    {
        ++writes;
        items = replacement;
    }
    bool hasText() override { return data(QStringLiteral("text/plain")).has_value(); }
    std::optional<QString> text() override
    {
        const auto bytes = data(QStringLiteral("text/plain"));
        return bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt;
    }
    std::optional<QString> selectionText() override { return selection; }
    std::optional<quint32> selectionOwnedSince() override { return selectionSince; }
    bool selectionIsOurs() override { return selectionOurs; }
    // Another program (with `ours`, this one) selects `text` (again) one millisecond after the
    // last thing that happened; nothing: the selection has no text.
    void select(const std::optional<QString> &text, bool ours = false)
    {
        selection = text;
        selectionSince = ++serverTime;
        selectionOurs = ours;
    }

    QVector<Item> items;
    QStringList unreadable;
    int busyOpens = 0; // refused opens still to come; negative: refuse every open
    int openAttempts = 0;
    int writes = 0;
    std::optional<QString> selection;
    std::optional<quint32> selectionSince;
    bool selectionOurs = false;
    quint32 serverTime = 1000; // the X server's clock, which the test moves on
};
