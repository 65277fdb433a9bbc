#pragma once

// The low-battery popup as its animation presenter sees it. GUI thread only.
class LowBatView
{
public:
    virtual bool isViewHidden() = 0;
    virtual void toShow() = 0;
    virtual void setLowbatAnimationFrame(int frame) = 0;
    virtual void setMinLowbatAnimationFrame(int frame) = 0;

protected:
    ~LowBatView() = default;
};
