#pragma once

#include <QObject>

class LowBatView;
class QTimer;

// Steps the two frame animations of the low-battery popup, one frame every 40 ms; the popup
// starts and stops them as it changes page.
class LowbatPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameIntervalMs = 40;
    static constexpr int LowbatFrames = 153;
    static constexpr int MinLowbatFrames = 109;

    explicit LowbatPresenter(LowBatView *view);

    void startLowbatAnimation();
    void stopLowbatAnimation();
    void startMinLowbatAnimation();
    void stopMinLowbatAnimation();

    void Isee();
    void noLongerRemind();
    bool isViewHidden();
    void toShow();

    const QTimer *lowbatTimer() const { return mTimerLowbat; }
    const QTimer *minLowbatTimer() const { return mTimerMinLowbat; }

signals:
    void signalLowbatNoLongerRemind();

public slots:
    void onLowbatAnimation();
    void onMinLowbatAnimation();

private:
    LowBatView *view;
    QTimer *mTimerLowbat;
    QTimer *mTimerMinLowbat;
    int mLowbatFrame = 0;
    int mMinLowbatFrame = 0;
};
