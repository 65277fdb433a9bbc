#include "common/JsonUtils.h"

#include <QtTest>

class TestJsonUtils : public QObject
{
    Q_OBJECT
private slots:
    void base64RoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("ascii") << QStringLiteral("notepad.exe");
        QTest::newRow("chinese") << QStringLiteral("打开记事本");
        QTest::newRow("outside BMP") << QString::fromUtf8("emoji \xF0\x9F\x98\x80 end");
        QTest::newRow("newlines") << QStringLiteral("a\nb\r\n");
    }
    void base64RoundTrip()
    {
        QFETCH(QString, text);
        const QString encoded = JsonUtils::toBase64(text);
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/=]*$")).match(encoded).hasMatch());
        QCOMPARE(JsonUtils::fromBase64(encoded), text);
    }

    void fromBase64IsLenient()
    {
        // Stray characters and line breaks are skipped.
        QCOMPARE(JsonUtils::fromBase64(QStringLiteral("aGVs\nbG8*")), QStringLiteral("hello"));
        // Stops at the first zero byte: "ab\0cd".
        QCOMPARE(JsonUtils::fromBase64(QStringLiteral("YWIAY2Q=")), QStringLiteral("ab"));
        QCOMPARE(JsonUtils::fromBase64(QStringLiteral("!!!")), QString());
    }

    void textPredicates()
    {
        QVERIFY(JsonUtils::isEmpty(QString()));
        QVERIFY(JsonUtils::isEmpty(QStringLiteral("")));
        QVERIFY(!JsonUtils::isEmpty(QStringLiteral(" ")));
        QVERIFY(!JsonUtils::isEqual(QStringLiteral("abc"), QStringLiteral("ABC")));
        QVERIFY(JsonUtils::isEqual(QStringLiteral("中文"), QStringLiteral("中文")));
    }

    void codeMessage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("msg");
        QTest::newRow("good") << QByteArray(R"({"code":1,"msg":"ok"})") << 1 << "ok";
        QTest::newRow("float one") << QByteArray(R"({"code":1.0})") << 1 << "";
        QTest::newRow("fraction") << QByteArray(R"({"code":1.5})") << 0 << "";
        QTest::newRow("string code") << QByteArray(R"({"code":"1","msg":2})") << 0 << "";
        QTest::newRow("empty") << QByteArray() << 0 << "";
        QTest::newRow("not json") << QByteArray("<html>") << 0 << "";
        QTest::newRow("array") << QByteArray("[1]") << 0 << "";
        QTest::newRow("too big") << QByteArray(R"({"code":4294967297})") << 0 << "";
    }
    void codeMessage()
    {
        QFETCH(QByteArray, body);
        const CodeMessage cm = JsonUtils::getCodeMessage(body);
        QTEST(cm.code, "code");
        QTEST(cm.msg, "msg");
    }
};

QTEST_APPLESS_MAIN(TestJsonUtils)
#include "tst_jsonutils.moc"
