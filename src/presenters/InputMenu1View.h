#pragma once

// The right-click menu of the result windows as its presenter drives it. Each call only sets
// the boxes' check state; no click follows from it.
class InputMenu1View
{
public:
    virtual void setDeleteSignChecked(bool on) = 0;
    virtual void setClickModeChecked(bool on) = 0;

protected:
    ~InputMenu1View() = default;
};
