#pragma once

#include "presenters/UserGuidanceView.h"

// The guidance dialog's port declares nothing to call, so there is nothing to record.
class FakeUserGuidanceView : public UserGuidanceView
{
};
