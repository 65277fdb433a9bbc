#include "views/voicebar/InputDialog.h"

#include "core/WinUtils.h"
#include "presenters/TextTranslateView.h"
#include "views/voicebar/InputDialogSets.h"
#include "views/resultwindow/ResultWindowLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/Label.h"
#include "widgets/SetRegistry.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

namespace {

// Stands in for the neighbouring windows while the program has none in place.
class AbsentNeighbours : public VoiceInputNeighbours
{
public:
    QWidget *window(Window) override { return nullptr; }
    bool isMouseShutdown() override { return false; }
    int getDeviceModeType() override { return 0; }
    bool isDeviceReady() override { return false; }
    bool isDeviceFlag() override { return false; }
    void showMainView(int) override {}
    bool hideTrayPanel() override { return false; }
    void showPowerMessage(int) override {}
    void showMessage(const QString &) override {}
    void showLongMessage(const QString &) override {}
    void hideLongMessage() override {}
    void showUserGuidance(int, const QString &) override {}
    void appendTestPopupText(const QString &) override {}
    TextTranslateView *textTranslateView() override { return nullptr; }
    void hideTextTranslate() override {}
    void showPaddleWords() override {}
    void hidePaddleWords() override {}
    bool isPaddleWordsCursorInside() override { return false; }
    bool isPaddleWordsReading() override { return false; }
    QString foregroundClassName() override { return WinUtils().getForegroundClassName(); }
};

} // namespace

InputDialog::InputDialog(ResolutionSet set, QWidget *parent, InputPresenterServices services, Timings timings)
    : QDialog(parent)
    , mSet(set)
    , mSetData(inputDialogSet(set))
    , mTimings(timings)
{
    ui.setupUi(this, mSetData);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setWindowTitle(QStringLiteral("Vorlix"));
    mPresenter = new InputPresenter(this, std::move(services));
    initViews();
    initData();
    setListener();
}

// The program keeps its bar to the end; a bar that goes earlier (in tests) takes its presenter
// along, so no timer of the presenter reaches a view that is gone.
InputDialog::~InputDialog()
{
    delete mPresenter;
}

void InputDialog::initViews()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // Only the area's size counts, as on the primary screen of the original layout.
    move(area.width() - width() - 2, area.height() - height() - 2);
}

void InputDialog::initData()
{
    mIsMouseInMainWindow = false;
    mInputState = false;
    // The bar holds the set's two result windows from the start.
    makeResultWindows(mSet);
    ui.mTextInputOut->setReadOnly(true);
    mAnimationGroup = new QParallelAnimationGroup(this);
    mSearchLanguagePopup = neighbour(VoiceInputNeighbours::SearchLanguagePicker);
    mLanguagePopup = neighbour(VoiceInputNeighbours::TranLanguagePicker);
    mTimerHidePopup = new QTimer(this);
    mTimerHidePopup->setSingleShot(true);
    mTimerHidePopup->setInterval(mTimings.hidePopup);
    connect(mTimerHidePopup, &QTimer::timeout, this, &InputDialog::onHidePopupTimeout);
}

void InputDialog::setListener()
{
    if (QWidget *toolbar = neighbour(VoiceInputNeighbours::PaddleWords)) {
        connect(toolbar, SIGNAL(signalTranslateButtonPress()), mPresenter, SLOT(onToShowTextTranslate()));
        connect(toolbar, SIGNAL(signalReadingButtonPress(int)), mPresenter, SLOT(onToStartTextReading(int)));
        connect(toolbar, SIGNAL(signalSymbolButtonPress(int, int)), mPresenter,
                SLOT(onToShowReviseSignView(int, int)));
    }
    if (QWidget *textWindow = neighbour(VoiceInputNeighbours::TextTranslate))
        connect(textWindow, SIGNAL(signalToTextTranslate(QString)), mPresenter,
                SLOT(onToTextTranslate(QString)));
    connect(ui.mTextInputOut, &QLineEdit::textChanged, this, &InputDialog::growTextField,
            Qt::QueuedConnection);
    if (mSearchLanguagePopup) {
        connect(mSearchLanguagePopup, SIGNAL(signalsMouseEnter()), mTimerHidePopup, SLOT(stop()));
        connect(mSearchLanguagePopup, SIGNAL(signalsMouseLeave()), mTimerHidePopup, SLOT(start()));
        connect(mSearchLanguagePopup, SIGNAL(signalChangeRecLanguage(QString)), this,
                SLOT(onChangeRecLanguageSlot(QString)));
    }
    label *language = ui.mLabelChangeLanguage;
    connect(language, &label::signalsMousePress, this, &InputDialog::onLabelPress);
    connect(language, &label::signalsMouseRelease, this, [this] {
        ui.gridFrame1->setStyleSheet(InputDialogForm::gridFrameStyle(mSetData, InputDialogForm::Normal));
    });
    connect(language, &label::signalsMouseEnter, this, [this] {
        ui.gridFrame1->setStyleSheet(InputDialogForm::gridFrameStyle(mSetData, InputDialogForm::Hover));
        if (!hidden(mSearchLanguagePopup))
            mTimerHidePopup->stop();
    });
    connect(language, &label::signalsMouseLeave, this, [this] {
        ui.gridFrame1->setStyleSheet(InputDialogForm::gridFrameStyle(mSetData, InputDialogForm::Normal));
        if (!hidden(mSearchLanguagePopup))
            mTimerHidePopup->start();
    });
    if (mLanguagePopup)
        connect(mLanguagePopup, SIGNAL(signalChangeLanguage(QString)), this,
                SLOT(onChangeTranLanguage(QString)));
    if (QWidget *longMessage = neighbour(VoiceInputNeighbours::LongMessagePopup))
        connect(longMessage, SIGNAL(signalOpenAppSettings()), this, SLOT(onOpenAppSettings()));
}

void InputDialog::onOpenAppSettings()
{
    neighbours().showMainView(2);
}

void InputDialog::onChangeRecLanguageSlot(QString name)
{
    onChangeRecLanguage(name);
}

// ---- neighbours ----

FocusResultWindow *InputDialog::focusWindow() const
{
    return SetRegistry<FocusResultWindow>::find(mSet);
}

FixedResultWindow *InputDialog::fixedWindow() const
{
    return SetRegistry<FixedResultWindow>::find(mSet);
}

VoiceInputNeighbours &InputDialog::neighbours() const
{
    if (VoiceInputNeighbours *installed = SetRegistry<VoiceInputNeighbours>::find(mSet))
        return *installed;
    static AbsentNeighbours absent;
    return absent;
}

QWidget *InputDialog::neighbour(VoiceInputNeighbours::Window which) const
{
    return neighbours().window(which);
}

bool InputDialog::holdsPointer(QWidget *window)
{
    if (!window || window->isHidden())
        return false;
    const QPoint pointer = QCursor::pos();
    if (window->geometry().contains(pointer))
        return true;
    // Its combo lists and menus are windows of their own and may reach past it.
    for (QWidget *popup : QApplication::topLevelWidgets()) {
        if (popup->windowType() != Qt::Popup || !popup->isVisible() || !popup->geometry().contains(pointer))
            continue;
        for (QWidget *owner = popup->parentWidget(); owner; owner = owner->parentWidget()) {
            if (owner == window)
                return true;
        }
    }
    return false;
}

// ---- the bar itself ----

int InputDialog::getVolume() const
{
    return mPresenter->getVolume();
}

bool InputDialog::isMouseShutdown()
{
    return neighbours().isMouseShutdown();
}

void InputDialog::toShow()
{
    qDebug().noquote() << QLatin1String(mSetData.objectName) + QStringLiteral("::toShow");
    setTextStyle(0);
    ui.gridFrame1->move(mSetData.gridFrameHome);
    ui.mTextInputOut->setGeometry(mSetData.textInputOut);
    ui.mVoiceSearchSpeakImage->show();
    QTimer::singleShot(mTimings.showDelay, this, [this] { show(); });
    mPresenter->restartHook();
    mPresenter->setAudioEnable(true);
}

void InputDialog::toHide()
{
    qDebug().noquote() << QLatin1String(mSetData.objectName) + QStringLiteral("::toHide");
    ui.mShowFace->hide();
    mAnimationGroup->stop();
    mAnimationGroup->clear();
    mPresenter->clearRecViewShown();
    mInputText.clear();
    ui.mTextInputOut->clear();
    ui.gridFrame1->move(mSetData.gridFrameHome);
    ui.mTextInputOut->setGeometry(mSetData.textInputOut);
    if (!isMouseInView()) {
        if (!hidden(mSearchLanguagePopup))
            mSearchLanguagePopup->hide();
        hide();
        mPresenter->sendPendingText();
    }
    mPresenter->setAudioEnable(false);
    qDebug().noquote() << QLatin1String(mSetData.objectName) + QStringLiteral("::toHide end");
}

bool InputDialog::isViewHidden()
{
    return isHidden();
}

void InputDialog::setVolume(int level)
{
    showVolumeFrame(level);
    if (FocusResultWindow *focus = focusWindow(); focus && !focus->window()->isHidden())
        focus->showVolumeFrame(level);
    if (FixedResultWindow *fixed = fixedWindow(); fixed && !fixed->window()->isHidden())
        fixed->showVolumeFrame(level);
}

QString InputDialog::micFrame(int level) const
{
    if (mSetData.levelOverTwelveShowsTwelve && level > 12)
        level = 12;
    const QString name = level < 10 ? QStringLiteral("voice_search_btn_mic_white000%1.png")
                                    : QStringLiteral("voice_search_btn_mic_white00%1.png");
    return InputDialogForm::picture(mSetData, name.arg(level));
}

void InputDialog::showVolumeFrame(int level)
{
    if (level < 4) {
        ui.mInputImageMic->hide();
        return;
    }
    ImageHelper::setLabelImage(ui.mInputImageMic_0, micFrame(1));
    ImageHelper::setLabelImage(ui.mInputImageMic, micFrame(level));
    ui.mInputImageMic->show();
}

void InputDialog::setInputText(QString text)
{
    mInputText = text;
    ui.mVoiceSearchSpeakImage->hide();
    ui.mShowFace->hide();
    if (text.isEmpty())
        ui.mTextInputOut->clear();
    else
        ui.mTextInputOut->setText(text);
}

void InputDialog::setTextStyle(int type)
{
    if (type != 0 && type != 1)
        return;
    const auto style = type == 1 ? InputDialogForm::Highlighted : InputDialogForm::Normal;
    ui.gridFrame1->setStyleSheet(InputDialogForm::gridFrameStyle(mSetData, style));
    ui.mTextInputOut->setStyleSheet(InputDialogForm::textFieldStyle(mSetData, style));
}

void InputDialog::updateInputView(QString, int, int) {}

void InputDialog::clearInputText()
{
    ui.mTextInputOut->clear();
}

void InputDialog::showInputText(QString text)
{
    ui.mVoiceSearchSpeakImage->hide();
    ui.mTextInputOut->setText(text);
}

void InputDialog::toShowSpeakView()
{
    ui.mVoiceSearchSpeakImage->show();
    toShow();
}

void InputDialog::hideSpeakImage()
{
    ui.mVoiceSearchSpeakImage->hide();
}

int InputDialog::getScaledSize()
{
    return mSetData.scaledSize;
}

void InputDialog::setLanguageText(QString text)
{
    ui.mLabelChangeLanguage->setText(text);
}

void InputDialog::toHideSpeakView()
{
    hideSpeakImage();
}

void InputDialog::resetMicView()
{
    if (!isHidden())
        ImageHelper::setLabelImage(ui.mInputImageMic, micFrame(1));
}

void InputDialog::showFace(int type)
{
    if (type == 0 || type == 1)
        ImageHelper::setLabelImage(
            ui.mShowFace, InputDialogForm::picture(
                              mSetData, QStringLiteral("voice_search_expression000%1.png").arg(type + 1)));
    ui.mVoiceSearchSpeakImage->hide();
    ui.mShowFace->show();
}

bool InputDialog::isMouseInView()
{
    return geometry().contains(QCursor::pos());
}

bool InputDialog::isMouseInMenu()
{
    return false;
}

void InputDialog::growTextField()
{
    const int w = QFontMetrics(ui.mTextInputOut->font()).horizontalAdvance(mInputText);
    if (w <= mSetData.growthMin || w > mSetData.growthMax)
        return;
    const int delta = w + 20 - ui.mTextInputOut->width();
    mAnimationGroup->stop();
    mAnimationGroup->clear();
    const int duration = qAbs(delta) * 5;
    const QRect field = ui.mTextInputOut->geometry();
    const QRect grid = ui.gridFrame1->geometry();
    const QList<QPair<QWidget *, QRect>> targets{
        {ui.mTextInputOut, field.adjusted(-delta, 0, 0, 0)},
        {ui.gridFrame1, grid.translated(-delta, 0)},
    };
    for (const auto &target : targets) {
        auto *animation = new QPropertyAnimation(target.first, "geometry");
        animation->setDuration(duration);
        animation->setStartValue(target.first->geometry());
        animation->setEndValue(target.second);
        mAnimationGroup->addAnimation(animation);
    }
    mAnimationGroup->start();
}

void InputDialog::setMicState(bool active)
{
    if (FixedResultWindow *fixed = fixedWindow())
        fixed->setMicState(active);
    if (FocusResultWindow *focus = focusWindow())
        focus->setMicState(active);
    const QString picture =
        active ? micFrame(1)
               : InputDialogForm::picture(mSetData, QStringLiteral("voice_translation_to_word_mic.png"));
    ImageHelper::setLabelImage(ui.mInputImageMic, picture);
    ImageHelper::setLabelImage(ui.mInputImageMic_0, picture);
}

void InputDialog::updateMicView() {}

bool InputDialog::getInputState()
{
    return mInputState;
}

void InputDialog::clearInputState()
{
    mInputState = false;
}

void InputDialog::onMouseEnterMainwindow()
{
    mIsMouseInMainWindow = true;
}

void InputDialog::onMouseLeaveMainwindow()
{
    mIsMouseInMainWindow = false;
}

// ---- the language label and the recognition-language picker ----

void InputDialog::onLabelPress()
{
    if (mTimerHidePopup->isActive())
        mTimerHidePopup->stop();
    ui.gridFrame1->setStyleSheet(InputDialogForm::gridFrameStyle(mSetData, InputDialogForm::Hover));
    setInputText(QStringLiteral("请选择语言!"));
    if (mSearchLanguagePopup && mSearchLanguagePopup->isHidden()) {
        const QPoint corner = ui.gridFrame1->mapToGlobal(QPoint(0, 0));
        mSearchLanguagePopup->move(corner.x(), corner.y() - mSearchLanguagePopup->height() - 2);
        mSearchLanguagePopup->show();
        mPresenter->restartHook();
    }
    mPresenter->forceFinish();
    setMicState(false);
}

void InputDialog::onHidePopupTimeout()
{
    if (isHidden())
        return;
    if (mSearchLanguagePopup)
        mSearchLanguagePopup->hide();
    mPresenter->startCloseViewTimer();
}

void InputDialog::onChangeRecLanguage(const QString &name)
{
    mPresenter->setRecognitionLanguage(name);
    if (!isHidden())
        toHide();
    static const QHash<QString, QString> toasts{
        {QStringLiteral("中文"), QStringLiteral("语音搜索已切换为 中文")},
        {QStringLiteral("粤语"), QStringLiteral("语音搜索已切换为 粤语")},
        {QStringLiteral("四川话"), QStringLiteral("语音搜索已切换为 四川话")},
        {QStringLiteral("英语"), QStringLiteral("语音搜索已切换为 英文")},
    };
    if (toasts.contains(name))
        neighbours().showMessage(toasts.value(name));
    mPresenter->startCloseViewTimer();
}
