#pragma once

#include <QMutex>
#include <QObject>
#include <QVariant>

#include <functional>

// Writes each changed setting into the ini file, one value per change, in the order of the changes.
class UCWorker : public QObject
{
    Q_OBJECT
public:
    // What memory holds for a key now; an invalid value when it has nothing to say.
    using CurrentValue = std::function<QVariant(const QString &key)>;

    explicit UCWorker(const QString &iniPath, CurrentValue current = {});

public slots:
    void onUpdate(const QString &key, QVariant value);

private:
    const QString m_iniPath;
    const CurrentValue m_current;
    QMutex m_mutex;
};
