#include "views/selection/PaddleWordsDialog.h"

#include "presenters/PaddleWordsPresenter.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/selection/PaddleWordsDialogLeaves.h"
#include "views/selection/SoftKeyboardDialog.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kReaderCodes[4] = {0, 1, 3, 4};
const char *const kReaderNames[4] = {"女声", "男声", "洛比", "柯禾"};
constexpr int kHideTicks = 24; // hidden on the 25th tick away in a row: 2.5 s

GuidanceWindowProvider &guidanceProvider()
{
    static GuidanceWindowProvider provider;
    return provider;
}

} // namespace

PaddleWordsDialog *PaddleWordsDialog::forSet(ResolutionSet set)
{
    if (PaddleWordsDialog *window = SetRegistry<PaddleWordsDialog>::find(set))
        return window;
    switch (set) {
    case ResolutionSet::R1366:
        return PaddleWordsDialog1366::getInstance();
    case ResolutionSet::R1600:
        return PaddleWordsDialog1600::getInstance();
    case ResolutionSet::R4096:
        return PaddleWordsDialog4096::getInstance();
    case ResolutionSet::R1920:
        break;
    }
    return PaddleWordsDialog1920::getInstance();
}

void PaddleWordsDialog::setGuidanceWindowProvider(GuidanceWindowProvider provider)
{
    guidanceProvider() = std::move(provider);
}

PaddleWordsDialog::PaddleWordsDialog(ResolutionSet set, QWidget *parent, const SelectionServices &services)
    : QDialog(parent)
    , mSet(paddleWordsSet(set))
    , mServices(services)
{
    ui.setupUi(this, mSet);
    // Never activated, neither when shown nor when its buttons are pressed (a press on a tool
    // window activates it on X otherwise), so the selection and the keyboard focus stay with the
    // other application.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Vorlix"));
    mPresenter = new PaddleWordsPresenter(this, mServices.settings);
    setListener();
}

PaddleWordsDialog::~PaddleWordsDialog()
{
    delete mHideTimer;
    delete mPresenter;
}

void PaddleWordsDialog::setListener()
{
    mPronPersonMenu = new QMenu(ui.mButtonSetting);
    createPronPersonMenu();
    installEventFilter(this);
    mOutsideTicks = 0;
    mHideTimer = new QTimer;
    mHideTimer->setInterval(100);
    connect(mHideTimer, &QTimer::timeout, this, &PaddleWordsDialog::onHideTick);
    mIsReading = false;
    connect(speech(), &SpeechSynthesisUtils::speechSynthesisOver, this, &PaddleWordsDialog::onSpeechOver);
    connect(ui.mButtonTranslate, &QPushButton::clicked, this, &PaddleWordsDialog::onTranslateClicked);
    connect(ui.mButtonReading, &QPushButton::clicked, this, &PaddleWordsDialog::onReadingClicked);
    connect(ui.mButtonSetting, &QPushButton::clicked, this, &PaddleWordsDialog::onSettingClicked);
    connect(ui.mButtonGuidance, &QPushButton::clicked, this, &PaddleWordsDialog::onGuidanceClicked);
    connect(ui.mButtonSoftkeyboard, &QPushButton::clicked, this, &PaddleWordsDialog::onSoftKeyboardClicked);
    ui.mButtonTranslate->setToolTip(QStringLiteral("文字翻译"));
    ui.mButtonReading->setToolTip(QStringLiteral("中/英文朗读"));
    ui.mButtonSetting->setToolTip(QStringLiteral("选择朗读者"));
    ui.mButtonGuidance->setToolTip(QStringLiteral("帮助"));
}

void PaddleWordsDialog::createPronPersonMenu()
{
    mPronPersonMenu->clear();
    for (int i = 0; i < 4; ++i)
        mPronActions[i] = new QAction(QString::fromUtf8(kReaderNames[i]), mPronPersonMenu);
    const int stored = mPresenter->getPronPerson();
    mPronPerson = stored;
    const QIcon selected(QLatin1String(mSet.menuIconFolder) +
                         QStringLiteral("voice_translation_to_word_frame_selected.png"));
    for (int i = 0; i < 4; ++i) {
        if (kReaderCodes[i] == stored)
            mPronActions[i]->setIcon(selected);
        connect(mPronActions[i], &QAction::triggered, this, [this, i] { onPronPersonChosen(i); });
        mPronPersonMenu->addAction(mPronActions[i]);
    }
    mPronPersonMenu->setStyleSheet(
        QStringLiteral(
            "QMenu{background-color:#F6FCFE;border:0px solid #96D9F2;}"
            "QMenu::item{background-color:transparent;font:15px \"Noto Sans S Chinese DemiLight\";"
            "color:#73898C;padding:8px 32px;margin:0px 5px;border-bottom:1px solid #DBDBDB;}"
            "QMenu::item:selected{background-image:url(%1voice_translation_to_word_frame_hover.png);}")
            .arg(QLatin1String(mSet.menuIconFolder)));
    ui.mButtonSetting->setMenu(mPronPersonMenu);
}

void PaddleWordsDialog::onPronPersonChosen(int index)
{
    const QIcon selected(QLatin1String(mSet.menuIconFolder) +
                         QStringLiteral("voice_translation_to_word_frame_selected.png"));
    for (int i = 0; i < 4; ++i)
        mPronActions[i]->setIcon(i == index ? selected : QIcon());
    const int code = kReaderCodes[index];
    mPronPerson = code;
    mPresenter->setPronPerson(code);
    if (speech()->isPlaying()) {
        speech()->stop();
        emit signalReadingButtonPress(code);
        qDebug() << "===mPronPerson: " << code;
        startReadingLook();
    } else if (!mHideTimer->isActive()) {
        restartHideTimer();
    }
}

void PaddleWordsDialog::startReadingLook()
{
    ui.setReadingLook(mSet, true);
    if (mHideTimer->isActive()) {
        mOutsideTicks = 0;
        mHideTimer->stop();
    }
    mIsReading = true;
}

void PaddleWordsDialog::restartHideTimer()
{
    mOutsideTicks = 0;
    mHideTimer->start();
}

void PaddleWordsDialog::onHideTick()
{
    const QPoint pointer = QCursor::pos();
    QWidget *guidance = guidanceWindow();
    if (geometry().contains(pointer) || mPronPersonMenu->geometry().contains(pointer) ||
        (guidance && guidance->geometry().contains(pointer))) {
        mOutsideTicks = 0;
        return;
    }
    if (++mOutsideTicks > kHideTicks) {
        hide();
        mHideTimer->stop();
    }
}

void PaddleWordsDialog::toShow()
{
    ui.setReadingLook(mSet, false);
    const QPoint pointer = QCursor::pos();
    mShowPosition = pointer;
    restartHideTimer();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int x = pointer.x() + width() < available.width() ? pointer.x() : available.width() - width();
    const int y = pointer.y() - mSet.aboveOffset - height() <= 0 ? pointer.y() + mSet.belowOffset
                                                                 : pointer.y() - mSet.aboveOffset;
    move(x, y);
    show();
    setFocusPolicy(Qt::NoFocus);
    if (speech()->isPlaying())
        startReadingLook();
}

void PaddleWordsDialog::toHide()
{
    if (mHideTimer->isActive())
        mHideTimer->stop();
    if (!mIsReading && !speech()->isPlaying()) {
        hide();
        return;
    }
    mIsReading = false;
    speech()->stop();
    ui.setReadingLook(mSet, false);
    hide();
}

bool PaddleWordsDialog::isCursorInside() const
{
    const QPoint pointer = QCursor::pos();
    return geometry().contains(pointer) || mPronPersonMenu->geometry().contains(pointer);
}

void PaddleWordsDialog::onTranslateClicked()
{
    hideGuidance();
    emit signalTranslateButtonPress();
}

void PaddleWordsDialog::onReadingClicked()
{
    hideGuidance();
    if (!mIsReading) {
        if (!speech()->isPlaying()) {
            emit signalReadingButtonPress(mPronPerson);
            startReadingLook();
        }
    } else if (speech()->isPlaying()) {
        mIsReading = false;
        restartHideTimer();
        speech()->stop();
        ui.setReadingLook(mSet, false);
    }
    QThread::msleep(5);
}

void PaddleWordsDialog::onSettingClicked()
{
    hideGuidance();
    ui.mButtonSetting->showMenu();
}

void PaddleWordsDialog::onGuidanceClicked()
{
    QWidget *guidance = guidanceWindow();
    if (!guidance)
        return;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect toolbar = geometry();
    const int above = toolbar.y() - 5 - guidance->height();
    const int y = above >= 0 ? above : toolbar.y() + toolbar.height() + 5;
    const int x = toolbar.x() + guidance->width() < available.width() ? toolbar.x()
                                                                      : available.width() - guidance->width();
    guidance->move(x, y);
    guidance->show();
}

void PaddleWordsDialog::onSoftKeyboardClicked()
{
    toHide();
    SoftKeyboardDialog::forSet(mSet.set)->show();
}

void PaddleWordsDialog::onSpeechOver()
{
    mIsReading = false;
    restartHideTimer();
    ui.setReadingLook(mSet, false);
}

void PaddleWordsDialog::closeEvent(QCloseEvent *event)
{
    if (speech()->isPlaying())
        speech()->stop();
    QDialog::closeEvent(event);
}

QWidget *PaddleWordsDialog::guidanceWindow() const
{
    return guidanceProvider() ? guidanceProvider()(mSet.set) : nullptr;
}

void PaddleWordsDialog::hideGuidance()
{
    QWidget *guidance = guidanceWindow();
    if (guidance && guidance->isVisible())
        guidance->hide();
}

SpeechSynthesisUtils *PaddleWordsDialog::speech() const
{
    return mServices.speechService();
}
