#pragma once

#include "common/ProcessInstance.h"

class QWidget;

// The one window of a leaf class (`MainWindow1920`, `QuitDialog1366`, ...), made by the first call
// with that call's parent and never destroyed; later parents do not count.
template <class Window> Window *windowInstance(QWidget *parent)
{
    return processInstance<Window>([parent] { return new Window(parent); });
}
