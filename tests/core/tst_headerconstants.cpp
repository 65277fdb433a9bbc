#include "core/HeaderConstants.h"

#include <QtTest>

namespace {

// First matching row, as every reader of the key table looks it up.
const KeyNameEntry *byQtKey(int qtKey)
{
    for (const KeyNameEntry &row : KEY_NAME_LIST)
        if (row.qtKey == qtKey)
            return &row;
    return nullptr;
}

const KeyNameEntry *byVirtualKey(int vk)
{
    for (const KeyNameEntry &row : KEY_NAME_LIST)
        if (row.virtualKey == vk)
            return &row;
    return nullptr;
}

const KeyNameEntry *byName(const QString &name)
{
    for (const KeyNameEntry &row : KEY_NAME_LIST)
        if (row.name == name)
            return &row;
    return nullptr;
}

bool matches(const QString &list, const QString &text)
{
    for (const QString &alternative : list.split(QLatin1Char('#')))
        if (alternative.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

const QStringList &allCommandLists()
{
    static const QStringList lists = {
        CMD_DESKTOP,    CMD_SELECT_ALL, CMD_DELETE_TEXT, CMD_DELETE_FILE, CMD_DRIVE_C, CMD_DRIVE_D,
        CMD_DRIVE_E,    CMD_DRIVE_F,    CMD_DRIVE_G,     CMD_DRIVE_H,     CMD_DRIVE_I, CMD_DRIVE_K,
        CMD_DRIVE_Z,    CMD_SHUTDOWN,   CMD_REBOOT,      CMD_HIBERNATE,   CMD_LOGOFF,  CMD_LOCK,
        CMD_WAKE_WORDS, CMD_WORD,       CMD_EXCEL,       CMD_PPT};
    return lists;
}

} // namespace

class TestHeaderConstants : public QObject
{
    Q_OBJECT
private slots:
    void rowCounts()
    {
        QCOMPARE(allCommandLists().size(), 22);
        QCOMPARE(KEY_NAME_LIST.size(), 115);
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.size(), 29);
        QCOMPARE(DIALECT_LIST.size(), 4);
        QCOMPARE(CONJUNCTION_LIST.size(), 30);
        QCOMPARE(RECOG_LANGUAGE_LIST.size(), 4);
        QCOMPARE(VOICE_HINT_LIST.size(), 6);
    }

    void commandLists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("alternatives");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("desktop") << CMD_DESKTOP << 4 << "桌面"
                                 << "桌面返回";
        QTest::newRow("delete text") << CMD_DELETE_TEXT << 5 << "删除"
                                     << "删除选择文字";
        QTest::newRow("delete file") << CMD_DELETE_FILE << 1 << "删除文件"
                                     << "删除文件";
        QTest::newRow("drive K") << CMD_DRIVE_K << 4 << "K盘"
                                 << "打开k盘";
        QTest::newRow("drive Z") << CMD_DRIVE_Z << 4 << "Z盘"
                                 << "打开z盘";
        QTest::newRow("hibernate") << CMD_HIBERNATE << 10 << "休眠"
                                   << "计算机睡眠";
        QTest::newRow("lock") << CMD_LOCK << 5 << "锁定"
                              << "计算机锁定";
        QTest::newRow("wake") << CMD_WAKE_WORDS << 9 << "Nivra"
                              << "TarekTarek";
        QTest::newRow("ppt") << CMD_PPT << 3 << "新建PPT"
                             << "PPT";
    }
    void commandLists()
    {
        QFETCH(QString, list);
        QFETCH(int, alternatives);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const QStringList parts = list.split(QLatin1Char('#'));
        QCOMPARE(parts.size(), alternatives);
        QCOMPARE(parts.first(), first);
        QCOMPARE(parts.last(), last);
    }

    void commandMatchingIsCaseInsensitiveButExact()
    {
        QVERIFY(matches(CMD_WORD, "新建WORD"));
        QVERIFY(matches(CMD_WORD, "Word"));
        QVERIFY(!matches(CMD_WORD, "新建 word"));
        // "桌面返回" belongs to the desktop list and no other.
        int hits = 0;
        for (const QString &list : allCommandLists())
            hits += matches(list, "桌面返回") ? 1 : 0;
        QCOMPARE(hits, 1);
        QVERIFY(matches(CMD_DESKTOP, "桌面返回"));
        // No drive J.
        for (const QString &list : allCommandLists())
            QVERIFY(!matches(list, "J盘"));
    }

    void keyRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << 0x01020001 << 3 << "Cancel";
        QTest::newRow("4") << 4 << 0x01000004 << 13 << "Return";
        QTest::newRow("10") << 10 << 0x01000000 << 27 << "Esc";
        QTest::newRow("25") << 25 << 0x01000058 << 47 << "Help";
        QTest::newRow("27") << 27 << 49 << 49 << "1";
        QTest::newRow("36") << 36 << 65 << 65 << "A";
        QTest::newRow("61") << 61 << 90 << 90 << "Z";
        QTest::newRow("63") << 63 << 0x01000022 << 92 << "Win";
        QTest::newRow("64") << 64 << 0x01020004 << 95 << "Sleep";
        QTest::newRow("65") << 65 << 48 << 96 << "0";
        QTest::newRow("74") << 74 << 57 << 105 << "9";
        QTest::newRow("77") << 77 << 0x01000005 << 108 << "Enter";
        QTest::newRow("80") << 80 << 47 << 111 << "/";
        QTest::newRow("81") << 81 << 0x01000030 << 112 << "F1";
        QTest::newRow("90") << 90 << 0x01000039 << 121 << "F10";
        QTest::newRow("104") << 104 << 0x01000047 << 135 << "F24";
        QTest::newRow("106") << 106 << 0x01000026 << 145 << "ScrollLock";
        QTest::newRow("108") << 108 << 39 << 222 << "'";
        QTest::newRow("111") << 111 << 92 << 220 << "\\";
        QTest::newRow("114") << 114 << 96 << 192 << "`";
    }
    void keyRows()
    {
        QFETCH(int, row);
        QFETCH(int, qtKey);
        QFETCH(int, virtualKey);
        QFETCH(QString, name);
        QCOMPARE(KEY_NAME_LIST.at(row).qtKey, qtKey);
        QCOMPARE(KEY_NAME_LIST.at(row).virtualKey, virtualKey);
        QCOMPARE(KEY_NAME_LIST.at(row).name, name);
    }

    void keyLookupsTakeTheFirstRow()
    {
        QSet<int> virtualKeys;
        for (const KeyNameEntry &row : KEY_NAME_LIST)
            virtualKeys.insert(row.virtualKey);
        QCOMPARE(virtualKeys.size(), KEY_NAME_LIST.size());

        QCOMPARE(byQtKey(Qt::Key_0)->virtualKey, 48);
        QCOMPARE(byVirtualKey(96)->name, QStringLiteral("0"));
        QCOMPARE(byName("Win")->qtKey, int(Qt::Key_Meta));
        QCOMPARE(byName("Win")->virtualKey, 91);
        QCOMPARE(byQtKey(Qt::Key_F25), nullptr);
        QCOMPARE(byVirtualKey(189), nullptr);
        QVERIFY(byName("Return") != byName("Enter"));
    }

    void languageAndDialectRows()
    {
        const TranslateLanguageEntry &korean = TRANSLATE_LANGUAGE_LIST.at(7);
        QCOMPARE(korean.code, QStringLiteral("kor"));
        QCOMPARE(korean.name, QStringLiteral("韩语"));
        QCOMPARE(korean.shortName, QStringLiteral("韩"));
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.at(1).code, QStringLiteral("zh"));
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.at(1).name, QStringLiteral("普通话繁体"));
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.at(3).code, QStringLiteral("yue"));
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.at(25).code, QStringLiteral("slo"));
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.at(25).name, QStringLiteral("斯洛文尼亚语"));
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.at(28).code, QStringLiteral("vie"));
        QCOMPARE(TRANSLATE_LANGUAGE_LIST.at(28).name, QStringLiteral("越南语"));

        const QVector<int> pids = {15362, 16372, 18372, 17372};
        for (int i = 0; i < pids.size(); ++i)
            QCOMPARE(DIALECT_LIST.at(i).pid, pids.at(i));
        QCOMPARE(DIALECT_LIST.at(2).name, QStringLiteral("四川话"));
        QCOMPARE(DIALECT_LIST.at(2).shortName, QStringLiteral("川"));
        QCOMPARE(DIALECT_LIST.at(2).translateShortName, QStringLiteral("中"));

        QCOMPARE(RECOG_LANGUAGE_LIST.at(1).accent, QStringLiteral("cantonese"));
        QCOMPARE(RECOG_LANGUAGE_LIST.at(3).language, QStringLiteral("en_us"));
        for (int i = 0; i < VOICE_HINT_LIST.size(); ++i) {
            QCOMPARE(VOICE_HINT_LIST.at(i).index, i);
            QVERIFY(VOICE_HINT_LIST.at(i).text.startsWith(QStringLiteral("您可以这样说：")));
        }
    }

    void conjunctionRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("0") << 0 << "既"
                           << "又";
        QTest::newRow("3") << 3 << "先"
                           << "然后";
        QTest::newRow("10") << 10 << "尽管"
                            << "还";
        QTest::newRow("14") << 14 << "不仅"
                            << "而且";
        QTest::newRow("18") << 18 << "一边"
                            << "一边";
        QTest::newRow("26") << 26 << "宁可"
                            << "也不";
        QTest::newRow("29") << 29 << "之所以"
                            << "是因为";
    }
    void conjunctionRows()
    {
        QFETCH(int, row);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QCOMPARE(CONJUNCTION_LIST.at(row).first, first);
        QCOMPARE(CONJUNCTION_LIST.at(row).second, second);
    }
};

QTEST_APPLESS_MAIN(TestHeaderConstants)
#include "tst_headerconstants.moc"
