#pragma once

#include "presenters/LowBatView.h"

#include <QList>

// Records the frames the popup is asked to show.
class FakeLowBatView : public LowBatView
{
public:
    bool isViewHidden() override { return hidden; }
    void toShow() override { ++shows; }
    void setLowbatAnimationFrame(int frame) override { lowbatFrames << frame; }
    void setMinLowbatAnimationFrame(int frame) override { minLowbatFrames << frame; }

    bool hidden = true;
    int shows = 0;
    QList<int> lowbatFrames;
    QList<int> minLowbatFrames;
};
