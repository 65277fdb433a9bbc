#include "core/DBManager.h"

#include "common/JsonUtils.h"
#include "common/ProcessInstance.h"
#include "platform/AppPaths.h"

#include <QDebug>
#include <QFile>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char kCreateStatement[] =
    "create table if not exists command_word(id integer primary key autoincrement, "
    "keyword varchar(200), target varchar(200), type int, pro varchar(200))";

QVariantList wordValues(const CommandWord &word)
{
    return {JsonUtils::toBase64(word.keyword), JsonUtils::toBase64(word.target), word.type, word.pro};
}

// A prepare that fails (locked or damaged file) keeps its own error instead of the exec's
// "parameter count mismatch".
bool run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (!query.prepare(statement))
        return false;
    for (const QVariant &value : values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace

DBManager *DBManager::getInstance()
{
    return processInstance<DBManager>(
        []() { return new DBManager(AppPaths::dbDir(), AppPaths::programDir()); });
}

DBManager::DBManager(const QString &dbDir, const QString &programDir, const QString &connectionName)
    : m_connectionName(connectionName)
{
    init(dbDir, programDir);
}

DBManager::~DBManager()
{
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString DBManager::databaseFileName()
{
    return JsonUtils::toBase64(QStringLiteral("tessor_db"));
}

void DBManager::init(const QString &dbDir, const QString &programDir)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    AppPaths::ensureDir(dbDir);
    m_path = dbDir + QLatin1Char('/') + databaseFileName();
    const QString oldPath = programDir + QLatin1Char('/') + databaseFileName();

    // The copy beside the program is only a source: it stays, and never replaces a file here.
    if (!QFile::exists(m_path)) {
        if (QFile::copy(oldPath, m_path))
            qDebug() << "Data transfer successful";
        else
            qDebug() << "Data transfer failure";
    }

    db.setDatabaseName(m_path);
    if (!db.open()) {
        qDebug() << "db open failed!" << db.lastError().text();
    } else {
        QSqlQuery query(db);
        if (!query.exec(QLatin1String(kCreateStatement)))
            qDebug() << "create command word failed!" << query.lastError().text();
    }
    db.close();
}

bool DBManager::openConnection(QSqlDatabase &db) const
{
    db = QSqlDatabase::database(m_connectionName, true);
    if (!db.open()) {
        qDebug() << "db open failed!" << db.lastError().text();
        return false;
    }
    return true;
}

bool DBManager::addCommandWord(const CommandWord &word)
{
    QSqlDatabase db;
    if (!openConnection(db))
        return false;
    {
        QSqlQuery query(db);
        if (!run(query,
                 QStringLiteral("insert into command_word(keyword, target, type, pro) values(?, ?, ?, ?)"),
                 wordValues(word))) {
            qDebug() << "addCommandWord failed!" << query.lastError().text();
            return false;
        }
    }
    // The settings table reloads inside this call, while the connection is still open.
    emit signalChangeCommand();
    db.close();
    return true;
}

bool DBManager::deleteCommandWord(int id)
{
    QSqlDatabase db;
    if (!openConnection(db))
        return false;
    {
        QSqlQuery query(db);
        if (!run(query, QStringLiteral("delete from command_word where id = ?"), {id})) {
            qDebug() << query.lastError().text();
            return false;
        }
    }
    db.close();
    return true;
}

bool DBManager::queryCommandWordList(QList<CommandWord> *list)
{
    QSqlDatabase db;
    if (!openConnection(db))
        return false;
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("select * from command_word order by id desc"))) {
            qDebug() << query.lastError().text();
            qDebug() << "queryCommandWordList failed!";
            return false;
        }
        while (query.next()) {
            CommandWord word;
            word.id = query.value(0).toInt();
            word.keyword = JsonUtils::fromBase64(query.value(1).toString());
            word.target = JsonUtils::fromBase64(query.value(2).toString());
            word.type = query.value(3).toInt();
            word.pro = query.value(4).toString();
            list->append(word);
        }
    }
    db.close();
    return true;
}

bool DBManager::updateCommandWord(const CommandWord &word)
{
    qDebug() << "DBManager::updateCommandWord-id" << word.id;
    qDebug() << "DBManager::updateCommandWord-keyword" << word.keyword;
    qDebug() << "DBManager::updateCommandWord-pro" << word.pro;
    qDebug() << "DBManager::updateCommandWord-target" << word.target;
    qDebug() << "DBManager::updateCommandWord-type" << word.type;

    QSqlDatabase db;
    if (!openConnection(db))
        return false;
    {
        QSqlQuery query(db);
        if (!run(query,
                 QStringLiteral(
                     "update command_word set keyword = ?, target = ?, type = ?, pro = ? where id = ?"),
                 wordValues(word) << word.id)) {
            qDebug() << query.lastError().text();
            qDebug() << "DBManager::updateCommandWord:updateCommandWord failed!";
            return false;
        }
    }
    qDebug() << "DBManager::updateCommandWord:update success!!!";
    QList<CommandWord> rows;
    queryCommandWordList(&rows);
    for (const CommandWord &row : rows) {
        qDebug() << "DBManager::updateCommandWord=id" << row.id;
        qDebug() << "DBManager::updateCommandWord=keyword" << row.keyword;
        qDebug() << "DBManager::updateCommandWord=pro" << row.pro;
        qDebug() << "DBManager::updateCommandWord=target" << row.target;
        qDebug() << "DBManager::updateCommandWord=type" << row.type;
    }
    db.close();
    emit signalChangeCommand();
    return true;
}
