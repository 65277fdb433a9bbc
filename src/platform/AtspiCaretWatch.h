#pragma once

#include <QPoint>

#include <atomic>
#include <memory>
#include <optional>

// The text caret of the focused text object as programs publish it on the accessibility bus
// (AT-SPI). libatspi runs in a thread of its own with a main context of its own, so nothing here
// waits for the bus on the caller's thread: `caret()` reads the last answer and asks the thread
// to look again, so a caret that moved without telling (its window was moved) is right by the
// next read.
class AtspiCaretWatch
{
public:
    enum class Link { Off, Connecting, Watching, Absent };

    AtspiCaretWatch();
    ~AtspiCaretWatch();
    AtspiCaretWatch(const AtspiCaretWatch &) = delete;
    AtspiCaretWatch &operator=(const AtspiCaretWatch &) = delete;

    // Connects in the background and returns at once. libatspi keeps one connection per
    // process, so only the first watch of a process ever connects; later ones stay Absent.
    void start();
    Link link() const;
    // Bottom-right corner of the caret in screen coordinates (the caret taken as the line
    // between two characters); nothing while no text object has the focus or the bus is absent.
    std::optional<QPoint> caret();

    struct Shared;

private:
    std::shared_ptr<Shared> d;
};
