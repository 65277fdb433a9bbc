#include "speech/QuietDetector.h"
#include "speech/VolumeManager.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray constant(int value, int samples = 1000)
{
    QByteArray out(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(value), out.data() + 2 * i);
    return out;
}

enum Run { Loud, Quiet, Neither };

// One group of three blocks at the level of the run, the block that closes it, and three
// reference blocks at 1000 (the last three, which set the average the groups are held against).
void feedRun(VolumeManager &volume, Run run)
{
    const int level = run == Loud ? 30000 : run == Quiet ? 5000 : 15000;
    for (int i = 0; i < 3; ++i)
        volume.addAudioData(constant(level));
    volume.addAudioData(constant(level));
    for (int i = 0; i < 3; ++i)
        volume.addAudioData(constant(1000));
}

} // namespace

class TestVolumeManager : public QObject
{
    Q_OBJECT

private slots:
    void quietDetector_data()
    {
        QTest::addColumn<QVector<int>>("levels");
        QTest::addColumn<int>("blockBytes");
        QTest::addColumn<int>("firesAt"); // 1-based block, 0: never
        QTest::newRow("two 8192-byte blocks") << QVector<int>{500, 520} << 8192 << 2;
        QTest::newRow("25 blocks of 20 ms") << QVector<int>(30, 100) << 640 << 25;
        QTest::newRow("150 above the minimum starts again") << QVector<int>{500, 650, 600, 640} << 8192 << 4;
        QTest::newRow("149 above still counts") << QVector<int>{500, 649} << 8192 << 2;
        QTest::newRow("a lower level is quiet") << QVector<int>{900, 100} << 8192 << 2;
        QTest::newRow("rising speech never pauses") << QVector<int>{100, 300, 500, 700, 900} << 8192 << 0;
    }
    void quietDetector()
    {
        QFETCH(QVector<int>, levels);
        QFETCH(int, blockBytes);
        QFETCH(int, firesAt);
        QuietDetector detector;
        int fired = 0;
        for (int i = 0; i < levels.size() && !fired; ++i) {
            if (detector.feed(levels[i], blockBytes))
                fired = i + 1;
        }
        QCOMPARE(fired, firesAt);
        detector.reset();
        QCOMPARE(detector.mMinVolume, 32767);
        QCOMPARE(detector.mSilenceTime, 0);
    }

    void blockLevel()
    {
        QCOMPARE(QuietDetector::blockLevel(QByteArray(1, char(0x7f))), 0);
        QCOMPARE(QuietDetector::blockLevel(QByteArray()), 0);
        // |1000| and |-3000| average 2000; half is 1000. An odd last byte is left out.
        QByteArray block = constant(1000, 1) + constant(-3000, 1) + QByteArray(1, char(0x7f));
        QCOMPARE(QuietDetector::blockLevel(block), 1000);
        QCOMPARE(QuietDetector::blockLevel(constant(-32768, 4)), 16384);
    }

    void ratio()
    {
        VolumeManager volume;
        // 200 samples above 100: 50 of them at 29000 or more.
        const QList<QByteArray> group{constant(29000, 50) + constant(500, 150), constant(50, 300)};
        QCOMPARE(volume.getRatio(group, 29000, 100), 25.0f);
        QCOMPARE(volume.getRatio(group, 11000, 100), 25.0f);
        QCOMPARE(volume.getRatio(group, 29000, 500), -1.0f); // only 50 above the average
    }

    void twoOrFewerBlocksAreKept()
    {
        VolumeManager volume;
        QSignalSpy log(&volume, &VolumeManager::signalDebugLog);
        volume.addAudioData(constant(30000));
        volume.addAudioData(constant(30000));
        volume.analyse();
        QCOMPARE(volume.blockCount(), 2);
        QCOMPARE(log.count(), 0);
    }

    void threeBlocksJudgeTooQuiet()
    {
        VolumeManager volume;
        QSignalSpy log(&volume, &VolumeManager::signalDebugLog);
        for (int i = 0; i < 3; ++i)
            volume.addAudioData(constant(30000));
        volume.analyse();
        QCOMPARE(volume.trendType(), 1);
        QCOMPARE(volume.trendCount(), 1);
        QCOMPARE(volume.blockCount(), 0);
        QStringList texts;
        for (const auto &args : log)
            texts << args.at(0).toString();
        QCOMPARE(texts, (QStringList{"高:", "低:", "maxHigh:0, minLow:0", "type:1, count:1"}));
    }

    void analysisTexts()
    {
        VolumeManager volume;
        QSignalSpy log(&volume, &VolumeManager::signalDebugLog);
        feedRun(volume, Loud);
        volume.analyse();
        QCOMPARE(log.count(), 4);
        QCOMPARE(log.at(0).at(0).toString(), QStringLiteral("高:100.00, "));
        QCOMPARE(log.at(1).at(0).toString(), QStringLiteral("低:100.00, "));
        QCOMPARE(log.at(2).at(0).toString(), QStringLiteral("maxHigh:100, minLow:100"));
        QCOMPARE(log.at(3).at(0).toString(), QStringLiteral("type:2, count:1"));
    }

    void trend_data()
    {
        QTest::addColumn<QVector<int>>("runs");
        QTest::addColumn<QVariantList>("steps");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("loud twice steps down") << QVector<int>{Loud, Loud} << QVariantList{-1} << 0 << 0;
        QTest::newRow("loud, neither, loud") << QVector<int>{Loud, Neither, Loud} << QVariantList{} << 2 << 1;
        QTest::newRow("quiet twice waits") << QVector<int>{Quiet, Quiet} << QVariantList{} << 1 << 2;
        QTest::newRow("quiet three times steps up")
            << QVector<int>{Quiet, Quiet, Quiet} << QVariantList{1} << 0 << 0;
        QTest::newRow("the trend starts again after a step")
            << QVector<int>{Quiet, Quiet, Quiet, Quiet, Quiet} << QVariantList{1} << 1 << 2;
        QTest::newRow("loud breaks a quiet trend")
            << QVector<int>{Quiet, Quiet, Loud, Quiet} << QVariantList{} << 1 << 1;
    }
    void trend()
    {
        QFETCH(QVector<int>, runs);
        QFETCH(QVariantList, steps);
        VolumeManager volume;
        QSignalSpy change(&volume, &VolumeManager::signalChangeVolume);
        for (int run : runs) {
            volume.clear();
            feedRun(volume, Run(run));
            volume.analyse();
        }
        QVariantList got;
        for (const auto &args : change)
            got << args.at(0);
        QCOMPARE(got, steps);
        QTEST(volume.trendType(), "type");
        QTEST(volume.trendCount(), "count");
    }

    void silenceGivesNoResult_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::newRow("all zero") << constant(0);
        QTest::newRow("negative only") << constant(-2000);
        QTest::newRow("69 positive samples") << constant(500, 23) + constant(0, 100);
    }
    void silenceGivesNoResult()
    {
        QFETCH(QByteArray, block);
        VolumeManager volume;
        feedRun(volume, Loud);
        volume.analyse(); // too loud once
        QSignalSpy change(&volume, &VolumeManager::signalChangeVolume);
        QSignalSpy log(&volume, &VolumeManager::signalDebugLog);
        for (int i = 0; i < 6; ++i)
            volume.addAudioData(constant(30000));
        for (int i = 0; i < 3; ++i)
            volume.addAudioData(block);
        volume.analyse();
        QCOMPARE(change.count(), 0);
        QCOMPARE(log.count(), 0);
        QCOMPARE(volume.trendType(), 2);
        QCOMPARE(volume.trendCount(), 1);
        QCOMPARE(volume.blockCount(), 0);
    }

    void groupWithFewSamplesAboveAverageGivesNoPair()
    {
        VolumeManager volume;
        QSignalSpy log(&volume, &VolumeManager::signalDebugLog);
        // The group holds 90 samples above the average of 1000; the reference blocks set it.
        for (int i = 0; i < 3; ++i)
            volume.addAudioData(constant(30000, 30));
        volume.addAudioData(constant(30000, 30));
        for (int i = 0; i < 3; ++i)
            volume.addAudioData(constant(1000));
        volume.analyse();
        QCOMPARE(log.at(0).at(0).toString(), QStringLiteral("高:"));
        QCOMPARE(volume.trendType(), 1); // no pair: maxLow 0, too quiet
    }
};

QTEST_GUILESS_MAIN(TestVolumeManager)
#include "tst_volumemanager.moc"
