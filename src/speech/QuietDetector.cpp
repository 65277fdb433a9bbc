#include "speech/QuietDetector.h"

#include <QtEndian>

#include <cstdlib>

int QuietDetector::blockLevel(const QByteArray &block)
{
    const int samples = block.size() / 2;
    if (samples == 0)
        return 0;
    const char *p = block.constData();
    long long sum = 0;
    for (int i = 0; i < samples; ++i)
        sum += std::abs(int(qFromLittleEndian<qint16>(p + 2 * i)));
    return int(sum / samples) / 2;
}
