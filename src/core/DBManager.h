#pragma once

#include "common/CommandWord.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>

class QSqlQuery;

// The user's command words in a small SQLite file under data/db. Keyword and target are kept as
// Base64 of their UTF-8 text. The connection is open only while an operation runs.
class DBManager : public QObject
{
    Q_OBJECT
public:
    static DBManager *getInstance();

    // dbDir holds the database; programDir may hold the copy an older version kept beside the
    // program, which is copied over once.
    DBManager(const QString &dbDir, const QString &programDir,
              const QString &connectionName = QLatin1String(QSqlDatabase::defaultConnection));
    ~DBManager() override;

    bool addCommandWord(const CommandWord &word);
    bool deleteCommandWord(int id);
    bool queryCommandWordList(QList<CommandWord> *list);
    bool updateCommandWord(const CommandWord &word);

    static QString databaseFileName();
    QString databasePath() const { return m_path; }

signals:
    void signalChangeCommand();

private:
    void init(const QString &dbDir, const QString &programDir);
    bool openConnection(QSqlDatabase &db) const;

    QString m_connectionName;
    QString m_path;
};
