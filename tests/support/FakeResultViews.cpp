// Compiles the view fakes with the support library, so a change of the interfaces
// breaks here first.
#include "FakeResultViews.h"
#include "FakeTextTranslateView.h"

#include <type_traits>

static_assert(!std::is_abstract_v<FakeFocusFollowView>);
static_assert(!std::is_abstract_v<FakeNoFocusFollowView>);
static_assert(!std::is_abstract_v<FakeTextTranslateView>);
