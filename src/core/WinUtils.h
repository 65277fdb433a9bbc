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
    void sendText(const QString &text);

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
