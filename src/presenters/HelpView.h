#pragma once

#include <QString>

// The help (problem report) dialog as its presenter drives it.
class HelpView
{
public:
    // Shows a short text in the popup centred over the dialog.
    virtual void toShowMessage(QString text) = 0;

protected:
    ~HelpView() = default;
};
