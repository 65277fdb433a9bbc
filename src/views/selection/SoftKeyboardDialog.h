#pragma once

#include "views/selection/SoftKeyboardForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>

class QTimer;
class WinUtils;

// The symbol soft keyboard: a click on a key types into the application that has the focus;
// the keyboard window itself is never activated. Keys repeat while held.
class SoftKeyboardDialog : public QDialog
{
    Q_OBJECT
public:
    // The set's keyboard, made hidden on first use.
    static SoftKeyboardDialog *forSet(ResolutionSet set);

    ResolutionSet resolutionSet() const { return mSet.set; }
    const SoftKeyboardForm &form() const { return ui; }
    bool isEnglish() const { return mIsEnglish; }
    bool noActivateSet() const { return mNoActivateSet; }
    QTimer *longPressTimer() const { return mLongPressTimer; }
    QTimer *repeatTimer() const { return mRepeatTimer; }

protected:
    // A null WinUtils stands for the process-wide one.
    SoftKeyboardDialog(ResolutionSet set, QWidget *parent, WinUtils *winUtils);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void onButtonPressEvent();
    void onButtonReleaseEvent();
    void onButtonEvent();

private:
    void initKeys();
    void onPageSwitch(bool checked);
    void typeText(const QString &text);
    void pressKey(quint8 virtualKey);
    void pressCtrlKey(quint8 virtualKey);
    WinUtils *winUtils();

    const SoftKeyboardSet &mSet;
    SoftKeyboardForm ui;
    WinUtils *mWinUtils;
    WindowDragger mDragger;
    bool mNoActivateSet = false;
    bool mIsEnglish = false;
    bool mKeyHeld = false;
    QTimer *mLongPressTimer = nullptr;
    QTimer *mRepeatTimer = nullptr;
    QString mButtonName;
};
