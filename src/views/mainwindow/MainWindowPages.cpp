// The command, hot-word and preference pages of the settings main window, and its mouse, drag
// and drop handling.
#include "views/common/ComboBox.h"
#include "views/mainwindow/LineEdit.h"
#include "views/mainwindow/MainWindowBase.h"
#include "widgets/ImageHelper.h"

#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

namespace {

struct CommandType
{
    const char *text;
    const char *icon;
    const char *namePicture;
    const char *commandHint;
    const char *contentHint;
};
// The search site of the web-page placeholder is ours to choose. The path hints are paths as
// they look here: a program in /usr/bin, a folder in the home folder ("~/").
const CommandType kTypes[] = {
    {"网页", "personality_settings_btn_web1.svg", "personality_settings_text1.svg", "我想搜索",
     "https://www.baidu.com/s?wd="},
    {"程序/文件", "personality_settings_btn_file1.svg", "personality_settings_text2.svg", "微信",
     "/usr/bin/wechat"},
    {"文件夹", "personality_settings_btn_folder1.svg", "personality_settings_text3.svg", "工作目录",
     "~/work"},
    {"快捷键", "personality_settings_btn_hot_key1.svg", "personality_settings_text4.svg", "全选", ""},
    {"文字", "personality_settings_btn_text1.svg", "personality_settings_text5.svg", "身份证号",
     "xxxxxxxxxxxxxxxxxx"},
};

QString contentHint(const CommandType &type)
{
    const QString hint = QString::fromUtf8(type.contentHint);
    return hint.startsWith(QLatin1String("~/")) ? QDir::homePath() + hint.mid(1) : hint;
}

} // namespace

QList<LineEdit *> MainWindowBase::shortcutFields(bool add) const
{
    if (add)
        return {ui.mACEditShortcut1, ui.mACEditShortcut2, ui.mACEditShortcut3, ui.mACEditShortcut4};
    return {ui.mECEditShortcut1, ui.mECEditShortcut2, ui.mECEditShortcut3, ui.mECEditShortcut4};
}

void MainWindowBase::wireShortcutRow(bool add)
{
    const QList<LineEdit *> fields = shortcutFields(add);
    for (int i = 0; i < 4; ++i) {
        // The keys of the three other fields, in field order.
        const auto others = [this, i] {
            QList<int> keys;
            for (int j = 0; j < 4; ++j) {
                if (j != i)
                    keys << mShortcutKeys[j];
            }
            return keys;
        };
        connect(fields[i], &LineEdit::signalNextShortcut, fields[i], [this, fields, i](int key) {
            mShortcutKeys[i] = key;
            if (i < 3) {
                QList<int> keys;
                for (int j = 0; j < 4; ++j) {
                    if (j != i + 1)
                        keys << mShortcutKeys[j];
                }
                fields[i + 1]->setKeyState(true, keys[0], keys[1], keys[2]);
            }
        });
        connect(fields[i], &LineEdit::signalClearShortcut, fields[i], [this, fields, i, others] {
            mShortcutKeys[i] = 0;
            const QList<int> keys = others();
            fields[i]->checkKey(keys[0], keys[1], keys[2]);
        });
    }
    QPushButton *clear = add ? ui.mACButtonClearShortcut : ui.mECButtonClearShortcut;
    connect(clear, &QPushButton::clicked, clear, [fields] {
        for (LineEdit *f : fields)
            f->clear();
        fields[0]->setKeyState(true, -1, -1, -1);
        fields[0]->setFocus();
    });
}

void MainWindowBase::showCommandType(bool add, int index)
{
    QLineEdit *content = add ? ui.mACEditContent : ui.mECEditContent;
    if (index >= 0 && index < 5) {
        const bool shortcut = index == 3;
        for (LineEdit *f : shortcutFields(add))
            f->setVisible(shortcut);
        (add ? ui.mACButtonClearShortcut : ui.mECButtonClearShortcut)->setVisible(shortcut);
        (add ? ui.mACButtonSelectFile : ui.mECButtonSelectFile)->setVisible(index == 1 || index == 2);
        (add ? ui.mACLabelKeyHint : ui.mECLabelKeyHint)->setVisible(shortcut);
        content->setVisible(!shortcut);
        const CommandType &type = kTypes[index];
        if (add) {
            ui.mACEditCommand->setPlaceholderText(QString::fromUtf8(type.commandHint));
            content->setPlaceholderText(contentHint(type));
            if (shortcut) {
                ui.mACEditShortcut1->setPlaceholderText(QStringLiteral("Contrl"));
                ui.mACEditShortcut2->setPlaceholderText(QStringLiteral("A"));
            }
        }
        const QString namePicture = MainWindowForm::vectorPicture(QStringLiteral("2personality_settings/"),
                                                                  QLatin1String(type.namePicture));
        QLabel *name = add ? ui.mACLabelName : ui.mECLabelName;
        name->setStyleSheet(QStringLiteral("QLabel{image: url(%1);}").arg(namePicture));
        name->setProperty(ImageHelper::kImageProperty, namePicture);
        QToolButton *button = add ? ui.mACButtonCommandType : ui.mECButtonCommandType;
        const QString icon =
            MainWindowForm::vectorPicture(QStringLiteral("2personality_settings/"), QLatin1String(type.icon));
        button->setText(QString::fromUtf8(type.text));
        button->setIcon(QIcon(icon));
        button->setProperty(ImageHelper::kImageProperty, icon);
    }
    if (add) {
        ui.mACEditCommand->clear();
        content->clear();
        ui.mACEditCommand->setFocus();
    } else {
        ui.mECEditCommand->setFocus();
    }
}

void MainWindowBase::onAddCommandChangeType(int index)
{
    showCommandType(true, index);
}

void MainWindowBase::onEditCommandChangeType(int index)
{
    showCommandType(false, index);
}

void MainWindowBase::onACButtonCommandType()
{
    ui.mACComboCommandType->showPopup();
}

void MainWindowBase::onECButtonCommandType()
{
    ui.mECComboCommandType->showPopup();
}

void MainWindowBase::cancelCommandPage(bool add)
{
    (add ? ui.mACComboCommandType : ui.mECComboCommandType)->setCurrentIndex(0);
    (add ? ui.mACEditCommand : ui.mECEditCommand)->clear();
    (add ? ui.mACEditContent : ui.mECEditContent)->clear();
    for (LineEdit *f : shortcutFields(add))
        f->clear();
    ui.stackedWidget->setCurrentIndex(1);
}

void MainWindowBase::initAddCommandView()
{
    mTimerHint = new QTimer(this);
    mTimerHint->setSingleShot(true);
    mTimerHint->setInterval(2000);
    connect(mTimerHint, &QTimer::timeout, this, [this] {
        if (ui.stackedWidget->currentIndex() == 1)
            ui.label->clear();
        else if (ui.stackedWidget->currentIndex() == 6)
            ui.mLabelShowPreSettingHint->clear();
    });
    connect(ui.mACComboCommandType, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onAddCommandChangeType(int)));
    connect(ui.mACButtonCommandType, &QToolButton::clicked, this, &MainWindowBase::onACButtonCommandType);
    connect(ui.mACButtonSelectFile, &QPushButton::clicked, ui.mACButtonSelectFile, [this] {
        const int type = ui.mACComboCommandType->currentIndex();
        if (type == 1)
            mPresenter->selectFile();
        else if (type == 2)
            mPresenter->selectFolder();
    });
    connect(ui.mACButtonSave, &QPushButton::clicked, ui.mACButtonSave, [this] {
        if (mPresenter->onAddCommandButtonSumbit() == 0)
            cancelCommandPage(true);
    });
    connect(ui.mACButtonCancel, &QPushButton::clicked, ui.mACButtonCancel,
            [this] { cancelCommandPage(true); });
    wireShortcutRow(true);
    if (ui.mACComboCommandType->currentIndex() == 0)
        showCommandType(true, 0);
}

void MainWindowBase::initEditCommandView()
{
    connect(ui.mECComboCommandType, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onEditCommandChangeType(int)));
    connect(ui.mECButtonCommandType, &QToolButton::clicked, this, &MainWindowBase::onECButtonCommandType);
    connect(ui.mECButtonSelectFile, &QPushButton::clicked, ui.mECButtonSelectFile, [this] {
        const int type = ui.mECComboCommandType->currentIndex();
        if (type == 1)
            mPresenter->selectFile();
        else if (type == 2)
            mPresenter->selectFolder();
    });
    connect(ui.mECButtonSave, &QPushButton::clicked, ui.mECButtonSave, [this] {
        if (mPresenter->onEditCommandButtonSumbit() == 0)
            cancelCommandPage(false);
    });
    connect(ui.mECButtonCancel, &QPushButton::clicked, ui.mECButtonCancel,
            [this] { cancelCommandPage(false); });
    wireShortcutRow(false);
    if (ui.mECComboCommandType->currentIndex() == 0)
        showCommandType(false, 0);
}

void MainWindowBase::showHint(QLabel *label, const QString &text)
{
    label->setText(text);
    mTimerHint->start();
}

void MainWindowBase::loadCommandForEditing()
{
    if (ui.mStackedCustomWord->currentIndex() == 1) {
        const int row = ui.mCustomTableHotWord->currentRow();
        if (row >= 0 && row < mPresenter->getHotWords().size()) {
            mIsEditingHotWord = true;
            QTableWidgetItem *item = ui.mCustomTableHotWord->item(row, 1);
            if (!item) {
                item = new QTableWidgetItem;
                const QSignalBlocker block(ui.mCustomTableHotWord);
                ui.mCustomTableHotWord->setItem(row, 1, item);
            }
            ui.mCustomTableHotWord->editItem(item);
        } else {
            showHint(ui.label, QStringLiteral("请选择要编辑的热词！"));
        }
        return;
    }
    const int row = ui.mCustomTableCommandWord->currentRow();
    qDebug() << "edit command row" << row;
    const QList<CommandWord> words = mPresenter->getCommandWords();
    if (row < 0 || row >= words.size()) {
        showHint(ui.label, QStringLiteral("请选择要编辑的命令词！"));
        return;
    }
    const CommandWord word = words[row];
    mPresenter->setCurrentCommand(row);
    ui.mECComboCommandType->setCurrentIndex(word.type);
    ui.mECEditCommand->setText(word.keyword);
    if (word.type == 3) {
        const QStringList names = MainWindowPresenter::getShortcutText(word.pro).split(QLatin1Char('+'));
        if (names.size() >= 1 && names.size() <= 4) {
            const QList<LineEdit *> fields = shortcutFields(false);
            for (int i = 0; i < 4; ++i) {
                // Fields beyond the command's keys are emptied, so no stale key is saved with it.
                if (i < names.size()) {
                    mShortcutKeys[i] = MainWindowPresenter::getKeyCode(names[i]);
                    fields[i]->setText(names[i]);
                } else {
                    mShortcutKeys[i] = 0;
                    fields[i]->clear();
                }
            }
        }
    } else {
        ui.mECEditContent->setText(word.target);
    }
    ui.stackedWidget->setCurrentIndex(5);
}

void MainWindowBase::initInputSettingView()
{
    connect(ui.mPSCheckBoxClick, &QCheckBox::clicked, ui.mPSCheckBoxClick, [this](bool checked) {
        const bool singleKey = mPresenter->getKeyType() == 1;
        if (checked && (singleKey || mPresenter->getDeviceModeType() == 2)) {
            ui.mPSCheckBoxClick->setChecked(false);
            showHint(ui.mLabelShowPreSettingHint, singleKey ? QStringLiteral("单键鼠标不支持该功能")
                                                            : QStringLiteral("蓝牙模式不支持该功能"));
            return;
        }
        mPresenter->setClickMode(checked);
    });
    connect(ui.mPSRadioButtonClickSend, &QCheckBox::clicked, ui.mPSRadioButtonClickSend,
            [this](bool checked) {
                ui.mPSRadioButtonAutoSend->setChecked(!checked);
                mPresenter->setAutoSendMode(!checked);
            });
    connect(ui.mPSRadioButtonAutoSend, &QCheckBox::clicked, ui.mPSRadioButtonAutoSend, [this](bool checked) {
        ui.mPSRadioButtonClickSend->setChecked(!checked);
        mPresenter->setAutoSendMode(checked);
    });
    connect(ui.mPSCheckBoxEnterKeySend, &QCheckBox::clicked, ui.mPSCheckBoxEnterKeySend,
            [this](bool c) { mPresenter->setEnterSend(c); });
    connect(ui.mPSCheckBoxDelAllSign, &QCheckBox::clicked, ui.mPSCheckBoxDelAllSign,
            [this](bool c) { mPresenter->setDelAllSign(c); });
    connect(ui.mPSButtonOk, &QPushButton::clicked, ui.mPSButtonOk,
            [this] { ui.stackedWidget->setCurrentIndex(2); });
}

bool MainWindowBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::Enter) {
            emit signalsMouseEnter();
        } else if (event->type() == QEvent::Leave) {
            // Opening a pop-up list moves the pointer out of the window without the user leaving it.
            const bool popup = ui.mComboVoiceTranslateSrcLanguage->isPopupVisible() ||
                               ui.mComboVoiceTranslateTarLanguage->isPopupVisible() ||
                               ui.mACComboCommandType->isPopupVisible() ||
                               ui.mECComboCommandType->isPopupVisible();
            if (!popup)
                emit signalsMouseLeave();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindowBase::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void MainWindowBase::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void MainWindowBase::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}

void MainWindowBase::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindowBase::dropEvent(QDropEvent *event)
{
    qDebug() << "%%dropEvent";
    if (!event->mimeData()->hasUrls())
        return;
    const QString path = event->mimeData()->urls().value(0).toLocalFile();
    if (path.isEmpty())
        return;
    const int page = ui.stackedWidget->currentIndex();
    if (page != 4 && page != 5)
        return;
    const bool add = page == 4;
    const int type = (add ? ui.mACComboCommandType : ui.mECComboCommandType)->currentIndex();
    const QFileInfo info(path);
    bool taken = false;
    if (info.isDir()) {
        if (m_set.set == ResolutionSet::R1920)
            qDebug() << "=====fileInfo.isDir()";
        taken = type == 2;
    } else {
        taken = type == 1;
    }
    QLineEdit *content = add ? ui.mACEditContent : ui.mECEditContent;
    if (taken && content->isActiveWindow()) {
        event->acceptProposedAction();
        content->setText(path);
    } else {
        event->ignore();
    }
}
