#include "presenters/TranslationRequests.h"

#include "core/HeaderConstants.h"
#include "core/WinUtils.h"
#include "net/HttpManager.h"

#include <QDebug>
#include <QMetaEnum>
#include <QStringList>

TranslationRequests::TranslationRequests()
    : mState(std::make_shared<State>())
{}

void TranslationRequests::send(HttpManager *http, int ip, const QString &from, const QString &to,
                               const QString &text, ResultFunc onResult, FailureFunc onFailure)
{
    const quint64 number = ++mState->latest;
    const std::weak_ptr<State> state = mState;
    // One flag per request: whichever of result, time-out and error comes first is the answer.
    auto answered = std::make_shared<bool>(false);
    auto takeAnswer = [state, number, answered]() {
        const std::shared_ptr<State> live = state.lock();
        if (!live || live->latest != number || *answered)
            return false;
        *answered = true;
        return true;
    };
    http->baiduTranslate(
        ip, from, to, text,
        [takeAnswer, onResult](bool ok, BaiduTranslateMessage message) {
            if (takeAnswer())
                onResult(joinedResult(ok, message));
        },
        [takeAnswer, onFailure](QString) {
            qDebug() << "百度翻译请求超时!";
            if (takeAnswer())
                onFailure();
        },
        [takeAnswer, onFailure](QString, QNetworkReply::NetworkError error) {
            qDebug().noquote() << "百度翻译请求错误:"
                               << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
            if (takeAnswer())
                onFailure();
        });
}

void TranslationRequests::supersede()
{
    ++mState->latest;
}

QString TranslationRequests::languageCode(int row)
{
    if (row < 0 || row >= TRANSLATE_LANGUAGE_LIST.size())
        return QString();
    return TRANSLATE_LANGUAGE_LIST.at(row).code;
}

QString TranslationRequests::convertForRow(WinUtils *winUtils, int row, const QString &text)
{
    if (row < 0 || row >= TRANSLATE_LANGUAGE_LIST.size())
        return text;
    const QString &name = TRANSLATE_LANGUAGE_LIST.at(row).name;
    if (name == QStringLiteral("普通话繁体") || name == QStringLiteral("粤语繁体"))
        return winUtils->toTraditionalChinese(text);
    return text;
}

QString TranslationRequests::joinedResult(bool ok, const BaiduTranslateMessage &message)
{
    if (!ok)
        return QString();
    QStringList rows;
    for (const TransResult &row : message.trans_result)
        rows << row.dst;
    return rows.join(QLatin1Char('\n'));
}
