#pragma once

// What the audio benchmarks share: an SDK table that accepts everything at once, so that only
// the program's own work is measured, and speech-like capture blocks.
#include "speech/MscApi.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

namespace bench {

constexpr int BlockBytes = 8192;
constexpr int BlocksPerMinute = 60 * 32000 / BlockBytes; // 234

extern "C" {
inline int okLogin(const char *, const char *, const char *)
{
    return 0;
}
inline int okLogout()
{
    return 0;
}
inline const char *okUpload(const char *, const void *, unsigned int, const char *, int *error)
{
    *error = 0;
    return "";
}
inline const char *okVersion(const char *, int *error)
{
    *error = 0;
    return "bench";
}
inline const char *okBegin(const char *, const char *, int *error)
{
    *error = 0;
    return "bench-1";
}
inline int okEnd(const char *, const char *)
{
    return 0;
}
inline int okWrite(const char *, const void *, unsigned int, int, int *ep, int *rec)
{
    *ep = *rec = 0;
    return 0;
}
inline int okParam(const char *, const char *, char *value, unsigned int *length)
{
    std::strcpy(value, "12");
    *length = 2;
    return 0;
}
inline int okNotify(const char *, MscResultCallback, MscStatusCallback, MscErrorCallback, void *)
{
    return 0;
}
}

inline std::shared_ptr<MscApi> acceptingMsc()
{
    MscFunctions f;
    f.mscLogin = okLogin;
    f.mscLogout = okLogout;
    f.mscUploadData = okUpload;
    f.mscGetVersion = okVersion;
    f.QISRSessionBegin = okBegin;
    f.QISRSessionEnd = okEnd;
    f.QISRAudioWrite = okWrite;
    f.QISRGetParam = okParam;
    f.QISRRegisterNotify = okNotify;
    return std::make_shared<MscApi>(f);
}

// Speech-like audio: a tone whose loudness swells and fades over each second.
inline QList<QByteArray> minuteOfSpeech()
{
    QList<QByteArray> blocks;
    int n = 0;
    for (int b = 0; b < BlocksPerMinute; ++b) {
        QByteArray block(BlockBytes, '\0');
        for (int i = 0; i < BlockBytes / 2; ++i, ++n) {
            const double envelope = 0.5 + 0.5 * std::sin(2 * M_PI * n / 16000.0);
            const double v = 24000 * envelope * std::sin(2 * M_PI * 220 * n / 16000.0);
            qToLittleEndian<qint16>(qint16(v), block.data() + 2 * i);
        }
        blocks.append(block);
    }
    return blocks;
}

} // namespace bench
