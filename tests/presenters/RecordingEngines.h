#pragma once

#include "speech/BaiduSpeech.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/SpeechSynthesisUtils.h"

#include <QStringList>

#include <utility>

// What a recording engine was asked, as "name(arg, ...)", and whether it runs: start makes it
// run, stop makes it idle (the end signal is the test's to send).
struct RecordingEngine
{
    QStringList calls;
    bool running = false;
};

template <class Engine> class Recording : public Engine, public RecordingEngine
{
public:
    template <class... Edges>
    explicit Recording(Edges &&...edges)
        : Engine(std::forward<Edges>(edges)...)
    {}
    bool isRunning() const override { return running; }
    void stop() override
    {
        calls << "stop()";
        running = false;
    }
    void setDeviceType(int type) override { calls << QStringLiteral("setDeviceType(%1)").arg(type); }
    void onAudioData(QByteArray) override {}

protected:
    void started(const QString &language, const QString &accent)
    {
        calls << QStringLiteral("start(%1, %2)").arg(language, accent);
        running = true;
    }
};

class RecordingSdkEngine : public Recording<IFlySpeech>
{
public:
    RecordingSdkEngine()
        : Recording(nullptr, nullptr, nullptr, QString())
    {}
    void setAppId(QString appId) override { calls << QStringLiteral("setAppId(%1)").arg(appId); }
    void start(QString language, QString accent) override { started(language, accent); }
};

class RecordingWebEngine : public Recording<IFlyWebSpeech>
{
public:
    RecordingWebEngine()
        : Recording(nullptr, nullptr)
    {}
    void setAppInfo(QString appId, QString apiSecret, QString apiKey) override
    {
        calls << QStringLiteral("setAppInfo(%1, %2, %3)").arg(appId, apiSecret, apiKey);
    }
    void start(QString language, QString accent) override { started(language, accent); }
};

// The relay-server engine, which nothing starts.
class RecordingRelayEngine : public Recording<BaiduSpeech>
{
public:
    RecordingRelayEngine()
        : Recording(nullptr, nullptr, nullptr)
    {}
};

// Plays nothing; says it plays while `playing` is set and counts the stops.
class RecordingSpeechSynthesis : public SpeechSynthesisUtils
{
public:
    RecordingSpeechSynthesis()
        : SpeechSynthesisUtils(nullptr, nullptr, nullptr, QString())
    {}
    void stop() override { ++stops; }
    bool isPlaying() const override { return playing; }

    bool playing = false;
    int stops = 0;
};
