#pragma once

#include <QByteArray>
#include <QString>

// The bare reply envelope of the maker's server.
struct CodeMessage
{
    int code = 0;
    QString msg;
};

// Static helpers: reply readers for the server's JSON envelope, and the text functions
// the whole program shares.
class JsonUtils
{
public:
    JsonUtils() = delete;

    static CodeMessage getCodeMessage(const QByteArray &body);

    static bool isEmpty(const QString &text);
    static bool isEqual(const QString &a, const QString &b);
    static QString toBase64(const QString &text);
    static QString fromBase64(const QString &text);
};
