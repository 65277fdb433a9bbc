#pragma once

#include <QString>

// What one message on the daemon's socket asks for.
enum class MessageKind { Empty, Quit, Crash, Ignored };

// A crash report as the main program sends it: a JSON object of string members, each optional.
struct CrashMessage
{
    QString type;
    QString proxyType;
    QString host;
    QString port;
    QString userName;
    QString passWord;
    QString realm;
    QString osVersion;
    QString clientVersion;
    QString dongleID;
    QString remoteID;
    QString customerCode;
    QString remarks;
};

// "crash" anywhere wins over "quit" anywhere; both tests are case-sensitive.
MessageKind classifyMessage(const QString &text);

// False only for text that is not JSON. A JSON array is accepted and leaves every field empty;
// a member that is not a string gives an empty field.
bool parseCrashMessage(const QString &text, CrashMessage &out);

// The message as it may appear in a diagnostic: the proxy password masked, long text cut.
QString messageForLog(const QString &text);
