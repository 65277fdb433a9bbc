#include "speech/SpeechSynthesisWorker.h"

#include "net/HttpRequest.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

QString encode(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

SpeechSynthesisWorker::SpeechSynthesisWorker(HttpRequest *http, const SpeechSynthesisAccount &account)
    : mHttp(http)
    , mAccount(account)
{}

QString SpeechSynthesisWorker::cleanText(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const char c : {'/', '\\', '*', '<', '>', ',', '?'})
        text.remove(QLatin1Char(c));
    return text;
}

QStringList SpeechSynthesisWorker::splitText(const QString &text)
{
    if (text.size() <= PieceUnits)
        return {text};
    QStringList pieces;
    int pos = 0;
    while (pos < text.size()) {
        int n = qMin(PieceUnits, text.size() - pos);
        const int end = pos + n;
        if (n == PieceUnits && end < text.size() && text.at(end - 1).isHighSurrogate() &&
            text.at(end).isLowSurrogate())
            --n;
        pieces << text.mid(pos, n);
        pos += n;
    }
    return pieces;
}

void SpeechSynthesisWorker::onSpeechSynthesis(QString text, int per, int spd, int pit, int vol)
{
    mQueue.append({text, per, spd, pit, vol});
    // Delivered inside the blocking wait of an earlier request: it waits for its turn.
    if (mBusy)
        return;
    mBusy = true;
    while (!mQueue.isEmpty())
        run(mQueue.takeFirst());
    mBusy = false;
}

void SpeechSynthesisWorker::run(const Request &request)
{
    const QString text = cleanText(request.text);
    qInfo().noquote() << "SpeechSynthesisWorker::onSpeechSynthesis  text:" << text;
    const QString token = requestToken();
    const QStringList pieces = splitText(text);
    bool anyClip = false;
    if (pieces.size() == 1) {
        anyClip = download(pieces.first(), token, request, "&&syncGet error0: ");
    } else {
        for (int i = 0; i < pieces.size(); ++i) {
            const char *label = i + 1 < pieces.size() ? "&&syncGet error1: " : "&&syncGet error2: ";
            anyClip = download(pieces.at(i), token, request, label) || anyClip;
        }
    }
    if (!anyClip)
        emit signalError();
}

QString SpeechSynthesisWorker::requestToken()
{
    const QString url =
        mAccount.tokenUrl + QStringLiteral("?grant_type=client_credentials&client_id=%1&client_secret=%2")
                                .arg(encode(mAccount.clientId), encode(mAccount.clientSecret));
    QByteArray reply;
    if (!mHttp->syncGet(url, &reply))
        return QString();
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    return object.value(QStringLiteral("access_token")).toString();
}

bool SpeechSynthesisWorker::download(const QString &text, const QString &token, const Request &request,
                                     const char *label)
{
    // One pass over the placeholders: an encoded "%2F" in the text is not taken for one.
    const QString url =
        mAccount.speechUrl +
        QStringLiteral("?tex=%1&lan=zh&cuid=ipqygsyva&ctp=1&tok=%2&per=%3&spd=%4&pit=%5&vol=%6")
            .arg(encode(text), encode(token), QString::number(request.per), QString::number(request.spd),
                 QString::number(request.pit), QString::number(request.vol));
    QByteArray body;
    const bool ok = mHttp->syncGet(url, &body);
    qInfo().noquote() << label << (ok ? "true" : "false");
    if (!ok || body.isEmpty())
        return false;
    qInfo() << "text2Audio2 :" << body.size();
    emit signalResult(body);
    return true;
}
