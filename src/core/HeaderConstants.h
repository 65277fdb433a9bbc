#pragma once

#include <QString>
#include <QVector>

// Fixed vocabulary shared by every layer: built-in voice command phrases, key names, translation
// languages, dialects and conjunction pairs. Built before main() and never changed, so any
// thread may read them.

// Built-in voice commands: alternatives separated by "#".
extern const QString CMD_DESKTOP;
extern const QString CMD_SELECT_ALL;
extern const QString CMD_DELETE_TEXT;
extern const QString CMD_DELETE_FILE;
extern const QString CMD_DRIVE_C;
extern const QString CMD_DRIVE_D;
extern const QString CMD_DRIVE_E;
extern const QString CMD_DRIVE_F;
extern const QString CMD_DRIVE_G;
extern const QString CMD_DRIVE_H;
extern const QString CMD_DRIVE_I;
extern const QString CMD_DRIVE_K;
extern const QString CMD_DRIVE_Z;
extern const QString CMD_SHUTDOWN;
extern const QString CMD_REBOOT;
extern const QString CMD_HIBERNATE;
extern const QString CMD_LOGOFF;
extern const QString CMD_LOCK;
extern const QString CMD_WAKE_WORDS;
extern const QString CMD_WORD;
extern const QString CMD_EXCEL;
extern const QString CMD_PPT;

struct KeyNameEntry
{
    int qtKey;
    int virtualKey; // Windows virtual-key code, as stored in shortcuts
    QString name;
};

// Lookups take the first matching row: Qt digit codes map to the main-keyboard keys, Key_Meta
// to the left Windows key.
extern const QVector<KeyNameEntry> KEY_NAME_LIST;

struct TranslateLanguageEntry
{
    QString code; // sent to the translation service
    QString name;
    QString shortName;
};

// Settings store the row number.
extern const QVector<TranslateLanguageEntry> TRANSLATE_LANGUAGE_LIST;

struct DialectEntry
{
    int pid; // language id of the relay speech server
    QString name;
    QString shortName;
    QString translateShortName;
};

extern const QVector<DialectEntry> DIALECT_LIST;

struct ConjunctionPair
{
    QString first;
    QString second;
};

extern const QVector<ConjunctionPair> CONJUNCTION_LIST;

struct RecogLanguageEntry
{
    QString language;
    QString accent;
    QString name;
    QString shortName;
    QString translateShortName;
};

extern const QVector<RecogLanguageEntry> RECOG_LANGUAGE_LIST;

struct VoiceHintEntry
{
    int index;
    QString text;
};

extern const QVector<VoiceHintEntry> VOICE_HINT_LIST;
