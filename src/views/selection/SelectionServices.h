#pragma once

#include "widgets/ResolutionSet.h"

#include <functional>

class QWidget;
class SpeechSynthesisUtils;
class UserConfigUtils;

// Where the selection toolbar, soft keyboard and text translation window reach the rest of the
// program. A null member stands for the process-wide instance, looked up when first needed.
struct SelectionServices
{
    SpeechSynthesisUtils *speech = nullptr;
    UserConfigUtils *settings = nullptr;

    SpeechSynthesisUtils *speechService() const;
};

// The toolbar's guidance picture window of a set; the program's assembly installs the maker.
// Without one the toolbar has no guidance picture to show or to test the pointer against.
using GuidanceWindowProvider = std::function<QWidget *(ResolutionSet set)>;
