// The settings main window as its presenter sees it: every MainWindowView operation.
#include "core/WinUtils.h"
#include "views/common/ComboBox.h"
#include "views/mainwindow/LineEdit.h"
#include "views/mainwindow/MainWindowBase.h"
#include "widgets/ImageHelper.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

const char *const kTrayIcons[] = {"Tessor_icon1.svg",
                                  "Tessor_icon2.svg",
                                  "Tessor_icon2.svg",
                                  "Tessor_icon2.svg",
                                  "Tessor_icon3.svg",
                                  "Tessor_icon3.svg",
                                  "",
                                  "Tessor_icon4.svg",
                                  nullptr,
                                  "Tessor_icon2.svg"};
const char *const kTrayStates[] = {
    "为您提供优质语音服务", "没有找到数据设备", "没有找到音频设备", "网络无连接", "鼠标电量不足",
    "鼠标严重缺电",         "鼠标严重缺电",     "鼠标正在充电",     nullptr,      "已关机，请充电"};

QString trayIconPath(const char *file)
{
    return *file ? QStringLiteral(":/res_svg/SystemTrayIcon/") + QLatin1String(file) : QString();
}

} // namespace

void MainWindowBase::setCurrentPage(int index)
{
    QRadioButton *tabs[] = {ui.mRadioTessor, ui.mRadioCustomSetting, ui.mRadioAppSetting,
                            ui.mRadioMouseSetting};
    if (index >= 0 && index < 4)
        tabs[index]->setChecked(true);
    ui.stackedWidget->setCurrentIndex(index);
}

void MainWindowBase::setVoiceTranslateMode(bool) {}
void MainWindowBase::setTextTranslateMode(bool checked)
{
    ui.mCheckTextTranslateOnOff->setChecked(checked);
}
void MainWindowBase::setAutoRun(bool checked)
{
    ui.mCheckAutoRunOnOff->setChecked(checked);
}

void MainWindowBase::setRecognitionLanguage(int index)
{
    ui.mComboDictationLanguage->setCurrentIndex(index);
    ui.mComboVoiceTranslateSrcLanguage->setCurrentIndex(index);
    if (m_set.set == ResolutionSet::R1600)
        m_neighbours->setMenuRecognitionLanguage(index);
}

void MainWindowBase::setVoiceTranslateSourceLanguage(int) {}
void MainWindowBase::setVoiceTranslateTargetLanguage(int index)
{
    ui.mComboVoiceTranslateTarLanguage->setCurrentIndex(index);
}
void MainWindowBase::setTextTranslateSrcLanguage(int index)
{
    ui.mComboTextTranslateSrcLanguage->setCurrentIndex(index);
}
void MainWindowBase::setTextTranslateLanguage(int index)
{
    ui.mComboTextTranslateLanguage->setCurrentIndex(index);
}
void MainWindowBase::setCalendarPhrases(bool checked)
{
    ui.mCheckCalendarPhrasesOnOff->setChecked(checked);
}
void MainWindowBase::setCheckUpdate(bool checked)
{
    ui.mCheckUpdateHintOnOff->setChecked(checked);
}
void MainWindowBase::setLamplightEnabled(bool enabled)
{
    ui.mCheckLightingEffectOnOff->setEnabled(enabled);
}
void MainWindowBase::setLamplight(bool checked)
{
    ui.mCheckLightingEffectOnOff->setChecked(checked);
}
void MainWindowBase::setLamplightStatus(bool) {}
void MainWindowBase::setShakeEnabled(bool enabled)
{
    ui.mCheckShakeOnOff->setEnabled(enabled);
}
void MainWindowBase::setShake(bool checked)
{
    ui.mCheckShakeOnOff->setChecked(checked);
}
void MainWindowBase::setShakeStatus(bool checked)
{
    ui.mCheckShakeStatus->setChecked(checked);
}
void MainWindowBase::setSoundEffectEnabled(bool enabled)
{
    ui.mCheckSoundEffectOnOff->setEnabled(enabled);
}
void MainWindowBase::setSoundEffect(bool checked)
{
    ui.mCheckSoundEffectOnOff->setChecked(checked);
}
void MainWindowBase::setSoundEffectStatus(bool checked)
{
    ui.mCheckSoundEffectStatus->setChecked(checked);
}
void MainWindowBase::setLowbatReport(bool checked)
{
    ui.mCheckLowbatOnOff->setChecked(checked);
}
void MainWindowBase::setLowbatReportStatus(bool checked)
{
    ui.mCheckLowbatStatus->setChecked(checked);
}
void MainWindowBase::setAudioStatus(bool) {}
void MainWindowBase::setBleMode(bool) {}
void MainWindowBase::setAudioOnOff(bool checked)
{
    ui.mCheckAudioOnOff->setChecked(checked);
}
void MainWindowBase::setKeyHidModeEnabled(bool) {}
void MainWindowBase::setKeyHidMode(int index)
{
    ui.mComboKeyHidMode->setCurrentIndex(index);
}
void MainWindowBase::setFuzzySearch(bool checked)
{
    ui.mCheckFuzzySearchOnOff->setChecked(checked);
}
void MainWindowBase::setRadioDpi2(bool checked)
{
    ui.mDeviceRadioLevel0->setChecked(checked);
}
void MainWindowBase::setRadioDpi0(bool checked)
{
    ui.mDeviceRadioLevel1->setChecked(checked);
}
void MainWindowBase::setRadioDpi1(bool checked)
{
    ui.mDeviceRadioLevel2->setChecked(checked);
}
void MainWindowBase::setRadioDpi3(bool) {}
void MainWindowBase::setRadioBleShortDataSize(bool checked)
{
    ui.mDeviceRadioBleSteaby->setChecked(checked);
}
void MainWindowBase::setRadioBleLongDataSize(bool checked)
{
    ui.mDeviceRadioBleTopSpeed->setChecked(checked);
}

void MainWindowBase::setBleDataSizeEnabled(bool enabled)
{
    ui.mDeviceRadioBleSteaby->setEnabled(enabled);
    ui.mDeviceRadioBleTopSpeed->setEnabled(enabled);
}

void MainWindowBase::clearCommandWords()
{
    ui.mCustomTableCommandWord->clearContents();
}
void MainWindowBase::setCommandWordRowCount(int rows)
{
    ui.mCustomTableCommandWord->setRowCount(rows);
}
void MainWindowBase::scrollCommandWordsToBottom()
{
    ui.mCustomTableCommandWord->scrollToBottom();
}

QList<QTableWidgetItem *> MainWindowBase::getSelectedCommandWords()
{
    const QList<QTableWidgetItem *> items = ui.mCustomTableCommandWord->selectedItems();
    if (items.isEmpty())
        showHint(ui.label, QStringLiteral("请选择要删除的命令词！"));
    return items;
}

QList<QTableWidgetItem *> MainWindowBase::getSelectedHotWords()
{
    const QList<QTableWidgetItem *> items = ui.mCustomTableHotWord->selectedItems();
    if (items.isEmpty())
        showHint(ui.label, QStringLiteral("请选择要删除的热词！"));
    return items;
}

int MainWindowBase::getCommandWordCurrentRow()
{
    return ui.mCustomTableCommandWord->currentRow();
}
int MainWindowBase::getCommandWordMinRowCount()
{
    return 6;
}
int MainWindowBase::getWidth()
{
    return width();
}

void MainWindowBase::centreOnDesk()
{
    const QRect desk = WinUtils::getInstance()->getDeskRect();
    move(desk.width() / 2 - width() / 2, desk.height() / 2 - height() / 2);
}

void MainWindowBase::toShow()
{
    m_shownForMissingTray = false;
    centreOnDesk();
    show();
    if (m_set.set == ResolutionSet::R1920)
        qDebug() << "MainWindow1920::toShow()";
}

void MainWindowBase::toActivate()
{
    activateWindow();
}
int MainWindowBase::getX()
{
    return x();
}
int MainWindowBase::getY()
{
    return y() + 125;
}

void MainWindowBase::setCommandWordItem(int row, CommandWord word)
{
    static const char *const icons[] = {
        "personality_settings_btn_web1.svg", "personality_settings_btn_file1.svg",
        "personality_settings_btn_folder1.svg", "personality_settings_btn_hot_key1.svg",
        "personality_settings_btn_text1.svg"};
    auto *keyword = new QTableWidgetItem(word.keyword);
    keyword->setTextAlignment(Qt::AlignVCenter);
    if (word.type >= 0 && word.type < 5)
        keyword->setIcon(QIcon(MainWindowForm::vectorPicture(QStringLiteral("2personality_settings/"),
                                                             QLatin1String(icons[word.type]))));
    ui.mCustomTableCommandWord->setItem(row, 1, keyword);
    const QString target = word.type == 3 ? MainWindowPresenter::getShortcutText(word.pro) : word.target;
    auto *content = new QTableWidgetItem(target);
    content->setTextAlignment(Qt::AlignVCenter);
    content->setToolTip(target);
    ui.mCustomTableCommandWord->setItem(row, 2, content);
}

void MainWindowBase::toShowUpdateView()
{
    QWidget *dialog = m_neighbours->updateDialog();
    if (!dialog)
        return;
    if (isHidden())
        dialog->move(0, 0);
    else
        centreOverMe(dialog);
    dialog->show();
    dialog->activateWindow();
}

bool MainWindowBase::toShowDeletePopupView()
{
    return m_neighbours->confirmDelete(this);
}
void MainWindowBase::setKeyEvent(int, int) {}

void MainWindowBase::setHomeImage(QString path)
{
    if (m_set.set == ResolutionSet::R1600)
        qDebug() << "setHomeImage: " << path;
    // A pixmap in every set: a path in a style sheet would need quoting of its own.
    ui.TessorBg->setStyleSheet(QString());
    ImageHelper::setLabelImage(ui.TessorBg, path);
}

void MainWindowBase::setDefaultHomeImage()
{
    const QString path = MainWindowForm::vectorPicture(QStringLiteral("1home/"),
                                                       QStringLiteral("home_panel_background_1.svg"));
    ui.TessorBg->setPixmap(QPixmap());
    ui.TessorBg->setStyleSheet(QStringLiteral("image:url(%1);").arg(path));
    ui.TessorBg->setProperty(ImageHelper::kImageProperty, path);
}

void MainWindowBase::setExplainImage(QString path)
{
    m_neighbours->setExplainImage(path);
}

void MainWindowBase::setNavImage(QString path)
{
    if (m_set.set == ResolutionSet::R1600)
        qDebug() << "MainWindow1600::setNavImage: " << path;
    ImageHelper::setLabelImage(ui.Navigation, path);
}

void MainWindowBase::setInputViewFlag(bool on)
{
    m_neighbours->setInputFlag(on);
}
void MainWindowBase::setBleDataSize(int size)
{
    (size != 0 ? ui.mDeviceRadioBleTopSpeed : ui.mDeviceRadioBleSteaby)->setChecked(true);
}

void MainWindowBase::setTrayIcon(int frame)
{
    setTrayPicture(QStringLiteral(":/res_svg/SystemTrayIcon/Tessor_icon%1.svg").arg(frame));
}

void MainWindowBase::setTrayToolTip(QString text)
{
    setTrayTip(text);
}

void MainWindowBase::toShowLowbatView(int type)
{
    if (type == 3)
        m_neighbours->showLowbat(3);
    else if (type >= 0 && type <= 2 && !m_neighbours->isLowbatVisible())
        m_neighbours->showLowbat(type);
}

void MainWindowBase::toHideLowbatView()
{
    m_neighbours->hideLowbat();
}

void MainWindowBase::setTrayBatteryStatus(int type, QString battery, QString customerCode, QString dongleId,
                                          QString remoteId)
{
    if (type < 0 || type > 7 || type == 6 || !kTrayStates[type])
        return;
    setTrayPicture(trayIconPath(kTrayIcons[type]));
    QString tip = QStringLiteral("Vorlix\n%1\n电量：%2").arg(QString::fromUtf8(kTrayStates[type]), battery);
    if (m_set.set == ResolutionSet::R1600)
        tip = QStringLiteral("Vorlix\n%1\n电量：%2%\n客户编码：%3\nDongle：%4\nRemote：%5")
                  .arg(QString::fromUtf8(kTrayStates[type]), battery, customerCode, dongleId, remoteId);
    setTrayTip(tip);
}

void MainWindowBase::setTrayStatus(int type, QString text)
{
    if (type < 0 || type > 9 || !kTrayStates[type])
        return;
    setTrayPicture(trayIconPath(kTrayIcons[type]));
    setTrayTip(QStringLiteral("Vorlix\n") + QString::fromUtf8(kTrayStates[type]) + text);
}

void MainWindowBase::toShowMessageView(QString text)
{
    m_neighbours->showMessage(text);
}
WId MainWindowBase::getWinId()
{
    return winId();
}
void MainWindowBase::setDeviceName(QString name)
{
    m_neighbours->setMenuDeviceName(name);
}
void MainWindowBase::setDpiValue(int) {}
void MainWindowBase::setLamplightVisible(bool visible)
{
    ui.mCheckLightingEffectOnOff->setVisible(visible);
}

void MainWindowBase::toShowUpdatePage(int page)
{
    m_neighbours->setUpdatePage(page);
    if (QWidget *dialog = m_neighbours->updateDialog())
        dialog->show();
}

void MainWindowBase::setUpdateDescription(QString text)
{
    m_neighbours->setUpdateDescription(text);
}
void MainWindowBase::setClickModeEnabled(bool enabled)
{
    ui.mPSCheckBoxClick->setEnabled(enabled);
}
int MainWindowBase::getVolume()
{
    return m_neighbours->inputVolume();
}
int MainWindowBase::getCurrentPage()
{
    return ui.stackedWidget->currentIndex();
}
void MainWindowBase::setAddCommandContent(QString text)
{
    ui.mACEditContent->setText(text);
}
void MainWindowBase::setEditCommandContent(QString text)
{
    ui.mECEditContent->setText(text);
}
int MainWindowBase::getAddCommandType()
{
    return ui.mACComboCommandType->currentIndex();
}
int MainWindowBase::getEditCommandType()
{
    return ui.mECComboCommandType->currentIndex();
}
QString MainWindowBase::getAddCommandWord()
{
    return ui.mACEditCommand->text();
}
QString MainWindowBase::getEditCommandWord()
{
    return ui.mECEditCommand->text();
}
QString MainWindowBase::getAddCommandContent()
{
    return ui.mACEditContent->text();
}
QString MainWindowBase::getEditCommandContent()
{
    return ui.mECEditContent->text();
}
void MainWindowBase::setAddCommandWarning(QString text)
{
    ui.mACWarning->setText(text);
}
void MainWindowBase::setEditCommandWarning(QString text)
{
    ui.mECWarning->setText(text);
}
void MainWindowBase::setAddHotWordWarning(QString text)
{
    ui.mAddHotWordWarning->setText(text);
}

void MainWindowBase::clearCommandWarning()
{
    if (ui.stackedWidget->currentIndex() == 4)
        ui.mACWarning->clear();
    else if (ui.stackedWidget->currentIndex() == 5)
        ui.mECWarning->clear();
}

bool MainWindowBase::checkShortcut(bool add)
{
    QList<int> keys;
    const QList<LineEdit *> fields = shortcutFields(add);
    for (int i = 0; i < 4; ++i) {
        if (!fields[i]->text().isEmpty())
            keys << mShortcutKeys[i];
    }
    mPresenter->setShortcutKeys(keys);
    return !keys.isEmpty();
}

bool MainWindowBase::checkAddCommandShortcut()
{
    return checkShortcut(true);
}
bool MainWindowBase::checkEditCommandShortcut()
{
    return checkShortcut(false);
}
void MainWindowBase::setClickMode(bool checked)
{
    ui.mPSCheckBoxClick->setChecked(checked);
}
void MainWindowBase::setClickSendMode(bool checked)
{
    ui.mPSRadioButtonClickSend->setChecked(checked);
}
void MainWindowBase::setAutoSendMode(bool checked)
{
    ui.mPSRadioButtonAutoSend->setChecked(checked);
}
void MainWindowBase::setEnterSend(bool checked)
{
    ui.mPSCheckBoxEnterKeySend->setChecked(checked);
}
void MainWindowBase::setSpaceSend(bool) {}
void MainWindowBase::setDelAllSign(bool checked)
{
    ui.mPSCheckBoxDelAllSign->setChecked(checked);
}
void MainWindowBase::setTranKey(bool) {}
void MainWindowBase::setProxyType(int index)
{
    ui.mComboBoxProxyType->setCurrentIndex(index);
}
void MainWindowBase::setProxyHost(QString text)
{
    ui.mEditProxyIPAddress->setText(text);
}
void MainWindowBase::setProxyPort(QString text)
{
    ui.mEditProxyPort->setText(text);
}
void MainWindowBase::setProxyUserName(QString text)
{
    ui.mEditProxyUserName->setText(text);
}

void MainWindowBase::setProxyPassword(QString text)
{
    ui.mEditProxyPassword->setEchoMode(QLineEdit::Password);
    ui.mEditProxyPassword->setText(text);
}

void MainWindowBase::setProxyRealm(QString text)
{
    ui.mEditProxyRealm->setText(text);
}

int MainWindowBase::setHotWords(QStringList words)
{
    // A refill is not an edit: no cellChanged may reach the hot-word handler.
    const QSignalBlocker block(ui.mCustomTableHotWord);
    ui.mCustomTableHotWord->clearContents();
    ui.mCustomTableHotWord->setRowCount(qMax(words.size(), ui.mCustomTableHotWord->rowCount()));
    for (int i = 0; i < words.size(); ++i)
        ui.mCustomTableHotWord->setItem(i, 1, new QTableWidgetItem(words[i]));
    return words.size();
}

void MainWindowBase::toShowTestPopupView(QString text)
{
    m_neighbours->appendTestText(text);
}

void MainWindowBase::toShowUserGuidanceView(int page, QString text)
{
    if (!m_neighbours->isUserGuidanceVisible())
        m_neighbours->showUserGuidance(page, text);
}

void MainWindowBase::toHideUserGuidanceView()
{
    m_neighbours->hideUserGuidance();
}

void MainWindowBase::setLanguages(QList<RecogLanguge> languages)
{
    if (languages.isEmpty())
        return;
    m_neighbours->setInputLanguages(languages);
    m_neighbours->setMenuLanguages(languages);
    disconnect(m_dictationConnection);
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
    m_dictationConnection = connect(ui.mComboDictationLanguage, SIGNAL(currentIndexChanged(int)), mPresenter,
                                    SLOT(onComboChangeDictationLanguage(int)));
}
