#pragma once

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <QStringList>

// The test's handle on the fake speech SDK library (fakemsc/FakeMsc.cpp): the engine loads the
// same file through MscApi, so both see one recorder of calls.
class FakeMsc
{
public:
    FakeMsc();
    static QString path();

    // Forgets calls, scripted failures and registrations.
    void reset();
    // The nth call of the function from now (1: the next; 0: every call) fails with code.
    void fail(const char *function, int nth, int code);
    void setVolume(const char *value);
    // The calls since the last take, one entry each ("QISRAudioWrite sid=sid-1 len=1280 status=2 data=zero").
    QStringList takeCalls();
    // Calls the session's registered callback from a thread of the library and returns once it came back.
    bool fireResult(const QString &sessionId, const QByteArray &result, int status);
    bool fireError(const QString &sessionId, int code, const QByteArray &detail);

private:
    QLibrary mLibrary;
    void (*mReset)() = nullptr;
    void (*mFail)(const char *, int, int) = nullptr;
    void (*mSetVolume)(const char *) = nullptr;
    int (*mTakeCalls)(char *, int) = nullptr;
    int (*mFireResult)(const char *, const char *, int, int) = nullptr;
    int (*mFireError)(const char *, int, const char *) = nullptr;
};
