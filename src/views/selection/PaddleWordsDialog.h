#pragma once

#include "presenters/PaddleWordsView.h"
#include "views/selection/PaddleWordsForm.h"
#include "views/selection/SelectionServices.h"

#include <QDialog>
#include <QPoint>

class PaddleWordsPresenter;
class QAction;
class QMenu;
class QTimer;

// The floating toolbar shown by a selection in another application: translate, read aloud,
// choose the reader, guidance picture and symbol keyboard. It knows nothing of the selected text;
// the voice input presenter keeps it and takes the toolbar's signals. Never takes the focus.
class PaddleWordsDialog : public QDialog, public PaddleWordsView
{
    Q_OBJECT
public:
    // The set's toolbar, made on first use.
    static PaddleWordsDialog *forSet(ResolutionSet set);
    // Where the toolbar finds its guidance picture window (installed by the program's assembly).
    static void setGuidanceWindowProvider(GuidanceWindowProvider provider);

    ~PaddleWordsDialog() override;

    void toShow();
    void toHide();
    bool isCursorInside() const;
    bool isReading() const { return mIsReading; }
    QPoint getShowPosition() const { return mShowPosition; }

    ResolutionSet resolutionSet() const { return mSet.set; }
    const PaddleWordsForm &form() const { return ui; }
    QMenu *pronPersonMenu() const { return mPronPersonMenu; }
    QTimer *hideTimer() const { return mHideTimer; }
    int pronPerson() const { return mPronPerson; }

signals:
    void signalTranslateButtonPress();
    void signalTranslateButtonRelease();
    void signalTranslateButtonMouseEnter();
    void signalTranslateButtonMouseLeave();
    void signalReadingButtonPress(int pronPerson);
    void signalReadingButtonRelease();
    void signalReadingButtonMouseEnter();
    void signalReadingButtonMouseLeave();
    void signalSymbolButtonPress(int x, int y);

public slots:
    // One 100 ms tick of the auto-hide check.
    void onHideTick();

protected:
    PaddleWordsDialog(ResolutionSet set, QWidget *parent, const SelectionServices &services);
    void closeEvent(QCloseEvent *event) override;

private:
    void setListener();
    void createPronPersonMenu();
    void onPronPersonChosen(int index);
    void onTranslateClicked();
    void onReadingClicked();
    void onSettingClicked();
    void onGuidanceClicked();
    void onSoftKeyboardClicked();
    void onSpeechOver();
    void startReadingLook();
    void restartHideTimer();
    QWidget *guidanceWindow() const;
    void hideGuidance();
    SpeechSynthesisUtils *speech() const;

    const PaddleWordsSet &mSet;
    PaddleWordsForm ui;
    SelectionServices mServices;
    PaddleWordsPresenter *mPresenter = nullptr;
    QTimer *mHideTimer = nullptr;
    int mOutsideTicks = 0;
    QPoint mShowPosition;
    bool mIsReading = false;
    int mPronPerson = 0;
    QMenu *mPronPersonMenu = nullptr;
    QAction *mPronActions[4] = {};
};
