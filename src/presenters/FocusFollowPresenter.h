#pragma once

#include "presenters/FocusFollowView.h"
#include "presenters/ResultWindowPresenter.h"

// The presenter of the caret-following result bubble: the shared result-window behaviour, plus
// keeping the bubble beside the text caret while it is shown.
class FocusFollowPresenter : public ResultWindowPresenter
{
    Q_OBJECT

public:
    static constexpr int FollowIntervalMs = 100;

    explicit FocusFollowPresenter(FocusFollowView *view, const ResultWindowServices &services = {});

    void startFollowTimer();
    void stopFollowTimer();

    // For tests: the caret-following tick.
    QTimer *followTimer() const { return mFollowTimer; }

private:
    void onFollow();

    FocusFollowView *mFocusFollowView;
    QTimer *mFollowTimer;
};
