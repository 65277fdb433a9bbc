#include "views/mainwindow/MainWindowBase.h"

#include "common/JsonUtils.h"
#include "core/DBManager.h"
#include "core/ServiceConfig.h"
#include "core/WinUtils.h"
#include "platform/AppPaths.h"
#include "platform/DeviceNotification.h"
#include "platform/UrlOpener.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/common/ComboBox.h"
#include "views/mainwindow/LineEdit.h"
#include "views/mainwindow/TrayHostWatch.h"
#include "views/wiring/ProgramNeighbours.h"
#include "widgets/BringToFront.h"
#include "widgets/ImageHelper.h"
#include "widgets/SetRegistry.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace {

std::function<MainWindowNeighbours *(ResolutionSet)> &neighboursFactory()
{
    static std::function<MainWindowNeighbours *(ResolutionSet)> factory;
    return factory;
}

const QString kTrayFolder = QStringLiteral(":/res_svg/SystemTrayIcon/");
const QString kCustomFolder = QStringLiteral(":/res_svg/2personality_settings/");

// Tray status code: icon file (empty: no icon) and tool-tip template.
struct TrayStatus
{
    int code;
    const char *icon;
    const char *tip;
};
const TrayStatus kTrayStatus[] = {
    {0, "Tessor_icon1.svg", "Vorlix\n为您提供优质语音服务%1"},
    {1, "Tessor_icon2.svg", "Vorlix\n没有找到数据设备%1"},
    {2, "Tessor_icon2.svg", "Vorlix\n没有找到音频设备%1"},
    {3, "Tessor_icon2.svg", "Vorlix\n网络无连接%1"},
    {4, "Tessor_icon3.svg", "Vorlix\n鼠标电量不足%1"},
    {5, "Tessor_icon3.svg", "Vorlix\n鼠标严重缺电%1"},
    {6, "", "Vorlix\n鼠标严重缺电%1"},
    {7, "Tessor_icon4.svg", "Vorlix\n鼠标正在充电%1"},
    {9, "Tessor_icon2.svg", "Vorlix\n已关机，请充电%1"},
};

// Battery tool tips: the short form, and the 1600 set's long form with codes and identifiers.
struct BatteryStatus
{
    int code;
    const char *icon;
    const char *state;
};
const BatteryStatus kBatteryStatus[] = {
    {0, "Tessor_icon1.svg", "为您提供优质语音服务"}, {1, "Tessor_icon2.svg", "没有找到数据设备"},
    {2, "Tessor_icon2.svg", "没有找到音频设备"},     {3, "Tessor_icon2.svg", "网络无连接"},
    {4, "Tessor_icon3.svg", "鼠标电量不足"},         {5, "Tessor_icon3.svg", "鼠标严重缺电"},
    {7, "Tessor_icon4.svg", "鼠标正在充电"},
};

QString proxyFieldSheet(const MainWindowSet &set, bool enabled)
{
    const int px = set.set == ResolutionSet::R4096 ? 32 : set.fontPx;
    if (enabled)
        return QStringLiteral("QLineEdit{background:#ffffff;border:%1px solid #008CAA;font:%2px "
                              "\"微软雅黑\";color:#008CAA;"
                              "border-radius:1px;}")
            .arg(set.borderPx)
            .arg(px);
    return QStringLiteral("QLineEdit{background:#E6E6E6;border:%1px solid #9dc8ff;font:%2px \"Noto Sans S "
                          "Chinese Medium\";"
                          "color:#333333;padding-left:10px;border-radius:3px;}")
        .arg(set.borderPx)
        .arg(px);
}

QString showPasswordSheet(const MainWindowSet &set, bool enabled)
{
    const bool vector = set.set == ResolutionSet::R4096;
    const int px = vector ? 32 : set.fontPx;
    const QString folder =
        vector ? QStringLiteral(":/res_svg/9boot/boot_btn_radio_box")
               : QLatin1String(set.setFolder) + QStringLiteral("MainWindow/home_btn_box_square000");
    const QString ext = vector ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString off = folder + (vector ? QStringLiteral("1") : QStringLiteral("2")) + ext;
    const QString on = folder + (vector ? QStringLiteral("2") : QStringLiteral("3")) + ext;
    const QString disabled = folder + (vector ? QStringLiteral("3") : QStringLiteral("1")) + ext;
    const int indicator = vector ? 36 : set.scaled(18);
    if (enabled)
        return QStringLiteral("QCheckBox{font:%1px \"思源黑体 CN Regular\";color:#676d6d;}"
                              "QCheckBox::indicator{width:%2px;height:%2px;}"
                              "QCheckBox::indicator:unchecked{image:url(%3);}QCheckBox::indicator:checked{"
                              "image:url(%4);}")
            .arg(px)
            .arg(indicator)
            .arg(off, on);
    return QStringLiteral(
               "QCheckBox{font:%1px \"思源黑体 CN Regular\";color:#676d6d;}"
               "QCheckBox::indicator{width:%2px;height:%2px;image:url(%3);}"
               "QCheckBox::indicator:unchecked{image:url(%3);}QCheckBox::indicator:checked{image:url(%3);}")
        .arg(px)
        .arg(indicator)
        .arg(disabled);
}

} // namespace

void MainWindowBase::setNeighboursFactory(std::function<MainWindowNeighbours *(ResolutionSet)> factory)
{
    neighboursFactory() = std::move(factory);
}

MainWindowBase::MainWindowBase(ResolutionSet set, QWidget *parent, MainWindowServices services)
    : QMainWindow(parent)
    , m_set(mainWindowSet(set))
{
    ui.setupUi(this, m_set);
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    installEventFilter(this);
    registerNative();
    ui.mImage24G->hide();
    ui.mImageBLE->hide();

    // Neighbours exist before the presenter so that what it shows while it starts has a place;
    // initViews connects them.
    if (neighboursFactory())
        m_neighbours.reset(neighboursFactory()(set));
    if (!m_neighbours)
        m_neighbours = std::make_unique<ProgramNeighbours>(set);
    // The quit dialog and the other windows of this set find the main window here.
    if (!SetRegistry<MainWindowBase>::find(set))
        SetRegistry<MainWindowBase>::replace(set, this);

    if (!services.chooser)
        services.chooser = &m_chooser;
    m_db = services.db ? services.db : DBManager::getInstance();
    mPresenter = new MainWindowPresenter(this, services);
    initViews();
    initViewState();
    setListener();
    initAddCommandView();
    initEditCommandView();
    initInputSettingView();
    setAcceptDrops(true);
}

MainWindowBase::~MainWindowBase()
{
    if (SetRegistry<MainWindowBase>::find(m_set.set) == this)
        SetRegistry<MainWindowBase>::replace(m_set.set, nullptr);
    if (mSystemTrayIcon) {
        mSystemTrayIcon->hide();
        delete mSystemTrayIcon.data();
    }
    delete mPresenter;
}

void MainWindowBase::show()
{
    if (m_set.set == ResolutionSet::R1920)
        qDebug() << "MainWindow1920::show()";
    QWidget::show();
}

void MainWindowBase::initViews()
{
    mSystemTrayIcon = nullptr;

    // The neighbour windows: the low-battery popup, update dialog, tray panel and voice-input
    // window of this set are made now, with their signals to the presenter; the presenter's
    // signals reach them through the neighbours.
    MainWindowNeighbours *n = m_neighbours.get();
    n->createWindows(this);
    connect(mPresenter, &MainWindowPresenter::signalAppVersion, this,
            [n](VersionInfo vi) { n->updateVersion(vi); });
    connect(mPresenter, &MainWindowPresenter::signalGetDeviceInfo, this,
            [n](DeviceInfo info) { n->menuDeviceInfo(info); });
    connect(mPresenter, &MainWindowPresenter::signalLocalIpId, this, [n](int id) { n->inputLocalIpId(id); });
    connect(mPresenter, &MainWindowPresenter::signalLoadUserCommandWord, this,
            [n](QList<CommandWord> words) { n->inputCommandWords(words); });
    connect(mPresenter, &MainWindowPresenter::signalDirectUIsToInput, this,
            [n](QList<DirectUI> directUIs) { n->inputDirectUIs(directUIs); });
    connect(this, &MainWindowBase::signalsMouseEnter, this, [n] { n->mouseEnteredMainWindow(); });
    connect(this, &MainWindowBase::signalsMouseLeave, this, [n] { n->mouseLeftMainWindow(); });

    // Scaled with the set, as the title bars above the tables are: the cells stay under their titles.
    ui.mCustomTableCommandWord->setColumnWidth(0, m_set.scaled(50));
    ui.mCustomTableHotWord->setColumnWidth(0, m_set.scaled(55));
    ui.stackedWidget->setCurrentIndex(0);
    mIsEditingHotWord = false;
}

void MainWindowBase::initViewState()
{
    ui.mACButtonCommandType->setAutoRaise(false);
    createTrayIcon();
    mPresenter->loadUserCommand();
    initAutoRunState();
    ui.mComboVoiceTranslateTarLanguage->setEditable(false);
    ui.mButtonAdd->setToolTip(QStringLiteral("添加命令词"));
    ui.mButtonDelete->setToolTip(QStringLiteral("删除命令词"));
    ui.mButtonEdit->setToolTip(QStringLiteral("编辑命令词"));
    ui.mComboDictationLanguage->setToolTip(QStringLiteral("说话语言"));
    ui.mComboVoiceTranslateSrcLanguage->setToolTip(QStringLiteral("说话语言"));
    ui.mComboVoiceTranslateTarLanguage->setToolTip(QStringLiteral("文字语言"));
    ui.mComboTextTranslateLanguage->setToolTip(QStringLiteral("译文语言"));
    for (QWidget *w :
         {static_cast<QWidget *>(ui.mCheckShakeOnOff), static_cast<QWidget *>(ui.mCheckShakeStatus),
          static_cast<QWidget *>(ui.mCheckSoundEffectOnOff),
          static_cast<QWidget *>(ui.mCheckSoundEffectStatus), static_cast<QWidget *>(ui.mCheckLowbatStatus),
          static_cast<QWidget *>(ui.mCheckLowbatOnOff), static_cast<QWidget *>(ui.mButtonExplain),
          static_cast<QWidget *>(ui.mImageWired), static_cast<QWidget *>(ui.mFrameAudioHint),
          static_cast<QWidget *>(ui.mLabelAudioHint), static_cast<QWidget *>(ui.mButtonAudioHint),
          static_cast<QWidget *>(ui.mCheckFuzzySearchOnOff)})
        w->hide();
    ui.mRadioCommandWord->setChecked(true);
    ui.mStackedCustomWord->setCurrentIndex(0);

    const QString homeImage = mPresenter->getHomeImage();
    if (!homeImage.isEmpty()) {
        const QString file =
            AppPaths::programDir() + QLatin1Char('/') + JsonUtils::toBase64(QFileInfo(homeImage).fileName());
        if (QFileInfo::exists(file))
            setHomeImage(file);
    }
    for (ComboBox *combo :
         {ui.mComboDictationLanguage, ui.mComboVoiceTranslateSrcLanguage, ui.mComboVoiceTranslateTarLanguage,
          ui.mComboTextTranslateSrcLanguage, ui.mComboTextTranslateLanguage, ui.mACComboCommandType,
          ui.mECComboCommandType, ui.mComboBoxProxyType, ui.mComboKeyHidMode})
        combo->initItemDelegate();
    ui.mButtonToBuy->hide();
    ui.mCheckCalendarPhrasesOnOff->hide();
    ui.mComboRestTime->hide();
    ui.mComboVoiceTranslateSrcLanguage->setPopupEnabled(false);
}

void MainWindowBase::initAutoRunState()
{
    if (MainWindowPresenter::isAppAutoRun()) {
        ui.mCheckAutoRunOnOff->setChecked(true);
    } else {
        ui.mCheckAutoRunOnOff->setChecked(false);
        m_neighbours->showAutoRunOffer();
    }
}

void MainWindowBase::setListener()
{
    MainWindowPresenter *p = mPresenter;
    connect(ui.mButtonMinimize, &QPushButton::clicked, ui.mButtonMinimize, [this] { showMinimized(); });
    connect(ui.mButtonClose, &QPushButton::clicked, ui.mButtonClose, [this] { onButtonCloseClicked(); });
    const QRadioButton *tabs[] = {ui.mRadioTessor, ui.mRadioCustomSetting, ui.mRadioAppSetting,
                                  ui.mRadioMouseSetting};
    for (int i = 0; i < 4; ++i)
        connect(tabs[i], &QRadioButton::clicked, tabs[i],
                [this, i] { ui.stackedWidget->setCurrentIndex(i); });
    connect(ui.mButtonExplain, &QPushButton::clicked, this, &MainWindowBase::onShowExplainView);
    m_dictationConnection = connect(ui.mComboDictationLanguage, SIGNAL(currentIndexChanged(int)), p,
                                    SLOT(onComboChangeDictationLanguage(int)));
    connect(ui.mComboVoiceTranslateTarLanguage, SIGNAL(currentIndexChanged(int)), p,
            SLOT(onComboChangeTranslateTarLanguage(int)));
    connect(ui.mComboTextTranslateSrcLanguage, SIGNAL(currentIndexChanged(int)), p,
            SLOT(onComboChangeTextTranslateSrcLanguage(int)));
    connect(ui.mComboTextTranslateLanguage, SIGNAL(currentIndexChanged(int)), p,
            SLOT(onComboChangeTextTranslateLanguage(int)));
    connect(ui.mCheckCalendarPhrasesOnOff, &QCheckBox::clicked, ui.mCheckCalendarPhrasesOnOff,
            [p](bool checked) { p->onCheckCalendarPhrasesOnOff(checked); });
    connect(ui.mCheckTextTranslateOnOff, &QCheckBox::clicked, ui.mCheckTextTranslateOnOff,
            [this, p](bool checked) {
                p->onCheckTextTranslateMode(checked);
                if (!checked) {
                    if (SpeechSynthesisUtils::getInstance()->isPlaying())
                        SpeechSynthesisUtils::getInstance()->stop();
                    m_neighbours->hideSelectionToolbar();
                }
            });
    connect(ui.mCheckUpdateHintOnOff, &QCheckBox::clicked, ui.mCheckUpdateHintOnOff,
            [p](bool c) { p->onCheckUpdateHintOnOff(c); });
    connect(ui.mCheckAutoRunOnOff, &QCheckBox::clicked, ui.mCheckAutoRunOnOff,
            [p](bool c) { p->onCheckAutoRunOnOff(c); });
    // The top radio is level 2, the middle level 0, the bottom level 1.
    connect(ui.mDeviceRadioLevel0, &QRadioButton::clicked, ui.mDeviceRadioLevel0,
            [p](bool c) { p->onRadioSelectDpi2(c); });
    connect(ui.mDeviceRadioLevel1, &QRadioButton::clicked, ui.mDeviceRadioLevel1,
            [p](bool c) { p->onRadioSelectDpi0(c); });
    connect(ui.mDeviceRadioLevel2, &QRadioButton::clicked, ui.mDeviceRadioLevel2,
            [p](bool c) { p->onRadioSelectDpi1(c); });
    connect(ui.mDeviceRadioBleSteaby, &QRadioButton::clicked, ui.mDeviceRadioBleSteaby,
            [p](bool c) { p->onRadioBleSelectShortDataSize(c); });
    connect(ui.mDeviceRadioBleTopSpeed, &QRadioButton::clicked, ui.mDeviceRadioBleTopSpeed,
            [p](bool c) { p->onRadioBleSelectLongDataSize(c); });
    connect(ui.mCheckFuzzySearchOnOff, &QCheckBox::clicked, ui.mCheckFuzzySearchOnOff,
            [p](bool c) { p->onCheckFuzzySearch(c); });
    connect(ui.mCheckLowbatOnOff, &QCheckBox::clicked, ui.mCheckLowbatOnOff,
            [p](bool c) { p->onCheckLowbatReport(c); });
    connect(ui.mCheckShakeOnOff, &QCheckBox::clicked, ui.mCheckShakeOnOff,
            [p](bool c) { p->onCheckShake(c); });
    connect(ui.mCheckLightingEffectOnOff, &QCheckBox::clicked, ui.mCheckLightingEffectOnOff,
            [p](bool c) { p->onCheckLamplight(c); });
    connect(ui.mCheckSoundEffectOnOff, &QCheckBox::clicked, ui.mCheckSoundEffectOnOff,
            [p](bool c) { p->onCheckSoundEffect(c); });
    connect(m_db, &DBManager::signalChangeCommand, m_db, [p] { p->loadUserCommand(); });
    connect(ui.mButtonDelete, &QPushButton::clicked, ui.mButtonDelete, [this, p] {
        if (ui.mStackedCustomWord->currentIndex() == 1)
            p->onButtonDeleteHotWord();
        else
            p->onButtonDeleteCommand();
    });
    connect(ui.mButtonMenu, &QPushButton::clicked, ui.mButtonMenu, [this] { onMenuButton(); });
    m_neighbours->attach(this);
    connect(ui.mButtonAudioHint, &QPushButton::clicked, ui.mButtonAudioHint, [this] {
        ui.mFrameAudioHint->hide();
        ui.mLabelAudioHint->hide();
        ui.mButtonAudioHint->hide();
    });
    connect(ui.mCheckAudioOnOff, &QCheckBox::clicked, ui.mCheckAudioOnOff,
            [p](bool c) { p->onCheckAudioOnOff(c); });

    // Proxy page.
    const auto backToTab = [this] {
        if (ui.mRadioTessor->isChecked())
            ui.stackedWidget->setCurrentIndex(0);
        else if (ui.mRadioAppSetting->isChecked())
            ui.stackedWidget->setCurrentIndex(2);
        else if (ui.mRadioCustomSetting->isChecked())
            ui.stackedWidget->setCurrentIndex(1);
        else if (ui.mRadioMouseSetting->isChecked())
            ui.stackedWidget->setCurrentIndex(3);
    };
    connect(ui.mButtonProxyCancel, &QPushButton::clicked, ui.mButtonProxyCancel, [this, backToTab] {
        ui.mCheckBoxProxyShowPassword->setChecked(false);
        clearProxyHints();
        backToTab();
    });
    connect(ui.mButtonProxySubmit, &QPushButton::clicked, ui.mButtonProxySubmit, [this, p, backToTab] {
        ui.mCheckBoxProxyShowPassword->setChecked(false);
        const int type = ui.mComboBoxProxyType->currentIndex();
        const QString address = ui.mEditProxyIPAddress->text();
        const QString port = ui.mEditProxyPort->text();
        const QString userName = ui.mEditProxyUserName->text();
        const QString password = ui.mEditProxyPassword->text();
        const QString realm = ui.mEditProxyRealm->text();
        clearProxyHints();
        if ((type == 1 || type == 2) && (address.isEmpty() || port.isEmpty()))
            return;
        if (type == 1 || type == 2) {
            // Refused here, before anything is applied or stored; the page stays for the fix.
            ui.mLabelProxyHostHint->setText(MainWindowPresenter::proxyHostProblem(address));
            ui.mLabelProxyPortHint->setText(MainWindowPresenter::proxyPortProblem(port));
            if (!ui.mLabelProxyHostHint->text().isEmpty() || !ui.mLabelProxyPortHint->text().isEmpty())
                return;
        }
        p->setNetworkProxy(type, address, port, realm, userName, password);
        p->saveNetworkProxySetting(type, address, port, realm, userName, password);
        p->checkDeviceController();
        backToTab();
    });
    connect(ui.mComboBoxProxyType, SIGNAL(currentIndexChanged(int)), this,
            SLOT(onCurrentProxyTypeChange(int)));
    {
        // Start state of the fields for the type already selected, without asking the presenter.
        const QSignalBlocker block(ui.mComboBoxProxyType);
        const int index = ui.mComboBoxProxyType->currentIndex();
        QLineEdit *fields[] = {ui.mEditProxyIPAddress, ui.mEditProxyPort, ui.mEditProxyUserName,
                               ui.mEditProxyPassword, ui.mEditProxyRealm};
        if (index == 0 || index == 3) {
            for (QLineEdit *f : fields) {
                f->setEnabled(false);
                f->setStyleSheet(proxyFieldSheet(m_set, false));
            }
            ui.mCheckBoxProxyShowPassword->setEnabled(false);
            ui.mCheckBoxProxyShowPassword->setStyleSheet(showPasswordSheet(m_set, false));
        }
    }
    ui.mEditProxyPassword->setEchoMode(QLineEdit::Password);
    connect(ui.mCheckBoxProxyShowPassword, &QCheckBox::clicked, ui.mCheckBoxProxyShowPassword,
            [this](bool checked) {
                ui.mEditProxyPassword->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
            });
    // Whenever the box is unchecked, by the user or by the code, the password is hidden again.
    connect(ui.mCheckBoxProxyShowPassword, &QCheckBox::toggled, ui.mCheckBoxProxyShowPassword,
            [this](bool checked) {
                if (!checked)
                    ui.mEditProxyPassword->setEchoMode(QLineEdit::Password);
            });

    // Command and hot-word tables.
    connect(ui.mRadioCommandWord, &QRadioButton::clicked, ui.mRadioCommandWord, [this](bool checked) {
        if (checked)
            ui.mStackedCustomWord->setCurrentIndex(0);
    });
    connect(ui.mRadioHotWord, &QRadioButton::clicked, ui.mRadioHotWord, [this](bool checked) {
        if (checked)
            ui.mStackedCustomWord->setCurrentIndex(1);
    });
    connect(ui.mButtonAddHotWordSave, &QPushButton::clicked, ui.mButtonAddHotWordSave, [this, p] {
        const QString text = ui.mTextAddHotWord->toPlainText();
        qDebug() << "add hot words:" << text;
        if (text.isEmpty())
            return;
        if (p->saveHotWords(text) == 0) {
            ui.stackedWidget->setCurrentIndex(1);
            ui.mTextAddHotWord->clear();
        }
    });
    connect(ui.mButtonAddHotWordCancel, &QPushButton::clicked, ui.mButtonAddHotWordCancel, [this] {
        ui.mTextAddHotWord->clear();
        ui.stackedWidget->setCurrentIndex(1);
    });
    connect(ui.mCustomTableHotWord, &QTableWidget::cellChanged, ui.mCustomTableHotWord,
            [this, p](int row, int column) {
                if (!mIsEditingHotWord)
                    return;
                mIsEditingHotWord = false;
                qDebug() << "cellChange:" << row << column;
                QTableWidgetItem *item = ui.mCustomTableHotWord->item(row, column);
                QString text = item ? item->text() : QString();
                if (text.isEmpty() || p->getHotWords().contains(text)) {
                    ui.mCustomTableHotWord->removeRow(row);
                    text.clear();
                }
                p->updateHotWords(row, text);
            });
    // An editor closed without a change ends the edit too, so a later refill is never taken for it.
    connect(ui.mCustomTableHotWord->itemDelegate(), &QAbstractItemDelegate::closeEditor,
            ui.mCustomTableHotWord, [this] { mIsEditingHotWord = false; });
    connect(ui.mComboKeyHidMode, SIGNAL(currentIndexChanged(int)), this, SLOT(onChangedMouseKeyHidMode(int)));

    // The custom page's add and edit buttons and the hint timer.
    connect(ui.mButtonAdd, &QPushButton::clicked, ui.mButtonAdd, [this] {
        ui.stackedWidget->setCurrentIndex(ui.mStackedCustomWord->currentIndex() == 1 ? 8 : 4);
    });
    connect(ui.mButtonEdit, &QPushButton::clicked, ui.mButtonEdit, [this] { loadCommandForEditing(); });
    connect(ui.mButtonPreferenceSetting, &QPushButton::clicked, ui.mButtonPreferenceSetting,
            [this] { ui.stackedWidget->setCurrentIndex(6); });
}

void MainWindowBase::createTrayIcon()
{
    mSystemTrayIcon = new QSystemTrayIcon(this);
    mSystemTrayIcon->setToolTip(QStringLiteral("Vorlix"));
    setTrayPicture(kTrayFolder + QStringLiteral("Tessor_icon2.svg"));
    // Without a notification area the icon stays hidden and every operation on it is harmless.
    mSystemTrayIcon->setVisible(true);
    connect(mSystemTrayIcon, &QSystemTrayIcon::activated, mSystemTrayIcon,
            [this](QSystemTrayIcon::ActivationReason reason) { onTrayActivated(reason); });
}

void MainWindowBase::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Context) {
        m_neighbours->hideAbout();
        m_neighbours->hideDeleteQuestion();
        m_neighbours->showTrayPanel(mSystemTrayIcon ? mSystemTrayIcon->geometry() : QRect());
    } else if (reason == QSystemTrayIcon::Trigger) {
        showNormal();
        toActivate();
    }
}

void MainWindowBase::deleteTrayIcon()
{
    if (mSystemTrayIcon) {
        mSystemTrayIcon->hide();
        mSystemTrayIcon->deleteLater();
        mSystemTrayIcon = nullptr;
    }
}

void MainWindowBase::setTrayPicture(const QString &path)
{
    if (!mSystemTrayIcon)
        return;
    m_trayPicture = path;
    mSystemTrayIcon->setIcon(path.isEmpty() ? QIcon() : QIcon(path));
    mSystemTrayIcon->setProperty(ImageHelper::kImageProperty, path);
}

void MainWindowBase::setTrayTip(const QString &text)
{
    if (mSystemTrayIcon)
        mSystemTrayIcon->setToolTip(text);
}

bool MainWindowBase::registerNative()
{
    qDebug() << "registerUsbNotification";
    const QString classes[] = {QStringLiteral("{A5DCBF10-6530-11D2-901F-00C04FB951ED}"),
                               QStringLiteral("{53F56307-B6BF-11D0-94F2-00A0C91EFB8B}")};
    bool all = true;
    for (const QString &interfaceClass : classes) {
        if (DeviceNotification::instance().registerInterface(quintptr(this), interfaceClass)) {
            qDebug() << "注册成功";
        } else {
            qDebug() << "注册失败";
            all = false;
        }
    }
    return all;
}

void MainWindowBase::showAtStart()
{
    hide();
    m_waitsForTrayHost = !QSystemTrayIcon::isSystemTrayAvailable();
    if (!m_waitsForTrayHost)
        return;
    m_trayHostWatch = new TrayHostWatch(this);
    connect(m_trayHostWatch, &TrayHostWatch::appeared, this, &MainWindowBase::onTrayHostAppeared);
    // A panel started with the session may bring its tray a moment after us: the window opens only
    // when none has come by then, and the start itself stays as short as with a tray.
    QTimer::singleShot(kTrayHostGraceMs, this, &MainWindowBase::onTrayHostGraceOver);
}

void MainWindowBase::onTrayHostGraceOver()
{
    if (!m_waitsForTrayHost || isVisible())
        return;
    qDebug() << "no system tray: the main window stays open until a tray host appears";
    centreOnDesk();
    show();
    m_shownForMissingTray = true;
}

void MainWindowBase::onTrayHostAppeared()
{
    qDebug() << "a system tray host appeared";
    m_waitsForTrayHost = false;
    m_trayHostWatch->deleteLater();
    m_trayHostWatch = nullptr;
    // The tray icon opens the window from now on; a window that only the start opened, or that
    // the user put aside, goes where the start would have put it.
    if (m_shownForMissingTray || isMinimized())
        hide();
    m_shownForMissingTray = false;
}

void MainWindowBase::bringToFront()
{
    m_shownForMissingTray = false;
    ::bringToFront(this);
}

void MainWindowBase::onShowMainView(int index)
{
    m_shownForMissingTray = false;
    setCurrentPage(index);
    show();
    if (isVisible())
        showNormal();
    if (m_set.set == ResolutionSet::R1920)
        qDebug() << "MainWindow1920::onShowMainView(int index) " << index;
}

void MainWindowBase::onButtonCloseClicked()
{
    const int page = ui.stackedWidget->currentIndex();
    if (page == 4 || page == 5) {
        const bool add = page == 4;
        (add ? ui.mACComboCommandType : ui.mECComboCommandType)->setCurrentIndex(0);
        (add ? ui.mACEditCommand : ui.mECEditCommand)->clear();
        (add ? ui.mACEditContent : ui.mECEditContent)->clear();
        ui.stackedWidget->setCurrentIndex(1);
    } else if (page == 6) {
        ui.stackedWidget->setCurrentIndex(2);
    }
    close();
}

void MainWindowBase::closeEvent(QCloseEvent *event)
{
    qDebug() << "closeEvent";
    // Without a tray host a hidden window could not be opened again.
    if (m_waitsForTrayHost)
        showMinimized();
    else
        hide();
    event->ignore();
}

void MainWindowBase::onMenuButton()
{
    m_neighbours->showMainMenu(QPoint(x() + ui.mButtonMenu->x(), y() + ui.mButtonMenu->height() + 1));
}

void MainWindowBase::centreOverMe(QWidget *dialog)
{
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
}

void MainWindowBase::onShowExplainView()
{
    m_neighbours->showExplain(false);
}

void MainWindowBase::showExplainFromPanel()
{
    if (mPresenter->isExplainImageEmpty())
        return;
    m_neighbours->showExplain(true);
}

void MainWindowBase::onIntoHttpHome()
{
    const QString host = ServiceConfig::getInstance()->value(QStringLiteral("website/host"));
    UrlOpener::instance().openUrl(QUrl(QStringLiteral("http://%1/pw/").arg(host)));
}

void MainWindowBase::onIntoAboutUsView()
{
    qDebug() << "open about us";
    m_neighbours->showAbout(this);
}

void MainWindowBase::onManualCheckAppVersion()
{
    qDebug() << "open check app version";
    QWidget *dialog = m_neighbours->updateDialog();
    if (dialog)
        centreOverMe(dialog);
    mPresenter->checkNewestAppVersion();
    if (dialog) {
        dialog->show();
        dialog->activateWindow();
    }
}

void MainWindowBase::onProxySetting()
{
    clearProxyHints();
    mPresenter->showNetworkProxySetting();
    ui.stackedWidget->setCurrentIndex(7);
}

void MainWindowBase::clearProxyHints()
{
    ui.mLabelProxyHostHint->clear();
    ui.mLabelProxyPortHint->clear();
}

void MainWindowBase::onChangeRestTime(int) {}

void MainWindowBase::onChangedMouseKeyHidMode(int index)
{
    mPresenter->changedMouseKeyHidMode(index);
}

void MainWindowBase::onCurrentProxyTypeChange(int index)
{
    mPresenter->onChangeProxyType(index);
    clearProxyHints();
    ui.mCheckBoxProxyShowPassword->setChecked(false);
    QLineEdit *four[] = {ui.mEditProxyIPAddress, ui.mEditProxyPort, ui.mEditProxyUserName,
                         ui.mEditProxyPassword};
    if (index == 0 || index == 3) {
        ui.mCheckBoxProxyShowPassword->setEnabled(false);
        for (QLineEdit *f : four) {
            f->setEnabled(false);
            f->setStyleSheet(proxyFieldSheet(m_set, false));
        }
        ui.mEditProxyRealm->setEnabled(false);
        ui.mEditProxyRealm->setStyleSheet(proxyFieldSheet(m_set, false));
        ui.mCheckBoxProxyShowPassword->setStyleSheet(showPasswordSheet(m_set, false));
        return;
    }
    ui.mEditProxyRealm->setEnabled(index == 1);
    ui.mEditProxyRealm->setStyleSheet(proxyFieldSheet(m_set, index == 1));
    ui.mCheckBoxProxyShowPassword->setEnabled(true);
    for (QLineEdit *f : four) {
        f->setEnabled(true);
        f->setStyleSheet(proxyFieldSheet(m_set, true));
    }
    ui.mEditProxyIPAddress->setFocus();
    ui.mCheckBoxProxyShowPassword->setStyleSheet(showPasswordSheet(m_set, true));
}
