#pragma once

#include "views/resultwindow/ResultWindow.h"
#include "views/voicebar/VoiceInputWindows.h"
#include "widgets/WindowInstance.h"

// The bubble beside the text caret and the fixed result window, each as its presenter's view and
// as the voice input bar reaches it (SetRegistry<FocusResultWindow> / <FixedResultWindow> of its
// set, where the window puts itself when none is there). The leaves (FocusFollowDialog1920, ...)
// only pick the resolution set.

// The operations both windows answer alike, handed to the shared behaviour.
// clang-format off
#define VORLIX_RESULT_WINDOW_FORWARDS                                                                               \
    void toHide() override { ResultWindow::toHide(); }                                                              \
    void toWaitingHide() override { ResultWindow::toWaitingHide(); }                                                \
    bool isViewHidden() override { return ResultWindow::isViewHidden(); }                                           \
    int getCurrentView() override { return ResultWindow::getCurrentView(); }                                        \
    void setDictationLanguage(const QString &n) override { ResultWindow::setDictationLanguage(n); }                 \
    void setTranslateSourceLanguage(const QString &n) override { ResultWindow::setTranslateSourceLanguage(n); }     \
    void setTranslateTargetLanguage(const QString &n) override { ResultWindow::setTranslateTargetLanguage(n); }     \
    void setChangeSourceLanguage(const QString &n) override { ResultWindow::setChangeSourceLanguage(n); }           \
    void setChangeTargetLanguage(const QString &n) override { ResultWindow::setChangeTargetLanguage(n); }           \
    int getScaledSize() override { return ResultWindow::getScaledSize(); }                                          \
    void setTranslateSourceText(const QString &t) override { ResultWindow::setTranslateSourceText(t); }             \
    void setTranslateTargetText(const QString &t) override { ResultWindow::setTranslateTargetText(t); }             \
    bool isSourceTextEmpty() override { return ResultWindow::isSourceTextEmpty(); }                                 \
    void clearTranslateText() override { ResultWindow::clearTranslateText(); }                                      \
    void showDictationSpeakView() override { ResultWindow::showDictationSpeakView(); }                              \
    void showDictationMicView() override { ResultWindow::showDictationMicView(); }                                  \
    void showTranslateView(bool hasText) override { ResultWindow::showTranslateView(hasText); }                     \
    void changeTranslateView() override { ResultWindow::changeTranslateView(); }                                    \
    void setMicState(bool active) override { ResultWindow::setMicState(active); }                                   \
    void setTranslateStatus(int type) override { ResultWindow::setTranslateStatus(type); }                          \
    void setEnterSendSelected(bool on) override { ResultWindow::setEnterSendSelected(on); }                         \
    void setSpaceSendSelected(bool on) override { ResultWindow::setSpaceSendSelected(on); }                         \
    void setAutoSendSelected(bool on) override { ResultWindow::setAutoSendSelected(on); }                           \
    void setTranslateType(int type) override { ResultWindow::setTranslateType(type); }                              \
    QWidget *window() override { return this; }                                                                     \
    void setSendFlag() override { ResultWindow::setSendFlag(); }                                                    \
    void setMicView(bool single) override { ResultWindow::setMicView(single); }                                     \
    bool isEditing() override { return ResultWindow::isEditing(); }                                                 \
    bool isMouseEnter() override { return ResultWindow::isMouseEnter(); }                                           \
    bool isReading() override { return ResultWindow::isReading(); }                                                 \
    void resetPresenter() override { ResultWindow::resetPresenter(); }                                              \
    bool isMouseInSendModeMenu() override { return ResultWindow::isMouseInSendModeMenu(); }                         \
    void setFinished(bool finished) override { ResultWindow::setFinished(finished); }                               \
    void translateAgain() override { ResultWindow::translateAgain(); }                                              \
    void insertVoiceTranslateOnEditingSourceText(const QString &t) override                                         \
    { ResultWindow::insertVoiceTranslateOnEditingSourceText(t); }                                                   \
    void showVolumeFrame(int level) override { ResultWindow::showVolumeFrame(level); }                              \
    void setLanguages(const QList<RecogLanguge> &l) override { ResultWindow::setLanguages(l); }
// clang-format on

// Makes the set's two result windows (with no parent) unless the set has them in place.
void makeResultWindows(ResolutionSet set);

class FocusFollowDialog : public ResultWindow, public FocusResultWindow
{
    Q_OBJECT
public:
    ~FocusFollowDialog() override;

    FocusFollowPresenter *followPresenter() const;

    void toShow() override { ResultWindow::toShow(); }
    void setCurrentView(int index) override { ResultWindow::setCurrentView(index); }
    void updateVolumeView() override { ResultWindow::updateVolumeView(); }
    void moveToCaret() override { ResultWindow::moveToCaret(); }
    void stopFollowTimer() override { ResultWindow::stopFollowTimer(); }
    VORLIX_RESULT_WINDOW_FORWARDS

protected:
    FocusFollowDialog(ResolutionSet set, QWidget *parent, const ResultWindowOptions &options);
};

class NoFocusFollowDialog : public ResultWindow, public FixedResultWindow
{
    Q_OBJECT
public:
    ~NoFocusFollowDialog() override;

    void changeView(int index) override { ResultWindow::changeView(index); }
    VORLIX_RESULT_WINDOW_FORWARDS

protected:
    NoFocusFollowDialog(ResolutionSet set, QWidget *parent, const ResultWindowOptions &options);
};

class FocusFollowDialog1366 : public FocusFollowDialog
{
    Q_OBJECT
public:
    explicit FocusFollowDialog1366(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : FocusFollowDialog(ResolutionSet::R1366, parent, options)
    {}
    static FocusFollowDialog1366 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<FocusFollowDialog1366>(parent);
    }
};

class FocusFollowDialog1600 : public FocusFollowDialog
{
    Q_OBJECT
public:
    explicit FocusFollowDialog1600(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : FocusFollowDialog(ResolutionSet::R1600, parent, options)
    {}
    static FocusFollowDialog1600 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<FocusFollowDialog1600>(parent);
    }
};

class FocusFollowDialog1920 : public FocusFollowDialog
{
    Q_OBJECT
public:
    explicit FocusFollowDialog1920(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : FocusFollowDialog(ResolutionSet::R1920, parent, options)
    {}
    static FocusFollowDialog1920 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<FocusFollowDialog1920>(parent);
    }
};

class FocusFollowDialog4096 : public FocusFollowDialog
{
    Q_OBJECT
public:
    explicit FocusFollowDialog4096(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : FocusFollowDialog(ResolutionSet::R4096, parent, options)
    {}
    static FocusFollowDialog4096 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<FocusFollowDialog4096>(parent);
    }
};

class NoFocusFollowDialog1366 : public NoFocusFollowDialog
{
    Q_OBJECT
public:
    explicit NoFocusFollowDialog1366(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : NoFocusFollowDialog(ResolutionSet::R1366, parent, options)
    {}
    static NoFocusFollowDialog1366 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<NoFocusFollowDialog1366>(parent);
    }
};

class NoFocusFollowDialog1600 : public NoFocusFollowDialog
{
    Q_OBJECT
public:
    explicit NoFocusFollowDialog1600(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : NoFocusFollowDialog(ResolutionSet::R1600, parent, options)
    {}
    static NoFocusFollowDialog1600 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<NoFocusFollowDialog1600>(parent);
    }
};

class NoFocusFollowDialog1920 : public NoFocusFollowDialog
{
    Q_OBJECT
public:
    explicit NoFocusFollowDialog1920(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : NoFocusFollowDialog(ResolutionSet::R1920, parent, options)
    {}
    static NoFocusFollowDialog1920 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<NoFocusFollowDialog1920>(parent);
    }
};

class NoFocusFollowDialog4096 : public NoFocusFollowDialog
{
    Q_OBJECT
public:
    explicit NoFocusFollowDialog4096(QWidget *parent = nullptr, const ResultWindowOptions &options = {})
        : NoFocusFollowDialog(ResolutionSet::R4096, parent, options)
    {}
    static NoFocusFollowDialog4096 *getInstance(QWidget *parent = nullptr)
    {
        return windowInstance<NoFocusFollowDialog4096>(parent);
    }
};
