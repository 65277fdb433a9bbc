#pragma once

#include "widgets/ResolutionSet.h"

#include <QString>

#include <functional>

class QWidget;

// One family of windows in the gallery. `shoot` builds the family's window(s) of a set, brings
// each into the states worth looking at and hands every state to `save` under a name of its own
// ("InputDialog1920-dictation"). The gallery writes each as <name>.png.
struct GalleryFamily
{
    using Save = std::function<void(const QString &name, QWidget *window)>;
    QString name;
    std::function<void(ResolutionSet set, const Save &save)> shoot;
};

// Families register themselves from their own source file in this folder:
//   static const GalleryRegistration input{{"InputDialog", [](ResolutionSet set, auto &save) {...}}};
struct GalleryRegistration
{
    explicit GalleryRegistration(GalleryFamily family);
};
