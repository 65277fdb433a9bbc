#include "speech/VolumeManager.h"

#include "common/ProcessInstance.h"

#include <QCoreApplication>
#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

constexpr int TrendQuiet = 1;
constexpr int TrendLoud = 2;
// The reference level: the mean of the 60 samples below the 10 largest.
constexpr int TopSkipped = 10;
constexpr int ReferenceSamples = 60;
constexpr int GroupBlocks = 3;

qint16 sampleAt(const QByteArray &block, int i)
{
    return qFromLittleEndian<qint16>(block.constData() + 2 * i);
}

QString formatList(const QList<float> &values)
{
    QString text;
    for (float v : values)
        text += QString::asprintf("%0.2f, ", double(v));
    return text;
}

} // namespace

VolumeManager *VolumeManager::getInstance()
{
    return processInstance<VolumeManager>([]() {
        auto *created = new VolumeManager;
        if (QCoreApplication *app = QCoreApplication::instance(); app && created->thread() != app->thread())
            created->moveToThread(app->thread());
        return created;
    });
}

VolumeManager::VolumeManager(QObject *parent)
    : QObject(parent)
{}

void VolumeManager::clear()
{
    mPcmBlocks.clear();
}

void VolumeManager::addAudioData(QByteArray block)
{
    mPcmBlocks.append(block);
}

float VolumeManager::getRatio(const QList<QByteArray> &group, int threshold, int average) const
{
    int reaching = 0;
    int above = 0;
    for (const QByteArray &block : group) {
        const int samples = block.size() / 2;
        for (int i = 0; i < samples; ++i) {
            const int s = sampleAt(block, i);
            reaching += s >= threshold;
            above += s > average;
        }
    }
    if (above < 100)
        return -1.0f;
    return float(reaching) / float(above) * 100.0f;
}

void VolumeManager::analyse()
{
    if (mPcmBlocks.size() <= 2)
        return;

    std::vector<int> positive;
    for (int b = mPcmBlocks.size() - GroupBlocks; b < mPcmBlocks.size(); ++b) {
        const QByteArray &block = mPcmBlocks.at(b);
        for (int i = 0; i < block.size() / 2; ++i) {
            const int s = sampleAt(block, i);
            if (s > 0)
                positive.push_back(s);
        }
    }
    if (positive.size() < size_t(TopSkipped + ReferenceSamples)) {
        // Silence or nearly so: nothing to judge the microphone by.
        qDebug() << "VolumeManager::analyse too few positive samples:" << positive.size();
        mPcmBlocks.clear();
        return;
    }
    std::sort(positive.begin(), positive.end());
    const auto end = positive.end() - TopSkipped;
    long long sum = 0;
    for (auto it = end - ReferenceSamples; it != end; ++it)
        sum += *it;
    const int average = int(float(sum) / ReferenceSamples);

    QList<float> highs;
    QList<float> lows;
    QList<QByteArray> group;
    for (const QByteArray &block : qAsConst(mPcmBlocks)) {
        if (group.size() < GroupBlocks) {
            group.append(block);
            continue;
        }
        // The block that finds the group full closes it and is itself left out.
        const float high = getRatio(group, HighThreshold, average);
        const float low = getRatio(group, LowThreshold, average);
        if (high > -1.0f && low > -1.0f) {
            highs.append(high);
            lows.append(low);
        }
        group.clear();
    }
    const float maxHigh = highs.isEmpty() ? 0.0f : *std::max_element(highs.begin(), highs.end());
    const float maxLow = lows.isEmpty() ? 0.0f : *std::max_element(lows.begin(), lows.end());

    emit signalDebugLog(QStringLiteral("高:") + formatList(highs));
    emit signalDebugLog(QStringLiteral("低:") + formatList(lows));
    emit signalDebugLog(QStringLiteral("maxHigh:%1, minLow:%2").arg(double(maxHigh)).arg(double(maxLow)));

    if (maxHigh > RatioLimit) {
        if (mTrendType == TrendLoud) {
            if (++mTrendCount > 1) {
                emit signalChangeVolume(-1);
                mTrendType = mTrendCount = 0;
            }
        } else {
            mTrendType = TrendLoud;
            mTrendCount = 1;
        }
    } else if (maxLow < RatioLimit) {
        if (mTrendType == TrendQuiet) {
            if (++mTrendCount > 2) {
                emit signalChangeVolume(1);
                mTrendType = mTrendCount = 0;
            }
        } else {
            mTrendType = TrendQuiet;
            mTrendCount = 1;
        }
    } else {
        mTrendType = mTrendCount = 0;
    }
    emit signalDebugLog(QStringLiteral("type:%1, count:%2").arg(mTrendType).arg(mTrendCount));
    mPcmBlocks.clear();
}
