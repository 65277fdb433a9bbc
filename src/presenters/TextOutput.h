#pragma once

#include <QString>

class WinUtils;

// Types recognised text into the focused application. A web engine repeats the whole segment
// while the user speaks, so the text typed last is kept and only the tail that changed is
// deleted with Backspace and typed again.
class TextOutput
{
public:
    explicit TextOutput(WinUtils *winUtils);

    // Types `word` over what was typed last for this segment.
    void sendOutput(const QString &word);
    // The same correction for an editor of our own: the Backspaces are sent, the new tail is
    // returned for the editor to insert.
    QString restoreContent(const QString &content);
    // Types the text waiting for the voice input bar to hide, once.
    void sendPendingText();

    void setPendingText(const QString &text) { mPendingText = text; }
    QString pendingText() const { return mPendingText; }
    // A new segment starts from nothing.
    void clearLastOutput() { mLastOutput.clear(); }
    QString lastOutput() const { return mLastOutput; }

private:
    // Deletes what follows the common prefix of whole characters of `text` and the last
    // output, one Backspace per character; returns the prefix length in UTF-16 units.
    int deleteChangedTail(const QString &text);

    WinUtils *mWinUtils;
    QString mLastOutput;
    QString mPendingText;
};
