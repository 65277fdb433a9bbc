#include "presenters/TextOutput.h"

#include "core/WinUtils.h"

#include <QDebug>

TextOutput::TextOutput(WinUtils *winUtils)
    : mWinUtils(winUtils)
{}

int TextOutput::deleteChangedTail(const QString &text)
{
    const int limit = qMin(text.size(), mLastOutput.size());
    int common = 0;
    while (common < limit && text.at(common) == mLastOutput.at(common))
        ++common;
    for (int i = common; i < mLastOutput.size(); ++i)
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
