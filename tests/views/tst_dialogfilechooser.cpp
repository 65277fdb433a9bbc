#include "ModalDialog.h"
#include "views/mainwindow/DialogFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// The real dialogs on the offscreen platform: title, start folder and mode, a choice and a
// cancel, answered by a timer while the dialog runs.
class TestDialogFileChooser : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    void whenShown(std::function<void(QFileDialog *)> answer) { whenModalShown<QFileDialog>(this, answer); }

private slots:
    void fileDialog()
    {
        QFile file(mDir.filePath("notes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QString title, folder;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        whenShown([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            folder = dialog->directory().absolutePath();
            mode = dialog->fileMode();
            // Typed as a user would: selectFile() leaves the name field alone once it has the focus.
            if (auto *name = dialog->findChild<QLineEdit *>("fileNameEdit"))
                name->setText(QFileInfo(file).fileName());
            QMetaObject::invokeMethod(dialog, "accept");
        });
        DialogFileChooser chooser;
        QCOMPARE(chooser.chooseFile("选择文件", mDir.path(), "*.*"), file.fileName());
        QCOMPARE(title, QStringLiteral("选择文件"));
        QCOMPARE(folder, QDir(mDir.path()).absolutePath());
        QCOMPARE(mode, QFileDialog::ExistingFile);
    }

    void folderDialogCancelled()
    {
        QString title;
        bool foldersOnly = false;
        whenShown([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            foldersOnly = dialog->testOption(QFileDialog::ShowDirsOnly) &&
                          dialog->fileMode() != QFileDialog::ExistingFile &&
                          dialog->fileMode() != QFileDialog::AnyFile;
            dialog->reject();
        });
        DialogFileChooser chooser;
        QCOMPARE(chooser.chooseFolder("选择文件夹", mDir.path()), QString());
        QCOMPARE(title, QStringLiteral("选择文件夹"));
        QVERIFY(foldersOnly);
    }
};

QTEST_MAIN(TestDialogFileChooser)
#include "tst_dialogfilechooser.moc"
