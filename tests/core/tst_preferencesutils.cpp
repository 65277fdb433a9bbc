#include "core/PreferencesUtils.h"
#include "platform/AppPaths.h"

#include "TestEnv.h"

#include <QtTest>

class TestPreferencesUtils : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_path;

    PreferencesUtils store() const { return PreferencesUtils(m_path, QStringLiteral("search.example")); }

    void writeRaw(const QByteArray &bytes)
    {
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("user_habit_ini"));
        QFile::remove(m_path);
    }

    void processInstanceReadsTheConfiguredHost()
    {
        TestEnv::writeServiceIni({"search/webSearchHost=configured.example"});
        PreferencesUtils *prefs = PreferencesUtils::getInstance();
        QCOMPARE(PreferencesUtils::getInstance(), prefs);
        const QMap<int, UserHabit> habits = prefs->updateUserHabit(3, "https://three.example/", "t*");
        QCOMPARE(habits[18].searchUrl, QStringLiteral("https://configured.example/s?ie=UTF-8&wd=*"));
        QSettings file(AppPaths::userHabitFilePath(), QSettings::IniFormat);
        QCOMPARE(file.value("habit_search_url/3").toString(), QStringLiteral("t*"));
    }

    void missingFileGivesTheDefaultSearch()
    {
        const QMap<int, UserHabit> habits = store().getUserHabit();
        QCOMPARE(habits.keys(), QList<int>{18});
        QCOMPARE(habits[18].index, 18);
        QCOMPARE(habits[18].website, QStringLiteral("https://search.example/"));
        QCOMPARE(habits[18].searchUrl, QStringLiteral("https://search.example/s?ie=UTF-8&wd=*"));
        QVERIFY(!QFile::exists(m_path));
    }

    void updateStoresBothGroupsAndReadsBack()
    {
        PreferencesUtils prefs = store();
        QTest::ignoreMessage(QtDebugMsg, "updateUserHabit");
        QTest::ignoreMessage(QtDebugMsg, "addUserHabit");
        prefs.updateUserHabit(5, "https://music.example/", "https://music.example/q=*");
        const QMap<int, UserHabit> habits =
            prefs.updateUserHabit(5, "https://video.example/", "https://video.example/?s=*");
        QCOMPARE(habits.keys(), (QList<int>{5, 18}));
        QCOMPARE(habits[5].website, QStringLiteral("https://video.example/"));
        QCOMPARE(habits[5].searchUrl, QStringLiteral("https://video.example/?s=*"));
        QCOMPARE(habits[18].website, QStringLiteral("https://search.example/"));

        QSettings file(m_path, QSettings::IniFormat);
        QCOMPARE(file.value("habit_website/5").toString(), QStringLiteral("https://video.example/"));
        QCOMPARE(file.value("habit_search_url/5").toString(), QStringLiteral("https://video.example/?s=*"));
        QVERIFY(!file.contains("habit_website/18"));
    }

    void storedCategory18ReplacesTheDefault()
    {
        PreferencesUtils prefs = store();
        QMap<int, UserHabit> habits =
            prefs.updateUserHabit(18, "https://mine.example/", "https://mine.example/*");
        QCOMPARE(habits[18].searchUrl, QStringLiteral("https://mine.example/*"));

        // A home page with no search address stays so; the default does not fill it in.
        writeRaw("[habit_website]\n18=https://mine.example/\n");
        habits = prefs.getUserHabit();
        QCOMPARE(habits[18].website, QStringLiteral("https://mine.example/"));
        QCOMPARE(habits[18].searchUrl, QString());
    }

    void oddKeysAndHalfEntries()
    {
        writeRaw("[habit_website]\nabc=https://zero.example/\n7=https://seven.example/\n"
                 "[habit_search_url]\n9=https://nine.example/*\n");
        const QMap<int, UserHabit> habits = store().getUserHabit();
        QCOMPARE(habits.keys(), (QList<int>{0, 7, 9, 18}));
        QCOMPARE(habits[0].website, QStringLiteral("https://zero.example/"));
        QCOMPARE(habits[7].searchUrl, QString());
        QCOMPARE(habits[9].website, QString());
        QCOMPARE(habits[9].searchUrl, QStringLiteral("https://nine.example/*"));
    }

    void unreadableFileIsNeverRewritten()
    {
        // A section QSettings cannot parse: writing back would drop it.
        const QByteArray damaged = "[habit_website]\n5=https://five.example/\n[broken\n";
        writeRaw(damaged);
        PreferencesUtils prefs = store();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("addUserHabit.*left unchanged"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getUserHabit"));
        const QMap<int, UserHabit> habits = prefs.updateUserHabit(6, "https://six.example/", "x*");
        QVERIFY(habits.contains(18));
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), damaged);

        // A folder in place of the file reads as no habits.
        QFile::remove(m_path);
        QVERIFY(QDir().mkdir(m_path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getUserHabit"));
        QCOMPARE(store().getUserHabit().keys(), QList<int>{18});
        QDir(m_path).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestPreferencesUtils)
#include "tst_preferencesutils.moc"
