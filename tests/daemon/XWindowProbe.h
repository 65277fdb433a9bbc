#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

// Looks at and clicks on top-level windows of any process on the X display, as a user would.
class XWindowProbe
{
public:
    XWindowProbe(); // opens $DISPLAY
    ~XWindowProbe();
    XWindowProbe(const XWindowProbe &) = delete;
    XWindowProbe &operator=(const XWindowProbe &) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // A viewable window with this title (WM_NAME), in root coordinates; empty when none is shown.
    QRect viewableWindow(const QString &title);
    // Every viewable window with this title.
    QList<QRect> viewableWindows(const QString &title);

    // A left click at a root position through the XTest extension.
    void click(const QPoint &pos);

private:
    void *m_display = nullptr;
};
