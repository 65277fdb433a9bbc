#pragma once

#include <QObject>

// Saves the user's clipboard and gives it back afterwards. cacheClipboard and revertClipboard
// are commands: emit them; the outcome of a save comes back as signalCacheClipboardResult. The
// work runs on the GUI thread, which owns the clipboard, driven by the event loop so that the
// emitter is never held up.
// Text selected in another program is read from the selection, which that program offers the
// moment the text is selected: no key is pressed there and the clipboard is left alone.
class ClipboardUtils : public QObject
{
    Q_OBJECT
public:
    static ClipboardUtils *getInstance();

    ClipboardUtils();

    // True when the clipboard holds no usable text.
    bool isClipboardNull();
    // True when nothing was selected anew since the last takeSelection() (or since this object
    // was made), or when the selection holds no usable text.
    bool isSelectionNull();
    // The selected text; from now on it is no longer new.
    QString takeSelection();

signals:
    void cacheClipboard();
    void signalCacheClipboardResult(bool ok);
    void revertClipboard();

private:
    // The backend's selection count when the selection was last taken.
    quint64 mSelectionTaken = 0;
};
