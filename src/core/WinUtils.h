#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

// Puts text and keys into the program the user works in, tells where the caret is, checks the
// input method, converts to traditional characters and runs the power actions.
// All calls come from the GUI thread.
class WinUtils : public QObject
{
    Q_OBJECT
public:
    // Pauses the calling thread for the given milliseconds.
    using Sleeper = std::function<void(int)>;

    static WinUtils *getInstance();

    // The sleeper paces typing; tests pass one that records instead of sleeping.
    explicit WinUtils(Sleeper sleeper = {});

    QPoint getGuiThreadCaretPos();
    QPoint getAttachedCaretPos();
    QPoint getCaretPos();
    QRect getDeskRect();
    QString getForegroundClassName();
    bool isForegroundFullScreen();
    bool isWin8OrLater();

    void sendWinD();
    void sendWinC();
    void sendCtrlA();
    void sendCtrlC();
    void sendBackspace();
    void sendDelete();
    void sendUnicode(char16_t unit);
    // Types `text` as characters only, as textAsTyped gives it: text from the speech and
    // translation services must not press Return, Tab or Backspace in the user's program.
    // Deliberate keys go through the send... functions above.
    void sendText(const QString &text);
    // What sendText types of `text`: the units up to the first zero unit, each line break (CR,
    // LF, CR LF, line or paragraph separator) as one space, other C0 and C1 control characters
    // and unpaired surrogates left out.
    static QString textAsTyped(const QString &text);
    // How many UTF-16 units of `text` from `i` make one typed character: 2 for a surrogate pair
    // (the injector types it as one key, and one Backspace deletes it), else 1; 0 past the end.
    static int typedCharacterSize(const QString &text, int i);

    bool CheckInputMethod();
    QString getCurInputMethodName();
    QString toTraditionalChinese(const QString &text);

    bool enableShutdownPrivilege();
    bool exitWindows(quint32 flags, bool force);
    bool logOff();
    bool reboot();
    bool shutdown();
    void hibernate();
    void lockScreen();

signals:
    void signalKillSoftIntercept();

private:
    void pressChord(quint8 modifier, quint8 key);
    void pressKey(quint8 key);

    int mSendInterval = 30;
    QString mCurInputMethodName;
    Sleeper mSleeper;
};
