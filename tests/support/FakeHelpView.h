#pragma once

#include "CallLog.h"
#include "presenters/HelpView.h"

// Records the popup texts the help presenter shows.
class FakeHelpView : public HelpView, public CallLog
{
public:
    void toShowMessage(QString text) override { record("toShowMessage", text); }
};
