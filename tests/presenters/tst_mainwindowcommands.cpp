#include "MainWindowRig.h"

#include <QTableWidget>
#include <QtTest>

Q_DECLARE_METATYPE(CommandWord)

namespace {

CommandWord command(const QString &keyword, const QString &target, int type = CommandOpenWebsite,
                    const QString &pro = QString())
{
    CommandWord word;
    word.keyword = keyword;
    word.target = target;
    word.type = type;
    word.pro = pro;
    return word;
}

QStringList keywordsOf(const QList<CommandWord> &words)
{
    QStringList keywords;
    for (const CommandWord &word : words)
        keywords << word.keyword;
    return keywords;
}

} // namespace

// The custom page of the main window: command words on a real database file, the shortcut
// text, the file choosers, and the hot words.
class TestMainWindowCommands : public QObject
{
    Q_OBJECT

private slots:
    void shortcutText_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Control then Shift") << QList<int>{Qt::Key_Control, Qt::Key_Shift} << "17#,#16"
                                            << "Control+Shift";
        QTest::newRow("Control Alt A")
            << QList<int>{Qt::Key_Control, Qt::Key_Alt, Qt::Key_A} << "17#,#18#,#65"
            << "Control+Alt+A";
        QTest::newRow("a key without a row is 0 and shows nothing")
            << QList<int>{Qt::Key_Control, 0x7ffffff} << "17#,#0"
            << "Control";
        QTest::newRow("nothing captured") << QList<int>{} << ""
                                          << "";
    }
    void shortcutText()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(MainWindowPresenter::buildShortcut(keys), stored);
        QCOMPARE(MainWindowPresenter::getShortcutText(stored), shown);
    }

    void shortcutTextOfDamagedStoredText()
    {
        QCOMPARE(MainWindowPresenter::getShortcutText("17#,#x#,##,#16"), QStringLiteral("Control+Shift"));
        QCOMPARE(MainWindowPresenter::getShortcutText("17,16"), QString());
    }

    void loadFillsTheTableAndAlwaysTellsTheVoiceInput()
    {
        MainWindowRig rig;
        QVERIFY(rig.db->addCommandWord(command("打开百度", "https://www.baidu.com")));
        QVERIFY(rig.db->addCommandWord(command("记事本", "/usr/bin/gedit", CommandOpenFile)));
        MainWindowPresenter &p = rig.make();
        QList<QList<CommandWord>> sent; // the record type is not queued, so no spy
        connect(&p, &MainWindowPresenter::signalLoadUserCommandWord, this,
                [&sent](QList<CommandWord> words) { sent.append(words); });
        rig.view.answers["getCommandWordMinRowCount"] = 6;
        rig.view.clear();

        p.loadUserCommand();
        QCOMPARE(rig.view.trace({"clearCommandWords", "setCommandWordRowCount", "setCommandWordItem"}),
                 (QStringList{"clearCommandWords()", "setCommandWordRowCount(6)",
                              "setCommandWordItem(0, 记事本|/usr/bin/gedit|)",
                              "setCommandWordItem(1, 打开百度|https://www.baidu.com|)"}));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(keywordsOf(sent[0]), (QStringList{"记事本", "打开百度"}));
        QCOMPARE(keywordsOf(p.getCommandWords()), (QStringList{"记事本", "打开百度"}));

        // The last command deleted: the voice input gets the empty list, the row count stays.
        for (const CommandWord &word : p.getCommandWords())
            QVERIFY(rig.db->deleteCommandWord(word.id));
        rig.view.clear();
        p.loadUserCommand();
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent[1].isEmpty());
        QCOMPARE(rig.view.names(), QStringList{"clearCommandWords"});
    }

    void moreRowsThanTheMinimum()
    {
        MainWindowRig rig;
        for (int i = 0; i < 8; ++i)
            QVERIFY(rig.db->addCommandWord(command(QStringLiteral("命令%1").arg(i), "t")));
        MainWindowPresenter &p = rig.make();
        rig.view.answers["getCommandWordMinRowCount"] = 6;
        p.loadUserCommand();
        QCOMPARE(rig.view.last("setCommandWordRowCount"), QVariantList{8});
    }

    void submitWarnings_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("captured");
        QTest::addColumn<QString>("warning");
        QTest::newRow("one character and a mark") << false << 0 << "开!"
                                                  << "x" << false << "* 命令词长度必须要大于一个字！！！";
        QTest::newRow("only marks") << true << 0 << "。.？?,，!！"
                                    << "x" << false << "* 命令词长度必须要大于一个字！！！";
        QTest::newRow("shortcut without keys") << false << 3 << "复制"
                                               << "" << false << "* 快捷键不能为空！！！";
        QTest::newRow("edit: shortcut without keys") << true << 3 << "复制"
                                                     << "" << false << "* 快捷键不能为空！！！";
        QTest::newRow("empty target") << false << 1 << "打开"
                                      << "" << true << "* 内容不能为空！！！";
        QTest::newRow("edit: empty target") << true << 4 << "打开"
                                            << "" << true << "* 内容不能为空！！！";
    }
    void submitWarnings()
    {
        QFETCH(bool, edit);
        QFETCH(int, type);
        QFETCH(QString, keyword);
        QFETCH(QString, content);
        QFETCH(bool, captured);
        QFETCH(QString, warning);
        MainWindowRig rig;
        MainWindowPresenter &p = rig.make();
        const QString page = edit ? "Edit" : "Add";
        rig.view.answers["get" + page + "CommandType"] = type;
        rig.view.answers["get" + page + "CommandWord"] = keyword;
        rig.view.answers["get" + page + "CommandContent"] = content;
        rig.view.answers["check" + page + "CommandShortcut"] = captured;
        rig.view.clear();
        QCOMPARE(edit ? p.onEditCommandButtonSumbit() : p.onAddCommandButtonSumbit(), -1);
        QCOMPARE(rig.view.trace({"setAddCommandWarning", "setEditCommandWarning"}),
                 QStringList{"set" + page + "CommandWarning(" + warning + ")"});
        QVERIFY(p.timerCommandWarning()->isActive());
        QList<CommandWord> stored;
        QVERIFY(rig.db->queryCommandWordList(&stored));
        QVERIFY(stored.isEmpty());
    }

    void warningLineClearsASecondAfterTheLastWarning()
    {
        MainWindowRig rig;
        MainWindowPresenter &p = rig.make();
        rig.view.answers["getAddCommandWord"] = "x";
        QCOMPARE(p.timerCommandWarning()->interval(), 1000);
        QVERIFY(p.timerCommandWarning()->isSingleShot());
        QElapsedTimer clock;
        clock.start();
        p.onAddCommandButtonSumbit();
        QTest::qWait(400);
        p.onAddCommandButtonSumbit(); // restarts the second
        qint64 secondAt = clock.elapsed();
        QTRY_COMPARE_WITH_TIMEOUT(rig.view.count("clearCommandWarning"), 1, 3000);
        QVERIFY(clock.elapsed() - secondAt >= 950);
        QTest::qWait(200);
        QCOMPARE(rig.view.count("clearCommandWarning"), 1);
    }

    void addStoresTheCommandAndTheDatabaseReloadsTheTable()
    {
        MainWindowRig rig;
        MainWindowPresenter &p = rig.make();
        // As the window wires it: every stored change reloads the table.
        QObject::connect(rig.db.get(), &DBManager::signalChangeCommand, &p,
                         &MainWindowPresenter::loadUserCommand);
        rig.view.answers["getAddCommandType"] = 0;
        rig.view.answers["getAddCommandWord"] = "百度？";
        rig.view.answers["getAddCommandContent"] = "www.baidu.com";
        QCOMPARE(p.onAddCommandButtonSumbit(), 0);
        QVERIFY(!p.timerCommandWarning()->isActive());
        QCOMPARE(rig.view.count("setAddCommandWarning"), 0);
        QCOMPARE(p.getCommandWords().size(), 1);
        const CommandWord stored = p.getCommandWords().first();
        QCOMPARE(stored.keyword, QStringLiteral("百度"));
        QCOMPARE(stored.target, QStringLiteral("www.baidu.com"));
        QCOMPARE(stored.type, 0);

        // A shortcut: the keys the page captured, and nothing of the command added before it.
        rig.view.answers["getAddCommandType"] = 3;
        rig.view.answers["getAddCommandWord"] = "全选";
        rig.view.answers["checkAddCommandShortcut"] = true;
        p.setShortcutKeys({Qt::Key_Control, Qt::Key_A});
        QCOMPARE(p.onAddCommandButtonSumbit(), 0);
        const CommandWord shortcut = p.getCommandWords().first();
        QCOMPARE(shortcut.keyword, QStringLiteral("全选"));
        QCOMPARE(shortcut.type, 3);
        QCOMPARE(shortcut.pro, QStringLiteral("17#,#65"));
        QCOMPARE(shortcut.target, QString());

        // A web address added next carries none of the shortcut's keys, also in the list the
        // voice input gets.
        QList<CommandWord> sent;
        connect(&p, &MainWindowPresenter::signalLoadUserCommandWord, this,
                [&sent](QList<CommandWord> words) { sent = words; });
        rig.view.answers["getAddCommandType"] = 0;
        rig.view.answers["getAddCommandWord"] = "新闻";
        rig.view.answers["getAddCommandContent"] = "news.example";
        QCOMPARE(p.onAddCommandButtonSumbit(), 0);
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent.first().keyword, QStringLiteral("新闻"));
        QCOMPARE(sent.first().pro, QString());
        QCOMPARE(sent.at(1).target, QString());
    }

    // An edit that changes the type leaves nothing in the field the new type does not use.
    void editToAnotherTypeClearsTheUnusedField_data()
    {
        QTest::addColumn<CommandWord>("before");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("pro");
        QTest::newRow("folder to shortcut")
            << command("文档", "/home/u/docs", CommandOpenFolder) << int(CommandShortcut) << ""
            << "17#,#65";
        QTest::newRow("shortcut to text")
            << command("签名", "", CommandShortcut, "17#,#86") << int(CommandGiveText) << "此致"
            << "";
        QTest::newRow("shortcut stays shortcut")
            << command("签名", "", CommandShortcut, "17#,#86") << int(CommandShortcut) << ""
            << "17#,#65";
    }
    void editToAnotherTypeClearsTheUnusedField()
    {
        QFETCH(CommandWord, before);
        QFETCH(int, type);
        QFETCH(QString, target);
        QFETCH(QString, pro);
        MainWindowRig rig;
        QVERIFY(rig.db->addCommandWord(before));
        MainWindowPresenter &p = rig.make();
        p.loadUserCommand();
        p.setCurrentCommand(0);
        rig.view.answers["getEditCommandType"] = type;
        rig.view.answers["getEditCommandWord"] = before.keyword;
        rig.view.answers["getEditCommandContent"] = "此致";
        rig.view.answers["checkEditCommandShortcut"] = true;
        p.setShortcutKeys({Qt::Key_Control, Qt::Key_A});
        QCOMPARE(p.onEditCommandButtonSumbit(), 0);
        QList<CommandWord> stored;
        QVERIFY(rig.db->queryCommandWordList(&stored));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].type, type);
        QCOMPARE(stored[0].target, target);
        QCOMPARE(stored[0].pro, pro);
    }

    void editUpdatesTheCurrentCommand()
    {
        MainWindowRig rig;
        QVERIFY(rig.db->addCommandWord(command("旧的", "old", CommandGiveText)));
        QVERIFY(rig.db->addCommandWord(command("另一个", "other")));
        MainWindowPresenter &p = rig.make();
        p.loadUserCommand();
        p.setCurrentCommand(1);                     // "旧的"
        p.setCurrentCommand(7);                     // outside the list: unchanged
        rig.view.answers["getEditCommandType"] = 9; // no such type: the command keeps its own
        rig.view.answers["getEditCommandWord"] = "新的";
        rig.view.answers["getEditCommandContent"] = "new";
        QCOMPARE(p.onEditCommandButtonSumbit(), 0);
        QList<CommandWord> stored;
        QVERIFY(rig.db->queryCommandWordList(&stored));
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored[1].keyword, QStringLiteral("新的"));
        QCOMPARE(stored[1].target, QStringLiteral("new"));
        QCOMPARE(stored[1].type, int(CommandGiveText));
        QCOMPARE(stored[0].keyword, QStringLiteral("另一个"));
    }

    void failedStoreWarns()
    {
        MainWindowRig rig;
        MainWindowPresenter &p = rig.make();
        // The record of a command that is not in the database any more.
        QVERIFY(QFile::remove(rig.db->databasePath()));
        QVERIFY(QDir().mkpath(rig.db->databasePath())); // a folder where the file was
        rig.view.answers["getAddCommandType"] = 0;
        rig.view.answers["getAddCommandWord"] = "百度";
        rig.view.answers["getAddCommandContent"] = "x";
        QCOMPARE(p.onAddCommandButtonSumbit(), -1);
        QCOMPARE(rig.view.trace({"setAddCommandWarning"}),
                 QStringList{"setAddCommandWarning(* 添加数据失败！！！)"});
        rig.view.answers["getEditCommandType"] = 0;
        rig.view.answers["getEditCommandWord"] = "百度";
        rig.view.answers["getEditCommandContent"] = "x";
        QCOMPARE(p.onEditCommandButtonSumbit(), -1);
        QCOMPARE(rig.view.trace({"setEditCommandWarning"}),
                 QStringList{"setEditCommandWarning(* 保存数据失败！！！)"});
    }

    void deleteRemovesEachSelectedRowOnce()
    {
        MainWindowRig rig;
        for (const char *keyword : {"一一", "二二", "三三", "四四"})
            QVERIFY(rig.db->addCommandWord(command(keyword, "t")));
        MainWindowPresenter &p = rig.make();
        p.loadUserCommand(); // newest first: 四四, 三三, 二二, 一一
        // The page's table: column 0 has no item, keyword and target in columns 1 and 2.
        QTableWidget table(6, 3);
        for (int row = 0; row < 6; ++row) {
            table.setItem(row, 1, new QTableWidgetItem("k"));
            table.setItem(row, 2, new QTableWidgetItem("t"));
        }
        // Rows 0, 1 and 3 selected whole (two items a row), and a cell of the empty row 5.
        const QList<QTableWidgetItem *> cells = {table.item(0, 1), table.item(0, 2), table.item(1, 1),
                                                 table.item(1, 2), table.item(3, 1), table.item(3, 2),
                                                 table.item(5, 1)};
        rig.view.itemAnswers["getSelectedCommandWords"] = cells;

        rig.view.answers["toShowDeletePopupView"] = false;
        p.onButtonDeleteCommand();
        QCOMPARE(p.getCommandWords().size(), 4);

        rig.view.answers["toShowDeletePopupView"] = true;
        rig.view.clear();
        p.onButtonDeleteCommand();
        QCOMPARE(keywordsOf(p.getCommandWords()), QStringList{"二二"});
        QCOMPARE(rig.view.count("clearCommandWords"), 1);

        // Nothing selected: no question.
        rig.view.itemAnswers["getSelectedCommandWords"] = {};
        rig.view.clear();
        p.onButtonDeleteCommand();
        QCOMPARE(rig.view.count("toShowDeletePopupView"), 0);
    }

    // The pickers start on the desktop, or in the home folder of a user who has none.
    void choosers_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("withDesktop");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("file on the add page")
            << false << true << 4 << "/home/u/a.txt" << QStringList{"setAddCommandContent(/home/u/a.txt)"};
        QTest::newRow("folder on the edit page")
            << true << true << 5 << "/home/u/docs" << QStringList{"setEditCommandContent(/home/u/docs)"};
        QTest::newRow("file without a desktop folder")
            << false << false << 4 << "/home/u/a.txt" << QStringList{"setAddCommandContent(/home/u/a.txt)"};
        QTest::newRow("folder without a desktop folder") << true << false << 5 << "" << QStringList{};
        QTest::newRow("another page") << false << true << 1 << "/home/u/a.txt" << QStringList{};
        QTest::newRow("cancelled") << true << true << 4 << "" << QStringList{};
    }
    void choosers()
    {
        QFETCH(bool, folder);
        QFETCH(bool, withDesktop);
        QFETCH(int, page);
        QFETCH(QString, answer);
        QFETCH(QStringList, shown);
        // A home of its own, whose desktop folder has the usual name (no user-dirs file).
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        const QString desktop = home.filePath("Desktop");
        if (withDesktop)
            QVERIFY(QDir().mkpath(desktop));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), desktop);
        const QString start = withDesktop ? desktop : QDir(home.path()).absolutePath();

        MainWindowRig rig;
        MainWindowPresenter &p = rig.make();
        rig.view.answers["getCurrentPage"] = page;
        rig.chooser.answer = answer;
        folder ? p.selectFolder() : p.selectFile();
        QCOMPARE(rig.chooser.take(), folder ? QStringList{"chooseFolder(选择文件夹, " + start + ")"}
                                            : QStringList{"chooseFile(选择文件, " + start + ", )"});
        QCOMPARE(rig.view.trace({"setAddCommandContent", "setEditCommandContent"}), shown);
    }

    void hotWordsAdd()
    {
        MainWindowRig rig("hotWord=w0\n");
        MainWindowPresenter &p = rig.make();
        QCOMPARE(p.getHotWords(), QStringList{"w0"});
        rig.view.clear();

        QCOMPARE(p.saveHotWords("w0\n\n乙\n乙\nB\nb"), 0);
        QCOMPARE(p.getHotWords(), (QStringList{"w0", "乙", "B", "b"}));
        QCOMPARE(rig.config->getHotWord(), QStringLiteral("w0\n乙\nB\nb"));
        QCOMPARE(rig.view.trace({"setHotWords", "setAddHotWordWarning"}),
                 QStringList{"setHotWords(w0|乙|B|b)"});
        QCOMPARE(rig.engine.of("uploadUserwords").last(), QStringLiteral("uploadUserwords([w0|乙|B|b])"));
        const int uploads = rig.engine.of("uploadUserwords").size();

        rig.view.clear();
        QCOMPARE(p.saveHotWords(QString()), -1);
        QCOMPARE(rig.view.trace(), QStringList{"setAddHotWordWarning(热词不能为空!)"});
        QCOMPARE(rig.engine.of("uploadUserwords").size(), uploads); // a refusal uploads nothing
    }

    void hotWordsLimitCountsEveryLine()
    {
        QByteArray stored = "hotWord=";
        for (int i = 0; i < 99; ++i)
            stored += (i ? "\\n" : "") + QByteArray::number(i);
        MainWindowRig rig(stored + "\n");
        MainWindowPresenter &p = rig.make();
        QCOMPARE(p.getHotWords().size(), 99);
        rig.view.clear();
        QCOMPARE(p.saveHotWords("1\nnew"), -1); // one of the two is a duplicate: still refused
        QCOMPARE(rig.view.trace(), QStringList{"setAddHotWordWarning(超出最大限制(100个)!)"});
        QCOMPARE(p.getHotWords().size(), 99);
        QCOMPARE(p.saveHotWords("new"), 0);
        QCOMPARE(p.getHotWords().size(), 100);
    }

    void hotWordsOnlyLineFeedsLeaveAnEmptyList()
    {
        MainWindowRig rig;
        MainWindowPresenter &p = rig.make();
        QCOMPARE(p.saveHotWords("\n\n"), 0);
        QCOMPARE(rig.config->getHotWord(), QString());
        QVERIFY(p.getHotWords().isEmpty()); // not one empty word
        QCOMPARE(rig.engine.of("uploadUserwords"), QStringList{"uploadUserwords([])"});
    }

    void storedHotWordsAreReadWithoutEmptyLines()
    {
        MainWindowRig rig("hotWord=\"a\\n\\nb\\n\"\n");
        MainWindowPresenter &p = rig.make();
        QCOMPARE(p.getHotWords(), (QStringList{"a", "b"}));
        QCOMPARE(rig.view.trace({"setHotWords"}), QStringList{"setHotWords(a|b)"});
        QCOMPARE(rig.engine.of("uploadUserwords"), QStringList{"uploadUserwords([a|b])"});
    }

    void hotWordsEdit()
    {
        MainWindowRig rig("hotWord=\"a\\nb\\nc\"\n");
        MainWindowPresenter &p = rig.make();
        QSignalSpy updates(rig.config.get(), &UserConfigUtils::signalUpdate);
        rig.view.clear();
        p.updateHotWords(1, "B");
        QCOMPARE(p.getHotWords(), (QStringList{"a", "B", "c"}));
        p.updateHotWords(0, "c"); // already there: unchanged, still stored and uploaded
        QCOMPARE(p.getHotWords(), (QStringList{"a", "B", "c"}));
        QCOMPARE(updates.size(), 2);
        QCOMPARE(rig.engine.of("uploadUserwords").mid(1),
                 (QStringList{"uploadUserwords([a|B|c])", "uploadUserwords([a|B|c])"}));
        p.updateHotWords(2, QString());
        QCOMPARE(p.getHotWords(), (QStringList{"a", "B"}));
        QCOMPARE(rig.config->getHotWord(), QStringLiteral("a\nB"));
        p.updateHotWords(2, "x");
        p.updateHotWords(-1, "x");
        QCOMPARE(updates.size(), 3);
        QCOMPARE(rig.view.count("setHotWords"), 0); // the table already shows the edit
    }

    void hotWordsDelete()
    {
        MainWindowRig rig("hotWord=\"a\\nb\\na\\nc\"\n");
        MainWindowPresenter &p = rig.make();
        QTableWidget table(4, 1);
        const QStringList shown = {"a", "a", "c", "zzz"};
        QList<QTableWidgetItem *> cells;
        for (int i = 0; i < shown.size(); ++i) {
            table.setItem(i, 0, new QTableWidgetItem(shown[i]));
            cells << table.item(i, 0);
        }
        rig.view.itemAnswers["getSelectedHotWords"] = cells;
        rig.view.answers["toShowDeletePopupView"] = false;
        p.onButtonDeleteHotWord();
        QCOMPARE(p.getHotWords().size(), 4);

        rig.view.answers["toShowDeletePopupView"] = true;
        rig.view.clear();
        p.onButtonDeleteHotWord();
        QCOMPARE(p.getHotWords(), QStringList{"b"});
        QCOMPARE(rig.config->getHotWord(), QStringLiteral("b"));
        QCOMPARE(rig.view.trace({"setHotWords"}), QStringList{"setHotWords(b)"});
        QCOMPARE(rig.engine.of("uploadUserwords").last(), QStringLiteral("uploadUserwords([b])"));
    }
};

QTEST_MAIN(TestMainWindowCommands)
#include "tst_mainwindowcommands.moc"
