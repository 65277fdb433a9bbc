#pragma once

#include "CallLog.h"
#include "presenters/DeletePopupView.h"

// Records how the delete question's run was ended; toShow answers with `answer`.
class FakeDeletePopupView : public DeletePopupView, public CallLog
{
public:
    void toCancel() override { record("toCancel"); }
    void toSubmit() override { record("toSubmit"); }
    int toShow() override
    {
        record("toShow");
        return answer;
    }

    int answer = 0;
};
