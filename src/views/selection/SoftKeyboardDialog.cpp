#include "views/selection/SoftKeyboardDialog.h"

#include "core/WinUtils.h"
#include "platform/KeyInjector.h"
#include "views/selection/SoftKeyboardDialogLeaves.h"
#include "widgets/PushButton.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include <QCheckBox>
#include <QDebug>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

SoftKeyboardDialog *SoftKeyboardDialog::forSet(ResolutionSet set)
{
    if (SoftKeyboardDialog *window = SetRegistry<SoftKeyboardDialog>::find(set))
        return window;
    switch (set) {
    case ResolutionSet::R1366:
        return SoftKeyboardDialog1366::getInstance();
    case ResolutionSet::R1600:
        return SoftKeyboardDialog1600::getInstance();
    case ResolutionSet::R4096:
        return SoftKeyboardDialog4096::getInstance();
    case ResolutionSet::R1920:
        break;
    }
    return SoftKeyboardDialog1920::getInstance();
}

SoftKeyboardDialog::SoftKeyboardDialog(ResolutionSet set, QWidget *parent, WinUtils *winUtils)
    : QDialog(parent)
    , mSet(softKeyboardSet(set))
    , mWinUtils(winUtils)
{
    ui.setupUi(this, mSet);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("TessorSignSoftKeyboard"));
    setFocusPolicy(Qt::NoFocus);
    // Where Qt would open it, but told: a window left to the window manager's placing may
    // believe itself at 0,0, and the input bar asks where it is.
    ScreenPlacement::placeCentred(this);
    installEventFilter(this);
    mNoActivateSet = false;
    mIsEnglish = false;
    initKeys();
}

void SoftKeyboardDialog::initKeys()
{
    connect(ui.mButtonClose, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui.mCheckChangeSignOnOff, &QCheckBox::clicked, this, &SoftKeyboardDialog::onPageSwitch);
    mRepeatTimer = new QTimer(this);
    mRepeatTimer->setInterval(30);
    connect(mRepeatTimer, &QTimer::timeout, this, &SoftKeyboardDialog::onButtonEvent);
    mKeyHeld = false;
    mLongPressTimer = new QTimer(this);
    mLongPressTimer->setInterval(500);
    mLongPressTimer->setSingleShot(true);
    connect(mLongPressTimer, &QTimer::timeout, this, [this] {
        if (mKeyHeld)
            mRepeatTimer->start();
    });
    for (PushButton *key : ui.symbolKeys) {
        connect(key, &PushButton::signalsMouseLeftButtonPress, this, &SoftKeyboardDialog::onButtonPressEvent);
        connect(key, &PushButton::signalsMouseLeftButtonRelease, this,
                &SoftKeyboardDialog::onButtonReleaseEvent);
    }
    for (PushButton *key : ui.editingKeys) {
        connect(key, &PushButton::signalsMouseLeftButtonPress, this, &SoftKeyboardDialog::onButtonPressEvent);
        connect(key, &PushButton::signalsMouseLeftButtonRelease, this,
                &SoftKeyboardDialog::onButtonReleaseEvent);
    }
}

bool SoftKeyboardDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Enter) {
        // Once, at the first time the pointer comes in: the keyboard's own native window is
        // marked as one that never takes the focus, so clicks leave it with the application.
        if (!mNoActivateSet && windowHandle()) {
            mNoActivateSet = true;
            windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SoftKeyboardDialog::mousePressEvent(QMouseEvent *event)
{
    mDragger.press(this, event);
}

void SoftKeyboardDialog::mouseMoveEvent(QMouseEvent *event)
{
    mDragger.move(this, event->globalPos());
}

void SoftKeyboardDialog::mouseReleaseEvent(QMouseEvent *event)
{
    mDragger.release(this, event->globalPos());
}

void SoftKeyboardDialog::onButtonPressEvent()
{
    mButtonName = sender() ? sender()->objectName() : QString();
    if (mSet.logKeys)
        qDebug() << "&&&button name: " << mButtonName;
    mKeyHeld = true;
    mLongPressTimer->start();
}

void SoftKeyboardDialog::onButtonReleaseEvent()
{
    mButtonName = sender() ? sender()->objectName() : QString();
    if (mSet.logKeys)
        qDebug() << "&&&button name: " << mButtonName;
    if (mButtonName.isEmpty())
        return;
    mKeyHeld = false;
    if (mLongPressTimer->isActive()) {
        mLongPressTimer->stop();
        onButtonEvent();
    }
    if (mRepeatTimer->isActive())
        mRepeatTimer->stop();
}

void SoftKeyboardDialog::onButtonEvent()
{
    for (const SymbolKey &key : kSymbolKeys) {
        if (mButtonName == QLatin1String(key.objectName)) {
            typeText(QString::fromUtf8(mIsEnglish ? key.english : key.chinese));
            return;
        }
    }
    for (const EditingKey &key : kEditingKeys) {
        if (mButtonName == QLatin1String(key.objectName)) {
            if (key.withControl)
                pressCtrlKey(key.virtualKey);
            else
                pressKey(key.virtualKey);
            return;
        }
    }
}

void SoftKeyboardDialog::onPageSwitch(bool checked)
{
    mIsEnglish = checked;
    ui.setPage(mSet, checked);
}

void SoftKeyboardDialog::typeText(const QString &text)
{
    winUtils()->sendText(text);
}

void SoftKeyboardDialog::pressKey(quint8 virtualKey)
{
    KeyInjector &keys = KeyInjector::instance();
    keys.keyEvent(virtualKey, false);
    keys.keyEvent(virtualKey, true);
}

void SoftKeyboardDialog::pressCtrlKey(quint8 virtualKey)
{
    KeyInjector &keys = KeyInjector::instance();
    keys.keyEvent(KeyInjector::VkLeftControl, false);
    keys.keyEvent(virtualKey, false);
    keys.keyEvent(virtualKey, true);
    keys.keyEvent(KeyInjector::VkLeftControl, true);
}

WinUtils *SoftKeyboardDialog::winUtils()
{
    return mWinUtils ? mWinUtils : WinUtils::getInstance();
}
