#include "core/ClipboardUtils.h"

#include "common/ProcessInstance.h"
#include "core/Worker.h"
#include "platform/ClipboardBackend.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr int kOpenAttempts = 100;

// Only these count as blank: tab, line feed, vertical tab, form feed, carriage return, space,
// next line and no-break space. Wider Unicode spaces such as U+3000 are text.
bool isBlank(QChar c)
{
    switch (c.unicode()) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x85:
    case 0xA0:
        return true;
    default:
        return false;
    }
}

// False for a missing text, and for one that is blank up to its first NUL.
bool isUsable(const std::optional<QString> &text)
{
    if (!text)
        return false;
    int end = text->indexOf(QChar(0));
    if (end < 0)
        end = text->size();
    int begin = 0;
    while (begin < end && isBlank(text->at(begin)))
        ++begin;
    while (end > begin && isBlank(text->at(end - 1)))
        --end;
    return begin != end;
}

} // namespace

ClipboardUtils *ClipboardUtils::getInstance()
{
    return processInstance<ClipboardUtils>([]() { return new ClipboardUtils; });
}

ClipboardUtils::ClipboardUtils()
{
    auto *worker = new Worker(this);
    connect(this, &ClipboardUtils::cacheClipboard, worker, &Worker::cacheClipboard, Qt::QueuedConnection);
    connect(this, &ClipboardUtils::revertClipboard, worker, &Worker::revertClipboard, Qt::QueuedConnection);
    connect(worker, &Worker::signalCacheClipboardResult, this,
            [this](bool ok) { emit signalCacheClipboardResult(ok); });
    // The clipboard belongs to the GUI thread, wherever the first caller stands.
    if (QCoreApplication *app = QCoreApplication::instance(); app && app->thread() != thread())
        moveToThread(app->thread());
    // What was selected before counts as taken, when this is the GUI thread; elsewhere the
    // first gesture's press tells.
    if (const std::optional<quint32> since = ClipboardBackend::instance().selectionOwnedSince())
        mNewFrom = *since + 1;
}

bool ClipboardUtils::isClipboardNull()
{
    ClipboardBackend &clipboard = ClipboardBackend::instance();
    if (!clipboard.hasText())
        return true;
    bool opened = false;
    for (int i = 0; i < kOpenAttempts && !opened; ++i)
        opened = clipboard.open();
    if (!opened)
        return true;
    const std::optional<QString> text = clipboard.text();
    clipboard.close();
    return !isUsable(text);
}

bool ClipboardUtils::isSelectionNull()
{
    ClipboardBackend &backend = ClipboardBackend::instance();
    const std::optional<quint32> since = backend.selectionOwnedSince();
    // The server's clock wraps around after 49 days: the difference tells which came first.
    const bool isNew = since && (!mNewFrom || qint32(*since - *mNewFrom) >= 0);
    return !isNew || backend.selectionIsOurs() || !isUsable(backend.selectionText());
}

void ClipboardUtils::ignoreSelectionsBefore(quint32 serverTime)
{
    // Never back: what was taken stays taken.
    if (!mNewFrom || qint32(serverTime - *mNewFrom) > 0)
        mNewFrom = serverTime;
}

QString ClipboardUtils::takeSelection()
{
    ClipboardBackend &backend = ClipboardBackend::instance();
    if (const std::optional<quint32> since = backend.selectionOwnedSince())
        ignoreSelectionsBefore(*since + 1);
    return backend.selectionText().value_or(QString());
}
