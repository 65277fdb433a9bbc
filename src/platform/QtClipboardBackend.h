#pragma once

#include "platform/ClipboardBackend.h"

// The clipboard of the running QGuiApplication. It can only be used on the GUI thread, so
// open() is false anywhere else and before the application exists.
class QtClipboardBackend : public ClipboardBackend
{
public:
    bool open() override;
    void close() override {}
    QStringList formats() override;
    std::optional<QByteArray> data(const QString &format) override;
    void clear() override;
    void setItems(const QVector<Item> &items) override;
    bool hasText() override;
    std::optional<QString> text() override;
};
