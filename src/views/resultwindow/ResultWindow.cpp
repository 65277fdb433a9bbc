// The result windows: construction, showing and hiding with the decision whether to type the
// result, placement beside the caret, the fixed window's place and dragging, mouse tracking.
#include "views/resultwindow/ResultWindow.h"

#include "common/ProcessInstance.h"
#include "core/WinUtils.h"
#include "presenters/FocusFollowPresenter.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/resultwindow/ResultWindowBehaviourSets.h"
#include "views/resultwindow/ResultWindowSets.h"
#include "views/voicebar/ChangeTranLanguageDialogLeaves.h"
#include "views/voicebar/InputDialog.h"
#include "views/voicebar/InputMenu1DialogLeaves.h"
#include "widgets/SetRegistry.h"
#include "widgets/TextEdit.h"
#include "widgets/WindowInstance.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

ChangeTranLanguageDialog *languagePopupFor(ResolutionSet set)
{
    return leafWindow<ChangeTranLanguageDialog, ChangeTranLanguageDialog1366, ChangeTranLanguageDialog1600,
                      ChangeTranLanguageDialog1920, ChangeTranLanguageDialog4096>(set);
}

bool contains(const QWidget *window, const QPoint &pointer)
{
    return window && window->isVisible() && window->geometry().contains(pointer);
}

} // namespace

ResultWindow::ResultWindow(Kind kind, ResolutionSet set, QWidget *parent, const ResultWindowOptions &options)
    : QDialog(parent)
    , mKind(kind)
    , mSet(set)
    , mData(resultWindowBehaviourSet(set))
    , mFormSet(resultWindowSet(int(set)))
    , mOptions(options)
{
    ResultWindowForm::setupUi(this, ui, mFormSet, kind == Fixed);
    rememberHomes();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Showing must leave the keyboard with the application the result is typed into.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(kind == Bubble ? QStringLiteral("TessorFollowDialog")
                                  : QStringLiteral("TessorNoFollowDialog"));
    createMenus();
}

ResultWindow::~ResultWindow()
{
    if (mGrowth)
        mGrowth->stop();
    delete mTimerMouseTrack;
    delete mTimerTranslateDelay;
    delete mTimerHidePopup;
    delete mPresenter;
}

void ResultWindow::start(ResultWindowPresenter *presenter, FocusFollowPresenter *follow)
{
    mPresenter = presenter;
    mFollowPresenter = follow;
    if (mKind == Bubble) {
        initViews();
        initData();
    } else {
        initData();
        initViews();
    }
    setListener();
}

void ResultWindow::rememberHomes()
{
    for (const QWidget *widget : findChildren<QWidget *>())
        mHome.insert(widget, widget->geometry());
}

void ResultWindow::createMenus()
{
    mSendModeMenu = new QMenu(ui.mButtonSetSendMode);
    mEnterSendAction = new QAction(mSendModeMenu);
    mSpaceSendAction = new QAction(mSendModeMenu);
    mAutoSendAction = new QAction(mSendModeMenu);
}

void ResultWindow::initViews()
{
    createSendModeMenu();
    ui.mButtonSetSendMode->setToolTip(QStringLiteral("选择发送方式"));
    ui.mButtonTranslateEdit2->setToolTip(QStringLiteral("编辑"));
    ui.mTextTranslateSourceOut->setReadOnly(true);
    ui.mTextTranslateTargetOut->setReadOnly(true);
    if (mKind == Fixed) {
        const QRect desk = winUtils()->getDeskRect();
        if (mData.fixedRightGap > 0)
            move(desk.width() - mData.fixedRightGap, desk.height() - mData.fixedBottomGap);
        else
            move(desk.width() - width(), desk.height() / 2);
        ui.mTextTranslateSourceOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ui.mTextTranslateTargetOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

void ResultWindow::initData()
{
    mIsMouseEnter = mIsEditing = mIsReading = mIsSendRequested = false;
    mIsEditButtonPressed = mIsMenuOnSource = false;
    mLanguagePopup = languagePopupFor(mSet);
    connect(
        mLanguagePopup, &LanguagePicker::signalsMouseEnter, this, [this] { mTimerHidePopup->stop(); },
        Qt::DirectConnection);
    connect(
        mLanguagePopup, &LanguagePicker::signalsMouseLeave, this, [this] { mTimerHidePopup->start(); },
        Qt::DirectConnection);
    const ResultWindowOptions::Timings &t = mOptions.timings;
    mTimerMouseTrack = new QTimer;
    mTimerMouseTrack->setInterval(t.mouseTrack);
    connect(mTimerMouseTrack, &QTimer::timeout, this, &ResultWindow::trackMouse);
    mTimerTranslateDelay = new QTimer;
    mTimerTranslateDelay->setInterval(t.translateDelay);
    mTimerTranslateDelay->setSingleShot(true);
    connect(mTimerTranslateDelay, &QTimer::timeout, this, &ResultWindow::onTranslateDelay);
    mTimerHidePopup = new QTimer;
    mTimerHidePopup->setInterval(t.hidePopup);
    mTimerHidePopup->setSingleShot(true);
    connect(mTimerHidePopup, &QTimer::timeout, this, &ResultWindow::onHidePopupTimeout);
}

QString ResultWindow::logName() const
{
    return QStringLiteral("%1%2::")
        .arg(mKind == Bubble ? QLatin1String("FocusFollowDialog") : QLatin1String("NoFocusFollowDialog"))
        .arg(int(mSet));
}

// ---- showing and hiding ----

void ResultWindow::toShow()
{
    qDebug().noquote() << logName() + QStringLiteral("toShow()");
    setMicState(true);
    mIsEditing = false;
    mIsSendRequested = false;
    ui.mButtonFollowSpeak->setVisible(mPresenter->isReadingSupported());
    setTranslateStatus(0);
    ui.mTextTranslateSourceOut->clear();
    ui.mTextTranslateTargetOut->clear();
    const int run = ++mRun;
    if (getCurrentView() == SingleKeyPage) {
        showNow();
    } else {
        // The page switch settles first; a toHide meanwhile, or a newer toShow, cancels it.
        QTimer::singleShot(mOptions.timings.showDelay, this, [this, run] {
            if (run == mRun && mHiddenRun != run)
                showNow();
        });
    }
    mTimerMouseTrack->start();
    mPresenter->setSending(false);
    mPresenter->setAudioEnable(true);
}

void ResultWindow::showNow()
{
    show();
    mIsMouseEnter = geometry().contains(QCursor::pos());
}

void ResultWindow::toHide()
{
    qDebug().noquote() << logName() + QStringLiteral("toHide");
    mHiddenRun = mRun;
    hideInputMenu();
    mTimerMouseTrack->stop();
    mTimerHidePopup->stop();
    ui.mTextTranslateSourceOut->setReadOnly(true);
    if (mKind == Bubble)
        ui.mTextTranslateSourceOut->setFocusPolicy(Qt::NoFocus);
    setTranslateStatus(0);
    if (mLanguagePopup && !mLanguagePopup->isHidden())
        mLanguagePopup->hide();
    endVoiceInput();
    mPresenter->setAudioEnable(false);

    // A reading keeps the window as it is; its end brings the waiting hide.
    if (mIsReading)
        return;
    if (getCurrentView() != TranslatePage) {
        hide();
        setPage(SingleKeyPage);
        return;
    }
    if (isSourceTextEmpty()) {
        mIsEditing = false;
        hide();
        setPage(SingleKeyPage);
        mPresenter->reset();
        return;
    }
    if (!mPresenter->isFinished()) {
        // The arriving translation calls toWaitingHide.
        mPresenter->setSending(true);
        if (mIsSendRequested) {
            mIsEditing = false;
            hide();
            setPage(SingleKeyPage);
        }
        return;
    }
    if (!mPresenter->isClickMode()) {
        hide();
        setPage(SingleKeyPage);
        finishResult(mIsSendRequested || (!mIsEditing && mPresenter->isAutoSendMode()));
    } else if (mIsSendRequested) {
        hide();
        setPage(SingleKeyPage);
        finishResult(true);
    } else {
        toWaitingHide();
    }
}

// Types the result or drops it; either way the window is back to idle.
void ResultWindow::finishResult(bool type)
{
    if (type)
        mPresenter->outputResult();
    mIsEditing = false;
    clearTranslateText();
    mPresenter->reset();
}

void ResultWindow::toWaitingHide()
{
    if (mKind == Fixed)
        qDebug().noquote() << logName() + QStringLiteral("toWaitingHide()");
    if (mIsSendRequested) {
        if (mKind == Bubble)
            qDebug().noquote() << logName() + QStringLiteral("toWaitingHide()");
        finishResult(true);
        setPage(SingleKeyPage);
        return;
    }
    const int run = mRun;
    QTimer::singleShot(mOptions.timings.waitingHide, this, [this, run] {
        // A newer run owns the window now.
        if (run != mRun)
            return;
        if (mPresenter->isClickMode() || (!mIsMouseEnter && !mIsEditing && mPresenter->isAutoSendMode())) {
            hide();
            finishResult(getCurrentView() == TranslatePage);
            setPage(SingleKeyPage);
        }
    });
}

bool ResultWindow::isViewHidden()
{
    if (mKind == Bubble || mData.fixedHiddenAsksMicrophone) {
        if (ui.mSingleKeyImageMic->isVisible() || ui.mSingleKeyImageMic_0->isVisible())
            return false;
    }
    return isHidden();
}

void ResultWindow::setCurrentView(int index)
{
    setPage(index);
}

void ResultWindow::setPage(int index) const
{
    ui.mStackedWidget->setCurrentIndex(index);
}

int ResultWindow::getCurrentView()
{
    return ui.mStackedWidget->currentIndex();
}

void ResultWindow::changeView(int index)
{
    setPage(index);
    qDebug().noquote() << logName().chopped(2) + QStringLiteral(" setCurrentIndex ") + QString::number(index);
    toShow();
}

void ResultWindow::trackMouse()
{
    const QPoint pointer = QCursor::pos();
    if (geometry().contains(pointer) || contains(mSendModeMenu, pointer) || contains(inputMenu(), pointer)) {
        mIsMouseEnter = true;
        return;
    }
    // On the translation page an edit or a manual send keeps the window open for the user.
    if (getCurrentView() == TranslatePage && (mIsEditing || !mPresenter->isAutoSendMode()))
        return;
    mIsMouseEnter = false;
}

bool ResultWindow::isMouseInSendModeMenu() const
{
    return contains(mSendModeMenu, QCursor::pos());
}

// ---- placement ----

void ResultWindow::moveToCaret()
{
    if (mKind != Bubble)
        return;
    const QPoint caret = winUtils()->getGuiThreadCaretPos();
    const QRect desk = winUtils()->getDeskRect();
    const int cx = caret.x(), cy = caret.y();
    const int W = desk.width(), H = desk.height();
    const int w = width(), h = height();
    const int page = getCurrentView();
    QWidget *pointerLabel = page == DictationPage       ? ui.mDictationImageTop
                            : page == TranslatePage     ? ui.mTranslateImageTop
                            : page == TranslateInitPage ? ui.mTranslateImageInitTop
                                                        : ui.mSingleKeyImageMic;
    const int p = pointerLabel->width();
    if (page != SingleKeyPage)
        pointerLabel->show();
    if (cx == 0 || cy == 0)
        return;

    const bool translate = page == TranslatePage || page == TranslateInitPage;
    const int x0 = x();
    int nx = 0;
    int px = 0;
    // The pointer sits over the caret: its x inside the window by zone of the caret.
    const auto byPage = [&](int onTranslate, int onDictation, int onSingleKey) {
        return translate ? onTranslate : page == DictationPage ? onDictation : onSingleKey;
    };
    if (cx < p / 2) {
        nx = 2;
        px = 2;
    } else if (cx < w / 2) {
        nx = 2;
        px = byPage(cx - p / 2, cx - p, cx - p / 2);
    } else if (cx < W - w / 2) {
        nx = cx - w / 2;
        px = byPage(mData.centredPointer12, mData.centredPointer0, w / 2 - p / 2);
    } else if (cx <= W - p / 2) {
        nx = W - w;
        px = byPage(cx - nx - p / 2, cx - nx - p, cx - x0 - p / 2);
    } else if (cx <= W) {
        nx = W - w - 2;
        px = byPage(cx - nx - p / 2 - mData.edgeCorrection, cx - nx - p - mData.edgeCorrection,
                    cx - x0 - p / 2);
    } else {
        nx = W - w - 2;
        px = byPage(mData.farRightPointer12, mData.farRightPointer0, w - p);
    }

    int ny = y();
    bool corner = false;
    if (cy < 0) {
        ny = 2;
    } else if (cy < H - h) {
        ny = cy;
    } else {
        // No room below the caret: the bottom-right corner of the desk, without the pointer.
        corner = true;
        nx = W - w - 2;
        ny = H - h - 2;
        if (page != SingleKeyPage)
            pointerLabel->hide();
    }

    if (page == DictationPage) {
        ui.mDictationImageTop->move(px, mData.pointerY);
    } else if (translate) {
        ui.mTranslateImageTop->move(px, mData.pointerY);
        ui.mTranslateImageInitTop->move(px, mData.pointerY);
    } else {
        const int micY = corner ? h - ui.mSingleKeyImageMic->height() - 2 : mData.singleKeyY;
        ui.mSingleKeyImageMic_0->move(px, micY);
        ui.mSingleKeyImageMic->move(px, micY);
    }
    move(nx, ny);
}

// ---- mouse and keys ----

void ResultWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        InputMenu1Dialog *menu = inputMenu();
        if (menu && menu->isVisible() && !menu->geometry().contains(event->globalPos()))
            menu->toHide();
    }
    if (mKind == Fixed)
        mDragger.press(this, event);
    QDialog::mousePressEvent(event);
}

void ResultWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (mKind == Fixed && mDragger.isDragging())
        mDragger.move(this, event->globalPos());
    QDialog::mouseMoveEvent(event);
}

void ResultWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (mKind == Fixed && mDragger.isDragging())
        mDragger.release(this, event->globalPos());
    QDialog::mouseReleaseEvent(event);
}

void ResultWindow::keyPressEvent(QKeyEvent *event)
{
    // The fixed window stays open on Escape and Enter.
    if (mKind == Fixed)
        return;
    QDialog::keyPressEvent(event);
}

// ---- neighbours ----

InputMenu1Dialog *ResultWindow::inputMenu() const
{
    switch (mSet) {
    case ResolutionSet::R1366:
        return InputMenu1Dialog1366::getInstance();
    case ResolutionSet::R1600:
        return InputMenu1Dialog1600::getInstance();
    case ResolutionSet::R4096:
        return InputMenu1Dialog4096::getInstance();
    case ResolutionSet::R1920:
        break;
    }
    return InputMenu1Dialog1920::getInstance();
}

void ResultWindow::hideInputMenu()
{
    InputMenu1Dialog *menu = inputMenu();
    if (menu && !menu->isHidden())
        menu->toHide();
}

InputDialog *ResultWindow::bar() const
{
    return SetRegistry<InputDialog>::find(mSet);
}

void ResultWindow::endVoiceInput()
{
    if (InputDialog *inputBar = bar())
        inputBar->endVoiceInput();
}

WinUtils *ResultWindow::winUtils() const
{
    return mOptions.services.winUtils ? mOptions.services.winUtils : WinUtils::getInstance();
}

SpeechSynthesisUtils *ResultWindow::speech() const
{
    return mOptions.speech ? mOptions.speech : SpeechSynthesisUtils::getInstance();
}

// The speech service only once someone has made it: one that does not exist reads nothing, and
// the windows do not make it (with its player and worker thread) just to ask.
SpeechSynthesisUtils *ResultWindow::existingSpeech() const
{
    if (mOptions.speech)
        return mOptions.speech;
    return ProcessInstanceSlot<SpeechSynthesisUtils>::instance.load(std::memory_order_acquire);
}

QWidget *ResultWindow::upperLine() const
{
    return mKind == Fixed ? static_cast<QWidget *>(ui.mLine) : ui.mLine2;
}

QWidget *ResultWindow::lowerLine() const
{
    return mKind == Fixed ? static_cast<QWidget *>(ui.mLine1) : ui.mLine3;
}

void ResultWindow::resetPresenter()
{
    mPresenter->reset();
}

void ResultWindow::setFinished(bool finished)
{
    mPresenter->setFinished(finished);
}

void ResultWindow::stopFollowTimer()
{
    if (mFollowPresenter)
        mFollowPresenter->stopFollowTimer();
}

void ResultWindow::setLanguages(const QList<RecogLanguge> &languages)
{
    mPresenter->setLanguages(languages);
}

int ResultWindow::getScaledSize()
{
    return mData.scaledSize;
}

void ResultWindow::setTranslateType(int type)
{
    mPresenter->setTranslateType(type);
}
