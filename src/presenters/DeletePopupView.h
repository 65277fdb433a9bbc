#pragma once

// The modal "是否删除？" question as its presenter drives it.
class DeletePopupView
{
public:
    virtual void toCancel() = 0; // ends the modal run as rejected (0)
    virtual void toSubmit() = 0; // ends the modal run as accepted (1)
    virtual int toShow() = 0;    // runs the question; its result

protected:
    ~DeletePopupView() = default;
};
