#pragma once

#include "presenters/NoFocusFollowView.h"
#include "presenters/ResultWindowPresenter.h"

// The presenter of the fixed result window: the shared result-window behaviour; the window
// keeps its place.
class NoFocusFollowPresenter : public ResultWindowPresenter
{
    Q_OBJECT

public:
    explicit NoFocusFollowPresenter(NoFocusFollowView *view, const ResultWindowServices &services = {});

private:
    NoFocusFollowView *mNoFocusFollowView;
};
