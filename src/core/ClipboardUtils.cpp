#include "core/ClipboardUtils.h"

#include "common/ProcessInstance.h"
#include "core/Worker.h"
#include "platform/ClipboardBackend.h"

#include <QCoreApplication>
#include <QThread>

namespace {

constexpr int kOpenAttempts = 100;

// A press this little before the cutoff is the same gesture, reported again after its selection
// was taken; any other press is the present, however long it has been.
constexpr qint32 kSameGestureMs = 10000;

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
    // The server's clock runs on for weeks between gestures and wraps around: only a press just
    // before the cutoff leaves it, so that what was taken stays taken.
    const qint32 before = mNewFrom ? qint32(*mNewFrom - serverTime) : 0;
    if (before <= 0 || before > kSameGestureMs)
        mNewFrom = serverTime;
}

QString ClipboardUtils::takeSelection()
{
    ClipboardBackend &backend = ClipboardBackend::instance();
    // Never back: a selection older than the cutoff leaves it where it is.
    if (const std::optional<quint32> since = backend.selectionOwnedSince();
        since && (!mNewFrom || qint32(*since + 1 - *mNewFrom) > 0))
        mNewFrom = *since + 1;
    return backend.selectionText().value_or(QString());
}
