#pragma once

#include <QPoint>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

// The text caret of the focused text object as programs publish it on the accessibility bus
// (AT-SPI), spoken over a D-Bus connection of the watch's own, owned by a thread of its own: no
// library of the process (GTK's accessibility bridge, loaded with Qt's GTK theme) shares it, and
// nothing here waits for the bus on the caller's thread longer than a caret query's budget.
// `caret()` reads the last answer and asks the thread to look again, so a caret that moved
// without telling (its window was moved) is right by the next read; one that told it moved is
// measured then, and waited for. A bus that cannot be reached, or is lost, is looked for again:
// after `firstRetry`, then after twice as long at each failure, up to 60 times as long.
class AtspiCaretWatch
{
public:
    // Connecting while an attempt to reach the bus is under way; Absent while waiting for the
    // next one.
    enum class Link { Off, Connecting, Watching, Absent };

    explicit AtspiCaretWatch(std::chrono::milliseconds firstRetry = std::chrono::seconds(1));
    ~AtspiCaretWatch();
    AtspiCaretWatch(const AtspiCaretWatch &) = delete;
    AtspiCaretWatch &operator=(const AtspiCaretWatch &) = delete;

    // Connects in the background and returns at once.
    void start();
    Link link() const;
    // Bottom-right corner of the caret in screen coordinates (the caret taken as the line
    // between two characters); nothing while no text object has the focus or the bus is absent.
    std::optional<QPoint> caret();

    // What the watch met so far: events from this process's own windows, which it leaves alone,
    // and the slowest question it put to a program about its caret.
    int ownEventsIgnored() const;
    int slowestQueryMs() const;

    struct Shared;

private:
    std::shared_ptr<Shared> d;
};
