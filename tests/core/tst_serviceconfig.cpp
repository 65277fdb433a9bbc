#include "core/ServiceConfig.h"

#include <QtTest>

class TestServiceConfig : public QObject
{
    Q_OBJECT
private slots:
    void userFileOverridesShippedEntries()
    {
        QTemporaryDir dir;
        const QString shipped = dir.filePath("shipped.ini");
        const QString user = dir.filePath("user.ini");
        {
            QSettings s(shipped, QSettings::IniFormat);
            s.setValue("server/host", "example.invalid");
            s.setValue("server/port", "80");
            s.setValue("translate/appId", "a,b");
        }
        {
            QSettings s(user, QSettings::IniFormat);
            s.setValue("server/host", "127.0.0.1");
        }
        const ServiceConfig config(shipped, user);
        QCOMPARE(config.value("server/host"), QStringLiteral("127.0.0.1"));
        QCOMPARE(config.intValue("server/port"), 80);
        QCOMPARE(config.value("translate/appId"), QStringLiteral("a,b"));
        QCOMPARE(config.value("missing/key", "fallback"), QStringLiteral("fallback"));
        QCOMPARE(config.intValue("server/host", 7), 7);
    }

    void missingFilesGiveFallbacks()
    {
        const ServiceConfig config("/nonexistent/a.ini", QString());
        QVERIFY(!config.contains("server/host"));
        QCOMPARE(config.intValue("server/port", 443), 443);
    }
};

QTEST_GUILESS_MAIN(TestServiceConfig)
#include "tst_serviceconfig.moc"
