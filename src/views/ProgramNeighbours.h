#pragma once

#include "views/MainWindowNeighbours.h"
#include "widgets/ResolutionSet.h"

// The neighbour windows of the program that exist so far, for the main window of one set. The
// tray panel, voice-input window, low-battery popup and update dialog join here as their
// families come into the program; until then their operations do nothing.
class ProgramNeighbours : public MainWindowNeighbours
{
public:
    explicit ProgramNeighbours(ResolutionSet set)
        : m_set(set)
    {}

    bool confirmDelete(QWidget *mainWindow) override;
    void hideDeleteQuestion() override;

private:
    const ResolutionSet m_set;
};
