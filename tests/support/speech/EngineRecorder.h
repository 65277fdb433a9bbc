#pragma once

#include "speech/RecognitionEngine.h"

#include <QStringList>

// Lists the contract signals of a recognition engine in the order they came, as
// "name(arg, ...)". Volume reports are kept apart (volumes()), so that the rest reads as a story.
class EngineRecorder : public QObject
{
    Q_OBJECT
public:
    explicit EngineRecorder(RecognitionEngine *engine);

    // What came since the last call, volumes left out; clears the record.
    QStringList take();
    // The same without clearing (safe inside QTRY_ macros, which evaluate more than once).
    QStringList pending() const { return mEvents; }
    QList<int> volumes() const { return mVolumes; }
    int count(const QString &event) const;

private:
    QStringList mEvents;
    QStringList mAll;
    QList<int> mVolumes;
};
