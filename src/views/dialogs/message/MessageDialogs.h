#pragma once

#include "views/dialogs/message/MessageDialogForm.h"

#include <QDialog>
#include <QTimer>

// The toast: one or two lines of white text on a teal panel in the bottom-right corner,
// hidden again 1.5 s after it was last shown. Leaves: TessorMessageDialog1366 ... 4096.
class TessorMessageDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int HideAfterMs = 1500;

    // The toast of `set`, made on first use.
    static TessorMessageDialog *forSet(ResolutionSet set);

    const ToastForm &form() const { return m_form; }
    QTimer *hideTimer() { return &mHideTimer; }

public slots:
    void showMessage(const QString &text);

protected:
    TessorMessageDialog(ResolutionSet set, QWidget *parent);

private:
    ToastForm m_form;
    QTimer mHideTimer;
};

// The long message: a teal panel whose text is a link to the application-settings page; it
// stays while the cursor is over it and slides away 5 s after the cursor left it.
class TessorLongMessageDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int CursorTickMs = 100;
    static constexpr int TicksOutside = 50;

    static TessorLongMessageDialog *forSet(ResolutionSet set);

    const LongMessageForm &form() const { return m_form; }
    const QTimer *cursorTimer() const { return &mCursorTimer; }
    int outsideTicks() const { return mOutsideTicks; }

public slots:
    void showMessage(const QString &text);
    void toHide();
    // One look at the cursor (the cursor timer's tick).
    void onCursorTick();

signals:
    void signalOpenAppSettings();

protected:
    TessorLongMessageDialog(ResolutionSet set, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startHideAnimation();
    void stopWatching();

    const MessageDialogSet &m_set;
    LongMessageForm m_form;
    QTimer mCursorTimer;
    int mOutsideTicks = 0;
};

// The popup: a white panel with a teal text, placed by its caller, hidden 1.5 s after it was
// last shown.
class TessorPopupDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int HideAfterMs = 1500;

    static TessorPopupDialog *forSet(ResolutionSet set);

    const PopupForm &form() const { return m_form; }
    QTimer *hideTimer() { return &mHideTimer; }

public slots:
    void showMessage(const QString &text);

protected:
    TessorPopupDialog(ResolutionSet set, QWidget *parent);

private:
    PopupForm m_form;
    QTimer mHideTimer;
};

// The diagnostic popup, one class for every set: collects text blocks until the user closes it.
class TestPopupDialog1600 : public QDialog
{
    Q_OBJECT
public:
    explicit TestPopupDialog1600(QWidget *parent = nullptr);
    static TestPopupDialog1600 *getInstance(QWidget *parent = nullptr);

    const TestPopupForm &form() const { return m_form; }

public slots:
    void appendText(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TestPopupForm m_form;
};
