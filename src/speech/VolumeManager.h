#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

// Judges, from the audio of recognition runs, whether the mouse microphone is too loud or too
// quiet: how often the loud samples come near full scale, how often they reach a medium level.
// Too loud in two analyses in a row asks for one step down, too quiet in three for one step up.
// GUI thread only.
class VolumeManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int HighThreshold = 29000;
    static constexpr int LowThreshold = 11000;
    static constexpr float RatioLimit = 1.5f;

    static VolumeManager *getInstance();

    explicit VolumeManager(QObject *parent = nullptr);

    // A run starts: forget the blocks of the previous one (the trend carries over).
    virtual void clear();
    virtual void addAudioData(QByteArray block);
    virtual void analyse();
    // Percentage of the samples above `average` that reach `threshold`; -1 with fewer than 100
    // samples above the average.
    float getRatio(const QList<QByteArray> &group, int threshold, int average) const;

    int trendType() const { return mTrendType; }
    int trendCount() const { return mTrendCount; }
    int blockCount() const { return mPcmBlocks.size(); }

signals:
    // -1 quieter, +1 louder.
    void signalChangeVolume(int volume);
    void signalDebugLog(QString log);

private:
    QList<QByteArray> mPcmBlocks;
    int mTrendType = 0; // 0 none, 1 too quiet, 2 too loud
    int mTrendCount = 0;
};
