#pragma once

// The start-with-the-session prompt as its presenter sees it: the presenter asks nothing of it.
class AppAutoRunView
{
protected:
    ~AppAutoRunView() = default;
};
