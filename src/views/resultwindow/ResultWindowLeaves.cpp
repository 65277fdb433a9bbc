#include "views/resultwindow/ResultWindowLeaves.h"

#include "presenters/FocusFollowPresenter.h"
#include "presenters/NoFocusFollowPresenter.h"
#include "widgets/SetRegistry.h"

namespace {

// The window stands for its set unless another one (a test's fake, say) is there already.
template <class Family> void enter(ResolutionSet set, Family *window)
{
    if (!SetRegistry<Family>::find(set))
        SetRegistry<Family>::replace(set, window);
}

template <class Family> void leave(ResolutionSet set, Family *window)
{
    if (SetRegistry<Family>::find(set) == window)
        SetRegistry<Family>::replace(set, nullptr);
}

template <class Leaf, class Family> Family *leafOf()
{
    return Leaf::getInstance();
}

} // namespace

FocusFollowDialog::FocusFollowDialog(ResolutionSet set, QWidget *parent, const ResultWindowOptions &options)
    : ResultWindow(Bubble, set, parent, options)
{
    auto *presenter = new FocusFollowPresenter(this, options.services);
    start(presenter, presenter);
    enter<FocusResultWindow>(set, this);
}

FocusFollowDialog::~FocusFollowDialog()
{
    leave<FocusResultWindow>(resolutionSet(), this);
}

FocusFollowPresenter *FocusFollowDialog::followPresenter() const
{
    return static_cast<FocusFollowPresenter *>(presenter());
}

NoFocusFollowDialog::NoFocusFollowDialog(ResolutionSet set, QWidget *parent,
                                         const ResultWindowOptions &options)
    : ResultWindow(Fixed, set, parent, options)
{
    start(new NoFocusFollowPresenter(this, options.services), nullptr);
    enter<FixedResultWindow>(set, this);
}

NoFocusFollowDialog::~NoFocusFollowDialog()
{
    leave<FixedResultWindow>(resolutionSet(), this);
}

void makeResultWindows(ResolutionSet set)
{
    using Focus = FocusResultWindow;
    using Fixed = FixedResultWindow;
    // Through the registry, so a window made before and put out of place since comes back.
    switch (set) {
    case ResolutionSet::R1366:
        SetRegistry<Focus>::instance(set, leafOf<FocusFollowDialog1366, Focus>);
        SetRegistry<Fixed>::instance(set, leafOf<NoFocusFollowDialog1366, Fixed>);
        break;
    case ResolutionSet::R1600:
        SetRegistry<Focus>::instance(set, leafOf<FocusFollowDialog1600, Focus>);
        SetRegistry<Fixed>::instance(set, leafOf<NoFocusFollowDialog1600, Fixed>);
        break;
    case ResolutionSet::R1920:
        SetRegistry<Focus>::instance(set, leafOf<FocusFollowDialog1920, Focus>);
        SetRegistry<Fixed>::instance(set, leafOf<NoFocusFollowDialog1920, Fixed>);
        break;
    case ResolutionSet::R4096:
        SetRegistry<Focus>::instance(set, leafOf<FocusFollowDialog4096, Focus>);
        SetRegistry<Fixed>::instance(set, leafOf<NoFocusFollowDialog4096, Fixed>);
        break;
    }
}
