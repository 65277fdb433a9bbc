#pragma once

#include "platform/PowerControl.h"

#include <QPair>
#include <QVector>

// Records the requested actions; never touches the machine.
class FakePowerControl : public PowerControl
{
public:
    bool perform(Action action, bool force) override
    {
        requests.append({action, force});
        return accept;
    }

    QVector<QPair<Action, bool>> requests;
    bool accept = true;
};
