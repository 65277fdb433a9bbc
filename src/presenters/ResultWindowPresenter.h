#pragma once

#include "common/RecogLanguge.h"
#include "presenters/ResultWindowServices.h"
#include "presenters/TranslationRequests.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QTimer;

// What the two result windows' presenters share: the debounced translation of the window's
// source text, typing the result into the focused application, the send options, the mouse's
// microphone switch and the copy keystrokes. The windows differ only in what ResultWindowKind
// names. GUI thread only.
class ResultWindowPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int TranslateDelayMs = 200;

    // Starts a translation of text 200 ms after the last call; an empty text changes nothing.
    void translate(const QString &text);
    // Types the waiting translation into the focused application and clears the window's texts.
    void outputResult();
    // Back to idle: a request not sent yet is dropped and the answer of one sent is ignored.
    void reset();
    bool isFinished() const { return mFinished; }
    // The input bar marks a run finished when it ends it early.
    void setFinished(bool finished) { mFinished = finished; }
    // Set: the arriving translation (or its failure) makes the window go on to toWaitingHide.
    void setSending(bool on) { mSending = on; }
    void setLanguages(const QList<RecogLanguge> &list) { mLanguages = list; }

    bool isAutoSendMode() const;
    bool isEnterSend() const;
    bool isSpaceSend() const;
    bool isClickMode() const;
    // Read-aloud is offered for the first five translation targets only.
    bool isReadingSupported() const;
    void setEnterSend(bool on);
    void setSpaceSend(bool on);
    void setAutoSendMode(bool on);

    // Switches the mouse's microphone audio, unless the user keeps it always on and asks for off.
    void setAudioEnable(bool enable);
    void selectAndCopy();
    void copy();
    // The location identifier, passed as the ip argument of every translation request.
    void setTranslateType(int id) { mLocalIpId = id; }

    // For tests: the wait before a request goes out.
    QTimer *translateTimer() const { return mTranslateTimer; }

protected:
    // How the two presenters differ in the shared steps, side by side in the source (caret
    // following is the bubble's own, in FocusFollowPresenter).
    struct ResultWindowKind
    {
        const char *outputLog;     // begins the log line of outputResult
        const char *audioLog;      // begins the log line of setAudioEnable; null: none
        int statusOnHiddenFailure; // status set when a request fails while hidden; -1: none
    };
    static const ResultWindowKind FocusFollowKind;
    static const ResultWindowKind NoFocusFollowKind;

    // The window operations the shared behaviour uses; each presenter forwards them to its view.
    class Port
    {
    public:
        virtual ~Port() = default;
        virtual bool isViewHidden() = 0;
        virtual void setTranslateStatus(int type) = 0;
        virtual void setTranslateTargetText(const QString &text) = 0;
        virtual void clearTranslateText() = 0;
        virtual void toWaitingHide() = 0;
    };
    template <class View> class ViewPort final : public Port
    {
    public:
        explicit ViewPort(View *view)
            : mView(view)
        {}
        bool isViewHidden() override { return mView->isViewHidden(); }
        void setTranslateStatus(int type) override { mView->setTranslateStatus(type); }
        void setTranslateTargetText(const QString &text) override { mView->setTranslateTargetText(text); }
        void clearTranslateText() override { mView->clearTranslateText(); }
        void toWaitingHide() override { mView->toWaitingHide(); }

    private:
        View *mView;
    };

    ResultWindowPresenter(const ResultWindowKind &kind, std::unique_ptr<Port> port,
                          const ResultWindowServices &services);

    bool mFinished = true;
    UserConfigUtils *mUserConfigUtils = nullptr;
    QString mSourceText;
    QString mResultText;
    QTimer *mTranslateTimer = nullptr;
    bool mSending = false;
    int mLocalIpId = 0;
    QList<RecogLanguge> mLanguages;

private:
    void initDatas();
    void requestTranslation();
    void onTranslateResult(const QString &result, int targetRow);
    void onTranslateFailure();
    void answered();
    void removeSigns(QString &text) const;

    HttpManager *http();
    WinUtils *winUtils();

    const ResultWindowKind &mKind;
    std::unique_ptr<Port> mPort;
    ResultWindowServices mServices;
    TranslationRequests mRequests;
};
