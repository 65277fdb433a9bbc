#pragma once

#include <QObject>

// Saves the user's clipboard before a selection is copied through it and gives it back
// afterwards. cacheClipboard and revertClipboard are commands: emit them; the outcome of a
// save comes back as signalCacheClipboardResult. The work runs on the GUI thread, which owns
// the clipboard, driven by the event loop so that the emitter is never held up.
class ClipboardUtils : public QObject
{
    Q_OBJECT
public:
    static ClipboardUtils *getInstance();

    ClipboardUtils();

    // True when the clipboard holds no usable text.
    bool isClipboardNull();

signals:
    void cacheClipboard();
    void signalCacheClipboardResult(bool ok);
    void revertClipboard();
};
