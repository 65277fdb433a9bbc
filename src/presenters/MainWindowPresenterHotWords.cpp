// The user's hot words: kept in the setting "hotWord" (one per line) and uploaded whole to the
// speech engine after every change.
#include "presenters/MainWindowPresenter.h"

#include "core/UserConfigUtils.h"
#include "presenters/MainWindowView.h"

#include <QDebug>
#include <QTableWidgetItem>

QStringList MainWindowPresenter::readHotWords(const QString &stored)
{
    return stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void MainWindowPresenter::storeHotWords()
{
    mConfig->setHotWord(mHotWords.join(QLatin1Char('\n')));
}

int MainWindowPresenter::saveHotWords(QString text)
{
    qDebug() << "MainWindowPresenter::saveHotWords:" << text;
    if (text.isEmpty()) {
        view->setAddHotWordWarning(QStringLiteral("热词不能为空!"));
        return -1;
    }
    const QStringList pieces = text.split(QLatin1Char('\n'));
    // Counted before empty and repeated lines are dropped.
    if (mHotWords.size() + pieces.size() > MaxHotWords) {
        view->setAddHotWordWarning(QStringLiteral("超出最大限制(100个)!"));
        return -1;
    }
    for (const QString &piece : pieces) {
        if (!piece.isEmpty() && !mHotWords.contains(piece))
            mHotWords.append(piece);
    }
    storeHotWords();
    qDebug() << "hotWord:" << mConfig->getHotWord();
    uploadHotWords();
    view->setHotWords(mHotWords);
    return 0;
}

void MainWindowPresenter::updateHotWords(int index, QString word)
{
    if (index < 0 || index >= mHotWords.size())
        return;
    if (word.isEmpty())
        mHotWords.removeAt(index);
    else if (!mHotWords.contains(word))
        mHotWords[index] = word;
    storeHotWords();
    const QString stored = mConfig->getHotWord();
    qDebug() << "hotWord:" << stored;
    mHotWords = readHotWords(stored);
    uploadHotWords();
}

void MainWindowPresenter::onButtonDeleteHotWord()
{
    const QList<QTableWidgetItem *> cells = view->getSelectedHotWords();
    if (cells.isEmpty())
        return;
    if (!view->toShowDeletePopupView())
        return;
    for (const QTableWidgetItem *cell : cells) {
        if (cell)
            mHotWords.removeOne(cell->text());
    }
    storeHotWords();
    view->setHotWords(mHotWords);
    uploadHotWords();
}
