#pragma once

#include "common/ProcessInstance.h"

class QWidget;

// The one window of a leaf class (`MainWindow1920`, `QuitDialog1366`, ...), made by the first call
// with that call's parent and never destroyed; later parents do not count.
template <class Window> Window *windowInstance(QWidget *parent)
{
    return processInstance<Window>([parent] { return new Window(parent); });
}

#include "widgets/ResolutionSet.h"
#include "widgets/SetRegistry.h"

// The one window of the leaf that belongs to `set`, made without a parent on first use.
template <class Base, class Leaf1366, class Leaf1600, class Leaf1920, class Leaf4096>
Base *leafWindow(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return Leaf1366::getInstance(nullptr);
    case ResolutionSet::R1600:
        return Leaf1600::getInstance(nullptr);
    case ResolutionSet::R4096:
        return Leaf4096::getInstance(nullptr);
    case ResolutionSet::R1920:
        break;
    }
    return Leaf1920::getInstance(nullptr);
}

// The family's window of `set` as its registry holds it: the leaf's one window unless a test put
// another in its place first.
template <class Base, class Leaf1366, class Leaf1600, class Leaf1920, class Leaf4096>
Base *registeredLeafWindow(ResolutionSet set)
{
    return SetRegistry<Base>::instance(
        set, [set] { return leafWindow<Base, Leaf1366, Leaf1600, Leaf1920, Leaf4096>(set); });
}
