#include "TrayHost.h"

#include <QElapsedTimer>
#include <QTest>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display *display()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

QString nameOf(Window window)
{
    char *name = nullptr;
    if (!XFetchName(display(), window, &name) || !name)
        return QString();
    const QString text = QString::fromUtf8(name);
    XFree(name);
    return text;
}

QList<Window> childrenOf(Window window)
{
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    QList<Window> out;
    if (XQueryTree(display(), window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            out << children[i];
        if (children)
            XFree(children);
    }
    return out;
}

// The deepest viewable window of icon size under `window`: the client that the panel's socket
// holds.
QRect deepestViewable(Window window)
{
    QRect found;
    for (Window child : childrenOf(window)) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display(), child, &attributes) || attributes.map_state != IsViewable)
            continue;
        const QRect below = deepestViewable(child);
        if (!below.isEmpty()) {
            found = below;
        } else if (attributes.width >= 8 && attributes.height >= 8) {
            int x = 0, y = 0;
            Window ignored = 0;
            XTranslateCoordinates(display(), child, DefaultRootWindow(display()), 0, 0, &x, &y, &ignored);
            found = QRect(x, y, attributes.width, attributes.height);
        }
    }
    return found;
}

} // namespace

TrayHost::~TrayHost()
{
    stop();
}

bool TrayHost::start(const QString &edge)
{
    if (!display())
        return false;
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start(QStringLiteral("trayer"),
                    {QStringLiteral("--edge"), edge, QStringLiteral("--height"), QStringLiteral("32"),
                     QStringLiteral("--widthtype"), QStringLiteral("request")});
    if (!m_process.waitForStarted(5000))
        return false;
    QElapsedTimer clock;
    clock.start();
    while (!isOwned()) {
        if (clock.elapsed() > 10000 || m_process.state() != QProcess::Running)
            return false;
        QTest::qWait(50);
    }
    return true;
}

void TrayHost::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool TrayHost::isOwned()
{
    if (!display())
        return false;
    const Atom selection = XInternAtom(display(), "_NET_SYSTEM_TRAY_S0", False);
    return XGetSelectionOwner(display(), selection) != None;
}

QRect TrayHost::embeddedIcon() const
{
    if (!display())
        return QRect();
    for (Window top : childrenOf(DefaultRootWindow(display()))) {
        if (nameOf(top) == QLatin1String("panel"))
            return deepestViewable(top);
    }
    return QRect();
}
