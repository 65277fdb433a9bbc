#pragma once

#include "presenters/FocusFollowView.h"
#include "presenters/NoFocusFollowView.h"

#include "common/RecogLanguge.h"

#include <QList>
#include <QString>

class QObject;
class QWidget;
class TextTranslateView;

// What the voice input bar asks of a result window beyond its presenter's view interface.
class ResultWindowControls
{
public:
    virtual QWidget *window() = 0;
    virtual void setSendFlag() = 0;
    virtual void setMicView(bool single) = 0;
    virtual bool isEditing() = 0;
    virtual bool isMouseEnter() = 0;
    virtual bool isReading() = 0;
    virtual void resetPresenter() = 0;
    virtual bool isMouseInSendModeMenu() = 0;
    virtual void setFinished(bool finished) = 0;
    virtual void translateAgain() = 0;
    virtual void insertVoiceTranslateOnEditingSourceText(const QString &text) = 0;
    virtual void showVolumeFrame(int level) = 0;
    // The server's language list, from which the window's presenter picks the source language by
    // index (the settings main window hands it over). Windows that keep none ignore it.
    virtual void setLanguages(const QList<RecogLanguge> &languages) { Q_UNUSED(languages) }

protected:
    ~ResultWindowControls() = default;
};

// The result window beside the text caret, as the bar reaches it (SetRegistry per set).
class FocusResultWindow : public FocusFollowView, public ResultWindowControls
{
public:
    virtual void stopFollowTimer() = 0;

protected:
    ~FocusResultWindow() = default;
};

// The fixed result window, as the bar reaches it (SetRegistry per set).
class FixedResultWindow : public NoFocusFollowView, public ResultWindowControls
{
protected:
    ~FixedResultWindow() = default;
};

// The windows around the voice input bar that other window families build: the settings main
// window and its menu, the tray panel, the popups, the text-translation window, the selection
// toolbar, the soft keyboard, the input menu and the language pickers. The program's assembly
// puts one per set in SetRegistry<VoiceInputNeighbours>; where none is in place the bar finds
// every neighbour absent: hidden, never under the pointer, asked questions answer false or 0.
class VoiceInputNeighbours
{
public:
    enum Window {
        MainWindowMenu, // the settings main window's drop-down menu
        TrayPanel,
        SoftKeyboard,
        InputMenu,
        TextTranslate,
        PaddleWords, // the selection toolbar
        PaddleWordsGuidance,
        QuitDialog,
        ExplainDialog,
        AppAutoRunDialog,
        SearchLanguagePicker,
        TranLanguagePicker,
        LongMessagePopup,
    };

    virtual ~VoiceInputNeighbours() = default;

    // The window, made hidden on first use; null when that family is not in the program.
    virtual QWidget *window(Window which) = 0;

    // The settings main window.
    virtual bool isMouseShutdown() = 0;
    virtual int getDeviceModeType() = 0;
    virtual bool isDeviceReady() = 0;
    virtual bool isDeviceFlag() = 0;
    virtual void showMainView(int page) = 0;

    // The tray panel's hiding; true when its text-translation switch is checked.
    virtual bool hideTrayPanel() = 0;

    // The popups.
    virtual void showPowerMessage(int index) = 0;
    virtual void showMessage(const QString &text) = 0;
    virtual void showLongMessage(const QString &text) = 0;
    virtual void hideLongMessage() = 0;
    virtual void showUserGuidance(int page, const QString &text) = 0;
    virtual void appendTestPopupText(const QString &text) = 0;

    // The text-translation window (null when absent) and its hiding, which empties its texts.
    virtual TextTranslateView *textTranslateView() = 0;
    virtual void hideTextTranslate() = 0;

    // The selection toolbar.
    virtual void showPaddleWords() = 0;
    virtual void hidePaddleWords() = 0;
    virtual bool isPaddleWordsCursorInside() = 0;
    virtual bool isPaddleWordsReading() = 0;

    // The window class name of the foreground window.
    virtual QString foregroundClassName() = 0;
};
