#include "FakeDesktopApplications.h"
#include "FakeInputView.h"
#include "FakeKeyInjector.h"
#include "FakeProgramLauncher.h"
#include "FakeUrlOpener.h"
#include "KeyLog.h"
#include "core/OfficeUtils.h"
#include "core/WinUtils.h"
#include "presenters/TextOutput.h"
#include "presenters/VoiceCommands.h"

#include <QtTest>

#include <memory>

namespace {

CommandWord word(const QString &keyword, int type, const QString &target, const QString &pro = QString())
{
    CommandWord w;
    w.keyword = keyword;
    w.type = type;
    w.target = target;
    w.pro = pro;
    return w;
}

} // namespace

class TestVoiceCommands : public QObject
{
    Q_OBJECT

    FakeInputView view;
    FakeKeyInjector keys;
    FakeUrlOpener opener;
    FakeProgramLauncher launcher;
    FakeDesktopApplications apps;
    WinUtils win{[](int) {}};
    std::unique_ptr<OfficeUtils> office;
    std::unique_ptr<TextOutput> output;
    std::unique_ptr<VoiceCommands> commands;

    void make(bool withOffice)
    {
        apps.apps.clear();
        if (withOffice) {
            for (const QString name : {"wps", "et", "wpp"})
                apps.apps << DesktopApplication{
                    "wps-office-" + name + ".desktop", name, name, "/opt/wps/" + name, {}};
        }
        office = std::make_unique<OfficeUtils>(&apps, &launcher);
        output = std::make_unique<TextOutput>(&win);
        commands = std::make_unique<VoiceCommands>(&view, &win, office.get(), output.get());
    }

private slots:
    void init()
    {
        view.calls.clear();
        keys.events.clear();
        opener.opened.clear();
        opener.openedPaths.clear();
        launcher.launches.clear();
        KeyInjector::setInstance(&keys);
        UrlOpener::setInstance(&opener);
        make(true);
    }
    void cleanup()
    {
        KeyInjector::setInstance(nullptr);
        UrlOpener::setInstance(nullptr);
    }

    void matchWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("match");
        QTest::newRow("one of the phrases") << "打开C盘"
                                            << "C盘#c盘#打开C盘#打开c盘" << true;
        QTest::newRow("letter case ignored") << "Word"
                                             << "新建word#打开word#word" << true;
        QTest::newRow("phrase inside a sentence") << "请打开C盘"
                                                  << "C盘#打开C盘" << false;
        QTest::newRow("empty piece") << ""
                                     << "a##b" << true;
    }
    void matchWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, words);
        QFETCH(bool, match);
        QCOMPARE(VoiceCommands::matchWords(text, words), match);
    }

    // Every built-in command acts once: what the bar shows, what is typed, what is opened.
    void builtIns_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QStringList>("viewCalls");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("launched");
        const QStringList none;
        QTest::newRow("desktop") << "返回桌面" << QStringList{"setInputText(正在返回桌面...)"} << "<91><68>"
                                 << none << none;
        QTest::newRow("desktop before select-all")
            << "桌面返回" << QStringList{"setInputText(正在返回桌面...)"} << "<91><68>" << none << none;
        QTest::newRow("select all") << "全选文字" << QStringList{"setInputText(正在全选...)"} << "<162><65>"
                                    << none << none;
        QTest::newRow("delete text") << "删除" << QStringList{"setInputText(正在删除...)"} << "<BS>" << none
                                     << none;
        QTest::newRow("delete file") << "删除文件" << QStringList{"setInputText(正在删除文件...)"} << "<DEL>"
                                     << none << none;
        QTest::newRow("drive C upper")
            << "打开C盘" << QStringList{"setInputText(正在打开c盘...)"} << "" << QStringList{"c:/"} << none;
        QTest::newRow("drive c lower")
            << "打开c盘" << QStringList{"setInputText(正在打开c盘...)"} << "" << QStringList{"c:/"} << none;
        QTest::newRow("drive Z") << "z盘" << QStringList{"setInputText(正在打开Z盘...)"} << ""
                                 << QStringList{"z:/"} << none;
        QTest::newRow("mouse page") << "鼠标分辨率" << QStringList{"showMainView(3)"} << "" << none << none;
        QTest::newRow("manual") << "设备说明书" << QStringList{"showExplainView()"} << "" << none << none;
        QTest::newRow("shutdown") << "关机" << QStringList{"toShowPowerMessageView(0)"} << "" << none << none;
        QTest::newRow("reboot") << "重启电脑" << QStringList{"toShowPowerMessageView(1)"} << "" << none
                                << none;
        QTest::newRow("hibernate") << "睡眠" << QStringList{"toShowPowerMessageView(2)"} << "" << none
                                   << none;
        QTest::newRow("log off") << "注销" << QStringList{"toShowPowerMessageView(3)"} << "" << none << none;
        QTest::newRow("lock") << "锁定电脑" << QStringList{"toShowPowerMessageView(4)"} << "" << none << none;
        QTest::newRow("word") << "Word" << none << "" << none << QStringList{"/opt/wps/wps"};
        QTest::newRow("excel") << "打开excel" << none << "" << none << QStringList{"/opt/wps/et"};
        QTest::newRow("ppt") << "新建ppt" << none << "" << none << QStringList{"/opt/wps/wpp"};
        QTest::newRow("one character")
            << "好" << QStringList{"setInputText()", "setTextStyle(1)", "showFace(1)"} << "" << none << none;
    }
    void builtIns()
    {
        QFETCH(QString, sentence);
        QFETCH(QStringList, viewCalls);
        QFETCH(QString, keys);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, launched);
        QVERIFY(commands->handleCommand(sentence));
        QCOMPARE(view.calls, viewCalls);
        QCOMPARE(keyLog(this->keys.events), keys);
        QCOMPARE(opener.openedPaths, opened);
        QStringList programs;
        for (const auto &launch : launcher.launches)
            programs << launch.program;
        QCOMPARE(programs, launched);
    }

    void unknownDriveAndOfficeWithoutSuiteFallThrough()
    {
        QVERIFY(!commands->handleCommand("打开J盘"));
        make(false);
        QVERIFY(!commands->handleCommand("word"));
        commands->setCommandWords({word("word", CommandGiveText, "文档")});
        QVERIFY(commands->handleCommand("Word"));
        QCOMPARE(output->pendingText(), QString("文档"));
        QVERIFY(launcher.launches.isEmpty());
        QVERIFY(opener.openedPaths.isEmpty());
    }

    void userWords()
    {
        commands->setCommandWords({
            word("QQ", CommandOpenWebsite, "https://im.example.com/"),
            word("QQ", CommandOpenWebsite, "https://second.example.com/"),
            word("报告", CommandOpenFile, "/home/user/报告.txt"),
            word("文档", CommandOpenFolder, "D:/文档"),
            word("复制", CommandShortcut, "", "17#,#67"),
            word("地址", CommandGiveText, "北京市海淀区"),
            word("坏的", 9, "x"),
        });
        QVERIFY(commands->handleCommand("qq"));
        QVERIFY(!commands->handleCommand("打开QQ"));
        QCOMPARE(opener.openedAddresses(), QStringList{"https://im.example.com/"});
        opener.opened.clear();

        QVERIFY(commands->handleCommand("报告"));
        QVERIFY(commands->handleCommand("文档"));
        QCOMPARE(opener.openedPaths, (QStringList{"/home/user/报告.txt", "D:/文档"}));

        QVERIFY(commands->handleCommand("复制"));
        QCOMPARE(keys.events, (QStringList{"down 11", "down 43", "up 43", "up 11"}));

        QVERIFY(commands->handleCommand("地址"));
        QCOMPARE(output->pendingText(), QString("北京市海淀区"));
        QVERIFY(!commands->handleCommand("坏的"));
        QCOMPARE(view.callsTo("setInputText"),
                 (QStringList{"setInputText(正在打开网站)", "setInputText(正在打开文件...)",
                              "setInputText(正在打开文件夹...)", "setInputText(北京市海淀区)"}));
    }

    void shortcutPiecesThatAreNoNumberPressKeyZero()
    {
        commands->setCommandWords({word("按键", CommandShortcut, "", "17#,#x#,#")});
        QVERIFY(commands->handleCommand("按键"));
        QCOMPARE(keys.events, (QStringList{"down 11", "down 00", "down 00", "up 00", "up 00", "up 11"}));
    }
};

QTEST_MAIN(TestVoiceCommands)
#include "tst_voicecommands.moc"
