#pragma once

#include "presenters/ChangeTranLanguageView.h"
#include "widgets/ResolutionSet.h"
#include "widgets/SetRegistry.h"

#include <QDialog>

class ChangeTranLanguagePresenter;
class QFrame;
class QLabel;
class QPushButton;
struct ChangeSearchLanguageSet;
struct ChangeTranLanguageSet;

// A small strip of language buttons: a click announces the choice and closes the picker; the
// pointer entering and leaving the picker is reported so its opener can hold its close timer.
class LanguagePicker : public QDialog
{
    Q_OBJECT
public:
    ResolutionSet resolutionSet() const { return mSet; }

signals:
    void signalsMouseEnter();
    void signalsMouseLeave();

protected:
    LanguagePicker(ResolutionSet set, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A click on `button` hands `choice` to `announce`, then hides the picker.
    void addChoice(QPushButton *button, const QString &choice);
    virtual void announce(const QString &choice) = 0;
    // Names and sizes the picker and makes its background frame `bgFrame` over the whole of it.
    QFrame *setupWindow(const char *objectName, const QSize &size);

    // A button with the pickers' look.
    static QPushButton *choiceButton(QWidget *parent, const char *name, const QRect &geometry,
                                     const QString &text, int fontPx, const QString &hoverPicture,
                                     const QString &hoverColour, const QString &pressedColour);

private:
    const ResolutionSet mSet;
};

// The recognition-language picker above the voice input bar: 中, 粤, 川, 英.
class ChangeSearchLanguageDialog : public LanguagePicker
{
    Q_OBJECT
public:
    QFrame *bgFrame = nullptr;
    QPushButton *mButtonYue = nullptr;
    QPushButton *mButtonChuan = nullptr;
    QPushButton *mButtonCh = nullptr;
    QPushButton *mButtonEn = nullptr;

signals:
    void signalChangeRecLanguage(QString lang);

protected:
    ChangeSearchLanguageDialog(ResolutionSet set, QWidget *parent);
    void announce(const QString &choice) override { emit signalChangeRecLanguage(choice); }
};

// The translation-language picker of the result windows: eight choices in two rows.
class ChangeTranLanguageDialog : public LanguagePicker, public ChangeTranLanguageView
{
    Q_OBJECT
public:
    ~ChangeTranLanguageDialog() override;

    // The presenter's two calls carry the current pair; the picker shows no pair.
    void setTranLanguageShort(QString) override {}
    void setTranLanguageName(QString) override {}

    QFrame *bgFrame = nullptr;
    QPushButton *mButtonMore = nullptr;
    QPushButton *mButtonChToEn = nullptr;
    QPushButton *mButtonChuan = nullptr;
    QPushButton *mButtonChTraditional = nullptr;
    QPushButton *mButtonYueTraditional = nullptr;
    QPushButton *mButtonCh = nullptr;
    QPushButton *mButtonYue = nullptr;
    QPushButton *mButtonEn = nullptr;
    QLabel *label = nullptr;
    QLabel *label_2 = nullptr;
    QLabel *label_3 = nullptr;
    QLabel *label_5 = nullptr;

signals:
    void signalChangeLanguage(QString lang);

protected:
    ChangeTranLanguageDialog(ResolutionSet set, QWidget *parent);
    void announce(const QString &choice) override { emit signalChangeLanguage(choice); }

private:
    ChangeTranLanguagePresenter *mPresenter = nullptr;
};
