#pragma once

#include "presenters/FileChooser.h"

// The system's file and folder dialogs, without parent, as the command pages ask for a target.
class DialogFileChooser : public FileChooser
{
public:
    QString chooseFile(const QString &title, const QString &folder, const QString &filter) override;
    QString chooseFolder(const QString &title, const QString &folder) override;
};
