#pragma once

#include "platform/ClipboardBackend.h"

#include <QObject>

#include <atomic>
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
    quint64 selectionChanges() override;

private:
    // Counts the application clipboard's selection changes once it can be reached.
    void watchSelection();

    std::unique_ptr<QObject> mWatch; // made on the GUI thread; the connection ends with it
    std::atomic<quint64> mSelectionChanges{0};
};
