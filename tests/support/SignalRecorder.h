#pragma once

#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>
#include <vector>

// Spies on every signal an object declares itself and lists what fired as "name(arg, ...)".
class SignalRecorder
{
public:
    explicit SignalRecorder(const QObject *object);

    // Everything recorded so far, grouped by signal in declaration order; clears the record.
    QStringList take();

private:
    std::vector<std::unique_ptr<QSignalSpy>> mSpies;
    QStringList mNames;
};
