#pragma once

#include "CallLog.h"
#include "presenters/InputMenu1View.h"

// Records the check states the input-menu presenter sets.
class FakeInputMenu1View : public InputMenu1View, public CallLog
{
public:
    void setDeleteSignChecked(bool on) override { record("setDeleteSignChecked", on); }
    void setClickModeChecked(bool on) override { record("setClickModeChecked", on); }
};
