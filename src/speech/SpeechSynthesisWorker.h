#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class HttpRequest;

// Where the synthesis service is and the account it is used with. Secrets: never logged.
struct SpeechSynthesisAccount
{
    QString tokenUrl;  // scheme, host and "/oauth/2.0/token"
    QString speechUrl; // scheme, host and "/text2audio"
    QString clientId;
    QString clientSecret;
};

// Turns one request into MP3 clips on a thread of its own: a fresh access token, then one
// download per piece of the text. Requests run strictly one after another, even when the next
// one arrives while a blocking download waits in its local event loop.
class SpeechSynthesisWorker : public QObject
{
    Q_OBJECT
public:
    static constexpr int PieceUnits = 512;

    SpeechSynthesisWorker(HttpRequest *http, const SpeechSynthesisAccount &account);

    // Tabs and line breaks become blanks; / \ * < > , ? go (ASCII only).
    static QString cleanText(QString text);
    // Pieces of 512 UTF-16 units from the start; a piece that would end between the two halves
    // of a surrogate pair keeps 511. A text of at most 512 units stays whole.
    static QStringList splitText(const QString &text);

public slots:
    void onSpeechSynthesis(QString text, int per, int spd, int pit, int vol);

signals:
    void signalResult(QByteArray data);
    // A request that yielded no clip at all.
    void signalError();

private:
    struct Request
    {
        QString text;
        int per, spd, pit, vol;
    };
    void run(const Request &request);
    QString requestToken();
    bool download(const QString &text, const QString &token, const Request &request, const char *label);

    HttpRequest *mHttp;
    SpeechSynthesisAccount mAccount;
    QList<Request> mQueue;
    bool mBusy = false;
};
