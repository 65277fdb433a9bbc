#include "MainWindowRig.h"
#include "ModalDialog.h"
#include "views/mainwindow/DialogFileChooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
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

    // The names the dialog lists in its folder, as enabled entries, once `expected` shows among
    // them (the folder is read on a thread of the dialog's own) or a few seconds have passed.
    static QStringList listedWhenShown(QFileDialog *dialog, const QString &expected)
    {
        auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
        QStringList names;
        if (!list)
            return names;
        const QDeadlineTimer deadline(5000);
        do {
            QTest::qWait(20);
            names.clear();
            const QAbstractItemModel *model = list->model();
            for (int row = 0; row < model->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, list->rootIndex());
                if (index.flags() & Qt::ItemIsEnabled)
                    names << index.data().toString();
            }
        } while (!names.contains(expected) && !deadline.hasExpired());
        return names;
    }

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

    // The command page's picker: a program has no dot in its name, and Linux keeps programs and
    // scripts without one. It is listed and can be chosen.
    void commandPagePickerListsEveryFile()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath("myprog");
        QVERIFY(QFile::copy("/bin/true", program));
        for (const char *name : {"readme.txt", "script"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList listed;
        whenShown([&](QFileDialog *dialog) {
            // The user goes to the folder and picks the program.
            dialog->setDirectory(folder.path());
            listed = listedWhenShown(dialog, "myprog");
            if (auto *name = dialog->findChild<QLineEdit *>("fileNameEdit"))
                name->setText("myprog");
            QMetaObject::invokeMethod(dialog, "accept");
        });
        MainWindowRig rig;
        DialogFileChooser chooser;
        MainWindowPresenter::Services services = rig.services();
        services.chooser = &chooser;
        MainWindowPresenter presenter(&rig.view, services);
        rig.view.answers["getCurrentPage"] = 4; // the add-command page
        presenter.selectFile();
        listed.sort();
        QCOMPARE(listed, (QStringList{"myprog", "readme.txt", "script"}));
        QCOMPARE(rig.view.trace({"setAddCommandContent"}),
                 QStringList{"setAddCommandContent(" + QFileInfo(program).absoluteFilePath() + ")"});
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
