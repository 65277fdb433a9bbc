#include "views/tray/MenuDialog.h"

#include "common/DeviceRecords.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/common/ComboBox.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"
#include "views/dialogs/help/HelpDialog.h"
#include "views/dialogs/question/QuitDialog.h"
#include "views/selection/PaddleWordsDialog.h"
#include "views/tray/MenuDialogLeaves.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"
#include "widgets/WindowInstance.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

MenuDialog *MenuDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<MenuDialog, MenuDialog1366, MenuDialog1600, MenuDialog1920, MenuDialog4096>(
        set);
}

MenuDialog::MenuDialog(ResolutionSet set, QWidget *parent, MenuDialogServices services)
    : QDialog(parent)
    , m_set(menuDialogSet(set))
    , m_services(std::move(services))
{
    ui.setupUi(this, m_set);
    // A tray menu: it takes the pointer and the keys while shown, and a click outside it or
    // Escape hides it, whichever window the click lands on.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The presenter's set-up pushes the stored languages and mode in before any combo is
    // connected, so it writes no setting back.
    mPresenter = new MenuPresenter(this, m_services.presenter);
    mPresenter->setParent(this);
    initView();
    setListener();
}

void MenuDialog::initView()
{
    ui.mButtonOpenExplain->hide();
    ui.mTextDeviceName->hide();
    // Until the tray icon is clicked: in the corner above the task bar.
    move(ScreenPlacement::besideTrayIcon(size(), m_trayIcon));
    ui.mComboDictationLanguage->setToolTip(QStringLiteral("说话语言"));
    ui.mComboVoiceTranslateSrcLanguage->setToolTip(QStringLiteral("说话语言"));
    ui.mComboVoiceTranslateTarLanguage->setToolTip(QStringLiteral("文字语言"));
    ui.mComboTextTranslateLanguage->setToolTip(QStringLiteral("译文语言"));
    for (ComboBox *combo :
         {ui.mComboDictationLanguage, ui.mComboVoiceTranslateSrcLanguage, ui.mComboVoiceTranslateTarLanguage,
          ui.mComboTextTranslateSrcLanguage, ui.mComboTextTranslateLanguage})
        combo->initItemDelegate();
    // It only mirrors the dictation language.
    ui.mComboVoiceTranslateSrcLanguage->setPopupEnabled(false);
    ui.mButtonFeedback->hide();
}

void MenuDialog::setListener()
{
    const ResolutionSet set = m_set.set;
    connect(ui.mButtonTessor, &QPushButton::clicked, this, [this] {
        qDebug() << "to Tessor";
        emit signalIntoMainView(0);
        hide();
    });
    connect(ui.mButtonSetting, &QPushButton::clicked, this, [this] {
        emit signalIntoMainView(1);
        hide();
        qDebug() << "to Mouse setting";
    });
    connect(ui.mButtonAppGuidance, &QPushButton::clicked, this, [this, set] {
        qDebug() << "to AppGuidance";
        AppGuidanceDialog *guidance = AppGuidanceDialog::forSet(set);
        guidance->move(ScreenPlacement::besideTrayIcon(guidance->size(), m_trayIcon));
        guidance->show();
        hide();
    });
    connect(ui.mButtonWebsite, &QPushButton::clicked, this, [this] {
        mPresenter->openWebsite();
        hide();
        qDebug() << "mButtonWebsite";
    });
    connect(ui.mButtonQuit, &QPushButton::clicked, this, [this, set] {
        QuitDialog *quit = QuitDialog::forSet(set);
        quit->move(ScreenPlacement::centre(quit->size()));
        quit->show();
        hide();
    });
    // The dialog it opens takes the keys from here on.
    connect(ui.mButtonHelp, &QPushButton::clicked, this, &QWidget::hide);
    connect(ui.mButtonHelp, &QPushButton::clicked, this, [set] {
        // An open help dialog stays where it is, as it is.
        HelpDialog *help = HelpDialog::forSet(set);
        if (help->isHidden())
            help->show();
    });
    connect(ui.mButtonOpenExplain, &QPushButton::clicked, this, &MenuDialog::signalsToShowExplain);
    connect(ui.mCheckTextTranslateMode, &QCheckBox::clicked, this, &MenuDialog::onTextTranslateModeClicked);
    connect(ui.mComboDictationLanguage, SIGNAL(currentIndexChanged(int)), mPresenter,
            SLOT(onDictationLanguageChange(int)));
    connect(ui.mComboVoiceTranslateTarLanguage, SIGNAL(currentIndexChanged(int)), mPresenter,
            SLOT(onTranslateTarLanguageChange(int)));
    connect(ui.mComboTextTranslateSrcLanguage, SIGNAL(currentIndexChanged(int)), mPresenter,
            SLOT(onTextTranslateSrcLanguageChange(int)));
    connect(ui.mComboTextTranslateLanguage, SIGNAL(currentIndexChanged(int)), mPresenter,
            SLOT(onTextTranslateLanguageChange(int)));
}

void MenuDialog::onTextTranslateModeClicked(bool checked)
{
    mPresenter->onTextTranslateModeHintOnOff(checked);
    if (checked)
        return;
    // Turning the mode off ends a reading started from the selection toolbar and the toolbar.
    if (speech()->isPlaying())
        speech()->stop();
    PaddleWordsDialog *toolbar = PaddleWordsDialog::forSet(m_set.set);
    if (toolbar->isVisible())
        toolbar->toHide();
}

SpeechSynthesisUtils *MenuDialog::speech() const
{
    return m_services.speech ? m_services.speech : SpeechSynthesisUtils::getInstance();
}

void MenuDialog::setLanguages(QList<RecogLanguge> languages)
{
    if (languages.isEmpty())
        return;
    disconnect(ui.mComboDictationLanguage, SIGNAL(currentIndexChanged(int)), mPresenter,
               SLOT(onDictationLanguageChange(int)));
    ui.mComboDictationLanguage->clear();
    ui.mComboVoiceTranslateSrcLanguage->clear();
    for (const RecogLanguge &language : languages) {
        QIcon icon;
        if (language.language == QLatin1String("en_us"))
            icon = QIcon(QStringLiteral(":/res_svg/17flag/flag_svg/image_flag_chinese_english.svg"));
        else if (language.language == QLatin1String("zh_cn"))
            icon = QIcon(QStringLiteral(":/res_svg/17flag/flag_svg/image_flag_chinese_chinese.svg"));
        ui.mComboDictationLanguage->addItem(icon, language.name);
        ui.mComboVoiceTranslateSrcLanguage->addItem(icon, language.name);
    }
    // Still disconnected: the presenter puts the stored language back without storing it again.
    mPresenter->setLanguages(languages);
    connect(ui.mComboDictationLanguage, SIGNAL(currentIndexChanged(int)), mPresenter,
            SLOT(onDictationLanguageChange(int)));
}

void MenuDialog::setRecognitionLanguage(int index)
{
    ui.mComboDictationLanguage->setCurrentIndex(index);
    ui.mComboVoiceTranslateSrcLanguage->setCurrentIndex(index);
}

// The voice-translation source follows the dictation language.
void MenuDialog::setVoiceTranslateSourceLanguage(int) {}

void MenuDialog::setVoiceTranslateTargetLanguage(int index)
{
    ui.mComboVoiceTranslateTarLanguage->setCurrentIndex(index);
}

void MenuDialog::setTextTranslateSrcLanguage(int index)
{
    ui.mComboTextTranslateSrcLanguage->setCurrentIndex(index);
}

void MenuDialog::setTextTranslateLanguage(int index)
{
    ui.mComboTextTranslateLanguage->setCurrentIndex(index);
}

void MenuDialog::setTextTranslateMode(bool on)
{
    ui.mCheckTextTranslateMode->setChecked(on);
    if (on)
        m_services.presenter.hooks->startHook();
    else
        m_services.presenter.hooks->stopHook();
}

bool MenuDialog::toHide()
{
    hide();
    return ui.mCheckTextTranslateMode->isChecked();
}

void MenuDialog::toShow()
{
    showNormal();
    // The hooks go in afresh each time the panel shows while the mode is on.
    if (ui.mCheckTextTranslateMode->isChecked()) {
        m_services.presenter.hooks->stopHook();
        m_services.presenter.hooks->startHook();
    }
}

void MenuDialog::showBeside(const QRect &trayIcon)
{
    m_trayIcon = trayIcon;
    move(ScreenPlacement::besideTrayIcon(size(), m_trayIcon));
    toShow();
}

void MenuDialog::setDeviceName(QString text)
{
    ui.mTextDeviceName->setText(text);
}

void MenuDialog::onGetDeviceInfo(DeviceInfo) {}
