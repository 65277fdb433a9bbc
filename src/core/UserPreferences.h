#pragma once

#include <QString>

// How a stored setting is turned back into its value.
enum class PreferenceKind {
    Number,        // decimal text; anything else reads as 0
    Text,          // as stored
    TruthValue,    // empty, "0" or "false" (any case) read as 0, anything else as 1
    ProtectedText, // stored protected for the current user, Base64
};

// The persistent settings, in the order they are read from "preferences.ini".
// X(kind, C++ type, field and ini key, name after get/set, default)
#define VORLIX_USER_PREFERENCES(X)                                                                           \
    X(Number, int, recognitionLanguage, RecognitionLanguage, 0)                                              \
    X(Number, int, voiceTranslateSourceLanguage, VoiceTranslateSourceLanguage, 0)                            \
    X(Number, int, voiceTranslateTargetLanguage, VoiceTranslateTargetLanguage, 0)                            \
    X(Number, int, lastVoiceTranslateSourceLanguage, LastVoiceTranslateSourceLanguage, 0)                    \
    X(Number, int, lastVoiceTranslateTargetLanguage, LastVoiceTranslateTargetLanguage, 7)                    \
    X(Number, int, textTranslateSrcLanguage, TextTranslateSrcLanguage, 0)                                    \
    X(Number, int, textTranslateLanguage, TextTranslateLanguage, 2)                                          \
    X(Number, int, voiceTranslateMode, VoiceTranslateMode, 0)                                                \
    X(Number, int, textTranslateMode, TextTranslateMode, 0)                                                  \
    X(Number, int, checkUpdate, CheckUpdate, 1)                                                              \
    X(Number, int, checkAppAutoRun, CheckAppAutoRun, 0)                                                      \
    X(Number, int, saveIpAddress, SaveIpAddress, 0)                                                          \
    X(Number, int, savePid, SavePid, 0)                                                                      \
    X(Number, int, saveVid, SaveVid, 0)                                                                      \
    X(Text, QString, saveCustomerCode, SaveCustomerCode, QString())                                          \
    X(Text, QString, saveCustomerName, SaveCustomerName, QString())                                          \
    X(Text, QString, saveHomeImage, SaveHomeImage, QString())                                                \
    X(Text, QString, saveExplainImage, SaveExplainImage, QString())                                          \
    X(Text, QString, saveNavImage, SaveNavImage, QString())                                                  \
    X(Number, int, isClickMode, IsClickMode, 0)                                                              \
    X(Number, int, isAutoSendMode, IsAutoSendMode, 1)                                                        \
    X(Number, int, isEnterSend, IsEnterSend, 1)                                                              \
    X(Number, int, isSpaceSend, IsSpaceSend, 1)                                                              \
    X(Number, int, isDelLastSign, IsDelLastSign, 0)                                                          \
    X(Number, int, isDelAllSign, IsDelAllSign, 0)                                                            \
    X(Number, int, calendarPhrases, CalendarPhrases, 1)                                                      \
    X(Number, int, dpiValue, DpiValue, 3)                                                                    \
    X(Number, int, restRemind, RestRemind, 1)                                                                \
    X(Number, int, workTime, WorkTime, 7200000)                                                              \
    X(Number, int, delayOpenDeviceTime, DelayOpenDeviceTime, 2000)                                           \
    X(Number, int, keyType, KeyType, 0)                                                                      \
    X(Number, int, textReadingMode, TextReadingMode, 0)                                                      \
    X(Number, int, pronPerson, PronPerson, 0)                                                                \
    X(Text, QString, dataLog, DataLog, QString())                                                            \
    X(Number, int, audioOnOff, AudioOnOff, 0)                                                                \
    X(Number, int, pType, PType, 0)                                                                          \
    X(Text, QString, httpHost, HttpHost, QString())                                                          \
    X(Text, QString, httpPort, HttpPort, QString())                                                          \
    X(Text, QString, httpUn, HttpUn, QString())                                                              \
    X(ProtectedText, QString, httpPw, HttpPw, QString())                                                     \
    X(Text, QString, httpRealm, HttpRealm, QString())                                                        \
    X(Text, QString, socks5Host, Socks5Host, QString())                                                      \
    X(Text, QString, socks5Port, Socks5Port, QString())                                                      \
    X(Text, QString, socks5Un, Socks5Un, QString())                                                          \
    X(ProtectedText, QString, socks5Pw, Socks5Pw, QString())                                                 \
    X(Number, int, bleDataSize, BleDataSize, 1)                                                              \
    X(Text, QString, hotWord, HotWord, QString())                                                            \
    X(TruthValue, int, isIFlySpeech, IsIFlySpeech, 0)                                                        \
    X(TruthValue, int, setTranKey, SetTranKey, 0)                                                            \
    X(Number, int, audioInputWarning, AudioInputWarning, 0)                                                  \
    X(Number, int, isRemindNoDevice, IsRemindNoDevice, 0)                                                    \
    X(Number, int, isRemindOpenAudioFail, IsRemindOpenAudioFail, 0)                                          \
    X(Number, int, isRemindKillSoft, IsRemindKillSoft, 0)                                                    \
    X(Number, int, isRemindInputMethod, IsRemindInputMethod, 0)                                              \
    X(Text, QString, saveDongleID, SaveDongleID, QString())                                                  \
    X(Text, QString, saveRemoteID, SaveRemoteID, QString())                                                  \
    X(Number, int, deviceModeType, DeviceModeType, 0)

// The settings that live in memory only: never read from or written to the file.
#define VORLIX_MEMORY_PREFERENCES(X)                                                                         \
    X(hostName, HostName)                                                                                    \
    X(port, Port)                                                                                            \
    X(un, Un)                                                                                                \
    X(pw, Pw)

// The record of every user setting, each at its default.
struct UserPreferences
{
#define VORLIX_PREFERENCE_FIELD(kind, type, field, Name, def) type field = def;
    VORLIX_USER_PREFERENCES(VORLIX_PREFERENCE_FIELD)
#undef VORLIX_PREFERENCE_FIELD
#define VORLIX_MEMORY_FIELD(field, Name) QString field;
    VORLIX_MEMORY_PREFERENCES(VORLIX_MEMORY_FIELD)
#undef VORLIX_MEMORY_FIELD
};
