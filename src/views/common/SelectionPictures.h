#pragma once

#include <QString>

class QAbstractButton;

// Shared by the selection toolbar, soft keyboard and text translation forms.
namespace SelectionPictures {

// Registers the picture bundle of the three windows once.
void registerPictures();

// A button of the vector sets: one picture shown as its image, hover and pressed as background
// colours. Records the picture like ImageHelper does.
void setVectorButton(QAbstractButton *button, const QString &image, const QString &hoverColour,
                     const QString &pressedColour);

} // namespace SelectionPictures
