#pragma once

#include <functional>

class QPropertyAnimation;
class QWidget;

// Slides a popup away into its bottom edge: its "geometry" goes from the current rectangle to
// the same rectangle with the top edge moved down by `drop`. `finished` runs at the end (the
// caller hides the window there); the animation is a child of the window and deletes itself.
QPropertyAnimation *slideOut(QWidget *window, int durationMs, int drop,
                             const std::function<void()> &finished);
