#pragma once

#include "platform/ForegroundWindow.h"

// Answers from its fields and counts the caret queries.
class FakeForegroundWindow : public ForegroundWindow
{
public:
    std::optional<QPoint> caretPosition() override
    {
        ++caretQueries;
        return caret;
    }
    std::optional<QPoint> focusCaretPosition() override
    {
        ++focusCaretQueries;
        return focusCaret;
    }
    QString className() override { return windowClass; }
    bool coversScreen() override { return fullScreen; }

    std::optional<QPoint> caret;
    std::optional<QPoint> focusCaret;
    QString windowClass;
    bool fullScreen = false;
    int caretQueries = 0;
    int focusCaretQueries = 0;
};
