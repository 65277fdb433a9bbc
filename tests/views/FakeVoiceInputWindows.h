#pragma once

#include "FakeResultViews.h"
#include "presenters/TextTranslateView.h"
#include "views/voicebar/VoiceInputWindows.h"

#include <QHash>
#include <QWidget>

#include <memory>

// Recording fakes of the windows around the voice input bar: real (hidden) widgets, so shown
// state and geometry are the widgets' own, with every operation listed in the call log.

// clang-format off
#define VORLIX_RESULT_WINDOW_CONTROL_OPS                                                                        \
    QWidget *window() override { return this; }                                                                 \
    void setSendFlag() override { record("setSendFlag"); }                                                      \
    void setMicView(bool single) override { record("setMicView", {text(single)}); }                             \
    bool isEditing() override { return editing; }                                                               \
    bool isMouseEnter() override { return mouseEnter; }                                                         \
    bool isReading() override { return reading; }                                                               \
    void resetPresenter() override { record("resetPresenter"); }                                                \
    bool isMouseInSendModeMenu() override { return inSendModeMenu; }                                            \
    void setFinished(bool finished) override { record("setFinished", {text(finished)}); }                       \
    void translateAgain() override { record("translateAgain"); }                                                \
    void insertVoiceTranslateOnEditingSourceText(const QString &t) override                                     \
    { record("insertVoiceTranslateOnEditingSourceText", {t}); }                                                 \
    void showVolumeFrame(int level) override { record("showVolumeFrame", {text(level)}); }                      \
    void setLanguages(const QList<RecogLanguge> &l) override { record("setLanguages", {text(int(l.size()))}); } \
    bool editing = false;                                                                                       \
    bool mouseEnter = false;                                                                                    \
    bool reading = false;                                                                                       \
    bool inSendModeMenu = false;
// clang-format on

class FakeFocusResultWindow : public QWidget, public FocusResultWindow, public ViewCallLog
{
public:
    FakeFocusResultWindow() { resize(300, 120); }
    void toShow() override { record("toShow"); }
    void setCurrentView(int index) override { record("setCurrentView", {text(index)}); }
    void updateVolumeView() override { record("updateVolumeView"); }
    void moveToCaret() override { record("moveToCaret"); }
    void stopFollowTimer() override { record("stopFollowTimer"); }
    VORLIX_RESULT_VIEW_SHARED_OPS
    VORLIX_RESULT_WINDOW_CONTROL_OPS
};

class FakeFixedResultWindow : public QWidget, public FixedResultWindow, public ViewCallLog
{
public:
    FakeFixedResultWindow() { resize(300, 120); }
    void changeView(int index) override { record("changeView", {text(index)}); }
    VORLIX_RESULT_VIEW_SHARED_OPS
    VORLIX_RESULT_WINDOW_CONTROL_OPS
};

// A neighbouring window with the signals the bar listens to on the pickers, the selection toolbar,
// the text-translation window and the long message popup.
class FakePicker : public QWidget
{
    Q_OBJECT
public:
    FakePicker() { resize(120, 200); }
signals:
    void signalsMouseEnter();
    void signalsMouseLeave();
    void signalChangeRecLanguage(QString name);
    void signalChangeLanguage(QString lang);
    void signalTranslateButtonPress();
    void signalReadingButtonPress(int pronPerson);
    void signalSymbolButtonPress(int x, int y);
    void signalToTextTranslate(QString text);
    void signalOpenAppSettings();
};

class FakeVoiceInputNeighbours : public VoiceInputNeighbours, public ViewCallLog
{
public:
    FakeVoiceInputNeighbours()
    {
        for (Window which :
             {SearchLanguagePicker, TranLanguagePicker, MainWindowMenu, TrayPanel, SoftKeyboard, InputMenu,
              TextTranslate, PaddleWords, PaddleWordsGuidance, QuitDialog, LongMessagePopup}) {
            auto window = std::make_unique<FakePicker>();
            if (which != SearchLanguagePicker && which != TranLanguagePicker)
                window->setGeometry(3000 + 10 * which, 3000, 5, 5); // far from any pointer the tests set
            windows.insert(which, window.get());
            fakes.push_back(std::move(window));
        }
    }
    FakePicker *picker(Window which) const { return static_cast<FakePicker *>(windows.value(which)); }

    QWidget *window(Window which) override { return windows.value(which); }
    bool isMouseShutdown() override { return false; }
    int getDeviceModeType() override { return deviceModeType; }
    bool isDeviceReady() override { return true; }
    bool isDeviceFlag() override { return deviceFlag; }
    void showMainView(int page) override { record("showMainView", {text(page)}); }
    bool hideTrayPanel() override
    {
        record("hideTrayPanel");
        return true;
    }
    void showPowerMessage(int index) override { record("showPowerMessage", {text(index)}); }
    void showMessage(const QString &t) override { record("showMessage", {t}); }
    void showLongMessage(const QString &t) override { record("showLongMessage", {t}); }
    void hideLongMessage() override { record("hideLongMessage"); }
    void showUserGuidance(int page, const QString &t) override
    {
        record("showUserGuidance", {text(page), t});
    }
    void appendTestPopupText(const QString &t) override { record("appendTestPopupText", {t}); }
    TextTranslateView *textTranslateView() override { return nullptr; }
    void hideTextTranslate() override { record("hideTextTranslate"); }
    void showPaddleWords() override { record("showPaddleWords"); }
    void hidePaddleWords() override { record("hidePaddleWords"); }
    bool isPaddleWordsCursorInside() override { return false; }
    bool isPaddleWordsReading() override { return paddleWordsReading; }
    QString foregroundClassName() override { return foreground; }

    QHash<Window, QWidget *> windows;
    std::vector<std::unique_ptr<FakePicker>> fakes;
    int deviceModeType = 1;
    bool deviceFlag = true;
    bool paddleWordsReading = false;
    QString foreground = QStringLiteral("Notepad");
};
