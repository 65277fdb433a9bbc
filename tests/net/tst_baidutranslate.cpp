#include "TestEnv.h"
#include "core/ServiceConfig.h"
#include "net/BaiduTranslate.h"

#include <QtTest>

class TestBaiduTranslate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        const QString ini = dir.filePath("service.ini");
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("translate/host", "translate.test:8080");
            s.setValue("translate/appId", "20000000000000001");
            s.setValue("translate/secretKey", "Key0Key1Key2Key3Key4");
        }
        config.reset(new ServiceConfig(ini, QString()));
    }

    void encode_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("unreserved") << "AZaz09-._~"
                                    << "AZaz09-._~";
        QTest::newRow("reserved") << "&=#+/%?: "
                                  << "%26%3D%23%2B%2F%25%3F%3A%20";
        QTest::newRow("chinese") << "中文"
                                 << "%E4%B8%AD%E6%96%87";
        QTest::newRow("line feed") << "a\nb"
                                   << "a%0Ab";
    }
    void encode()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        QCOMPARE(BaiduTranslate::encode(value), encoded);
    }

    void md5()
    {
        QCOMPARE(BaiduTranslate::md5(""), QString("d41d8cd98f00b204e9800998ecf8427e"));
        QCOMPARE(BaiduTranslate::md5("abc"), QString("900150983cd24fb0d6963f7d28e17f72"));
        QCOMPARE(BaiduTranslate::md5("中文"), QString("a7bac2239fcdcb3a067903d8077c4a07"));
    }

    void url_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("q");
        QTest::newRow("auto") << "auto"
                              << "hello"
                              << "hello";
        QTest::newRow("placeholders stay") << "en"
                                           << "a%2b%1 %6"
                                           << "a%252b%251%20%256";
        QTest::newRow("empty text") << "zh"
                                    << ""
                                    << "";
    }
    void url()
    {
        QFETCH(QString, from);
        QFETCH(QString, text);
        QFETCH(QString, q);
        const BaiduTranslate translate(config.data());
        const QString url = translate.getUrl(from, "kor", text);
        const QString prefix = "http://translate.test:8080/api/trans/vip/translate?";
        QVERIFY2(url.startsWith(prefix), qPrintable(url));
        const QStringList members = url.mid(prefix.size()).split('&');
        QCOMPARE(members.size(), 6);
        QCOMPARE(members[0], "q=" + q);
        QCOMPARE(members[1], "from=" + from);
        QCOMPARE(members[2], QString("to=kor"));
        QCOMPARE(members[3], QString("appid=20000000000000001"));
        const QString salt = members[4].section('=', 1);
        QVERIFY(members[4].startsWith("salt="));
        QVERIFY(QRegularExpression("^(0|[1-9][0-9]{0,4})$").match(salt).hasMatch());
        QVERIFY(salt.toInt() <= 32767);
        // Signed over the text as it is, before encoding.
        const QByteArray expected =
            QCryptographicHash::hash(("20000000000000001" + text + salt + "Key0Key1Key2Key3Key4").toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex();
        QCOMPARE(members[5], "sign=" + QString::fromLatin1(expected));
    }

    void freshSaltForEveryUrl()
    {
        const BaiduTranslate translate(config.data());
        QSet<QString> salts;
        for (int i = 0; i < 20; ++i)
            salts.insert(translate.getUrl("en", "zh", "x").section("salt=", 1).section('&', 0, 0));
        QVERIFY(salts.size() > 1);
    }

    // The shipped defaults hold every entry the requests need.
    void shippedDefaults()
    {
        const ServiceConfig shipped(TestEnv::binDir() + "/service.ini", QString());
        for (const char *key : {"server/host", "location/host", "translate/host"})
            QVERIFY2(!shipped.value(key).isEmpty(), key);
        QCOMPARE(shipped.value("location/key"), QString("QW7RT-M3KXP-9DLZC-V2BNA-8HJYS-4FGEU"));
        QCOMPARE(shipped.value("translate/appId"), QString("30917286455028173"));
        QCOMPARE(shipped.value("translate/secretKey"), QString("Rk8vWq2LmZ7tBn4XcP9d"));
    }

private:
    QTemporaryDir dir;
    QScopedPointer<ServiceConfig> config;
};

QTEST_GUILESS_MAIN(TestBaiduTranslate)
#include "tst_baidutranslate.moc"
