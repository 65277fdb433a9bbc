#pragma once

#include <QObject>

#include <optional>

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
    // True unless another program took the selection after the time given to
    // ignoreSelectionsBefore() and after the last takeSelection() (or the making of this
    // object), with usable text. A selection this program owns is never new.
    bool isSelectionNull();
    // Selections taken before `serverTime` (the X server's, as the hook's events carry it) are
    // not new: those a gesture's press did not make. A press is the present however long it has
    // been, unless it lies just before the cutoff: the same gesture again.
    void ignoreSelectionsBefore(quint32 serverTime);
    // The selected text; from now on it is no longer new.
    QString takeSelection();

signals:
    void cacheClipboard();
    void signalCacheClipboardResult(bool ok);
    void revertClipboard();

private:
    // Selections taken at this server time or later are new; nothing: any known one is.
    std::optional<quint32> mNewFrom;
};
