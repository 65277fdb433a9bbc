#pragma once

class QWidget;

// Shows a window in front of the others, restored if it was minimised.
void bringToFront(QWidget *window);
