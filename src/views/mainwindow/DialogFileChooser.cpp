#include "views/mainwindow/DialogFileChooser.h"

#include <QFileDialog>

QString DialogFileChooser::chooseFile(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
}

QString DialogFileChooser::chooseFolder(const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(nullptr, title, folder, QFileDialog::ShowDirsOnly);
}
