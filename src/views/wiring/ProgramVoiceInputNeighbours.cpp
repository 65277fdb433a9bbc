#include "views/wiring/ProgramVoiceInputNeighbours.h"

#include "core/WinUtils.h"
#include "views/voicebar/ChangeSearchLanguageDialogLeaves.h"
#include "views/voicebar/ChangeTranLanguageDialogLeaves.h"
#include "views/dialogs/explain/ExplainDialog.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/voicebar/InputMenu1DialogLeaves.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/menuabout/MainwindowMenuDialog.h"
#include "views/tray/MenuDialog.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "views/selection/PaddleWordsDialog.h"
#include "views/dialogs/power/PowerDialog.h"
#include "views/dialogs/question/QuitDialog.h"
#include "views/selection/SoftKeyboardDialog.h"
#include "views/selection/TextTranslateDialog.h"
#include "views/dialogs/userguidance/UserGuidanceDialog.h"
#include "widgets/SetRegistry.h"
#include "widgets/WindowInstance.h"

InputDialog *ProgramVoiceInputNeighbours::inputDialog(ResolutionSet set)
{
    return leafWindow<InputDialog, InputDialog1366, InputDialog1600, InputDialog1920, InputDialog4096>(set);
}

QWidget *ProgramVoiceInputNeighbours::window(Window which)
{
    const ResolutionSet s = m_set;
    switch (which) {
    case MainWindowMenu:
        return mainwindowMenuDialog(s);
    case TrayPanel:
        return MenuDialog::forSet(s);
    case SoftKeyboard:
        return SoftKeyboardDialog::forSet(s);
    case InputMenu:
        return leafWindow<InputMenu1Dialog, InputMenu1Dialog1366, InputMenu1Dialog1600, InputMenu1Dialog1920,
                          InputMenu1Dialog4096>(s);
    case TextTranslate:
        return TextTranslateDialog::forSet(s);
    case PaddleWords:
        return PaddleWordsDialog::forSet(s);
    case PaddleWordsGuidance:
        return PaddlewordsGuidanceDialog::forSet(s);
    case QuitDialog:
        return ::QuitDialog::forSet(s);
    case ExplainDialog:
        return ::ExplainDialog::forSet(s);
    case AppAutoRunDialog:
        return ::AppAutoRunDialog::forSet(s);
    case SearchLanguagePicker:
        return leafWindow<ChangeSearchLanguageDialog, ChangeSearchLanguageDialog1366,
                          ChangeSearchLanguageDialog1600, ChangeSearchLanguageDialog1920,
                          ChangeSearchLanguageDialog4096>(s);
    case TranLanguagePicker:
        return leafWindow<ChangeTranLanguageDialog, ChangeTranLanguageDialog1366,
                          ChangeTranLanguageDialog1600, ChangeTranLanguageDialog1920,
                          ChangeTranLanguageDialog4096>(s);
    case LongMessagePopup:
        return TessorLongMessageDialog::forSet(s);
    }
    return nullptr;
}

// ---- the settings main window ----

bool ProgramVoiceInputNeighbours::isMouseShutdown()
{
    MainWindowBase *main = SetRegistry<MainWindowBase>::find(m_set);
    return main && main->isMouseShutdown();
}

int ProgramVoiceInputNeighbours::getDeviceModeType()
{
    MainWindowBase *main = SetRegistry<MainWindowBase>::find(m_set);
    return main ? main->getDeviceModeType() : 0;
}

bool ProgramVoiceInputNeighbours::isDeviceReady()
{
    MainWindowBase *main = SetRegistry<MainWindowBase>::find(m_set);
    return main && main->isDeviceReady();
}

bool ProgramVoiceInputNeighbours::isDeviceFlag()
{
    MainWindowBase *main = SetRegistry<MainWindowBase>::find(m_set);
    return main && main->isDeviceFlag();
}

void ProgramVoiceInputNeighbours::showMainView(int page)
{
    if (MainWindowBase *main = SetRegistry<MainWindowBase>::find(m_set))
        main->onShowMainView(page);
}

// ---- the tray panel ----

bool ProgramVoiceInputNeighbours::hideTrayPanel()
{
    return MenuDialog::forSet(m_set)->toHide();
}

// ---- the popups ----

void ProgramVoiceInputNeighbours::showPowerMessage(int index)
{
    PowerDialog::forSet(m_set)->toShow(index);
}

void ProgramVoiceInputNeighbours::showMessage(const QString &text)
{
    TessorMessageDialog::forSet(m_set)->showMessage(text);
}

void ProgramVoiceInputNeighbours::showLongMessage(const QString &text)
{
    TessorLongMessageDialog::forSet(m_set)->showMessage(text);
}

void ProgramVoiceInputNeighbours::hideLongMessage()
{
    TessorLongMessageDialog::forSet(m_set)->toHide();
}

void ProgramVoiceInputNeighbours::showUserGuidance(int page, const QString &text)
{
    UserGuidanceDialog::forSet(m_set)->toShow(page, text);
}

void ProgramVoiceInputNeighbours::appendTestPopupText(const QString &text)
{
    TestPopupDialog1600::getInstance()->appendText(text);
}

// ---- the text-translation window and the selection toolbar ----

TextTranslateView *ProgramVoiceInputNeighbours::textTranslateView()
{
    return TextTranslateDialog::forSet(m_set);
}

void ProgramVoiceInputNeighbours::hideTextTranslate()
{
    TextTranslateDialog::forSet(m_set)->toHide();
}

void ProgramVoiceInputNeighbours::showPaddleWords()
{
    PaddleWordsDialog::forSet(m_set)->toShow();
}

void ProgramVoiceInputNeighbours::hidePaddleWords()
{
    PaddleWordsDialog::forSet(m_set)->toHide();
}

bool ProgramVoiceInputNeighbours::isPaddleWordsCursorInside()
{
    return PaddleWordsDialog::forSet(m_set)->isCursorInside();
}

bool ProgramVoiceInputNeighbours::isPaddleWordsReading()
{
    return PaddleWordsDialog::forSet(m_set)->isReading();
}

QString ProgramVoiceInputNeighbours::foregroundClassName()
{
    return WinUtils::getInstance()->getForegroundClassName();
}
