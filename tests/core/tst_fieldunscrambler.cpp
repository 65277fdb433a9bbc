#include "core/FieldUnscrambler.h"

#include "TestEnv.h"

#include <QtTest>

namespace {

QString scramble(const QString &plain, quint8 key)
{
    QByteArray bytes = plain.toUtf8();
    for (char &b : bytes)
        b = char(quint8(b) ^ key);
    return QString::fromUtf8(bytes);
}

} // namespace

class TestFieldUnscrambler : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::writeServiceIni({"account/fieldKey=0x07"}); }

    void cases_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("round trip") << scramble("5f3a9c01", 0x07) << "5f3a9c01";
        // Third character has the key's code: the zero it becomes ends the field.
        QTest::newRow("stops at key") << QString("ab") + QChar(0x07) + "cd" << scramble("ab", 0x07);
    }
    void cases()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString out = unscrambleString(input);
        QCOMPARE(out, expected);
        QVERIFY(!out.contains(QChar(0)));
    }

    void explicitKey()
    {
        QCOMPARE(unscrambleString(scramble("appId-42", 0x5a), 0x5a), QStringLiteral("appId-42"));
        QCOMPARE(unscrambleString(QStringLiteral("plain"), 0), QStringLiteral("plain"));
        // 0xC3 0xA9 become 0x83 0xE9: no longer UTF-8, so replacement characters, never a crash.
        QCOMPARE(unscrambleString(QString(QChar(0x00e9)), 0x40), QString(2, QChar(0xfffd)));
    }
};

QTEST_GUILESS_MAIN(TestFieldUnscrambler)
#include "tst_fieldunscrambler.moc"
