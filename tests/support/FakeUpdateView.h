#pragma once

#include "CallLog.h"
#include "presenters/UpdateView.h"

#include <functional>

// Records what the update presenter asks of its dialog.
class FakeUpdateView : public UpdateView, public CallLog
{
public:
    void toCancel() override { record("toCancel"); }
    void toSubmit() override { record("toSubmit"); }
    void setCurrentPage(int index) override
    {
        page = index;
        record("setCurrentPage", index);
    }
    void setProgressValue(int value) override
    {
        progressValue = value;
        record("setProgressValue", value);
    }
    void setProgressMaximum(int maximum) override
    {
        progressMaximum = maximum;
        record("setProgressMaximum", maximum);
    }
    void toHide() override
    {
        record("toHide");
        if (onHide)
            onHide();
    }
    void toShow() override { record("toShow"); }
    void setNewestVersion(QString text) override { record("setNewestVersion", text); }
    void setUpdateDescription(QString text) override { record("setUpdateDescription", text); }
    void closeAppAutoRunView() override { record("closeAppAutoRunView"); }

    // Runs inside toHide(), before the presenter goes on.
    std::function<void()> onHide;
    int page = -1;
    int progressValue = -1;
    int progressMaximum = -1;
};
