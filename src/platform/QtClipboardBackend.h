#pragma once

#include "platform/ClipboardBackend.h"
#include "platform/X11SelectionWatch.h"

#include <memory>

// The clipboard of the running QGuiApplication. It can only be used on the GUI thread, so
// open() is false anywhere else and before the application exists.
class QtClipboardBackend : public ClipboardBackend
{
public:
    QtClipboardBackend();
    bool open() override;
    void close() override {}
    QStringList formats() override;
    std::optional<QByteArray> data(const QString &format) override;
    void clear() override;
    void setItems(const QVector<Item> &items) override;
    bool hasText() override;
    std::optional<QString> text() override;
    std::optional<QString> selectionText() override;
    std::optional<quint32> selectionOwnedSince() override;
    bool selectionIsOurs() override;

private:
    // Watches who takes the selection once the application's connection can be reached.
    void watchSelection();

    std::unique_ptr<X11SelectionWatch> mWatch; // made and used on the GUI thread
};
