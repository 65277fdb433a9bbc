#pragma once

#include "core/UserConfigUtils.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/selection/PaddleWordsDialogLeaves.h"
#include "views/selection/SoftKeyboardDialogLeaves.h"
#include "views/selection/TextTranslateDialogLeaves.h"
#include "widgets/ImageHelper.h"

#include <QFile>
#include <QStringList>
#include <QWidget>

#include <memory>

// Builds the leaf of a set, as the program would through getInstance, but with the test's
// services.
inline std::unique_ptr<PaddleWordsDialog> makeToolbar(ResolutionSet set, const SelectionServices &services)
{
    switch (set) {
    case ResolutionSet::R1366:
        return std::make_unique<PaddleWordsDialog1366>(nullptr, services);
    case ResolutionSet::R1600:
        return std::make_unique<PaddleWordsDialog1600>(nullptr, services);
    case ResolutionSet::R1920:
        return std::make_unique<PaddleWordsDialog1920>(nullptr, services);
    case ResolutionSet::R4096:
        break;
    }
    return std::make_unique<PaddleWordsDialog4096>(nullptr, services);
}

inline std::unique_ptr<SoftKeyboardDialog> makeKeyboard(ResolutionSet set, WinUtils *winUtils)
{
    switch (set) {
    case ResolutionSet::R1366:
        return std::make_unique<SoftKeyboardDialog1366>(nullptr, winUtils);
    case ResolutionSet::R1600:
        return std::make_unique<SoftKeyboardDialog1600>(nullptr, winUtils);
    case ResolutionSet::R1920:
        return std::make_unique<SoftKeyboardDialog1920>(nullptr, winUtils);
    case ResolutionSet::R4096:
        break;
    }
    return std::make_unique<SoftKeyboardDialog4096>(nullptr, winUtils);
}

inline std::unique_ptr<TextTranslateDialog>
makeTranslation(ResolutionSet set, const SelectionServices &services, const TextTranslateServices &presenter)
{
    switch (set) {
    case ResolutionSet::R1366:
        return std::make_unique<TextTranslateDialog1366>(nullptr, services, presenter);
    case ResolutionSet::R1600:
        return std::make_unique<TextTranslateDialog1600>(nullptr, services, presenter);
    case ResolutionSet::R1920:
        return std::make_unique<TextTranslateDialog1920>(nullptr, services, presenter);
    case ResolutionSet::R4096:
        break;
    }
    return std::make_unique<TextTranslateDialog4096>(nullptr, services, presenter);
}

// Every picture the window's widgets show (as recorded by ImageHelper) that is not in the
// resources.
inline QStringList missingPictures(QWidget *window)
{
    QStringList missing;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    for (QWidget *widget : widgets) {
        for (const char *property : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                     ImageHelper::kPressedImageProperty}) {
            const QString path = widget->property(property).toString();
            if (!path.isEmpty() && !QFile::exists(path))
                missing << widget->objectName() + QLatin1Char(' ') + path;
        }
    }
    return missing;
}
