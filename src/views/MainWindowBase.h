#pragma once

#include "common/ProcessInstance.h"
#include "widgets/ResolutionSet.h"

#include <QMainWindow>

// The settings main window, shared by the four resolution sets; each set is a thin leaf
// (MainWindow1366, ...) that only names the set and keeps its own single instance.
class MainWindowBase : public QMainWindow
{
    Q_OBJECT
public:
    ResolutionSet resolutionSet() const { return m_set; }

protected:
    MainWindowBase(ResolutionSet set, QWidget *parent);

    // The one window of a leaf class, created by the first call with that call's parent and
    // never destroyed.
    template <class Window> static Window *instanceOf(QWidget *parent)
    {
        // The parent counts only for the first call, which makes the window.
        return processInstance<Window>([parent] { return new Window(parent); });
    }

private:
    const ResolutionSet m_set;
};
