#pragma once

#include <QList>
#include <QRect>
#include <QString>

// The test's own look at the windows on its X server, through a connection apart from the
// program's. Windows are X ids.
namespace XWindows {

// The connection; null without an X server.
void *display();
QString nameOf(unsigned long window);
QList<unsigned long> childrenOf(unsigned long window);
unsigned long root();
bool isViewable(unsigned long window);
// The window's rectangle in root coordinates.
QRect rootRect(unsigned long window);
// The first viewable window named `name` at any depth (a window manager puts clients in frames of
// its own); 0 while none is.
unsigned long viewableNamed(const QString &name);

} // namespace XWindows
