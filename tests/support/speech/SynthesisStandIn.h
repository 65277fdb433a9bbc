#pragma once

#include "HttpStandIn.h"

#include <QList>
#include <QString>
#include <QStringList>

// A stand-in of the public speech-synthesis service on 127.0.0.1: the token endpoint checks the
// client credentials with its own copy and hands out a token (with characters that need
// percent-encoding); the synthesis endpoint checks that token and answers each text with a
// clip "MP3:<text>". It can also serve as the HTTP proxy through which both are reached.
class SynthesisStandIn : public QObject
{
    Q_OBJECT
public:
    struct Synthesis
    {
        QList<QByteArray> keys; // query member names, in order
        QString tex, tok, lan, cuid, ctp;
        int per = -1, spd = -1, pit = -1, vol = -1;
        bool wellEncoded = false;
        bool throughProxy = false;
    };
    static constexpr const char *Token = "24.a+b/c=d";

    SynthesisStandIn(const QString &clientId, const QString &clientSecret, QObject *parent = nullptr);

    bool listen();
    QString tokenUrl() const;  // "http://127.0.0.1:<port>/oauth/2.0/token"
    QString speechUrl() const; // "http://127.0.0.1:<port>/text2audio"

    // The synthesis endpoint answers 500 (no clip) while set.
    void setFailing(bool failing) { m_failing = failing; }

    int tokenRequests() const { return m_tokenRequests; }
    int refusedTokenRequests() const { return m_refused; }
    QList<Synthesis> syntheses() const { return m_syntheses; }
    // "token" and "tex:<text>" in the order the requests came.
    QStringList events() const { return m_events; }
    HttpStandIn &server() { return m_server; }

private:
    ScriptedReply answer(const RecordedRequest &request);

    HttpStandIn m_server;
    QString m_clientId;
    QString m_clientSecret;
    bool m_failing = false;
    int m_tokenRequests = 0;
    int m_refused = 0;
    QList<Synthesis> m_syntheses;
    QStringList m_events;
};
