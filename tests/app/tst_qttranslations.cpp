#include "ModalDialog.h"
#include "app/SingleApplication.h"
#include "views/mainwindow/DialogFileChooser.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Qt's own texts under a Chinese locale, in the program's application object: the real file and
// folder pickers and a text field's edit menu.
class TestQtTranslations : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

    void whenShown(std::function<void(QFileDialog *)> answer) { whenModalShown<QFileDialog>(this, answer); }

private slots:
    void pickerButtons_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("accept");
        QTest::newRow("file") << false << QStringLiteral("打开(&O)");
        QTest::newRow("folder") << true << QStringLiteral("选择(&C)");
    }
    void pickerButtons()
    {
        QFETCH(bool, folder);
        QFETCH(QString, accept);
        QString acceptText, cancelText;
        whenShown([&](QFileDialog *dialog) {
            if (auto *box = dialog->findChild<QDialogButtonBox *>()) {
                const QList<QAbstractButton *> buttons = box->buttons();
                for (QAbstractButton *button : buttons) {
                    const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
                    if (role == QDialogButtonBox::AcceptRole)
                        acceptText = button->text();
                    else if (role == QDialogButtonBox::RejectRole)
                        cancelText = button->text();
                }
            }
            dialog->reject();
        });
        DialogFileChooser chooser;
        if (folder)
            chooser.chooseFolder(QStringLiteral("选择文件夹"), mDir.path());
        else
            chooser.chooseFile(QStringLiteral("选择文件"), mDir.path(), QStringLiteral("*.*"));
        QCOMPARE(acceptText, accept);
        QCOMPARE(cancelText, QStringLiteral("取消"));
    }

    void textFieldEditMenu()
    {
        QLineEdit field;
        field.setText(QStringLiteral("text"));
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(texts.contains(QStringLiteral("复制(&C)")), qPrintable(texts.join(" | ")));
        QVERIFY2(texts.contains(QStringLiteral("粘贴(&P)")), qPrintable(texts.join(" | ")));
    }
};

int main(int argc, char **argv)
{
    // A Chinese desktop session's locale; nothing more specific overrides it.
    qputenv("LANG", "zh_CN.UTF-8");
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
    SingleApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestQtTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qttranslations.moc"
