#include "common/JsonUtils.h"
#include "core/DBManager.h"
#include "platform/AppPaths.h"

#include "LogCapture.h"

#include <QtSql>
#include <QtTest>

#include <memory>

namespace {

CommandWord word(const QString &keyword, const QString &target, int type = CommandOpenWebsite,
                 const QString &pro = QString())
{
    CommandWord w;
    w.keyword = keyword;
    w.target = target;
    w.type = type;
    w.pro = pro;
    return w;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDBManager : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString dbDir() const { return m_dir->filePath("data/db"); }
    QString programDir() const { return m_dir->filePath("program"); }
    QString dataFile() const { return dbDir() + "/" + DBManager::databaseFileName(); }
    QString oldFile() const { return programDir() + "/" + DBManager::databaseFileName(); }

    // Builds a database file at `dir` holding the given keywords, as an older copy would be.
    void seed(const QString &dir, const QStringList &keywords)
    {
        QTest::ignoreMessage(QtDebugMsg, "Data transfer failure");
        DBManager db(dir, m_dir->filePath("nowhere"), "seed");
        for (const QString &k : keywords)
            QVERIFY(db.addCommandWord(word(k, "https://example.invalid/")));
    }

    QStringList keywords(DBManager &db)
    {
        QList<CommandWord> list;
        [&] { QVERIFY(db.queryCommandWordList(&list)); }();
        QStringList out;
        for (const CommandWord &w : list)
            out << w.keyword;
        return out;
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(programDir()));
    }

    void firstStartMakesAnEmptyDatabase()
    {
        QTest::ignoreMessage(QtDebugMsg, "Data transfer failure");
        DBManager db(dbDir(), programDir());
        QVERIFY(QFileInfo(dataFile()).isFile());
        QCOMPARE(DBManager::databaseFileName(), QStringLiteral("dGVzc29yX2Ri"));
        QList<CommandWord> list;
        QVERIFY(db.queryCommandWordList(&list));
        QVERIFY(list.isEmpty());
    }

    void olderCopyBesideTheProgramIsCopiedOnce()
    {
        seed(programDir(), {"old"});
        const QByteArray before = readAll(oldFile());
        {
            QTest::ignoreMessage(QtDebugMsg, "Data transfer successful");
            DBManager db(dbDir(), programDir());
            QCOMPARE(keywords(db), QStringList{"old"});
            QVERIFY(db.addCommandWord(word("new", "x")));
        }
        QCOMPARE(readAll(oldFile()), before);

        // With a file in both places the data folder's wins and nothing is copied.
        LogCapture log;
        DBManager db(dbDir(), programDir());
        QCOMPARE(keywords(db), (QStringList{"new", "old"}));
        QVERIFY(!log.contains("Data transfer"));
    }

    void wordsRoundTripEncodedAndNewestFirst()
    {
        QTest::ignoreMessage(QtDebugMsg, "Data transfer failure");
        DBManager db(dbDir(), programDir());
        const QString pro = "17#,#65'); drop table command_word; --";
        QVERIFY(db.addCommandWord(word("打开音乐", "D:/音乐/列表.m3u", CommandOpenFile)));
        QVERIFY(db.addCommandWord(word("复制", QString(), CommandShortcut, pro)));
        QVERIFY(db.addCommandWord(word("签名", "此致\n敬礼", CommandGiveText)));

        QList<CommandWord> list;
        QVERIFY(db.queryCommandWordList(&list));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].keyword, QStringLiteral("签名"));
        QCOMPARE(list[0].target, QStringLiteral("此致\n敬礼"));
        QCOMPARE(list[1].pro, pro);
        QCOMPARE(list[1].type, int(CommandShortcut));
        QCOMPARE(list[2].keyword, QStringLiteral("打开音乐"));
        QCOMPARE(list[2].target, QStringLiteral("D:/音乐/列表.m3u"));
        QVERIFY(list[0].id > list[1].id && list[1].id > list[2].id);

        // The file itself holds Base64 of keyword and target, and pro as typed.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(dataFile());
        QVERIFY(raw.open());
        {
            QSqlQuery q("select keyword, target, pro from command_word where id = " +
                            QString::number(list[2].id),
                        raw);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), JsonUtils::toBase64("打开音乐"));
            QCOMPARE(q.value(1).toString(), JsonUtils::toBase64("D:/音乐/列表.m3u"));
            QVERIFY(q.exec("update command_word set keyword = '5omT!!!5byA' where id = " +
                           QString::number(list[2].id)));
        }
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase("raw");
        // A cell that is not clean Base64 decodes from its valid characters.
        QCOMPARE(keywords(db).last(), QStringLiteral("打开"));
    }

    void signalsAndMissingIds()
    {
        QTest::ignoreMessage(QtDebugMsg, "Data transfer failure");
        DBManager db(dbDir(), programDir());
        QStringList seenInsideCall;
        connect(&db, &DBManager::signalChangeCommand, this, [&] { seenInsideCall = keywords(db); });
        QSignalSpy spy(&db, &DBManager::signalChangeCommand);

        QVERIFY(db.addCommandWord(word("天气", "https://weather.invalid/")));
        QCOMPARE(seenInsideCall, QStringList{"天气"}); // reloaded before the add returned
        QCOMPARE(spy.count(), 1);

        QList<CommandWord> list;
        QVERIFY(db.queryCommandWordList(&list));
        CommandWord changed = list.first();
        changed.keyword = "明天天气";
        QVERIFY(db.updateCommandWord(changed));
        QCOMPARE(seenInsideCall, QStringList{"明天天气"});
        QCOMPARE(spy.count(), 2);

        QVERIFY(db.deleteCommandWord(9999));
        QCOMPARE(spy.count(), 2);
        changed.id = 9999;
        QVERIFY(db.updateCommandWord(changed));
        QCOMPARE(spy.count(), 3);

        QVERIFY(db.deleteCommandWord(list.first().id));
        QCOMPARE(spy.count(), 3);
        QVERIFY(keywords(db).isEmpty());
    }

    void damagedDatabaseIsReportedAndKept()
    {
        QVERIFY(QDir().mkpath(dbDir()));
        const QByteArray garbage = QByteArray("this is not a database file\n").repeated(200);
        {
            QFile f(dataFile());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(garbage);
        }
        seed(programDir(), {"old"});
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^create command word failed!"));
        DBManager db(dbDir(), programDir());

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^addCommandWord failed!"));
        QVERIFY(!db.addCommandWord(word("a", "b")));
        QTest::ignoreMessage(QtDebugMsg, "queryCommandWordList failed!");
        QList<CommandWord> list;
        QVERIFY(!db.queryCommandWordList(&list));
        QVERIFY(list.isEmpty());
        QTest::ignoreMessage(QtDebugMsg, "DBManager::updateCommandWord:updateCommandWord failed!");
        QVERIFY(!db.updateCommandWord(word("a", "b")));
        QVERIFY(!db.deleteCommandWord(1));
        QCOMPARE(readAll(dataFile()), garbage);
    }

    void unopenableDatabase()
    {
        // A folder where the file should be: the open fails and every operation says so.
        QVERIFY(QDir().mkpath(dataFile()));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^db open failed!"));
        DBManager db(dbDir(), programDir());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^db open failed!"));
        QVERIFY(!db.addCommandWord(word("a", "b")));
        QVERIFY(QFileInfo(dataFile()).isDir());
    }

    void lockedDatabaseFailsWithoutLoss()
    {
        QTest::ignoreMessage(QtDebugMsg, "Data transfer failure");
        DBManager db(dbDir(), programDir());
        QVERIFY(db.addCommandWord(word("keep", "me")));

        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "locker");
        other.setDatabaseName(dataFile());
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec("begin exclusive"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^addCommandWord failed!.*locked"));
        QVERIFY(!db.addCommandWord(word("lost", "?")));
        QVERIFY(lock.exec("rollback"));
        lock = QSqlQuery();
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("locker");

        QCOMPARE(keywords(db), QStringList{"keep"});
    }

    // Last: the process-wide instance keeps the default connection for good.
    void processInstanceUsesTheDataFolder()
    {
        DBManager *db = DBManager::getInstance();
        QCOMPARE(DBManager::getInstance(), db);
        QCOMPARE(db->databasePath(), AppPaths::dbDir() + "/dGVzc29yX2Ri");
        QVERIFY(db->addCommandWord(word("你好🎵", "🎵")));
        QList<CommandWord> list;
        QVERIFY(db->queryCommandWordList(&list));
        QCOMPARE(list.first().keyword, QStringLiteral("你好🎵"));
        QCOMPARE(list.first().target, QStringLiteral("🎵"));
    }
};

QTEST_GUILESS_MAIN(TestDBManager)
#include "tst_dbmanager.moc"
