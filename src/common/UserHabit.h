#pragma once

#include <QString>

// A service the user asked to remember: its home page and its search address, "*" standing
// where the search words go.
struct UserHabit
{
    int index = 0; // service category as the server numbers it
    QString website;
    QString searchUrl;
};
