#include "platform/QtClipboardBackend.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QThread>

namespace {

// Qt keeps an image it was handed as a QImage under this name, not as bytes.
const QString kQtImageFormat = QStringLiteral("application/x-qt-image");

QClipboard *usableClipboard()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    return QGuiApplication::clipboard();
}

const QMimeData *currentMimeData()
{
    QClipboard *clipboard = usableClipboard();
    return clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
}

} // namespace

std::unique_ptr<ClipboardBackend> ClipboardBackend::createDefault()
{
    return std::make_unique<QtClipboardBackend>();
}

QtClipboardBackend::QtClipboardBackend()
{
    watchSelection();
}

bool QtClipboardBackend::open()
{
    return usableClipboard() != nullptr;
}

QStringList QtClipboardBackend::formats()
{
    const QMimeData *mime = currentMimeData();
    return mime ? mime->formats() : QStringList();
}

std::optional<QByteArray> QtClipboardBackend::data(const QString &format)
{
    const QMimeData *mime = currentMimeData();
    if (!mime || !mime->hasFormat(format))
        return std::nullopt;
    if (format == kQtImageFormat) {
        const QImage image = qvariant_cast<QImage>(mime->imageData());
        if (image.isNull())
            return std::nullopt;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG"))
            return std::nullopt;
        return png;
    }
    const QByteArray bytes = mime->data(format);
    if (bytes.isNull())
        return std::nullopt;
    return bytes;
}

void QtClipboardBackend::clear()
{
    if (QClipboard *clipboard = usableClipboard())
        clipboard->clear(QClipboard::Clipboard);
}

void QtClipboardBackend::setItems(const QVector<Item> &items)
{
    QClipboard *clipboard = usableClipboard();
    if (!clipboard)
        return;
    if (items.isEmpty()) {
        clipboard->clear(QClipboard::Clipboard);
        return;
    }
    auto *mime = new QMimeData;
    for (const Item &item : items) {
        if (item.first == kQtImageFormat)
            mime->setImageData(QImage::fromData(item.second, "PNG"));
        else
            mime->setData(item.first, item.second);
    }
    clipboard->setMimeData(mime, QClipboard::Clipboard);
}

bool QtClipboardBackend::hasText()
{
    const QMimeData *mime = currentMimeData();
    return mime && mime->hasText();
}

std::optional<QString> QtClipboardBackend::text()
{
    const QMimeData *mime = currentMimeData();
    if (!mime || !mime->hasText())
        return std::nullopt;
    return mime->text();
}

std::optional<QString> QtClipboardBackend::selectionText()
{
    watchSelection();
    QClipboard *clipboard = usableClipboard();
    if (!clipboard || !clipboard->supportsSelection())
        return std::nullopt;
    // Another connection of this process would answer only once this thread is free again: the
    // toolkit waited seconds for it.
    if (!clipboard->ownsSelection() && X11SelectionWatch::ownerIsThisProcess())
        return std::nullopt;
    const QMimeData *mime = clipboard->mimeData(QClipboard::Selection);
    if (!mime || !mime->hasText())
        return std::nullopt;
    return mime->text();
}

std::optional<quint32> QtClipboardBackend::selectionOwnedSince()
{
    if (!usableClipboard())
        return std::nullopt;
    watchSelection();
    return mWatch ? mWatch->ownedSince() : std::nullopt;
}

bool QtClipboardBackend::selectionIsOurs()
{
    QClipboard *clipboard = usableClipboard();
    return clipboard && (clipboard->ownsSelection() || X11SelectionWatch::ownerIsThisProcess());
}

void QtClipboardBackend::watchSelection()
{
    if (!mWatch && usableClipboard())
        mWatch = X11SelectionWatch::open();
}
