// The custom page's user command words: the table, the add and edit pages, deletion and the
// shortcut text of key-combination commands.
#include "presenters/MainWindowPresenter.h"

#include "core/DBManager.h"
#include "core/HeaderConstants.h"
#include "presenters/FileChooser.h"
#include "presenters/MainWindowView.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QTableWidgetItem>
#include <QTimer>

#include <algorithm>

namespace {

const QString kShortcutSeparator = QStringLiteral("#,#");
constexpr int kAddPage = 4;
constexpr int kEditPage = 5;

// The pickers start on the desktop; many Linux users have no desktop folder, and a dialog given
// a folder that is not there opens beside it with the folder's name as the file name.
QString pickerStartFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

} // namespace

void MainWindowPresenter::loadUserCommand()
{
    mCommandWords.clear();
    view->clearCommandWords();
    if (!mDb->queryCommandWordList(&mCommandWords))
        qWarning() << "queryCommandWordList failed!";
    qDebug() << "db loaded...";
    // Also an empty list: a deleted command must stop working at once.
    emit signalLoadUserCommandWord(mCommandWords);
    if (mCommandWords.isEmpty())
        return;
    view->setCommandWordRowCount(std::max(int(mCommandWords.size()), view->getCommandWordMinRowCount()));
    for (int i = 0; i < mCommandWords.size(); ++i) {
        const CommandWord &word = mCommandWords.at(i);
        view->setCommandWordItem(i, word);
        qDebug() << "keyword: " << word.keyword << "target: " << word.target;
    }
}

void MainWindowPresenter::setCurrentCommand(int index)
{
    if (index >= 0 && index < mCommandWords.size())
        mCurrentCommand = mCommandWords.at(index);
}

QString MainWindowPresenter::buildShortcut(const QList<int> &keys)
{
    QString shortcut;
    for (int key : keys) {
        if (!shortcut.isEmpty())
            shortcut += kShortcutSeparator;
        shortcut += QString::number(getVirtualKey(key));
    }
    qDebug() << "buildShortcut:" << shortcut;
    return shortcut;
}

QString MainWindowPresenter::getShortcutText(const QString &stored)
{
    QString text;
    if (stored.isEmpty())
        return text;
    const QStringList pieces = stored.split(kShortcutSeparator);
    for (const QString &piece : pieces) {
        const int code = piece.toInt(); // not a number: 0
        for (const KeyNameEntry &row : KEY_NAME_LIST) {
            if (row.virtualKey != code)
                continue;
            if (!text.isEmpty())
                text += QLatin1Char('+');
            text += row.name;
        }
    }
    return text;
}

int MainWindowPresenter::onAddCommandButtonSumbit()
{
    return submitCommand(false);
}

int MainWindowPresenter::onEditCommandButtonSumbit()
{
    return submitCommand(true);
}

void MainWindowPresenter::showCommandWarning(bool editPage, const QString &text)
{
    if (editPage)
        view->setEditCommandWarning(text);
    else
        view->setAddCommandWarning(text);
    stopTimer(mTimerCommandWarning);
    mTimerCommandWarning->start();
}

int MainWindowPresenter::submitCommand(bool editPage)
{
    const int type = editPage ? view->getEditCommandType() : view->getAddCommandType();
    QString keyword = editPage ? view->getEditCommandWord() : view->getAddCommandWord();
    for (const char *mark : {"。", ".", "？", "?", ",", "，", "!", "！"})
        keyword.remove(QString::fromUtf8(mark));
    // A new command owes nothing to the one stored before it; an edit starts from its own row.
    CommandWord word = editPage ? mCurrentCommand : CommandWord();
    word.keyword = keyword;
    if (editPage)
        mCurrentCommand.keyword = keyword;
    if (keyword.size() < 2) {
        showCommandWarning(editPage, QStringLiteral("* 命令词长度必须要大于一个字！！！"));
        return -1;
    }

    if (type == CommandShortcut) {
        // Also hands the captured keys over through setShortcutKeys.
        const bool captured = editPage ? view->checkEditCommandShortcut() : view->checkAddCommandShortcut();
        if (!captured) {
            showCommandWarning(editPage, QStringLiteral("* 快捷键不能为空！！！"));
            return -1;
        }
        word.type = CommandShortcut;
        word.pro = buildShortcut(mShortcutKeys);
    } else {
        word.target = editPage ? view->getEditCommandContent() : view->getAddCommandContent();
        if (word.target.isEmpty()) {
            showCommandWarning(editPage, QStringLiteral("* 内容不能为空！！！"));
            return -1;
        }
        if (type == CommandOpenWebsite || type == CommandOpenFile || type == CommandOpenFolder ||
            type == CommandGiveText)
            word.type = type;
    }
    // The field the type does not use holds nothing: the voice input must not find another
    // type's data there.
    if (word.type == CommandShortcut)
        word.target.clear();
    else
        word.pro.clear();

    if (editPage) {
        mCurrentCommand = word;
        qDebug() << "cw.keyword1: " << word.keyword << "cw.target1: " << word.target;
    }
    const bool stored = editPage ? mDb->updateCommandWord(word) : mDb->addCommandWord(word);
    if (stored) {
        qDebug() << (editPage ? "edit command save success" : "Add Command success");
        return 0;
    }
    qWarning() << "queryCommandWordList failed!";
    showCommandWarning(editPage, editPage ? QStringLiteral("* 保存数据失败！！！")
                                          : QStringLiteral("* 添加数据失败！！！"));
    return -1;
}

void MainWindowPresenter::onButtonDeleteCommand()
{
    const QList<QTableWidgetItem *> cells = view->getSelectedCommandWords();
    if (cells.isEmpty())
        return;
    if (!view->toShowDeletePopupView())
        return;
    // Each selected row once, whichever of its cells are selected.
    QList<int> rows;
    for (const QTableWidgetItem *cell : cells) {
        const int row = cell ? cell->row() : -1;
        qDebug() << "row:" << row;
        if (row >= 0 && row < mCommandWords.size() && !rows.contains(row))
            rows.append(row);
    }
    for (int row : rows)
        mDb->deleteCommandWord(mCommandWords.at(row).id);
    loadUserCommand();
}

void MainWindowPresenter::choosePath(const QString &path)
{
    if (path.isEmpty())
        return;
    const int page = view->getCurrentPage();
    if (page == kAddPage)
        view->setAddCommandContent(path);
    else if (page == kEditPage)
        view->setEditCommandContent(path);
}

void MainWindowPresenter::selectFile()
{
    if (!mChooser) {
        qWarning() << "MainWindowPresenter: no file chooser";
        return;
    }
    // No filter: every file. Programs and scripts here have no dot in their names ("*.*" hid them).
    choosePath(mChooser->chooseFile(QStringLiteral("选择文件"), pickerStartFolder(), QString()));
}

void MainWindowPresenter::selectFolder()
{
    if (!mChooser) {
        qWarning() << "MainWindowPresenter: no folder chooser";
        return;
    }
    choosePath(mChooser->chooseFolder(QStringLiteral("选择文件夹"), pickerStartFolder()));
}
