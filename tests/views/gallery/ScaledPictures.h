#pragma once

#include <QStringList>

class QWidget;

// The pictures with words that `window` and its widgets show at another size than they are drawn
// at, one line each ("<widget>: <picture> drawn 84x34, shown 60x24"): stretched or shrunk, their
// words come out smeared. A picture with words is a vector one whose words are outlines (they
// carry them in aria-label); the style sheet's border-image and a label's scaled pixmap stretch a
// picture, where the image property draws a vector one at the size it is shown.
QStringList scaledPicturesWithWords(QWidget *window);
