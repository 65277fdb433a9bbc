#include "presenters/NoFocusFollowPresenter.h"

NoFocusFollowPresenter::NoFocusFollowPresenter(NoFocusFollowView *view, const ResultWindowServices &services)
    : ResultWindowPresenter(NoFocusFollowKind, std::make_unique<ViewPort<NoFocusFollowView>>(view), services)
    , mNoFocusFollowView(view)
{}
