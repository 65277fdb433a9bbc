#pragma once

#include "widgets/ResolutionSet.h"

#include <QMainWindow>
#include <QMutex>

#include <atomic>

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
        static QMutex mutex;
        static std::atomic<Window *> window{nullptr};
        if (!window.load(std::memory_order_acquire)) {
            QMutexLocker lock(&mutex);
            if (!window.load(std::memory_order_relaxed))
                window.store(new Window(parent), std::memory_order_release);
        }
        return window.load(std::memory_order_acquire);
    }

private:
    const ResolutionSet m_set;
};
