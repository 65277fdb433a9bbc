#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One reply of the websocket dictation service. Absent members keep 0, empty and false.
struct IFlyWebResult
{
    struct Candidate
    {
        int sc = 0;
        QString w;
    };
    struct Word
    {
        QList<Candidate> cw;
        int bg = 0;
        int ed = 0;
    };

    int code = 0; // 0: success
    QString message;
    bool hasMessage = false;
    QString sid;
    int status = 0;
    int bg = 0;
    int ed = 0;
    QString pgs; // "apd": append after the committed text; anything else replaces the open segment
    int sn = 0;
    QList<Word> ws;
    bool ls = false; // last result of the stream

    // false when the text is not a JSON object.
    static bool parse(const QByteArray &json, IFlyWebResult *result);
    // Every non-empty w of every candidate of every word, in order.
    QString words() const;
};
