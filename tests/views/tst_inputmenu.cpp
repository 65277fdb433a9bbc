// The input menu of the result windows in its four resolution sets: the form against its table,
// the two options kept as settings, the entries and the hiding after two seconds outside.
#include "FakeVoiceInputWindows.h"
#include "PresenterRig.h"
#include "core/UserConfigUtils.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/voicebar/InputMenu1DialogLeaves.h"
#include "views/voicebar/InputMenuSets.h"
#include "widgets/ImageHelper.h"

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

class TestInputMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    int mFiles = 0;
    std::unique_ptr<UserConfigUtils> config;
    std::unique_ptr<FakeVoiceInputNeighbours> neighbours;
    std::unique_ptr<InputMenu1Dialog> menu;

    void makeConfig(const QStringList &lines)
    {
        const QString path = mDir.filePath(QStringLiteral("preferences%1.ini").arg(++mFiles));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("config"));
            for (const QString &line : lines)
                ini.setValue(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
        config = std::make_unique<UserConfigUtils>(path);
    }
    InputMenu1Dialog *make(ResolutionSet set, const QStringList &lines = {})
    {
        makeConfig(lines);
        neighbours = std::make_unique<FakeVoiceInputNeighbours>();
        SetRegistry<VoiceInputNeighbours>::replace(set, neighbours.get());
        InputMenu1Services services;
        services.config = config.get();
        switch (set) {
        case ResolutionSet::R1366:
            menu = std::make_unique<InputMenu1Dialog1366>(nullptr, services);
            break;
        case ResolutionSet::R1600:
            menu = std::make_unique<InputMenu1Dialog1600>(nullptr, services);
            break;
        case ResolutionSet::R1920:
            menu = std::make_unique<InputMenu1Dialog1920>(nullptr, services);
            break;
        case ResolutionSet::R4096:
            menu = std::make_unique<InputMenu1Dialog4096>(nullptr, services);
            break;
        }
        return menu.get();
    }
    void tick() { QMetaObject::invokeMethod(menu->hideCheckTimer(), "timeout"); }

private slots:
    void cleanup()
    {
        menu.reset();
        for (ResolutionSet set :
             {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
            SetRegistry<VoiceInputNeighbours>::replace(set, nullptr);
        neighbours.reset();
        config.reset();
    }

    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        for (ResolutionSet set :
             {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
            QTest::newRow(QByteArray::number(int(set))) << set;
    }
    void form()
    {
        QFETCH(ResolutionSet, set);
        const InputMenuSet &data = inputMenuSet(set);
        make(set);
        QCOMPARE(menu->objectName(), QLatin1String(data.objectName));
        QCOMPARE(menu->size(), data.size);
        QCOMPARE(menu->windowTitle(), QStringLiteral("Vorlix"));
        QCOMPARE(int(menu->windowFlags() & ~Qt::WindowType_Mask),
                 int(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint));
        const QRect whole(QPoint(0, 0), data.size);
        const bool vector = set == ResolutionSet::R4096;
        struct Expected
        {
            const char *name;
            const char *className;
            QRect geometry;
            const char *parent;
            const char *stem; // picture stem, or null
        };
        const Expected widgets[] = {
            {"Menu1ShadowFrame", "QFrame", whole, "Menu1", nullptr},
            {"Menu1BgFrame", "QFrame", data.menu1Bg, "Menu1ShadowFrame", nullptr},
            {"Menu1CheckBoxDeleteSign", "QCheckBox", data.deleteSign, "Menu1BgFrame", "remove_d"},
            {"Menu1Line0", "QLabel", data.menu1Line0, "Menu1BgFrame", nullptr},
            {"Menu1CheckBoxSetClickMode", "QCheckBox", data.menu1ClickMode, "Menu1BgFrame", "click_d"},
            {"Menu1Line1", "QLabel", data.menu1Line1, "Menu1BgFrame", nullptr},
            {"Menu1ButtonSoftKeyboard", "QPushButton", data.menu1SoftKeyboard, "Menu1BgFrame", "edit"},
            {"Menu1ButtonQuit", "QPushButton", data.menu1Quit, "Menu1BgFrame", "quit"},
            {"Menu2ShadowFrame", "QFrame", whole, "Menu2", nullptr},
            {"Menu2BgFrame", "QFrame", whole, "Menu2ShadowFrame", nullptr},
            {"Menu2CheckBoxDeleteSign", "QCheckBox", data.deleteSign, "Menu2BgFrame", "remove_d"},
            {"Menu2Line0", "QLabel", data.menu2Line0, "Menu2BgFrame", nullptr},
            {"Menu2CheckBoxSetClickMode", "QCheckBox", data.menu2ClickMode, "Menu2BgFrame", "click_d"},
            {"Menu2Line1", "QLabel", data.menu2Line1, "Menu2BgFrame", nullptr},
            {"Menu2ButtonSoftKeyboard", "QPushButton", data.menu2SoftKeyboard, "Menu2BgFrame", "edit"},
            {"Menu2Line2", "QLabel", data.line2, "Menu2BgFrame", nullptr},
            {"Menu2ButtonSelectAndCopy", "QPushButton", data.selectAndCopy, "Menu2BgFrame", "all"},
            {"Menu2Line3", "QLabel", data.line3, "Menu2BgFrame", nullptr},
            {"Menu2ButtonCopy", "QPushButton", data.copy, "Menu2BgFrame", "copy"},
            {"Menu2ButtonQuit", "QPushButton", data.menu2Quit, "Menu2BgFrame", "quit"},
        };
        for (const Expected &expected : widgets) {
            auto *widget = menu->findChild<QWidget *>(QLatin1String(expected.name));
            QVERIFY2(widget, expected.name);
            QCOMPARE(widget->metaObject()->className(), expected.className);
            QCOMPARE(widget->geometry(), expected.geometry);
            QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(expected.parent));
            if (expected.stem) {
                // The 4096 set numbers its vector pictures on: an unchecked box shows 4 to 6.
                const QString stem = QLatin1String(expected.stem);
                const auto picture = [&](const QString &stem, int state) {
                    if (!vector)
                        return QLatin1String(data.pictureFolder) + QStringLiteral("dictation_Option_") +
                               stem + QStringLiteral("000%1.png").arg(state);
                    const bool off = stem.endsWith(QLatin1String("_d"));
                    return QStringLiteral(":/res_svg/15dictation/dictation_Option_%1%2.svg")
                        .arg(off ? stem.chopped(2) : stem)
                        .arg(off ? state + 3 : state);
                };
                QCOMPARE(ImageHelper::imagePath(widget), picture(stem, 1));
                for (int state = 1; state <= 3; ++state) {
                    QVERIFY2(QFile::exists(picture(stem, state)), qPrintable(picture(stem, state)));
                    QVERIFY(ImageHelper::styleSheetWhenShown(widget).contains(picture(stem, state)));
                }
                if (stem.endsWith(QLatin1String("_d"))) {
                    const QString checked = picture(stem.chopped(2), 1);
                    QVERIFY2(QFile::exists(checked), qPrintable(checked));
                    QVERIFY(ImageHelper::styleSheetWhenShown(widget).contains(
                        QStringLiteral("checked{image:url(%1)").arg(checked)));
                } else {
                    // Vector pictures are drawn as the image, scaled into the button; bitmaps fill it.
                    const QString sheet = ImageHelper::styleSheetWhenShown(widget);
                    QCOMPARE(sheet.contains(QLatin1String("border-image")), !vector);
                    QVERIFY(sheet.contains(QStringLiteral("image:url(%1)").arg(picture(stem, 1))));
                }
            }
        }
        QCOMPARE(menu->stackedWidget->widget(0), menu->Menu1);
        QCOMPARE(menu->stackedWidget->widget(1), menu->Menu2);
        QVERIFY(menu->Menu1BgFrame->styleSheet().contains(
            QStringLiteral("%1px solid #73ADE6").arg(data.borderPx)));
    }

    // Twenty ticks outside hide the menu; a tick inside (the transparent band of page 0 too)
    // starts the count again.
    void hidesAfterTwoSecondsOutside()
    {
        make(ResolutionSet::R1920);
        menu->move(100, 100);
        QCursor::setPos(5000, 5000);
        menu->showMenu1();
        QVERIFY(menu->hideCheckTimer()->isActive());
        QCOMPARE(menu->hideCheckTimer()->interval(), 100);
        for (int i = 0; i < 19; ++i)
            tick();
        QVERIFY(!menu->isHidden());
        QCursor::setPos(110, 110); // above the panel, inside the window
        tick();
        QCOMPARE(menu->outsideTicks(), 0);
        QCursor::setPos(5000, 5000);
        for (int i = 0; i < 19; ++i)
            tick();
        QVERIFY(!menu->isHidden());
        tick();
        QVERIFY(menu->isHidden());
        QVERIFY(!menu->hideCheckTimer()->isActive());
    }

    void deleteSignTwinsAndStores()
    {
        make(ResolutionSet::R1920, {"isDelAllSign=0"});
        menu->showMenu2();
        QSignalSpy spy(menu.get(), &InputMenu1Dialog::signalsInputMenuDeleteSign);
        QTest::mouseClick(menu->Menu2CheckBoxDeleteSign, Qt::LeftButton);
        QVERIFY(menu->Menu1CheckBoxDeleteSign->isChecked());
        QCOMPARE(config->getIsDelAllSign(), 1);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!menu->isHidden());
        // A change made elsewhere reaches both pages and sends nothing.
        config->setIsDelAllSign(0);
        QTRY_VERIFY(!menu->Menu1CheckBoxDeleteSign->isChecked());
        QVERIFY(!menu->Menu2CheckBoxDeleteSign->isChecked());
        QCOMPARE(spy.count(), 1);
    }

    void clickMode_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("link");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("receiver") << 0 << 1 << true << QStringList{};
        QTest::newRow("single key") << 1 << 1 << false << QStringList{"showMessage(单键鼠标不支持该功能)"};
        QTest::newRow("bluetooth") << 0 << 2 << false << QStringList{"showMessage(蓝牙模式不支持该功能)"};
    }
    void clickMode()
    {
        QFETCH(int, keyType);
        QFETCH(int, link);
        QFETCH(bool, stored);
        QFETCH(QStringList, toasts);
        PresenterRig rig;
        make(ResolutionSet::R1920, {QStringLiteral("keyType=%1").arg(keyType), "isClickMode=0"});
        neighbours->deviceModeType = link;
        InputDialog1920 bar(nullptr, rig.services());
        SetRegistry<InputDialog>::replace(ResolutionSet::R1920, &bar);
        QSignalSpy spy(menu.get(), &InputMenu1Dialog::signalsInputMenuSetClickMode);
        menu->showMenu1();
        QTest::mouseClick(menu->Menu1CheckBoxSetClickMode, Qt::LeftButton);
        SetRegistry<InputDialog>::replace(ResolutionSet::R1920, nullptr);
        QCOMPARE(menu->Menu1CheckBoxSetClickMode->isChecked(), stored);
        QCOMPARE(menu->Menu2CheckBoxSetClickMode->isChecked(), stored);
        QCOMPARE(config->getIsClickMode(), stored ? 1 : 0);
        QCOMPARE(spy.count(), stored ? 1 : 0);
        QCOMPARE(neighbours->take(), toasts);
    }

    void entries()
    {
        make(ResolutionSet::R1920);
        QWidget *keyboard = neighbours->window(VoiceInputNeighbours::SoftKeyboard);
        struct Case
        {
            QPushButton *button;
            void (InputMenu1Dialog::*signal)();
            bool page2;
        };
        const Case cases[] = {
            {menu->Menu1ButtonQuit, &InputMenu1Dialog::signalsInputMenuQuit, false},
            {menu->Menu2ButtonCopy, &InputMenu1Dialog::signalsInputMenuCopy, true},
            {menu->Menu2ButtonSelectAndCopy, &InputMenu1Dialog::signalsInputMenuSelectAndCopy, true},
            {menu->Menu2ButtonSoftKeyboard, &InputMenu1Dialog::signalsInputMenuSoftKeyboard, true},
        };
        for (const Case &c : cases) {
            c.page2 ? menu->showMenu2() : menu->showMenu1();
            QSignalSpy spy(menu.get(), c.signal);
            QTest::mouseClick(c.button, Qt::LeftButton);
            QCOMPARE(spy.count(), 1);
            QVERIFY(menu->isHidden());
        }
        QVERIFY(!keyboard->isHidden());
        // The plain hide leaves the hide check running; toHide stops it.
        QVERIFY(menu->hideCheckTimer()->isActive());
        menu->showMenu1();
        menu->toHide();
        QVERIFY(!menu->hideCheckTimer()->isActive());
    }
};

QTEST_MAIN(TestInputMenu)
#include "tst_inputmenu.moc"
