#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>

#include <memory>
#include <optional>

// Hears from the X server (XFixes) each time a program takes the selection (PRIMARY), and keeps
// the server time at which it took it. The notices come on the program's own connection, on the
// GUI thread, in order with its other events: a press the mouse hook sees there comes before the
// notice of a selection that press made.
class X11SelectionWatch : public QAbstractNativeEventFilter
{
public:
    // Null unless the program's windows are on an X server with XFixes and this is the GUI thread.
    static std::unique_ptr<X11SelectionWatch> open();
    ~X11SelectionWatch() override;

    // The server time at which the selection's owner took it; nothing before the first notice
    // and while no program owns it.
    std::optional<quint32> ownedSince() const { return mOwnedSince; }

    // Whether a client of this process owns the selection: the toolkit's own windows, and those
    // of another toolkit in it (GTK's dialogs under Qt's GTK theme), which only the GUI thread
    // serves. False where the X server cannot tell. On the GUI thread.
    static bool ownerIsThisProcess();

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    X11SelectionWatch(quint32 root, quint8 notifyEvent);
    static void select(quint32 root, bool on);

    quint32 mRoot;
    quint8 mNotifyEvent;
    std::optional<quint32> mOwnedSince;
};
