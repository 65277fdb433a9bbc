#pragma once

#include "common/RecogLanguge.h"

#include <QList>

class UserConfigUtils;

// A new dictation language, as the main window's and the tray panel's pickers store it. The
// voice translation target follows along only when it meant "no translation" (the target's
// language was the old dictation language itself): to Chinese (0), English (4) or Cantonese (2).
class DictationLanguageRule
{
public:
    // index < 0 (a cleared combo) changes nothing.
    static void apply(UserConfigUtils *config, const QList<RecogLanguge> &languages, int index);
};
