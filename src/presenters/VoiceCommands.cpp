#include "presenters/VoiceCommands.h"

#include "core/HeaderConstants.h"
#include "core/OfficeUtils.h"
#include "core/WinUtils.h"
#include "platform/KeyInjector.h"
#include "platform/UrlOpener.h"
#include "presenters/InputView.h"
#include "presenters/TextOutput.h"

#include <QDebug>
#include <QUrl>

#include <vector>

namespace {

struct Drive
{
    const QString &words;
    QString message;
    QString path;
};

const std::vector<Drive> &drives()
{
    static const std::vector<Drive> list = {
        {CMD_DRIVE_C, QStringLiteral("正在打开c盘..."), QStringLiteral("c:/")},
        {CMD_DRIVE_D, QStringLiteral("正在打开D盘..."), QStringLiteral("d:/")},
        {CMD_DRIVE_E, QStringLiteral("正在打开E盘..."), QStringLiteral("e:/")},
        {CMD_DRIVE_F, QStringLiteral("正在打开F盘..."), QStringLiteral("f:/")},
        {CMD_DRIVE_G, QStringLiteral("正在打开G盘..."), QStringLiteral("g:/")},
        {CMD_DRIVE_H, QStringLiteral("正在打开H盘..."), QStringLiteral("h:/")},
        {CMD_DRIVE_I, QStringLiteral("正在打开I盘..."), QStringLiteral("i:/")},
        {CMD_DRIVE_K, QStringLiteral("正在打开K盘..."), QStringLiteral("k:/")},
        {CMD_DRIVE_Z, QStringLiteral("正在打开Z盘..."), QStringLiteral("z:/")},
    };
    return list;
}

} // namespace

VoiceCommands::VoiceCommands(InputView *view, WinUtils *winUtils, OfficeUtils *officeUtils,
                             TextOutput *output)
    : mInputView(view)
    , mWinUtils(winUtils)
    , mOfficeUtils(officeUtils)
    , mOutput(output)
{}

bool VoiceCommands::matchWords(const QString &text, const QString &words)
{
    const QStringList phrases = words.split(QLatin1Char('#'));
    for (const QString &phrase : phrases)
        if (text.compare(phrase, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void VoiceCommands::openUrl(const QString &address)
{
    UrlOpener::instance().openUrl(QUrl(address, QUrl::TolerantMode));
}

bool VoiceCommands::handleCommand(const QString &text)
{
    if (text.size() < 2) {
        mInputView->setInputText(QString());
        mInputView->setTextStyle(1);
        mInputView->showFace(1);
        qDebug() << "show face ???: word length < 2";
        return true;
    }
    if (matchWords(text, CMD_DESKTOP)) {
        mInputView->setInputText(QStringLiteral("正在返回桌面..."));
        mWinUtils->sendWinD();
        return true;
    }
    if (matchWords(text, CMD_SELECT_ALL)) {
        mInputView->setInputText(QStringLiteral("正在全选..."));
        mWinUtils->sendCtrlA();
        return true;
    }
    if (matchWords(text, CMD_DELETE_TEXT)) {
        mInputView->setInputText(QStringLiteral("正在删除..."));
        mWinUtils->sendBackspace();
        return true;
    }
    if (matchWords(text, CMD_DELETE_FILE)) {
        mInputView->setInputText(QStringLiteral("正在删除文件..."));
        mWinUtils->sendDelete();
        return true;
    }
    for (const Drive &drive : drives()) {
        if (matchWords(text, drive.words)) {
            mInputView->setInputText(drive.message);
            openLocalPath(drive.path);
            return true;
        }
    }
    if (text == QStringLiteral("鼠标分辨率") || text == QStringLiteral("设置鼠标分辨率")) {
        mInputView->showMainView(3);
        return true;
    }
    if (text == QStringLiteral("鼠标说明书") || text == QStringLiteral("设备说明书")) {
        mInputView->showExplainView();
        return true;
    }
    const QString *const power[] = {&CMD_SHUTDOWN, &CMD_REBOOT, &CMD_HIBERNATE, &CMD_LOGOFF, &CMD_LOCK};
    for (int index = 0; index < 5; ++index) {
        if (matchWords(text, *power[index])) {
            mInputView->toShowPowerMessageView(index);
            return true;
        }
    }
    if (mOfficeUtils->isExistOffice()) {
        if (matchWords(text, CMD_WORD))
            return mOfficeUtils->openWord();
        if (matchWords(text, CMD_EXCEL))
            return mOfficeUtils->openExcel();
        if (matchWords(text, CMD_PPT))
            return mOfficeUtils->openPowerpnt();
    }
    return checkLocalCommand(text);
}

bool VoiceCommands::checkLocalCommand(const QString &text)
{
    qDebug() << "InputPresenter::checkLocalCommand:" << text;
    for (int i = 0; i < mCommandWords.size(); ++i) {
        if (mCommandWords.at(i).keyword.compare(text, Qt::CaseInsensitive) == 0) {
            qDebug() << "checkCommandType: true";
            return executeUserCommand(i);
        }
    }
    return false;
}

void VoiceCommands::openLocalPath(const QString &path)
{
    UrlOpener::instance().openLocalPath(path);
}

void VoiceCommands::pressShortcut(const QString &pro)
{
    KeyInjector &keys = KeyInjector::instance();
    const QStringList pieces = pro.split(QStringLiteral("#,#"));
    QList<quint8> codes;
    for (const QString &piece : pieces)
        codes << quint8(piece.toInt() & 0xFF); // not a number: key 0, as the database allows
    for (quint8 code : codes)
        keys.keyEvent(code, false);
    for (auto it = codes.crbegin(); it != codes.crend(); ++it)
        keys.keyEvent(*it, true);
}

bool VoiceCommands::executeUserCommand(int index)
{
    if (index < 0 || index >= mCommandWords.size())
        return false;
    const CommandWord &word = mCommandWords.at(index);
    switch (word.type) {
    case CommandOpenWebsite:
        mInputView->setInputText(QStringLiteral("正在打开网站"));
        openUrl(word.target);
        return true;
    case CommandOpenFile:
        mInputView->setInputText(QStringLiteral("正在打开文件..."));
        openLocalPath(word.target);
        return true;
    case CommandOpenFolder:
        mInputView->setInputText(QStringLiteral("正在打开文件夹..."));
        openLocalPath(word.target);
        return true;
    case CommandShortcut:
        pressShortcut(word.pro);
        return true;
    case CommandGiveText:
        mInputView->setInputText(word.target);
        mOutput->setPendingText(word.target);
        return true;
    default:
        return false;
    }
}
