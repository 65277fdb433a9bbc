#pragma once

#include "common/CommandWord.h"
#include "common/RecogLanguge.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <qwindowdefs.h>

class QTableWidgetItem;

// Every operation of the settings main window, in interface order:
// X(result, name, (parameters), (arguments)). The interface below and the recording fake of the
// tests are both made from this one table, so the two cannot drift apart.
#define VORLIX_MAIN_WINDOW_VIEW_OPERATIONS(X)                                                                \
    X(void, setCurrentPage, (int index), (index))                                                            \
    X(void, setVoiceTranslateMode, (bool on), (on))                                                          \
    X(void, setTextTranslateMode, (bool checked), (checked))                                                 \
    X(void, setAutoRun, (bool checked), (checked))                                                           \
    X(void, setRecognitionLanguage, (int index), (index))                                                    \
    X(void, setVoiceTranslateSourceLanguage, (int index), (index))                                           \
    X(void, setVoiceTranslateTargetLanguage, (int index), (index))                                           \
    X(void, setTextTranslateSrcLanguage, (int index), (index))                                               \
    X(void, setTextTranslateLanguage, (int index), (index))                                                  \
    X(void, setCalendarPhrases, (bool checked), (checked))                                                   \
    X(void, setCheckUpdate, (bool checked), (checked))                                                       \
    X(void, setLamplightEnabled, (bool enabled), (enabled))                                                  \
    X(void, setLamplight, (bool checked), (checked))                                                         \
    X(void, setLamplightStatus, (bool on), (on))                                                             \
    X(void, setShakeEnabled, (bool enabled), (enabled))                                                      \
    X(void, setShake, (bool checked), (checked))                                                             \
    X(void, setShakeStatus, (bool checked), (checked))                                                       \
    X(void, setSoundEffectEnabled, (bool enabled), (enabled))                                                \
    X(void, setSoundEffect, (bool checked), (checked))                                                       \
    X(void, setSoundEffectStatus, (bool checked), (checked))                                                 \
    X(void, setLowbatReport, (bool checked), (checked))                                                      \
    X(void, setLowbatReportStatus, (bool checked), (checked))                                                \
    X(void, setAudioStatus, (bool on), (on))                                                                 \
    X(void, setBleMode, (bool on), (on))                                                                     \
    X(void, setAudioOnOff, (bool checked), (checked))                                                        \
    X(void, setKeyHidModeEnabled, (bool enabled), (enabled))                                                 \
    X(void, setKeyHidMode, (int index), (index))                                                             \
    X(void, setFuzzySearch, (bool checked), (checked))                                                       \
    X(void, setRadioDpi2, (bool checked), (checked))                                                         \
    X(void, setRadioDpi0, (bool checked), (checked))                                                         \
    X(void, setRadioDpi1, (bool checked), (checked))                                                         \
    X(void, setRadioDpi3, (bool on), (on))                                                                   \
    X(void, setRadioBleShortDataSize, (bool checked), (checked))                                             \
    X(void, setRadioBleLongDataSize, (bool checked), (checked))                                              \
    X(void, setBleDataSizeEnabled, (bool enabled), (enabled))                                                \
    X(void, clearCommandWords, (), ())                                                                       \
    X(void, setCommandWordRowCount, (int rows), (rows))                                                      \
    X(void, scrollCommandWordsToBottom, (), ())                                                              \
    X(QList<QTableWidgetItem *>, getSelectedCommandWords, (), ())                                            \
    X(QList<QTableWidgetItem *>, getSelectedHotWords, (), ())                                                \
    X(int, getCommandWordCurrentRow, (), ())                                                                 \
    X(int, getCommandWordMinRowCount, (), ())                                                                \
    X(int, getWidth, (), ())                                                                                 \
    X(void, toShow, (), ())                                                                                  \
    X(void, toActivate, (), ())                                                                              \
    X(int, getX, (), ())                                                                                     \
    X(int, getY, (), ())                                                                                     \
    X(void, setCommandWordItem, (int row, CommandWord word), (row, word))                                    \
    X(void, toShowUpdateView, (), ())                                                                        \
    X(bool, toShowDeletePopupView, (), ())                                                                   \
    X(void, setKeyEvent, (int key, int status), (key, status))                                               \
    X(void, setHomeImage, (QString path), (path))                                                            \
    X(void, setDefaultHomeImage, (), ())                                                                     \
    X(void, setExplainImage, (QString path), (path))                                                         \
    X(void, setNavImage, (QString path), (path))                                                             \
    X(void, setInputViewFlag, (bool on), (on))                                                               \
    X(void, setBleDataSize, (int size), (size))                                                              \
    X(void, setTrayIcon, (int frame), (frame))                                                               \
    X(void, setTrayToolTip, (QString text), (text))                                                          \
    X(void, toShowLowbatView, (int type), (type))                                                            \
    X(void, toHideLowbatView, (), ())                                                                        \
    X(void, setTrayBatteryStatus,                                                                            \
      (int type, QString battery, QString customerCode, QString dongleId, QString remoteId),                 \
      (type, battery, customerCode, dongleId, remoteId))                                                     \
    X(void, setTrayStatus, (int type, QString text), (type, text))                                           \
    X(void, toShowMessageView, (QString text), (text))                                                       \
    X(WId, getWinId, (), ())                                                                                 \
    X(void, setDeviceName, (QString name), (name))                                                           \
    X(void, setDpiValue, (int value), (value))                                                               \
    X(void, setLamplightVisible, (bool visible), (visible))                                                  \
    X(void, toShowUpdatePage, (int page), (page))                                                            \
    X(void, setUpdateDescription, (QString text), (text))                                                    \
    X(void, setClickModeEnabled, (bool enabled), (enabled))                                                  \
    X(int, getVolume, (), ())                                                                                \
    X(int, getCurrentPage, (), ())                                                                           \
    X(void, setAddCommandContent, (QString text), (text))                                                    \
    X(void, setEditCommandContent, (QString text), (text))                                                   \
    X(int, getAddCommandType, (), ())                                                                        \
    X(int, getEditCommandType, (), ())                                                                       \
    X(QString, getAddCommandWord, (), ())                                                                    \
    X(QString, getEditCommandWord, (), ())                                                                   \
    X(QString, getAddCommandContent, (), ())                                                                 \
    X(QString, getEditCommandContent, (), ())                                                                \
    X(void, setAddCommandWarning, (QString text), (text))                                                    \
    X(void, setEditCommandWarning, (QString text), (text))                                                   \
    X(void, setAddHotWordWarning, (QString text), (text))                                                    \
    X(void, clearCommandWarning, (), ())                                                                     \
    X(bool, checkAddCommandShortcut, (), ())                                                                 \
    X(bool, checkEditCommandShortcut, (), ())                                                                \
    X(void, setClickMode, (bool checked), (checked))                                                         \
    X(void, setClickSendMode, (bool checked), (checked))                                                     \
    X(void, setAutoSendMode, (bool checked), (checked))                                                      \
    X(void, setEnterSend, (bool checked), (checked))                                                         \
    X(void, setSpaceSend, (bool on), (on))                                                                   \
    X(void, setDelAllSign, (bool checked), (checked))                                                        \
    X(void, setTranKey, (bool on), (on))                                                                     \
    X(void, setProxyType, (int index), (index))                                                              \
    X(void, setProxyHost, (QString text), (text))                                                            \
    X(void, setProxyPort, (QString text), (text))                                                            \
    X(void, setProxyUserName, (QString text), (text))                                                        \
    X(void, setProxyPassword, (QString text), (text))                                                        \
    X(void, setProxyRealm, (QString text), (text))                                                           \
    X(int, setHotWords, (QStringList words), (words))                                                        \
    X(void, toShowTestPopupView, (QString text), (text))                                                     \
    X(void, toShowUserGuidanceView, (int page, QString text), (page, text))                                  \
    X(void, toHideUserGuidanceView, (), ())                                                                  \
    X(void, setLanguages, (QList<RecogLanguge> languages), (languages))

// The settings main window as its presenter sees it: the window of the current resolution set
// implements every operation; the presenter calls nothing else of it. GUI thread only.
class MainWindowView
{
public:
    // Tray status: no data device found. The other codes are plain numbers.
    static constexpr int HID_ERROR = 1;
    // The update dialog's page that says the version check could not reach the server.
    static constexpr int UpdateCheckFailedPage = 3;

#define VORLIX_DECLARE_VIEW_OPERATION(result, name, params, args) virtual result name params = 0;
    VORLIX_MAIN_WINDOW_VIEW_OPERATIONS(VORLIX_DECLARE_VIEW_OPERATION)
#undef VORLIX_DECLARE_VIEW_OPERATION

protected:
    // The presenter never owns or deletes its window.
    ~MainWindowView() = default;
};
