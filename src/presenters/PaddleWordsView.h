#pragma once

// The selection toolbar as its presenter sees it: the presenter calls nothing on it.
class PaddleWordsView
{
protected:
    ~PaddleWordsView() = default;
};
