// The result windows' translation page controls: the send options, sending, editing the source
// text and the input menu; and the wiring of every control.
#include "views/resultwindow/ResultWindow.h"

#include "presenters/FocusFollowPresenter.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/voicebar/InputMenu1Dialog.h"
#include "views/voicebar/LanguagePicker.h"
#include "views/resultwindow/ResultWindowBehaviourSets.h"
#include "widgets/Label.h"
#include "widgets/TextEdit.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

QWidget *w(QWidget *widget)
{
    return widget;
}

} // namespace

void ResultWindow::setListener()
{
    TextEdit *source = ui.mTextTranslateSourceOut;
    TextEdit *target = ui.mTextTranslateTargetOut;

    connect(ui.mButtonFollowSpeak, &QPushButton::clicked, this, &ResultWindow::onFollowSpeak);

    // Text growth, once the documents have settled.
    connect(source->document(), &QTextDocument::contentsChanged, this, &ResultWindow::textChange,
            Qt::QueuedConnection);
    connect(target->document(), &QTextDocument::contentsChanged, this, &ResultWindow::textChange,
            Qt::QueuedConnection);

    // Language labels and the popup.
    // The dictation language's press is taken once its event is over.
    connect(
        ui.mDictationTextLanguage, &label::signalsMousePress, this,
        [this] { onLanguagePress(ui.mDictationTextLanguage); }, Qt::QueuedConnection);
    for (label *language : {ui.mButtonTranslateChangeLang, ui.mButtonInitTranslateChangeLang})
        connect(language, &label::signalsMousePress, this, [this, language] { onLanguagePress(language); });
    connect(ui.mDictationTextLanguage, &label::signalsMouseEnter, this, [this] {
        setDictationPanel(true);
        if (!mLanguagePopup->isHidden())
            mTimerHidePopup->stop();
    });
    connect(ui.mDictationTextLanguage, &label::signalsMouseLeave, this, [this] {
        setDictationPanel(false);
        if (mKind == Fixed && !mLanguagePopup->isHidden())
            mTimerHidePopup->start();
    });
    connect(ui.mDictationTextLanguage, &label::signalsMouseRelease, this, [this] {
        setDictationPanel(false);
        if (mKind == Bubble)
            mTimerHidePopup->start();
    });
    for (label *change : {ui.mButtonTranslateChangeLang, ui.mButtonInitTranslateChangeLang}) {
        connect(change, &label::signalsMouseEnter, this, [this] {
            if (!mLanguagePopup->isHidden())
                mTimerHidePopup->stop();
        });
        connect(change, &label::signalsMouseLeave, mTimerHidePopup, QOverload<>::of(&QTimer::start));
    }

    // Send options and sending.
    connect(mEnterSendAction, &QAction::triggered, this, [this] { onSendModeAction(mEnterSendAction); });
    connect(mSpaceSendAction, &QAction::triggered, this, [this] { onSendModeAction(mSpaceSendAction); });
    connect(mAutoSendAction, &QAction::triggered, this, [this] { onSendModeAction(mAutoSendAction); });
    connect(ui.mButtonSetSendMode, &QPushButton::clicked, this, [this] {
        ui.mButtonSetSendMode->showMenu();
        if (mKind == Bubble)
            ui.mTextTranslateSourceOut->setFocus();
    });
    connect(source, &TextEdit::signalEditEnterKey, this, [this] { onSourceKey(true); });
    connect(source, &TextEdit::signalEditSpaceKey, this, [this] { onSourceKey(false); });
    connect(target, &TextEdit::signalEditEnterKey, this, [this] { onTargetKey(true); });
    connect(target, &TextEdit::signalEditSpaceKey, this, [this] { onTargetKey(false); });
    connect(ui.mButtonSend, &QPushButton::clicked, this,
            [this] { requestSend(mKind == Bubble ? "ButtonSend clicked" : nullptr); });

    // Editing.
    connect(source, &TextEdit::signalEditMouseButtonRelease, this, &ResultWindow::onEditView);
    for (QPushButton *edit : {ui.mButtonTranslateEdit2, ui.mButtonInitTranslateEdit2}) {
        connect(edit, &QPushButton::clicked, this, [this] {
            hideInputMenu();
            mIsEditButtonPressed = true;
            onEditView();
        });
    }
    connect(source, &QTextEdit::textChanged, this, &ResultWindow::onSourceTextChanged);
    connect(target, &TextEdit::signalEditMouseButtonRelease, this, &ResultWindow::onTargetLeftRelease);

    // The input menu.
    for (QWidget *where : {w(ui.mStackedWidget), w(target), w(source)}) {
        where->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(where, &QWidget::customContextMenuRequested, this, [this, where] { onContextMenu(where); });
    }
    if (InputMenu1Dialog *menu = inputMenu()) {
        // One menu serves both windows of the set: only the one on screen answers it.
        const auto ifShown = [this](auto step) {
            return [this, step] {
                if (!isHidden())
                    step();
            };
        };
        connect(menu, &InputMenu1Dialog::signalsInputMenuQuit, this, ifShown([this] { toHide(); }));
        connect(menu, &InputMenu1Dialog::signalsInputMenuSoftKeyboard, this, ifShown([this] { toHide(); }));
        connect(menu, &InputMenu1Dialog::signalsInputMenuSelectAndCopy, this,
                ifShown([this] { onMenuCopy(true); }));
        connect(menu, &InputMenu1Dialog::signalsInputMenuCopy, this, ifShown([this] { onMenuCopy(false); }));
    }

    if (mKind == Fixed) {
        connect(ui.mStackedWidget, &QStackedWidget::currentChanged, this, [this](int page) {
            const bool translate = page == TranslatePage || page == TranslateInitPage;
            const bool wasTranslate = mLastPage == TranslatePage || mLastPage == TranslateInitPage;
            if (mLastPage == DictationPage && translate)
                move(x() + mData.pageShift, y());
            else if (page == DictationPage && wasTranslate)
                move(x() - mData.pageShift, y());
            mLastPage = page;
        });
    }
}

// ---- send options ----

void ResultWindow::createSendModeMenu()
{
    mSendModeMenu->clear();
    const struct
    {
        QAction *action;
        bool on;
        const char *text;
    } entries[] = {
        {mEnterSendAction, mPresenter->isEnterSend(), "按Enter键发送"},
        {mSpaceSendAction, mPresenter->isSpaceSend(), "按空格键发送"},
        {mAutoSendAction, mPresenter->isAutoSendMode(), "自动发送模式"},
    };
    for (const auto &entry : entries) {
        tick(entry.action, entry.on);
        entry.action->setText(QString::fromUtf8(entry.text));
        mSendModeMenu->addAction(entry.action);
    }
    mSendModeMenu->setStyleSheet(
        QStringLiteral("QMenu{background-color:#ffffff;border:0px solid #96D9F2;}"
                       "QMenu::item{background-color:transparent;font:15px \"Noto Sans S Chinese DemiLight\";"
                       "color:#73898C;padding:8px 32px;margin:0px 5px;border-bottom:1px solid #DBDBDB;}"
                       "QMenu::item:selected{background-image:url(%1);}")
            .arg(menuPicture("voice_translation_to_word_frame_hover.png")));
    ui.mButtonSetSendMode->setMenu(mSendModeMenu);
}

// An option's entry shows the tick while the option is on.
void ResultWindow::tick(QAction *action, bool on) const
{
    action->setIcon(on ? QIcon(menuPicture("voice_translation_to_word_frame_selected.png")) : QIcon());
}

void ResultWindow::setEnterSendSelected(bool on)
{
    tick(mEnterSendAction, on);
}

void ResultWindow::setSpaceSendSelected(bool on)
{
    tick(mSpaceSendAction, on);
}

void ResultWindow::setAutoSendSelected(bool on)
{
    tick(mAutoSendAction, on);
}

void ResultWindow::onSendModeAction(QAction *action)
{
    if (action == mEnterSendAction) {
        const bool on = !mPresenter->isEnterSend();
        mPresenter->setEnterSend(on);
        setEnterSendSelected(on);
    } else if (action == mSpaceSendAction) {
        const bool on = !mPresenter->isSpaceSend();
        mPresenter->setSpaceSend(on);
        setSpaceSendSelected(on);
    } else {
        const bool on = !mPresenter->isAutoSendMode();
        mPresenter->setAutoSendMode(on);
        setAutoSendSelected(on);
        if (mKind == Bubble) {
            ui.mTextTranslateSourceOut->setReadOnly(true);
            toHide();
            qDebug() << "AutoSend::triggered::toHide()";
        } else {
            ui.mTextTranslateTargetOut->setFocus();
            endVoiceInput();
            toHide();
        }
        return;
    }
    if (mKind == Bubble)
        ui.mTextTranslateSourceOut->setReadOnly(true);
    ui.mTextTranslateTargetOut->setFocus();
}

// ---- sending ----

void ResultWindow::requestSend(const char *log)
{
    stopReadingIfPlaying();
    mIsSendRequested = true;
    if (mTimerTranslateDelay->isActive())
        mTimerTranslateDelay->stop();
    if (log)
        qDebug() << log;
    toHide();
}

void ResultWindow::onSourceKey(bool enter)
{
    stopReadingIfPlaying();
    mIsSendRequested = true;
    if (mTimerTranslateDelay->isActive())
        mTimerTranslateDelay->stop();
    ui.mTextTranslateTargetOut->setFocus();
    if (enter ? mPresenter->isEnterSend() : mPresenter->isSpaceSend())
        toHide();
}

void ResultWindow::onTargetKey(bool enter)
{
    if (enter ? mPresenter->isEnterSend() : mPresenter->isSpaceSend())
        requestSend(enter ? "EnterKey Pressed" : "SpaceKeySend pressed");
}

// ---- editing ----

void ResultWindow::onEditView()
{
    hideInputMenu();
    if (mIsEditing)
        return;
    setMicState(false);
    mIsEditing = true;
    stopFollowTimer();
    endVoiceInput();
    TextEdit *source = ui.mTextTranslateSourceOut;
    source->setReadOnly(false);
    if (mIsEditButtonPressed) {
        mIsEditButtonPressed = false;
        source->setFocus();
        source->moveCursor(QTextCursor::End);
    }
    // The compact page grows to bring in the send controls.
    if (ui.mButtonSend->isHidden()) {
        const int width = mData.translateSize.width();
        for (QWidget *widget : {w(this), w(ui.mStackedWidget), w(ui.TranslateView), w(ui.TranslateShadow),
                                w(ui.TranslateLayout), w(ui.Layout2)})
            widget->resize(width, widget->height() + mData.editGrowth);
        const int bottom = ui.Layout2->y() + ui.Layout2->height();
        QWidget *line = lowerLine();
        line->move(line->x(), bottom - (mKind == Bubble ? mData.editLineLift : mData.editFixedLineLift));
        for (QWidget *button : {w(ui.mButtonSend), w(ui.mButtonSetSendMode)})
            button->move(button->x(), bottom - mData.editButtonLift);
        line->show();
        ui.mButtonSend->show();
        ui.mButtonSetSendMode->show();
    }
}

void ResultWindow::onSourceTextChanged()
{
    if (ui.mTextTranslateSourceOut->isReadOnly()) {
        mTimerTranslateDelay->stop();
        return;
    }
    mTimerTranslateDelay->start();
}

void ResultWindow::onTranslateDelay()
{
    const QString text = ui.mTextTranslateSourceOut->toPlainText();
    if (!text.isEmpty())
        mPresenter->translate(text);
}

void ResultWindow::onTargetLeftRelease()
{
    mIsEditing = false;
    InputMenu1Dialog *menu = inputMenu();
    if (menu && !menu->isHidden() && !menu->geometry().contains(QCursor::pos()))
        menu->toHide();
}

// ---- the input menu ----

void ResultWindow::onContextMenu(QWidget *where)
{
    InputMenu1Dialog *menu = inputMenu();
    if (!menu)
        return;
    hideInputMenu();
    const QPoint pointer = QCursor::pos();
    menu->move(pointer.x() - menu->width(), pointer.y() - menu->height());
    if (where == ui.mTextTranslateTargetOut) {
        menu->showMenu2();
        mIsMenuOnSource = false;
        if (mKind == Bubble)
            mIsEditing = false;
    } else if (where == ui.mTextTranslateSourceOut) {
        menu->showMenu2();
        mIsMenuOnSource = true;
    } else {
        menu->showMenu1();
    }
    menu->activateWindow();
    endVoiceInput();
}

// Selects in the edit itself and copies its text; no keystrokes go to whatever window is in front.
void ResultWindow::onMenuCopy(bool selectAll)
{
    TextEdit *edit = mIsMenuOnSource ? ui.mTextTranslateSourceOut : ui.mTextTranslateTargetOut;
    edit->setFocus();
    if (selectAll)
        edit->selectAll();
    QGuiApplication::clipboard()->setText(edit->toPlainText());
}
