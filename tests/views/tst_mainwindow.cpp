#include "MainWindowRig.h"
#include "views/common/ComboBox.h"
#include "views/mainwindow/LineEdit.h"
#include "views/mainwindow/MainWindowBase.h"
#include "widgets/ImageHelper.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

// The main window of any set on the rig's services.
class TestWindow : public MainWindowBase
{
public:
    TestWindow(ResolutionSet set, MainWindowServices services)
        : MainWindowBase(set, nullptr, services)
    {}
    using MainWindowBase::dragEnterEvent;
    using MainWindowBase::dropEvent;
};

// Records what the main window asks of its neighbour windows.
struct RecordingNeighbours : MainWindowNeighbours
{
    static inline QStringList calls;
    static inline bool lowbatVisible = false;
    static inline bool confirm = false;
    void showTrayPanel(const QRect &) override { calls << "showTrayPanel"; }
    void hideAbout() override { calls << "hideAbout"; }
    void hideDeleteQuestion() override { calls << "hideDeleteQuestion"; }
    bool isLowbatVisible() override { return lowbatVisible; }
    void showLowbat(int type) override { calls << QStringLiteral("showLowbat %1").arg(type); }
    bool confirmDelete(QWidget *) override
    {
        calls << "confirmDelete";
        return confirm;
    }
    void showMainMenu(const QPoint &) override { calls << "showMainMenu"; }
    void mouseLeftMainWindow() override { calls << "mouseLeft"; }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowRig> rig;
    std::unique_ptr<TestWindow> window;

    TestWindow &make(ResolutionSet set = ResolutionSet::R1920, const QByteArray &preferences = QByteArray())
    {
        rig = std::make_unique<MainWindowRig>(preferences);
        window = std::make_unique<TestWindow>(set, rig->services());
        // Shown, so the style sheets size the picture controls as the user sees them.
        window->show();
        return *window;
    }
    template <class T> T *w(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    static void click(QAbstractButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(2, 2));
    }

private slots:
    void initTestCase()
    {
        MainWindowBase::setNeighboursFactory([](ResolutionSet) { return new RecordingNeighbours; });
    }
    void init()
    {
        RecordingNeighbours::calls.clear();
        RecordingNeighbours::lowbatVisible = false;
        RecordingNeighbours::confirm = false;
    }
    void cleanup()
    {
        window.reset();
        rig.reset();
    }

    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("layout");
        QTest::addColumn<QRect>("groupBox");
        QTest::addColumn<QRect>("close");
        QTest::addColumn<QSize>("pictureButton");
        QTest::addColumn<int>("fieldHeight");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<QString>("setFolder");
        QTest::addColumn<int>("customPage");
        QTest::addColumn<QSize>("tab");
        QTest::newRow("1366") << ResolutionSet::R1366 << QSize(357, 512) << QRect(0, 48, 358, 400)
                              << QRect(0, 448, 358, 76) << QRect(322, 2, 30, 46) << QSize(88, 26) << 28 << 12
                              << ":/zh_res/res1366_768/" << 1 << QSize(90, 64);
        QTest::newRow("1600") << ResolutionSet::R1600 << QSize(420, 602) << QRect(0, 56, 420, 470)
                              << QRect(0, 526, 420, 76) << QRect(380, 0, 36, 56) << QSize(100, 30) << 32 << 15
                              << ":/zh_res/res1600_900/" << 1 << QSize(105, 76);
        QTest::newRow("1920") << ResolutionSet::R1920 << QSize(493, 708) << QRect(0, 66, 494, 552)
                              << QRect(0, 618, 494, 90) << QRect(444, 2, 42, 64) << QSize(122, 36) << 38 << 18
                              << ":/zh_res/res1920_1080/" << 0 << QSize(124, 90);
        QTest::newRow("4096") << ResolutionSet::R4096 << QSize(986, 1416) << QRect(0, 132, 988, 1104)
                              << QRect(0, 1236, 988, 180) << QRect(888, 2, 84, 128) << QSize(244, 72) << 76
                              << 36 << ":/zh_res/res1920_1080/" << 0 << QSize(248, 180);
    }

    // The form of each set, as built and before the shell touches it.
    void form()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(QSize, size);
        QFETCH(QRect, layout);
        QFETCH(QRect, groupBox);
        QFETCH(QRect, close);
        QFETCH(QSize, pictureButton);
        QFETCH(int, fieldHeight);
        QFETCH(int, fontPx);
        QFETCH(QString, setFolder);
        QFETCH(int, customPage);
        QFETCH(QSize, tab);
        QMainWindow bare;
        MainWindowForm ui;
        ui.setupUi(&bare, mainWindowSet(set));
        QCOMPARE(bare.objectName(), QStringLiteral("MainWindow%1").arg(int(set)));
        QCOMPARE(bare.size(), size);
        QCOMPARE(ui.Layout->geometry(), layout);
        QCOMPARE(ui.groupBox->geometry(), groupBox);
        QCOMPARE(ui.mButtonClose->geometry(), close);
        QCOMPARE(ui.mButtonAdd->size().height(), pictureButton.height());
        QCOMPARE(ui.mACButtonSave->size(), pictureButton);
        QCOMPARE(ui.mACEditCommand->height(), fieldHeight);
        QVERIFY(ui.mACEditCommand->styleSheet().contains(QStringLiteral("font:%1px").arg(fontPx)));
        QCOMPARE(ui.mRadioMouseSetting->size(), tab);
        // Pages in stack order, page 2 current before the shell runs.
        const QStringList pages{
            "TessorLayout",     "CustomSettingLayout", "AppSettingLayout",        "MouseSettingLayout",
            "AddCommandLayout", "EditCommandLayout",   "PreferenceSettingLayout", "ProxySettingLayout",
            "AddHotWord"};
        QCOMPARE(ui.stackedWidget->count(), 9);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(ui.stackedWidget->widget(i)->objectName(), pages[i]);
        QCOMPARE(ui.stackedWidget->currentIndex(), 2);
        QCOMPARE(ui.mStackedCustomWord->currentIndex(), customPage);
        QVERIFY(ui.mRadioTessor->isChecked() && ui.mDeviceRadioLevel1->isChecked() &&
                ui.mDeviceRadioBleTopSpeed->isChecked());
        // Classes of the own widgets.
        for (const char *name :
             {"mComboDictationLanguage", "mComboVoiceTranslateSrcLanguage", "mComboVoiceTranslateTarLanguage",
              "mComboTextTranslateSrcLanguage", "mComboTextTranslateLanguage", "mComboRestTime",
              "mComboKeyHidMode", "mACComboCommandType", "mECComboCommandType", "mComboBoxProxyType"})
            QVERIFY2(qobject_cast<ComboBox *>(bare.findChild<QWidget *>(QLatin1String(name))), name);
        for (const char *row : {"mAC", "mEC"})
            for (int i = 1; i <= 4; ++i)
                QVERIFY(bare.findChild<LineEdit *>(
                    QStringLiteral("%1EditShortcut%2").arg(QLatin1String(row)).arg(i)));
        // Items.
        QCOMPARE(ui.mComboBoxProxyType->itemText(0), QStringLiteral("不使用代理"));
        QCOMPARE(ui.mComboBoxProxyType->itemText(3), QStringLiteral("使用浏览器代理"));
        QCOMPARE(ui.mComboRestTime->itemText(0), QStringLiteral("3小时"));
        QCOMPARE(ui.mComboTextTranslateSrcLanguage->count(), 30);
        QCOMPARE(ui.mComboVoiceTranslateTarLanguage->count(), 29);
        QCOMPARE(ui.mECComboCommandType->itemText(3), QStringLiteral("快捷键"));
        // Pictures: the named ones, and every picture the form shows exists.
        QCOMPARE(ImageHelper::imagePath(ui.Navigation),
                 QStringLiteral(":/res_svg/1home/home_navigation.svg"));
        QCOMPARE(ImageHelper::imagePath(ui.mButtonClose),
                 QStringLiteral(":/res_svg/1home/home_btn_close1.svg"));
        QCOMPARE(ImageHelper::imagePath(ui.mRadioCustomSetting),
                 QStringLiteral(":/res_svg/1home/home_btn_personality_settings1.svg"));
        QCOMPARE(ImageHelper::imagePath(ui.Layout), setFolder + "MainWindow/home_panel_background_bule.png");
        QCOMPARE(ImageHelper::imagePath(ui.AppSettingBgFrame),
                 QStringLiteral(":/res_svg/3app_setting/app_setting_background.svg"));
        QCOMPARE(ImageHelper::imagePath(ui.mImageBLE), set == ResolutionSet::R4096
                                                           ? QStringLiteral(":/res_svg/1home/home_btn_bt.svg")
                                                           : setFolder + "MainWindow/Tessor/home_btn_bt.png");
        int pictures = 0;
        for (QWidget *widget : bare.findChildren<QWidget *>()) {
            for (const char *property : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                         ImageHelper::kPressedImageProperty, "vorlixImageChecked"}) {
                const QString path = widget->property(property).toString();
                if (path.isEmpty())
                    continue;
                ++pictures;
                QVERIFY2(QFile::exists(path), qPrintable(widget->objectName() + ": " + path));
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            }
        }
        QVERIFY(pictures > 60);

        // The page backgrounds are drawn from their first show on, not decoded before.
        const auto drawn = [](QWidget *frame) {
            return frame->styleSheet().contains("image:url(" + ImageHelper::imagePath(frame) + ")");
        };
        QVERIFY(ui.Layout->styleSheet().isEmpty());
        QVERIFY(ui.ProxySettingBg->styleSheet().isEmpty());
        QVERIFY(ui.MouseSettingLayout->styleSheet().isEmpty());
        QVERIFY(ui.AddHotWord->styleSheet().isEmpty());
        bare.show();
        QVERIFY(drawn(ui.Layout));
        QVERIFY(drawn(ui.AppSettingBgFrame)); // the page the form leaves current
        QVERIFY(ui.ProxySettingBg->styleSheet().isEmpty());
        ui.stackedWidget->setCurrentWidget(ui.ProxySettingLayout);
        QVERIFY(drawn(ui.ProxySettingBg));
        ui.stackedWidget->setCurrentWidget(ui.MouseSettingLayout);
        QCOMPARE(ui.MouseSettingLayout->styleSheet(),
                 "border:none;background-image:url(" + ImageHelper::imagePath(ui.Layout) + ");");
        ui.stackedWidget->setCurrentWidget(ui.AddHotWord);
        QVERIFY(
            ui.AddHotWord->styleSheet().contains("image:url(" + ImageHelper::imagePath(ui.AddHotWord) + ")"));
        QCOMPARE(ui.ProxySettingBg->frameWidth(), 0);
    }

    // The title bars above the two tables are drawn at the 1920 set's columns (the word from 50,
    // the target from 190; the hot word from 55): in every set the cells start where their titles do.
    void tablesUnderTheirTitles_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("hotWord");
        QTest::newRow("1366") << ResolutionSet::R1366 << 36 << 137 << 40;
        QTest::newRow("1600") << ResolutionSet::R1600 << 43 << 162 << 47;
        QTest::newRow("1920") << ResolutionSet::R1920 << 50 << 190 << 55;
        QTest::newRow("4096") << ResolutionSet::R4096 << 100 << 380 << 110;
    }
    void tablesUnderTheirTitles()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(int, word);
        QFETCH(int, target);
        QFETCH(int, hotWord);
        const MainWindowForm &ui = make(set).form();
        QCOMPARE(ui.mCustomTableCommandWord->columnViewportPosition(1), word);
        QCOMPARE(ui.mCustomTableCommandWord->columnViewportPosition(2), target);
        QCOMPARE(ui.mCustomTableHotWord->columnViewportPosition(1), hotWord);
    }

    void startState()
    {
        TestWindow &window = make();
        window.hide();
        QCOMPARE(window.windowTitle(), QStringLiteral("Vorlix"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.getCurrentPage(), 0);
        const MainWindowForm &ui = window.form();
        for (QWidget *hidden :
             {static_cast<QWidget *>(ui.mCheckLowbatOnOff), static_cast<QWidget *>(ui.mCheckShakeStatus),
              static_cast<QWidget *>(ui.mButtonExplain), static_cast<QWidget *>(ui.mButtonToBuy),
              static_cast<QWidget *>(ui.mComboRestTime), static_cast<QWidget *>(ui.mImageBLE),
              static_cast<QWidget *>(ui.mFrameAudioHint), static_cast<QWidget *>(ui.mCheckFuzzySearchOnOff)})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        QCOMPARE(ui.mCustomTableCommandWord->columnWidth(0), 50);
        QCOMPARE(ui.mCustomTableHotWord->columnWidth(0), 55);
        QCOMPARE(ui.mButtonAdd->toolTip(), QStringLiteral("添加命令词"));
        QCOMPARE(ui.mEditProxyPassword->echoMode(), QLineEdit::Password);
        // The source-language list only mirrors the dictation language.
        ui.mComboVoiceTranslateSrcLanguage->showPopup();
        QVERIFY(!ui.mComboVoiceTranslateSrcLanguage->isPopupVisible());
        QVERIFY(window.trayIcon());
        QCOMPARE(window.trayIcon()->toolTip(), QStringLiteral("Vorlix"));
        QCOMPARE(window.trayIcon()->property(ImageHelper::kImageProperty).toString(),
                 QStringLiteral(":/res_svg/SystemTrayIcon/Tessor_icon2.svg"));
    }
    // The preference page shows the stored send mode on exactly one of its two switches.
    void sendModeAtStart_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<bool>("autoSend");
        QTest::newRow("send on click") << QByteArray("isAutoSendMode=0\n") << false;
        QTest::newRow("send automatically") << QByteArray("isAutoSendMode=1\n") << true;
        QTest::newRow("never chosen") << QByteArray() << true;
    }
    void sendModeAtStart()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(bool, autoSend);
        const MainWindowForm &ui = make(ResolutionSet::R1920, preferences).form();
        QCOMPARE(ui.mPSRadioButtonAutoSend->isChecked(), autoSend);
        QCOMPARE(ui.mPSRadioButtonClickSend->isChecked(), !autoSend);
        // A change made elsewhere (the result window's menu) moves both.
        rig->config->setIsAutoSendMode(autoSend ? 0 : 1);
        QTRY_COMPARE(ui.mPSRadioButtonAutoSend->isChecked(), !autoSend);
        QCOMPARE(ui.mPSRadioButtonClickSend->isChecked(), autoSend);
    }

    void navigation()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        click(ui.mRadioMouseSetting);
        QCOMPARE(window.getCurrentPage(), 3);
        window.onShowMainView(1);
        QVERIFY(window.isVisible());
        QVERIFY(ui.mRadioCustomSetting->isChecked());
        QCOMPARE(window.getCurrentPage(), 1);
        // Pages without a tab leave the checked tab alone.
        window.onShowMainView(7);
        QCOMPARE(window.getCurrentPage(), 7);
        QVERIFY(ui.mRadioCustomSetting->isChecked());
        click(ui.mButtonProxyCancel);
        QCOMPARE(window.getCurrentPage(), 1);
        click(ui.mRadioAppSetting);
        click(ui.mButtonPreferenceSetting);
        QCOMPARE(window.getCurrentPage(), 6);
        // Closing from the preferences returns to their tab and only hides the window.
        click(ui.mButtonClose);
        QVERIFY(window.isHidden());
        QCOMPARE(window.getCurrentPage(), 2);
        click(ui.mButtonMenu);
        QCOMPARE(RecordingNeighbours::calls, QStringList{"showMainMenu"});
    }

    void trayStatus_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("tip");
        QTest::newRow("normal") << 0 << "Tessor_icon1.svg"
                                << "Vorlix\n为您提供优质语音服务";
        QTest::newRow("no data device") << MainWindowView::HID_ERROR << "Tessor_icon2.svg"
                                        << "Vorlix\n没有找到数据设备";
        QTest::newRow("critically low") << 5 << "Tessor_icon3.svg"
                                        << "Vorlix\n鼠标严重缺电";
        QTest::newRow("blink dark") << 6 << ""
                                    << "Vorlix\n鼠标严重缺电";
        QTest::newRow("charging") << 7 << "Tessor_icon4.svg"
                                  << "Vorlix\n鼠标正在充电";
        QTest::newRow("shut down") << 9 << "Tessor_icon2.svg"
                                   << "Vorlix\n已关机，请充电";
    }
    void trayStatus()
    {
        QFETCH(int, code);
        QFETCH(QString, icon);
        QFETCH(QString, tip);
        TestWindow &window = make();
        window.setTrayStatus(code, QString());
        const QString path = icon.isEmpty() ? QString() : ":/res_svg/SystemTrayIcon/" + icon;
        QCOMPARE(window.trayIcon()->property(ImageHelper::kImageProperty).toString(), path);
        QCOMPARE(window.trayIcon()->toolTip(), tip);
        QCOMPARE(window.trayIcon()->icon().isNull(), icon.isEmpty());
        // Unknown codes change nothing.
        window.setTrayStatus(8, QStringLiteral("\nx"));
        QCOMPARE(window.trayIcon()->toolTip(), tip);
        window.setTrayStatus(code, QStringLiteral("\n电量 20%"));
        QCOMPARE(window.trayIcon()->toolTip(), tip + "\n电量 20%");
    }

    void trayIcon()
    {
        TestWindow &window = make();
        window.hide();
        QSystemTrayIcon *tray = window.trayIcon();
        emit tray->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(window.isHidden());
        emit tray->activated(QSystemTrayIcon::Trigger);
        QVERIFY(window.isVisible());
        emit tray->activated(QSystemTrayIcon::Context);
        QCOMPARE(RecordingNeighbours::calls,
                 (QStringList{"hideAbout", "hideDeleteQuestion", "showTrayPanel"}));
        // After the quit dialog removed the icon, late status calls are harmless.
        QPointer<QSystemTrayIcon> gone(tray);
        window.deleteTrayIcon();
        QVERIFY(!window.trayIcon());
        QTRY_VERIFY(!gone);
        window.setTrayStatus(0, QString());
        window.setTrayIcon(3);
        window.setTrayToolTip(QStringLiteral("x"));
        window.deleteTrayIcon();
    }

    void lowbatPopup()
    {
        TestWindow &window = make();
        RecordingNeighbours::lowbatVisible = true;
        window.toShowLowbatView(0);
        window.toShowLowbatView(3);
        RecordingNeighbours::lowbatVisible = false;
        window.toShowLowbatView(1);
        window.toShowLowbatView(4);
        QCOMPARE(RecordingNeighbours::calls, (QStringList{"showLowbat 3", "showLowbat 1"}));
    }

    void mousePage()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        window.setRadioDpi0(true);
        QVERIFY(ui.mDeviceRadioLevel1->isChecked());
        window.setRadioDpi2(true);
        QVERIFY(ui.mDeviceRadioLevel0->isChecked());
        window.setBleDataSize(5);
        QVERIFY(ui.mDeviceRadioBleTopSpeed->isChecked());
        window.setBleDataSize(0);
        QVERIFY(ui.mDeviceRadioBleSteaby->isChecked());
        window.setLamplightVisible(false);
        window.setLamplight(true);
        QVERIFY(ui.mCheckLightingEffectOnOff->isChecked() && ui.mCheckLightingEffectOnOff->isHidden());
    }

    void proxyPage()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        window.onProxySetting();
        QCOMPARE(window.getCurrentPage(), 7);
        window.setProxyType(3);
        for (QWidget *field :
             {static_cast<QWidget *>(ui.mEditProxyIPAddress), static_cast<QWidget *>(ui.mEditProxyRealm),
              static_cast<QWidget *>(ui.mEditProxyPassword),
              static_cast<QWidget *>(ui.mCheckBoxProxyShowPassword)})
            QVERIFY(!field->isEnabled());
        window.setProxyType(1);
        QVERIFY(ui.mEditProxyRealm->isEnabled() && ui.mEditProxyPassword->isEnabled() &&
                ui.mCheckBoxProxyShowPassword->isEnabled());
        window.setProxyType(2);
        QVERIFY(!ui.mEditProxyRealm->isEnabled() && ui.mEditProxyIPAddress->isEnabled());
        // Show password, then any uncheck by the code hides it again.
        window.setProxyPassword(QStringLiteral("secret"));
        click(ui.mCheckBoxProxyShowPassword);
        QCOMPARE(ui.mEditProxyPassword->echoMode(), QLineEdit::Normal);
        // An HTTP/SOCKS5 proxy without a port is not taken.
        window.setProxyHost(QStringLiteral("127.0.0.1"));
        window.setProxyPort(QString());
        click(ui.mButtonProxySubmit);
        QCOMPARE(window.getCurrentPage(), 7);
        QVERIFY(!ui.mCheckBoxProxyShowPassword->isChecked());
        QCOMPARE(ui.mEditProxyPassword->echoMode(), QLineEdit::Password);
        window.setProxyPort(QStringLiteral("1080"));
        click(ui.mButtonProxySubmit);
        QCOMPARE(window.getCurrentPage(), 0);
        QCOMPARE(rig->config->getPType(), 2);
    }

    // An address or port no proxy can have is refused beside its field: nothing is applied or
    // stored and the page stays for the fix; good values go through as before.
    void proxyValuesRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("hostMessage");
        QTest::addColumn<QString>("portMessage");
        const QString badHost = QStringLiteral("含空格或冒号");
        const QString badPort = QStringLiteral("端口应为1-65535");
        QTest::newRow("port too large") << 2 << "proxy.lan"
                                        << "999993128"
                                        << "" << badPort;
        QTest::newRow("port with letters") << 2 << "proxy.lan"
                                           << "12ab"
                                           << "" << badPort;
        QTest::newRow("port 0") << 1 << "proxy.lan"
                                << "0"
                                << "" << badPort;
        QTest::newRow("port 65536") << 1 << "proxy.lan"
                                    << "65536"
                                    << "" << badPort;
        QTest::newRow("port with a blank") << 2 << "proxy.lan"
                                           << " 1080"
                                           << "" << badPort;
        QTest::newRow("port given with the host") << 1 << "proxy.lan:3128"
                                                  << "3128" << badHost << "";
        QTest::newRow("full-width colon") << 2 << "proxy.lan：1080"
                                          << "1080" << badHost << "";
        QTest::newRow("blank in the host") << 2 << "proxy lan"
                                           << "1080" << badHost << "";
        QTest::newRow("both") << 2 << "proxy lan"
                              << "99999" << badHost << badPort;
        QTest::newRow("good, highest port") << 2 << "proxy.lan"
                                            << "65535"
                                            << ""
                                            << "";
        QTest::newRow("good, lowest port") << 1 << "10.0.0.1"
                                           << "1"
                                           << ""
                                           << "";
    }
    void proxyValuesRefused()
    {
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QFETCH(QString, hostMessage);
        QFETCH(QString, portMessage);
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        click(ui.mRadioAppSetting);
        window.onProxySetting();
        window.setProxyType(type);
        window.setProxyHost(host);
        window.setProxyPort(port);
        rig->engine.calls.clear();
        click(ui.mButtonProxySubmit);

        const bool taken = hostMessage.isEmpty() && portMessage.isEmpty();
        const QString storedPort = type == 1 ? rig->config->getHttpPort() : rig->config->getSocks5Port();
        QCOMPARE(rig->config->getPType(), taken ? type : 0);
        QCOMPARE(storedPort, taken ? port : QString());
        QCOMPARE(rig->engine.of("setProxy"),
                 taken ? QStringList{QStringLiteral("setProxy(true, %1, %2)").arg(host, port)}
                       : QStringList());
        QCOMPARE(window.getCurrentPage(), taken ? 2 : 7);
        auto *hostHint = w<QLabel>("mLabelProxyHostHint");
        auto *portHint = w<QLabel>("mLabelProxyPortHint");
        QVERIFY(hostHint && portHint);
        QCOMPARE(hostHint->text(), hostMessage);
        QCOMPARE(portHint->text(), portMessage);
        // Each message sits beside its own field.
        QCOMPARE(hostHint->geometry().center().y(), ui.mEditProxyIPAddress->geometry().center().y());
        QCOMPARE(portHint->geometry().center().y(), ui.mEditProxyPort->geometry().center().y());
        QVERIFY(hostHint->x() > ui.mEditProxyIPAddress->geometry().right());
        QVERIFY(portHint->x() > ui.mEditProxyPort->geometry().right());
        if (taken)
            return;
        // Put right, the same page takes it, and the message goes.
        window.setProxyHost(QStringLiteral("proxy.lan"));
        window.setProxyPort(QStringLiteral("1080"));
        click(ui.mButtonProxySubmit);
        QCOMPARE(rig->config->getPType(), type);
        QCOMPARE(window.getCurrentPage(), 2);
        QVERIFY(hostHint->text().isEmpty() && portHint->text().isEmpty());
    }

    // On the add and edit pages a long chosen path ends before the "+" button over the field's end.
    void longPathStaysClearOfThePlusButton_data() { tablesUnderTheirTitles_data(); }
    void longPathStaysClearOfThePlusButton()
    {
        QFETCH(ResolutionSet, set);
        TestWindow &window = make(set);
        const MainWindowForm &ui = window.form();
        window.onShowMainView(1);
        click(ui.mButtonAdd);
        ui.mACComboCommandType->setCurrentIndex(1);
        for (const auto &[field, plus] : {std::pair{ui.mACEditContent, ui.mACButtonSelectFile},
                                          std::pair{ui.mECEditContent, ui.mECButtonSelectFile}}) {
            QVERIFY(plus->geometry().intersects(field->geometry()));
            field->setText(QStringLiteral("/home/user/a folder with a long name/and another one/program"));
            field->end(false);
            field->grab(); // the line edit scrolls to its cursor as it paints
            const QRect cursor = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            QVERIFY2(field->x() + cursor.right() < plus->x(),
                     qPrintable(QStringLiteral("%1: text to %2, button from %3")
                                    .arg(field->objectName())
                                    .arg(field->x() + cursor.right())
                                    .arg(plus->x())));
        }
    }

    void commandWords()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        window.onShowMainView(1);
        click(ui.mButtonAdd);
        QCOMPARE(window.getCurrentPage(), 4);
        ui.mACComboCommandType->setCurrentIndex(3);
        QVERIFY(ui.mACEditContent->isHidden() && !ui.mACLabelKeyHint->isHidden());
        QCOMPARE(ui.mACButtonCommandType->text(), QStringLiteral("快捷键"));
        ui.mACComboCommandType->setCurrentIndex(0);
        QVERIFY(!ui.mACEditContent->isHidden() && ui.mACEditShortcut1->isHidden());
        // Refused by the presenter: the page and its input stay.
        ui.mACEditCommand->setText(QStringLiteral("搜"));
        click(ui.mACButtonSave);
        QCOMPARE(window.getCurrentPage(), 4);
        QVERIFY(!ui.mACWarning->text().isEmpty());
        ui.mACEditCommand->setText(QStringLiteral("百度一下"));
        ui.mACEditContent->setText(QStringLiteral("https://www.baidu.com"));
        click(ui.mACButtonSave);
        QCOMPARE(window.getCurrentPage(), 1);
        QTRY_VERIFY(ui.mCustomTableCommandWord->item(0, 1));
        QCOMPARE(ui.mCustomTableCommandWord->item(0, 1)->text(), QStringLiteral("百度一下"));
        QCOMPARE(ui.mCustomTableCommandWord->item(0, 2)->text(), QStringLiteral("https://www.baidu.com"));
        QVERIFY(!ui.mCustomTableCommandWord->item(0, 0));

        // Edit: the row loads into the edit page.
        ui.mCustomTableCommandWord->setCurrentCell(0, 1);
        click(ui.mButtonEdit);
        QCOMPARE(window.getCurrentPage(), 5);
        QCOMPARE(ui.mECEditCommand->text(), QStringLiteral("百度一下"));
        QCOMPARE(ui.mECEditContent->text(), QStringLiteral("https://www.baidu.com"));
        click(ui.mECButtonCancel);

        // Delete: nothing without confirmation, the row goes with it.
        ui.mCustomTableCommandWord->selectRow(0);
        click(ui.mButtonDelete);
        QCOMPARE(RecordingNeighbours::calls, QStringList{"confirmDelete"});
        QVERIFY(ui.mCustomTableCommandWord->item(0, 1));
        RecordingNeighbours::confirm = true;
        ui.mCustomTableCommandWord->selectRow(0);
        click(ui.mButtonDelete);
        QTRY_VERIFY(!ui.mCustomTableCommandWord->item(0, 1));
        QCOMPARE(ui.mCustomTableCommandWord->rowCount(), 6);

        // Without a selection: the hint, cleared after its time.
        ui.mCustomTableCommandWord->clearSelection();
        click(ui.mButtonDelete);
        QCOMPARE(ui.label->text(), QStringLiteral("请选择要删除的命令词！"));
        QTRY_VERIFY_WITH_TIMEOUT(ui.label->text().isEmpty(), 3000);
    }

    // The hints of the add page show a web address and paths as this system writes them.
    void commandPageHints()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        window.onShowMainView(4);
        QStringList hints;
        for (int type : {1, 2, 3, 4, 0}) {
            ui.mACComboCommandType->setCurrentIndex(type);
            hints << ui.mACEditContent->placeholderText();
        }
        QCOMPARE(hints, (QStringList{"/usr/bin/wechat", QDir::homePath() + "/work", "", "xxxxxxxxxxxxxxxxxx",
                                     "https://www.baidu.com/s?wd="}));
    }

    void shortcutCommand()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        window.onShowMainView(4);
        window.activateWindow();
        ui.mACComboCommandType->setCurrentIndex(3);
        ui.mACEditCommand->setText(QStringLiteral("全选"));
        QTest::mouseClick(ui.mACEditShortcut1, Qt::LeftButton);
        QTest::keyPress(ui.mACEditShortcut1, Qt::Key_Control);
        QTest::keyPress(ui.mACEditShortcut2, Qt::Key_A);
        QVERIFY(!ui.mACEditShortcut1->text().isEmpty());
        QCOMPARE(ui.mACEditShortcut2->text(), QStringLiteral("A"));
        // Only the first two fields count.
        QVERIFY(window.checkAddCommandShortcut());
        click(ui.mACButtonSave);
        QCOMPARE(window.getCurrentPage(), 1);
        QTRY_VERIFY(ui.mCustomTableCommandWord->item(0, 2));
        const QString keys = ui.mCustomTableCommandWord->item(0, 2)->text();
        QVERIFY2(keys.endsWith(QStringLiteral("+A")), qPrintable(keys));

        // Editing it fills two fields and empties the rest, so no stale key is saved.
        ui.mECEditShortcut3->setText(QStringLiteral("B"));
        ui.mCustomTableCommandWord->setCurrentCell(0, 1);
        click(ui.mButtonEdit);
        QCOMPARE(ui.mECComboCommandType->currentIndex(), 3);
        QCOMPARE(ui.mECEditShortcut2->text(), QStringLiteral("A"));
        QVERIFY(ui.mECEditShortcut3->text().isEmpty());
    }

    void dropOnCommandPage()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        window.onShowMainView(4);
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const auto drop = [&](const QString &path) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(path)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            window.dragEnterEvent(&enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            event.ignore();
            window.dropEvent(&event);
            return event.isAccepted();
        };
        const QString folder = rig->dir.path();
        const QString file = rig->dir.filePath("preferences.ini");
        ui.mACComboCommandType->setCurrentIndex(1);
        QVERIFY(!drop(folder));
        QVERIFY(ui.mACEditContent->text().isEmpty());
        QVERIFY(drop(file));
        QCOMPARE(ui.mACEditContent->text(), file);
        ui.mACComboCommandType->setCurrentIndex(2);
        QVERIFY(!drop(file));
        QVERIFY(drop(folder));
        QCOMPARE(ui.mACEditContent->text(), folder);
        // Closing the page empties command and content and returns to the tables.
        ui.mACEditCommand->setText(QStringLiteral("工作"));
        click(ui.mButtonClose);
        QCOMPARE(window.getCurrentPage(), 1);
        QVERIFY(ui.mACEditContent->text().isEmpty() && ui.mACEditCommand->text().isEmpty());
        QCOMPARE(ui.mACComboCommandType->currentIndex(), 0);
    }

    void hotWords()
    {
        TestWindow &window = make();
        const MainWindowForm &ui = window.form();
        window.onShowMainView(1);
        click(ui.mRadioHotWord);
        QCOMPARE(ui.mStackedCustomWord->currentIndex(), 1);
        click(ui.mButtonAdd);
        QCOMPARE(window.getCurrentPage(), 8);
        ui.mTextAddHotWord->setPlainText(QStringLiteral("鼠标\n语音"));
        click(ui.mButtonAddHotWordSave);
        QCOMPARE(window.getCurrentPage(), 1);
        QTRY_VERIFY(ui.mCustomTableHotWord->item(1, 1));
        QCOMPARE(window.presenter()->getHotWords(), (QStringList{"鼠标", "语音"}));
        QCOMPARE(ui.mCustomTableHotWord->rowCount(), 6);

        // In-place edit of the first word.
        ui.mCustomTableHotWord->setCurrentCell(0, 1);
        click(ui.mButtonEdit);
        ui.mCustomTableHotWord->item(0, 1)->setText(QStringLiteral("光标"));
        QCOMPARE(window.presenter()->getHotWords(), (QStringList{"光标", "语音"}));
        // A refill is no edit, even with an edit flag left over.
        ui.mCustomTableHotWord->setCurrentCell(0, 1);
        click(ui.mButtonEdit);
        window.setHotWords({QStringLiteral("甲"), QStringLiteral("乙")});
        QCOMPARE(window.presenter()->getHotWords(), (QStringList{"光标", "语音"}));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
