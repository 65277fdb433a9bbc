#pragma once

#include "views/dialogs/update/UpdateDialogSets.h"

class QDialog;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QWidget;

// The update dialog's widget tree for any resolution set: four pages (up to date, new version,
// download, check failed) under a title bar with its close button.
struct UpdateDialogForm
{
    QLabel *Shadow = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *newest = nullptr;
    QFrame *NewestLayout = nullptr;
    QLabel *mTextNewestVersion = nullptr;
    QPushButton *mButtonOk = nullptr;
    QWidget *discover_newest = nullptr;
    QFrame *DiscoverNewestLayout = nullptr;
    QTextBrowser *mUpdateTextDescription = nullptr;
    QPushButton *mButtonUpdate = nullptr;
    QPushButton *mButtonOnVerra = nullptr;
    QWidget *download = nullptr;
    QFrame *DownloadLayout = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *label = nullptr;
    QPushButton *mButtonCancel = nullptr;
    QWidget *check_failed = nullptr;
    QFrame *CheckFailedLayout = nullptr;
    QPushButton *mButtonCheckFailedOk = nullptr;
    QLabel *Navigation = nullptr;
    QPushButton *Close = nullptr;
    QLabel *label_2 = nullptr;

    void setupUi(QDialog *dialog, const UpdateDialogSet &set);
};
