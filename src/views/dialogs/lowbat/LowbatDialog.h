#pragma once

#include "presenters/LowBatView.h"
#include "views/dialogs/lowbat/LowbatDialogForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>
#include <QTimer>

class LowbatPresenter;

// The low-battery popup: rises in the bottom-right corner on one of four pages, plays the frame
// animation of the low and critically-low pages (stepped by its presenter) and slides away once
// the pointer has stayed off it for five seconds. Leaves: LowbatDialog1366 ... LowbatDialog4096.
class LowbatDialog : public QDialog, public LowBatView
{
    Q_OBJECT
public:
    enum Page { LowPage = 0, MinLowPage = 1, ShutdownPage = 2, ChargerPage = 3 };
    static constexpr int TickMs = 100;
    static constexpr int TicksOutside = 50;
    static constexpr int SlideOutMs = 800;

    static LowbatDialog *forSet(ResolutionSet set);
    ~LowbatDialog() override;

    const LowbatDialogForm &form() const { return m_form; }
    LowbatPresenter *presenter() const { return mPresenter; }
    const QTimer *autoHideTimer() const { return &mAutoHideTimer; }
    int outsideTicks() const { return mOutsideTicks; }

    // LowBatView
    bool isViewHidden() override;
    void toShow() override;
    void setLowbatAnimationFrame(int n) override;
    void setMinLowbatAnimationFrame(int n) override;

    void showLowbat() { changeView(LowPage); }
    void showMinLowbat() { changeView(MinLowPage); }
    void showShutdown() { changeView(ShutdownPage); }
    void showPowerPlugIn() { changeView(ChargerPage); }
    void toHide();

signals:
    void signalLowbatNoLongerRemind();
    void signalMinLowbatNoLongerRemind();
    void signalLowbatViewAutoHide();
    void signalMinLowbatViewAutoHide();

public slots:
    // One look at the pointer (the auto-hide timer's tick).
    void onAutoHideTick();

protected:
    LowbatDialog(ResolutionSet set, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void changeView(int index);
    void onNoLongerRemind();
    void slideAway();

    const LowbatDialogSet &m_set;
    LowbatDialogForm m_form;
    LowbatPresenter *mPresenter = nullptr;
    QTimer mAutoHideTimer;
    int mOutsideTicks = 0;
    WindowDragger m_dragger;
};
