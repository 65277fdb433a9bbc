#include "TrayHost.h"

#include "XWindows.h"

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display *display()
{
    return static_cast<Display *>(XWindows::display());
}

// The deepest viewable window of icon size under `window`: the client that the panel's socket
// holds.
QRect deepestViewable(unsigned long window)
{
    QRect found;
    for (unsigned long child : XWindows::childrenOf(window)) {
        if (!XWindows::isViewable(child))
            continue;
        const QRect below = deepestViewable(child);
        const QRect here = XWindows::rootRect(child);
        if (!below.isEmpty())
            found = below;
        else if (here.width() >= 8 && here.height() >= 8)
            found = here;
    }
    return found;
}

} // namespace

bool TrayHost::start(const QString &edge, const QStringList &options)
{
    if (!display())
        return false;
    return m_process.startUntil(QStringLiteral("trayer"),
                                QStringList{QStringLiteral("--edge"), edge, QStringLiteral("--height"),
                                            QStringLiteral("32"), QStringLiteral("--widthtype"),
                                            QStringLiteral("request")} +
                                    options,
                                &TrayHost::isOwned);
}

void TrayHost::stop()
{
    m_process.stop();
}

bool TrayHost::isOwned()
{
    if (!display())
        return false;
    const Atom selection = XInternAtom(display(), "_NET_SYSTEM_TRAY_S0", False);
    return XGetSelectionOwner(display(), selection) != None;
}

QRect TrayHost::panel() const
{
    const unsigned long window = XWindows::viewableNamed(QStringLiteral("panel"));
    return window ? XWindows::rootRect(window) : QRect();
}

QRect TrayHost::embeddedIcon() const
{
    const unsigned long window = XWindows::viewableNamed(QStringLiteral("panel"));
    return window ? deepestViewable(window) : QRect();
}
