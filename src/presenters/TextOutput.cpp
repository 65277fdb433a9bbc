#include "presenters/TextOutput.h"

#include "core/WinUtils.h"

#include <QDebug>

TextOutput::TextOutput(WinUtils *winUtils)
    : mWinUtils(winUtils)
{}

int TextOutput::deleteChangedTail(const QString &text)
{
    // Compared and deleted in typed characters: a surrogate pair was one key and goes with one
    // Backspace, and a prefix that ended inside a pair would leave half a character to type.
    int common = 0;
    while (common < text.size() && common < mLastOutput.size()) {
        const int size = WinUtils::typedCharacterSize(text, common);
        if (WinUtils::typedCharacterSize(mLastOutput, common) != size ||
            QStringView(text).mid(common, size) != QStringView(mLastOutput).mid(common, size))
            break;
        common += size;
    }
    for (int i = common; i < mLastOutput.size(); i += WinUtils::typedCharacterSize(mLastOutput, i))
        mWinUtils->sendBackspace();
    return common;
}

void TextOutput::sendOutput(const QString &word)
{
    qDebug() << "InputPresenter::sendOutput  word:" << word << ",  out word:" << mLastOutput;
    // Compared as typed: a left-out control character must not cost a Backspace later.
    const QString typed = WinUtils::textAsTyped(word);
    const QString tail = typed.mid(deleteChangedTail(typed));
    qDebug() << "out word:" << tail;
    mWinUtils->sendText(tail);
    mLastOutput = typed;
}

QString TextOutput::restoreContent(const QString &content)
{
    qDebug() << "InputPresenter::restoreContent  content:" << content << ",  out content:" << mLastOutput;
    const QString tail = content.mid(deleteChangedTail(content));
    mLastOutput = content;
    qDebug() << "outWord: " << tail;
    return tail;
}

void TextOutput::sendPendingText()
{
    if (mPendingText.isEmpty())
        return;
    mWinUtils->sendText(mPendingText);
    mPendingText.clear();
}
