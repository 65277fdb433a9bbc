#pragma once

#include "ViewCallLog.h"
#include "presenters/FocusFollowView.h"
#include "presenters/NoFocusFollowView.h"

// Recording fakes of the two result windows. Both list the same operation names, so one macro
// spells out the operations the windows share.
// clang-format off
#define VORLIX_RESULT_VIEW_SHARED_OPS                                                                               \
    bool isViewHidden() override { return hidden; }                                                                 \
    void toHide() override { record("toHide"); }                                                                    \
    void toWaitingHide() override { record("toWaitingHide"); }                                                      \
    int getCurrentView() override { return currentView; }                                                           \
    void setDictationLanguage(const QString &name) override { record("setDictationLanguage", {name}); }             \
    void setTranslateSourceLanguage(const QString &name) override { record("setTranslateSourceLanguage", {name}); } \
    void setTranslateTargetLanguage(const QString &name) override { record("setTranslateTargetLanguage", {name}); } \
    void setChangeSourceLanguage(const QString &name) override { record("setChangeSourceLanguage", {name}); }       \
    void setChangeTargetLanguage(const QString &name) override { record("setChangeTargetLanguage", {name}); }       \
    int getScaledSize() override { return scaledSize; }                                                             \
    void setTranslateSourceText(const QString &text) override { record("setTranslateSourceText", {text}); }         \
    void setTranslateTargetText(const QString &text) override { record("setTranslateTargetText", {text}); }         \
    bool isSourceTextEmpty() override { return sourceTextEmpty; }                                                   \
    void clearTranslateText() override { record("clearTranslateText"); }                                            \
    void showDictationSpeakView() override { record("showDictationSpeakView"); }                                    \
    void showDictationMicView() override { record("showDictationMicView"); }                                        \
    void showTranslateView(bool hasText) override { record("showTranslateView", {text(hasText)}); }                 \
    void changeTranslateView() override { record("changeTranslateView"); }                                          \
    void setMicState(bool active) override { record("setMicState", {text(active)}); }                               \
    void setTranslateStatus(int type) override { record("setTranslateStatus", {text(type)}); }                      \
    void setEnterSendSelected(bool on) override { record("setEnterSendSelected", {text(on)}); }                     \
    void setSpaceSendSelected(bool on) override { record("setSpaceSendSelected", {text(on)}); }                     \
    void setAutoSendSelected(bool on) override { record("setAutoSendSelected", {text(on)}); }                       \
    void setTranslateType(int type) override { record("setTranslateType", {text(type)}); }                          \
    /* What the queries answer. */                                                                                  \
    bool hidden = false;                                                                                            \
    int currentView = 0;                                                                                            \
    bool sourceTextEmpty = true;                                                                                    \
    int scaledSize = 40;
// clang-format on

class FakeFocusFollowView : public FocusFollowView, public ViewCallLog
{
public:
    void toShow() override { record("toShow"); }
    void setCurrentView(int index) override { record("setCurrentView", {text(index)}); }
    void updateVolumeView() override { record("updateVolumeView"); }
    void moveToCaret() override { record("moveToCaret"); }
    VORLIX_RESULT_VIEW_SHARED_OPS
};

class FakeNoFocusFollowView : public NoFocusFollowView, public ViewCallLog
{
public:
    void changeView(int index) override { record("changeView", {text(index)}); }
    VORLIX_RESULT_VIEW_SHARED_OPS
};
