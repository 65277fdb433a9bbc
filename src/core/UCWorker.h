#pragma once

#include <QMutex>
#include <QObject>
#include <QVariant>

// Writes each changed setting into the ini file, one value per change, in the order of the changes.
class UCWorker : public QObject
{
    Q_OBJECT
public:
    explicit UCWorker(const QString &iniPath);

public slots:
    void onUpdate(const QString &key, QVariant value);

private:
    const QString m_iniPath;
    QMutex m_mutex;
};
