#pragma once

#include "common/VoiceReplies.h"

#include <QString>

#include <functional>
#include <memory>

class HttpManager;
class WinUtils;

// The translation requests of one presenter. Each request carries a number and only the answer
// to the latest one counts: a reply of a superseded request, or one arriving after supersede(),
// is never shown or typed. A time-out and the error that always follows it are one answer.
// The handlers are dropped with this object, so a reply after the presenter is gone does nothing.
class TranslationRequests
{
public:
    // result: the translated rows joined with "\n"; empty when the reply failed or had no rows.
    using ResultFunc = std::function<void(const QString &result)>;
    // Time-out or transport error of the latest request; called once per request.
    using FailureFunc = std::function<void()>;

    TranslationRequests();

    void send(HttpManager *http, int ip, const QString &from, const QString &to, const QString &text,
              ResultFunc onResult, FailureFunc onFailure);
    // Answers of every request sent so far are ignored from now on.
    void supersede();

    // The service code of a row of TRANSLATE_LANGUAGE_LIST; empty when there is no such row.
    static QString languageCode(int row);
    // The text in traditional characters when the row is one of the traditional-Chinese targets
    // (they send the same code as their simplified rows); otherwise the text unchanged.
    static QString convertForRow(WinUtils *winUtils, int row, const QString &text);
    static QString joinedResult(bool ok, const BaiduTranslateMessage &message);

private:
    struct State
    {
        quint64 latest = 0;
    };
    std::shared_ptr<State> mState;
};
