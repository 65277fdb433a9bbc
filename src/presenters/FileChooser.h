#pragma once

#include <QString>

// Asks the user for a file or a folder (the window gives the real dialogs; tests a recording
// fake). An empty answer means the user cancelled.
class FileChooser
{
public:
    // filter: name patterns as QFileDialog takes them; empty for every file.
    virtual QString chooseFile(const QString &title, const QString &folder, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &title, const QString &folder) = 0;

protected:
    ~FileChooser() = default;
};
