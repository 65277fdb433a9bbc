#pragma once

#include "views/mainwindow/MainWindowSets.h"

class ComboBox;
class LineEdit;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTextBrowser;
class QToolButton;
class QWidget;

// The settings main window's widget tree, built once for any resolution set. Members bear the
// widgets' object names.
struct MainWindowForm
{
    // Frame, title bar and navigation bar.
    QWidget *centralWidget = nullptr;
    QFrame *Shadow = nullptr;
    QFrame *Layout = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLabel *Navigation = nullptr;
    QPushButton *mButtonMenu = nullptr;
    QPushButton *mButtonMinimize = nullptr;
    QPushButton *mButtonClose = nullptr;
    QGroupBox *groupBox = nullptr;
    QRadioButton *mRadioTessor = nullptr;
    QRadioButton *mRadioCustomSetting = nullptr;
    QRadioButton *mRadioAppSetting = nullptr;
    QRadioButton *mRadioMouseSetting = nullptr;

    // Page 0: device.
    QWidget *TessorLayout = nullptr;
    QLabel *TessorBg = nullptr;
    QLabel *mImageBLE = nullptr;
    QLabel *mImage24G = nullptr;
    QLabel *mImageWired = nullptr;
    QPushButton *mButtonToBuy = nullptr;

    // Page 1: command words and hot words.
    QWidget *CustomSettingLayout = nullptr;
    QFrame *CustomSettingBgFrame = nullptr;
    QGroupBox *GroupWordType = nullptr;
    QRadioButton *mRadioCommandWord = nullptr;
    QRadioButton *mRadioHotWord = nullptr;
    QStackedWidget *mStackedCustomWord = nullptr;
    QWidget *CommandWord = nullptr;
    QWidget *HotWord = nullptr;
    QLabel *label_2 = nullptr;
    QTableWidget *mCustomTableCommandWord = nullptr;
    QTableWidget *mCustomTableHotWord = nullptr;
    QLabel *label_3 = nullptr;
    QPushButton *mButtonAdd = nullptr;
    QPushButton *mButtonDelete = nullptr;
    QPushButton *mButtonEdit = nullptr;
    QLabel *label = nullptr;
    QCheckBox *mCheckFuzzySearchOnOff = nullptr;

    // Page 2: application settings.
    QWidget *AppSettingLayout = nullptr;
    QFrame *AppSettingBgFrame = nullptr;
    ComboBox *mComboDictationLanguage = nullptr;
    ComboBox *mComboVoiceTranslateSrcLanguage = nullptr;
    ComboBox *mComboVoiceTranslateTarLanguage = nullptr;
    ComboBox *mComboTextTranslateSrcLanguage = nullptr;
    ComboBox *mComboTextTranslateLanguage = nullptr;
    QCheckBox *mCheckTextTranslateOnOff = nullptr;
    QCheckBox *mCheckUpdateHintOnOff = nullptr;
    QCheckBox *mCheckAutoRunOnOff = nullptr;
    QPushButton *mButtonPreferenceSetting = nullptr;
    QCheckBox *mCheckCalendarPhrasesOnOff = nullptr;
    ComboBox *mComboRestTime = nullptr;

    // Page 3: mouse settings.
    QWidget *MouseSettingLayout = nullptr;
    QFrame *MouseSettingBgFrame = nullptr;
    QGroupBox *mDeviceRadioGroupMouseDPI = nullptr;
    QRadioButton *mDeviceRadioLevel0 = nullptr;
    QRadioButton *mDeviceRadioLevel1 = nullptr;
    QRadioButton *mDeviceRadioLevel2 = nullptr;
    QCheckBox *mCheckLightingEffectOnOff = nullptr;
    QCheckBox *mCheckAudioOnOff = nullptr;
    ComboBox *mComboKeyHidMode = nullptr;
    QPushButton *mButtonExplain = nullptr;
    QCheckBox *mCheckLowbatStatus = nullptr;
    QCheckBox *mCheckShakeStatus = nullptr;
    QCheckBox *mCheckSoundEffectStatus = nullptr;
    QCheckBox *mCheckLowbatOnOff = nullptr;
    QCheckBox *mCheckShakeOnOff = nullptr;
    QCheckBox *mCheckSoundEffectOnOff = nullptr;
    QFrame *mFrameAudioHint = nullptr;
    QLabel *mLabelAudioHint = nullptr;
    QPushButton *mButtonAudioHint = nullptr;

    // Pages 4 and 5: add and edit a command word.
    QWidget *AddCommandLayout = nullptr;
    QFrame *AddCommandBg = nullptr;
    ComboBox *mACComboCommandType = nullptr;
    QToolButton *mACButtonCommandType = nullptr;
    QLineEdit *mACEditCommand = nullptr;
    QLabel *mACLabelName = nullptr;
    QLineEdit *mACEditContent = nullptr;
    QPushButton *mACButtonSelectFile = nullptr;
    LineEdit *mACEditShortcut1 = nullptr;
    LineEdit *mACEditShortcut2 = nullptr;
    LineEdit *mACEditShortcut3 = nullptr;
    LineEdit *mACEditShortcut4 = nullptr;
    QLabel *mACLabelKeyHint = nullptr;
    QPushButton *mACButtonClearShortcut = nullptr;
    QLabel *mACWarning = nullptr;
    QPushButton *mACButtonSave = nullptr;
    QPushButton *mACButtonCancel = nullptr;

    QWidget *EditCommandLayout = nullptr;
    QFrame *EditCommandBg = nullptr;
    ComboBox *mECComboCommandType = nullptr;
    QToolButton *mECButtonCommandType = nullptr;
    QLineEdit *mECEditCommand = nullptr;
    QLabel *mECLabelName = nullptr;
    QLineEdit *mECEditContent = nullptr;
    QPushButton *mECButtonSelectFile = nullptr;
    LineEdit *mECEditShortcut1 = nullptr;
    LineEdit *mECEditShortcut2 = nullptr;
    LineEdit *mECEditShortcut3 = nullptr;
    LineEdit *mECEditShortcut4 = nullptr;
    QLabel *mECLabelKeyHint = nullptr;
    QPushButton *mECButtonClearShortcut = nullptr;
    QLabel *mECWarning = nullptr;
    QPushButton *mECButtonSave = nullptr;
    QPushButton *mECButtonCancel = nullptr;

    // Page 6: input preferences.
    QWidget *PreferenceSettingLayout = nullptr;
    QFrame *PreferenceSettingBg = nullptr;
    QCheckBox *mPSCheckBoxClick = nullptr;
    QFrame *sendMode = nullptr;
    QCheckBox *mPSRadioButtonClickSend = nullptr;
    QCheckBox *mPSRadioButtonAutoSend = nullptr;
    QCheckBox *mPSCheckBoxEnterKeySend = nullptr;
    QGroupBox *mDeviceRadioGroupBle = nullptr;
    QRadioButton *mDeviceRadioBleSteaby = nullptr;
    QRadioButton *mDeviceRadioBleTopSpeed = nullptr;
    QCheckBox *mPSCheckBoxDelAllSign = nullptr;
    QPushButton *mPSButtonOk = nullptr;
    QLabel *mLabelShowPreSettingHint = nullptr;

    // Page 7: network proxy.
    QWidget *ProxySettingLayout = nullptr;
    QFrame *ProxySettingBg = nullptr;
    ComboBox *mComboBoxProxyType = nullptr;
    QLineEdit *mEditProxyIPAddress = nullptr;
    QLineEdit *mEditProxyPort = nullptr;
    QLabel *mLabelProxyHostHint = nullptr;
    QLabel *mLabelProxyPortHint = nullptr;
    QLineEdit *mEditProxyRealm = nullptr;
    QLineEdit *mEditProxyUserName = nullptr;
    QLineEdit *mEditProxyPassword = nullptr;
    QCheckBox *mCheckBoxProxyShowPassword = nullptr;
    QPushButton *mButtonProxySubmit = nullptr;
    QPushButton *mButtonProxyCancel = nullptr;

    // Page 8: hot-word editor.
    QWidget *AddHotWord = nullptr;
    QTextBrowser *mTextAddHotWord = nullptr;
    QPushButton *mButtonAddHotWordSave = nullptr;
    QPushButton *mButtonAddHotWordCancel = nullptr;
    QLabel *mAddHotWordWarning = nullptr;

    void setupUi(QMainWindow *window, const MainWindowSet &set);

    // The picture bundle of the main window and its dialogs, registered once.
    static void registerPictures();
    // Vector pictures, shared by the sets.
    static QString vectorPicture(const QString &topic, const QString &name);
};
