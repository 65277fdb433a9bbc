#pragma once

#include "HttpStandIn.h"

#include <QList>
#include <QString>

// A stand-in of the public translation service on 127.0.0.1. It checks each request with its
// own copy of the application id and secret key: the query members and their order, their
// percent-encoding, and the signature md5(appid + q + salt + key). A good request gets one
// result per line of q ("<to>:<line>"); a bad one gets the service's error object.
class TranslateStandIn : public QObject
{
    Q_OBJECT
public:
    struct Check
    {
        QList<QByteArray> keys; // query member names, in order
        QString q, from, to, appid, salt, sign;
        bool wellEncoded = false; // every value only unreserved bytes or %XX in upper case
        bool signatureOk = false;
    };

    TranslateStandIn(const QString &appId, const QString &secretKey, QObject *parent = nullptr);

    bool listen();
    QString host() const; // "127.0.0.1:<port>"
    // What "auto" is answered with in "from".
    void setDetectedLanguage(const QString &language) { m_detected = language; }
    // Shape the following answers: held back for delayMs, or one of ScriptedReply's failures
    // (NoAnswer lets the client run into its time-out). Requests are checked all the same.
    void setReplyDelay(int delayMs) { m_delayMs = delayMs; }
    void setReplyMode(ScriptedReply::Mode mode) { m_mode = mode; }

    QList<Check> checks() const { return m_checks; }
    HttpStandIn &server() { return m_server; }

private:
    ScriptedReply answer(const RecordedRequest &request);
    ScriptedReply check(const RecordedRequest &request);

    HttpStandIn m_server;
    QString m_appId;
    QString m_secretKey;
    QString m_detected = QStringLiteral("en");
    QList<Check> m_checks;
    int m_delayMs = 0;
    ScriptedReply::Mode m_mode = ScriptedReply::Normal;
};
