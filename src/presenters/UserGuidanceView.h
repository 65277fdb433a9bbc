#pragma once

// The user guidance dialog as its presenter sees it: the presenter asks nothing of it.
class UserGuidanceView
{
protected:
    ~UserGuidanceView() = default;
};
