#pragma once

#include "presenters/TextTranslatePresenter.h"
#include "presenters/TextTranslateView.h"
#include "views/selection/SelectionServices.h"
#include "views/selection/TextTranslateForm.h"
#include "widgets/WindowDragger.h"

#include <QDialog>

class QClipboard;
class QMenu;
class QTimer;

// The window that shows a selected text with its translation: the source can be edited (and is
// translated again once typing pauses), the languages chosen, the translation copied, read aloud
// or looked up on the translation web site. Its presenter sends the requests.
class TextTranslateDialog : public QDialog, public TextTranslateView
{
    Q_OBJECT
public:
    // The set's window, made hidden on first use.
    static TextTranslateDialog *forSet(ResolutionSet set);

    ~TextTranslateDialog() override;

    QString getSourceText() override;
    void setSourceReadOnly(bool on);
    void setTranslateSourceText(const QString &text) override;
    void setTranslateTargetText(const QString &text) override;
    void setTextTranslateSrcLanguage(int index) override;
    void setTextTranslateLanguage(int index) override;
    int getTextTranslateLanguage() override;
    void setShowText(const QString &text);
    void setTranslateStatus(int type) override;
    bool isViewHidden() override;
    void toShow() override;
    void setTranslateType(int type) override;
    void setMoreTranResultVisible(bool on) override;

    void toHide();

    ResolutionSet resolutionSet() const { return mSet.set; }
    const TextTranslateForm &form() const { return ui; }
    TextTranslatePresenter *presenter() const { return mPresenter; }
    QTimer *statusTimer() const { return mStatusTimer; }
    bool isReading() const { return mIsReading; }
    // The right-click menu of the translation, parented to the window; onRightMenu runs it.
    QMenu *buildRightMenu();

signals:
    void signalToTextTranslate(QString text);

public slots:
    void onSelectAll();
    void onCopy();
    void onButtonEdit();
    void onButtonCopy();
    void onCloseLabel();
    void onTextChange();
    void onRightMenu(QPoint point);
    void onChangeSrcLanguage(int index);
    void onChangeLanguage(int index);

protected:
    TextTranslateDialog(ResolutionSet set, QWidget *parent, const SelectionServices &services,
                        const TextTranslateServices &presenterServices);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initTimer(const TextTranslateServices &presenterServices);
    void setListener();
    void placeWindow();
    void restartStatusTimer();
    void resizeTextAreas(int newSource, int newTarget);
    void stopReading();
    void stopSpeechUnlessToolbarReads();
    void onReadAloud();
    SpeechSynthesisUtils *speech() const;

    const TextTranslateSet &mSet;
    TextTranslateForm ui;
    SelectionServices mServices;
    TextTranslatePresenter *mPresenter = nullptr;
    QClipboard *mClipboard = nullptr;
    QTimer *mStatusTimer = nullptr;
    int mStatusTicks = 2;
    bool mIsReading = false;
    WindowDragger mDragger;
    bool mEditFromButton = false;
};
