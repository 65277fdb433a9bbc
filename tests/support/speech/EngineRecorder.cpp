#include "EngineRecorder.h"

EngineRecorder::EngineRecorder(RecognitionEngine *engine)
{
    const auto add = [this](const QString &event) {
        mEvents << event;
        mAll << event;
    };
    connect(engine, &RecognitionEngine::signalBegin, this, [add] { add(QStringLiteral("signalBegin()")); });
    connect(engine, &RecognitionEngine::signalEnd, this, [add] { add(QStringLiteral("signalEnd()")); });
    connect(engine, &RecognitionEngine::signalFlushResult, this, [add](int isSign, const QString &text) {
        add(QStringLiteral("signalFlushResult(%1, %2)").arg(isSign).arg(text));
    });
    connect(engine, &RecognitionEngine::signalResult, this,
            [add](const QString &text) { add(QStringLiteral("signalResult(%1)").arg(text)); });
    connect(engine, &RecognitionEngine::signalError, this, [add](int code, const QString &message) {
        add(QStringLiteral("signalError(%1, %2)").arg(code).arg(message));
    });
    connect(engine, &RecognitionEngine::signalVolume, this, [this](int volume) { mVolumes << volume; });
}

QStringList EngineRecorder::take()
{
    const QStringList out = mEvents;
    mEvents.clear();
    return out;
}

int EngineRecorder::count(const QString &event) const
{
    return mAll.count(event);
}
