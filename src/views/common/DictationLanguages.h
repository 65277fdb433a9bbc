#pragma once

class QComboBox;

// What the dictation pickers list until the server's recognition languages arrive (offline:
// always). The stored language is a row of this list as it is of the server's, so a picker
// shows it, and offers it, from the start.
namespace DictationLanguages {

// Adds 中文, 粤语, 四川话 and 英语 with their flags.
void addPlaceholders(QComboBox *combo);

} // namespace DictationLanguages
