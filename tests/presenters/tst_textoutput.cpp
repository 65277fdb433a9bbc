#include "FakeKeyInjector.h"
#include "KeyLog.h"
#include "core/WinUtils.h"
#include "presenters/TextOutput.h"
#include "presenters/TextRules.h"

#include <QtTest>

class TestTextOutput : public QObject
{
    Q_OBJECT

    FakeKeyInjector keys;
    WinUtils win{[](int) {}};

private slots:
    void init()
    {
        keys.events.clear();
        KeyInjector::setInstance(&keys);
    }
    void cleanup() { KeyInjector::setInstance(nullptr); }

    void punctuation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("full stop") << "打开C盘。"
                                   << "打开C盘";
        QTest::newRow("all eight marks") << "a。b.c!d！e？f?g,h，i"
                                         << "abcdefghi";
        QTest::newRow("other marks stay") << "你好、世界；"
                                          << "你好、世界；";
    }
    void punctuation()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextRules::removePunctuation(text), expected);
    }

    void numberRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("alone") << "1度"
                               << "一度";
        QTest::newRow("in a sentence") << "我1度想放弃"
                                       << "我一度想放弃";
        QTest::newRow("twice") << "1度又1度"
                               << "一度又一度";
        QTest::newRow("eleven degrees") << "11度"
                                        << "11度";
        QTest::newRow("twenty-one degrees") << "今天21度"
                                            << "今天21度";
        QTest::newRow("decimal") << "升高0.1度"
                                 << "升高0.1度";
        QTest::newRow("no number") << "温度"
                                   << "温度";
    }
    void numberRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(TextRules::applyNumberRule(text), expected);
    }

    void traditionalRows()
    {
        QCOMPARE(TextRules::isTraditionalTarget(0), false);
        QCOMPARE(TextRules::isTraditionalTarget(1), true);
        QCOMPARE(TextRules::isTraditionalTarget(3), true);
        QCOMPARE(TextRules::isTraditionalTarget(4), false);
        QCOMPARE(TextRules::isTraditionalTarget(-1), false);
        QCOMPARE(TextRules::isTraditionalTarget(29), false);
    }

    // Each row: what was typed last for the segment, the new text, the keys that reach the
    // application.
    void sendOutput_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("keys");
        QTest::newRow("first text") << ""
                                    << "今天"
                                    << "今天";
        QTest::newRow("grows") << "今天"
                               << "今天天"
                               << "天";
        QTest::newRow("same") << "今天天气"
                              << "今天天气"
                              << "";
        QTest::newRow("shrinks") << "今天天气"
                                 << "今天"
                                 << "<BS><BS>";
        QTest::newRow("first unit differs") << "今天"
                                            << "明天"
                                            << "<BS><BS>明天";
        QTest::newRow("tail corrected") << "今天天气"
                                        << "今日"
                                        << "<BS><BS><BS>日";
        QTest::newRow("emptied") << "今天"
                                 << ""
                                 << "<BS><BS>";
        // A character outside the basic plane is one key, so one Backspace takes it away.
        QTest::newRow("pair emptied") << "X𠮷"
                                      << "X"
                                      << "<BS>";
        QTest::newRow("pair replaced") << "😀"
                                       << "a"
                                       << "<BS>a";
        QTest::newRow("pairs sharing their first unit") << "a😀"
                                                        << "a😁"
                                                        << "<BS>😁";
        QTest::newRow("after a pair") << "😀今天"
                                      << "😀今日"
                                      << "<BS>日";
    }
    void sendOutput()
    {
        QFETCH(QString, last);
        QFETCH(QString, word);
        QFETCH(QString, keys);
        TextOutput output(&win);
        output.sendOutput(last);
        this->keys.events.clear();
        output.sendOutput(word);
        QCOMPARE(keyLog(this->keys.events), keys);
        QCOMPARE(output.lastOutput(), word);
    }

    void webSegmentTypesOnlyWhatIsNew()
    {
        TextOutput output(&win);
        for (const char *interim : {"今天", "今天天", "今天天气", "今日"})
            output.sendOutput(interim);
        QCOMPARE(keyLog(keys.events), QString("今天天气<BS><BS><BS>日"));
    }

    // Control characters are left out when typed, so they must not be counted when the tail
    // is corrected: one Backspace too many would eat what the user wrote before.
    void correctionCountsWhatWasTyped()
    {
        TextOutput output(&win);
        output.sendOutput("第一行\r\n第二\t");
        output.sendOutput("第一行");
        QCOMPARE(keyLog(keys.events), QString("第一行 第二<BS><BS><BS>"));
    }

    // A half character left by dictation is not typed, so it costs no Backspace later.
    void unpairedSurrogateIsNotCounted()
    {
        TextOutput output(&win);
        output.sendOutput(QString("a") + QChar(0xD83D));
        output.sendOutput("ab");
        QCOMPARE(keyLog(keys.events), QString("ab"));
    }

    void restoreContentReturnsTheTail_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("keys");
        QTest::newRow("tail corrected") << "今天天气"
                                        << "今天晴"
                                        << "晴"
                                        << "<BS><BS>";
        QTest::newRow("pair shrinks") << "😀😀"
                                      << "😀"
                                      << ""
                                      << "<BS>";
        // Never half a pair in the tail: the editor would get a lone low surrogate.
        QTest::newRow("lone first half becomes a pair") << QString("a") + QChar(0xD83D) << "a😀"
                                                        << "😀"
                                                        << "<BS>";
    }
    void restoreContentReturnsTheTail()
    {
        QFETCH(QString, last);
        QFETCH(QString, content);
        QFETCH(QString, tail);
        QFETCH(QString, keys);
        TextOutput output(&win);
        output.restoreContent(last);
        this->keys.events.clear();
        QCOMPARE(output.restoreContent(content), tail);
        QCOMPARE(keyLog(this->keys.events), keys);
        QCOMPARE(output.lastOutput(), content);
    }

    void pendingTextIsTypedOnce()
    {
        TextOutput output(&win);
        output.sendPendingText();
        QCOMPARE(keys.events, QStringList());
        output.setPendingText("地址：北京");
        output.sendPendingText();
        output.sendPendingText();
        QCOMPARE(keyLog(keys.events), QString("地址：北京"));
    }
};

QTEST_GUILESS_MAIN(TestTextOutput)
#include "tst_textoutput.moc"
