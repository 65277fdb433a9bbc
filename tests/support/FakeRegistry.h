#pragma once

#include "platform/Registry.h"

#include <QList>
#include <QMap>

// In-memory registry: keys are created by the values put in them. Records every write; can be
// told to refuse writes, as a registry without access would.
class FakeRegistry : public Registry
{
public:
    struct Write
    {
        QString keyPath;
        QString name;
        QString data;
    };

    QString value(const QString &keyPath, const QString &name) const override;
    bool setValue(const QString &keyPath, const QString &name, const QString &data) override;
    QStringList childKeys(const QString &keyPath) const override;

    // Puts a value in place without recording it as a write.
    void put(const QString &keyPath, const QString &name, const QString &data);

    QList<Write> writes;
    bool refuseWrites = false;

private:
    static QString normalized(const QString &keyPath);
    QMap<QString, QMap<QString, QString>> m_keys; // normalized key path -> value name -> data
};
