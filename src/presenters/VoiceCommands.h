#pragma once

#include "common/CommandWord.h"

#include <QList>
#include <QString>

class InputView;
class OfficeUtils;
class TextOutput;
class WinUtils;

// Runs a recognised sentence as a built-in command or as one of the user's command words.
class VoiceCommands
{
public:
    VoiceCommands(InputView *view, WinUtils *winUtils, OfficeUtils *officeUtils, TextOutput *output);

    // True when the sentence was taken; false sends it on to semantic parsing or a web search.
    bool handleCommand(const QString &text);
    // The sentence equals, ignoring letter case, one of the "#"-separated phrases.
    static bool matchWords(const QString &text, const QString &words);
    bool checkLocalCommand(const QString &text);
    bool executeUserCommand(int index);

    void setCommandWords(const QList<CommandWord> &words) { mCommandWords = words; }
    const QList<CommandWord> &commandWords() const { return mCommandWords; }

private:
    void openUrl(const QString &address);
    void openLocalPath(const QString &path);
    void pressShortcut(const QString &pro);

    InputView *mInputView;
    WinUtils *mWinUtils;
    OfficeUtils *mOfficeUtils;
    TextOutput *mOutput;
    QList<CommandWord> mCommandWords;
};
