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

    // The file could not be read at start. With the path of the copy kept of it, the first write
    // says that it replaced it; without one every change is refused with a log line, and the
    // file is left as it is.
    void fileUnreadable(const QString &keptAs)
    {
        m_keepFile = keptAs.isEmpty();
        m_unreadableKeptAs = keptAs;
    }

public slots:
    void onUpdate(const QString &key, QVariant value);

private:
    const QString m_iniPath;
    const CurrentValue m_current;
    QMutex m_mutex;
    bool m_keepFile = false;
    QString m_unreadableKeptAs;
};
