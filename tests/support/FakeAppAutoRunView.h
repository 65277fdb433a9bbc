#pragma once

#include "presenters/AppAutoRunView.h"

// The auto-run prompt's port declares nothing to call, so there is nothing to record.
class FakeAppAutoRunView : public AppAutoRunView
{
};
