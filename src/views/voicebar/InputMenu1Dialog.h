#pragma once

#include "presenters/InputMenu1Presenter.h"
#include "presenters/InputMenu1View.h"
#include "widgets/ResolutionSet.h"

#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
struct InputMenuSet;

// The right-click menu of the result windows: two options kept as settings (remove punctuation,
// single-click mode), the symbol soft keyboard, copying a translation edit and closing the result
// window. Page 0 serves a click on the window, page 1 a click in a text edit. It hides itself
// after two seconds with the pointer outside. The four sets are thin leaves (InputMenu1Dialog1366 ...).
class InputMenu1Dialog : public QDialog, public InputMenu1View
{
    Q_OBJECT
public:
    ~InputMenu1Dialog() override;

    void showMenu1();
    void showMenu2();
    void toHide();

    void setDeleteSignChecked(bool on) override;
    void setClickModeChecked(bool on) override;

    QTimer *hideCheckTimer() const { return mTimerHideCheck; }
    int outsideTicks() const { return mOutsideTicks; }

    QStackedWidget *stackedWidget = nullptr;
    QWidget *Menu1 = nullptr;
    QFrame *Menu1ShadowFrame = nullptr;
    QFrame *Menu1BgFrame = nullptr;
    QCheckBox *Menu1CheckBoxDeleteSign = nullptr;
    QLabel *Menu1Line0 = nullptr;
    QCheckBox *Menu1CheckBoxSetClickMode = nullptr;
    QLabel *Menu1Line1 = nullptr;
    QPushButton *Menu1ButtonSoftKeyboard = nullptr;
    QPushButton *Menu1ButtonQuit = nullptr;
    QWidget *Menu2 = nullptr;
    QFrame *Menu2ShadowFrame = nullptr;
    QFrame *Menu2BgFrame = nullptr;
    QCheckBox *Menu2CheckBoxDeleteSign = nullptr;
    QLabel *Menu2Line0 = nullptr;
    QCheckBox *Menu2CheckBoxSetClickMode = nullptr;
    QLabel *Menu2Line1 = nullptr;
    QPushButton *Menu2ButtonSoftKeyboard = nullptr;
    QLabel *Menu2Line2 = nullptr;
    QPushButton *Menu2ButtonSelectAndCopy = nullptr;
    QLabel *Menu2Line3 = nullptr;
    QPushButton *Menu2ButtonCopy = nullptr;
    QPushButton *Menu2ButtonQuit = nullptr;

signals:
    void signalsInputMenuQuit();
    void signalsInputMenuSoftKeyboard();
    void signalsInputMenuDeleteSign();
    void signalsInputMenuSetClickMode();
    void signalsInputMenuCopy();
    void signalsInputMenuSelectAndCopy();

protected:
    InputMenu1Dialog(ResolutionSet set, QWidget *parent, InputMenu1Services services);

private:
    void setupUi(const InputMenuSet &set);
    void onHideCheck();
    void onDeleteSign(QCheckBox *twin, bool checked);
    void onClickMode(QCheckBox *twin, bool checked);
    void onSoftKeyboard();

    const ResolutionSet mSet;
    InputMenu1Presenter *mPresenter = nullptr;
    QTimer *mTimerHideCheck = nullptr;
    int mOutsideTicks = 0;
};
