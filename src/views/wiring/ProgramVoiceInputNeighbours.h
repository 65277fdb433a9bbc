#pragma once

#include "views/voicebar/VoiceInputWindows.h"
#include "widgets/ResolutionSet.h"

class InputDialog;

// The windows around the voice input bar of one set, as the program has them: the bar reaches the
// settings main window, the popups, the selection toolbar and the rest through this one object
// in SetRegistry<VoiceInputNeighbours>. The program's assembly (ProgramNeighbours) puts it in
// place before the bar is made.
class ProgramVoiceInputNeighbours : public VoiceInputNeighbours
{
public:
    explicit ProgramVoiceInputNeighbours(ResolutionSet set)
        : m_set(set)
    {}

    // The set's voice input bar, made on first use (after this object is in place).
    static InputDialog *inputDialog(ResolutionSet set);

    QWidget *window(Window which) override;

    bool isMouseShutdown() override;
    int getDeviceModeType() override;
    bool isDeviceReady() override;
    bool isDeviceFlag() override;
    void showMainView(int page) override;

    bool hideTrayPanel() override;

    void showPowerMessage(int index) override;
    void showMessage(const QString &text) override;
    void showLongMessage(const QString &text) override;
    void hideLongMessage() override;
    void showUserGuidance(int page, const QString &text) override;
    void appendTestPopupText(const QString &text) override;

    TextTranslateView *textTranslateView() override;
    void hideTextTranslate() override;

    void showPaddleWords() override;
    void hidePaddleWords() override;
    bool isPaddleWordsCursorInside() override;
    bool isPaddleWordsReading() override;

    QString foregroundClassName() override;

private:
    const ResolutionSet m_set;
};
