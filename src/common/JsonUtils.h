#pragma once

#include "common/DeviceRecords.h"
#include "common/IpInfo.h"
#include "common/RecogLanguge.h"
#include "common/VoiceReplies.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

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

    // Readers of reply bodies. The verdict tells whether the record may be used; a reader writes
    // only the fields whose keys the reply holds, and a list reader appends, never clears.
    static bool getVersionInfo(const QByteArray &body, VersionInfo *out);
    static bool getDevice(const QByteArray &body, Device *out);
    static bool getDeviceInfoList(const QByteArray &body, QList<DeviceInfo> *out);
    static bool getSystemConfigList(const QByteArray &body, QList<SystemConfig> *out);
    static bool getIFlyLanguageList(const QByteArray &body, QList<RecogLanguge> *out);
    static bool getIpInfo(const QByteArray &body, IpInfo *out);
    static bool getLocationIpInfo(const QByteArray &body, IpInfo *out);
    static bool getSemanticParsingResult(const QByteArray &body, SemanticParsingResult *out);
    static bool getBaiduTranslateMessage(const QByteArray &body, BaiduTranslateMessage *out);
    static CodeMessage getCodeMessage(const QByteArray &body);

    // The server scrambles the engine account fields of the language list; the application core
    // owns the transformation and registers it here at start-up, since this library sits below
    // the core. Until then the fields are stored as sent.
    using FieldUnscrambler = std::function<QString(const QString &)>;
    static void setFieldUnscrambler(FieldUnscrambler unscrambler);

    static bool isEmpty(const QString &text);
    static bool isEqual(const QString &a, const QString &b);
    static QString toBase64(const QString &text);
    static QString fromBase64(const QString &text);
};
