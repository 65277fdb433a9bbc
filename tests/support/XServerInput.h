#pragma once

#include <QList>
#include <QPoint>

// The pointer as the user moves it, and the keyboard focus, on the test's X server (Xvfb):
// XTest events through a connection of the test's own, apart from the program's.
namespace XServerInput {

void moveTo(const QPoint &global);
void leftButton(bool press);
// Move, press, release, with short pauses as a hand makes them (button 1 left, 3 right).
void clickAt(const QPoint &global, int button = 1);
// The left button goes down at the first point, the pointer passes the others, the button comes
// up at the last.
void drag(const QList<QPoint> &path);
// Press and release of the key of an X keysym (XK_Escape, ...).
void tapKey(unsigned long keysym);
// The window that holds the keyboard focus.
unsigned long focusedWindow();

} // namespace XServerInput
