#pragma once

#include "platform/DesktopApplications.h"

// Hands out the applications a test lists, and counts how often it was asked.
class FakeDesktopApplications : public DesktopApplications
{
public:
    QList<DesktopApplication> applications() override
    {
        ++scans;
        return apps;
    }

    QList<DesktopApplication> apps;
    int scans = 0;
};
