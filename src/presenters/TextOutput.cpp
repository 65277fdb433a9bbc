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
    const QString tail = word.mid(deleteChangedTail(word));
    qDebug() << "out word:" << tail;
    mWinUtils->sendText(tail);
    mLastOutput = word;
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
