#include "FakeMsc.h"

#include <QtGlobal>

namespace {

template <class F> void bind(QLibrary &library, const char *name, F &target)
{
    target = reinterpret_cast<F>(library.resolve(name));
    if (!target)
        qFatal("fake speech SDK library lacks %s: %s", name, qPrintable(library.errorString()));
}

} // namespace

QString FakeMsc::path()
{
    return QStringLiteral(FAKE_MSC_LIBRARY);
}

FakeMsc::FakeMsc()
    : mLibrary(path())
{
    bind(mLibrary, "fakeMscReset", mReset);
    bind(mLibrary, "fakeMscFail", mFail);
    bind(mLibrary, "fakeMscSetVolume", mSetVolume);
    bind(mLibrary, "fakeMscTakeCalls", mTakeCalls);
    bind(mLibrary, "fakeMscFireResult", mFireResult);
    bind(mLibrary, "fakeMscFireError", mFireError);
}

void FakeMsc::reset()
{
    mReset();
}

void FakeMsc::fail(const char *function, int nth, int code)
{
    mFail(function, nth, code);
}

void FakeMsc::setVolume(const char *value)
{
    mSetVolume(value);
}

QStringList FakeMsc::takeCalls()
{
    for (;;) {
        QByteArray buffer(mTakeCalls(nullptr, 0) + 64, '\0');
        const int needed = mTakeCalls(buffer.data(), buffer.size());
        if (needed <= buffer.size())
            return QString::fromUtf8(buffer.constData()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
}

bool FakeMsc::fireResult(const QString &sessionId, const QByteArray &result, int status)
{
    return mFireResult(sessionId.toLatin1().constData(), result.constData(), result.size(), status) != 0;
}

bool FakeMsc::fireError(const QString &sessionId, int code, const QByteArray &detail)
{
    return mFireError(sessionId.toLatin1().constData(), code, detail.constData()) != 0;
}
