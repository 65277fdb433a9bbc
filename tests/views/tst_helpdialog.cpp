// The help dialog: its form in the four sets, and the problem upload through the real presenter
// against the HTTP stand-in, with the progress and result texts in the popup centred over it.
#include "core/UserConfigUtils.h"
#include "views/dialogs/help/HelpDialogLeaves.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "widgets/ImageHelper.h"

#include "HttpStandIn.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

class StandInHelpDialog : public HelpDialog
{
public:
    StandInHelpDialog(ResolutionSet set, HelpServices services)
        : HelpDialog(set, nullptr, std::move(services))
    {}
};

} // namespace

class TestHelpDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<HttpStandIn> mServer;
    std::unique_ptr<UserConfigUtils> mConfig;

    HelpServices services()
    {
        const QString log = mDir->filePath(QStringLiteral("Log/VorlixStandardLog.txt"));
        QDir().mkpath(mDir->filePath(QStringLiteral("Log")));
        QFile file(log);
        if (file.open(QIODevice::WriteOnly))
            file.write("a log line\n");
        return HelpServices{mConfig.get(),
                            QString::fromLatin1(mServer->baseUrl()) + "/Vorlix/clientCrash/upload", log,
                            120000};
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mServer = std::make_unique<HttpStandIn>();
        QVERIFY(mServer->listen());
        mServer->setDefaultReply(ScriptedReply::json("{\"code\":1}"));
        mConfig = std::make_unique<UserConfigUtils>(mDir->filePath(QStringLiteral("preferences.ini")));
    }
    void cleanup()
    {
        mConfig.reset();
        mServer.reset();
        mDir.reset();
    }

    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        for (ResolutionSet set :
             {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
            QTest::newRow(QByteArray::number(int(set)).constData()) << set;
    }
    void form()
    {
        QFETCH(ResolutionSet, set);
        const QHash<int, QList<QRect>> table{// dialog, close, send, text field, label_2
                                             {1366,
                                              {{0, 0, 650, 650},
                                               {610, 10, 28, 28},
                                               {280, 610, 80, 24},
                                               {45, 515, 581, 81},
                                               {200, 490, 261, 20}}},
                                             {1600,
                                              {{0, 0, 800, 800},
                                               {750, 10, 36, 36},
                                               {360, 750, 94, 28},
                                               {50, 635, 721, 91},
                                               {270, 605, 281, 25}}},
                                             {1920,
                                              {{0, 0, 950, 950},
                                               {880, 10, 48, 48},
                                               {440, 900, 110, 32},
                                               {60, 750, 851, 121},
                                               {340, 715, 291, 31}}},
                                             {4096,
                                              {{0, 0, 1400, 1400},
                                               {1320, 20, 52, 52},
                                               {620, 1310, 220, 64},
                                               {90, 1105, 1251, 171},
                                               {540, 1060, 381, 35}}}};
        const QHash<int, int> px{{1366, 12}, {1600, 15}, {1920, 18}, {4096, 25}};
        const QList<QRect> e = table.value(int(set));
        HelpDialog *dialog = HelpDialog::forSet(set);
        const HelpDialogForm &f = dialog->form();
        QCOMPARE(dialog->objectName(), QStringLiteral("HelpDialog%1").arg(int(set)));
        QCOMPARE(dialog->metaObject()->className(), qPrintable(dialog->objectName()));
        QCOMPARE(dialog->size(), e[0].size());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
        // Exactly these two hints (on a plain top-level window).
        QCOMPARE(dialog->windowFlags(), Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QCOMPARE(f.label->geometry(), e[0]);
        QCOMPARE(f.mButtonClose->geometry(), e[1]);
        QCOMPARE(f.mButtonSend->geometry(), e[2]);
        QCOMPARE(f.textEdit->geometry(), e[3]);
        QCOMPARE(f.label_2->geometry(), e[4]);
        QCOMPARE(f.textEdit->placeholderText(), QStringLiteral("请您描述您遇到的问题"));
        QVERIFY(f.textEdit->styleSheet().contains(
            QStringLiteral("font: %1px \"微软雅黑\"").arg(px.value(int(set)))));
        QCOMPARE(ImageHelper::imagePath(f.label),
                 QStringLiteral(":/res_svg/12right_click/right_click_problem.svg"));
        for (const QWidget *w : {static_cast<QWidget *>(f.label), static_cast<QWidget *>(f.mButtonClose),
                                 static_cast<QWidget *>(f.mButtonSend)})
            QVERIFY2(QFile::exists(ImageHelper::imagePath(w)), qPrintable(w->objectName()));
    }

    // Empty text is refused; a real one uploads, the second send of the same text is refused;
    // every text shows in the popup of the same set, centred over the dialog wherever it is.
    void uploadStatesInThePopup()
    {
        StandInHelpDialog dialog(ResolutionSet::R1600, services());
        dialog.move(-200, 40); // dragged partly off the screen
        dialog.show();
        TessorPopupDialog *popup = TessorPopupDialog::forSet(ResolutionSet::R1600);
        QLabel *text = popup->form().label;

        dialog.form().textEdit->setPlainText(QStringLiteral("   "));
        dialog.form().mButtonSend->click();
        QCOMPARE(text->text(), QStringLiteral("内容不能为空..."));
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), QPoint(-200 + (800 - 311) / 2, 40 + (800 - 198) / 2));
        QVERIFY(mServer->requests().isEmpty());

        dialog.form().textEdit->setPlainText(QStringLiteral("识别不出来"));
        dialog.form().mButtonSend->click();
        dialog.form().mButtonSend->click(); // while the first runs
        QCOMPARE(text->text(), QStringLiteral("问题上传中..."));
        QTRY_COMPARE(text->text(), QStringLiteral("问题上传成功"));
        QCOMPARE(mServer->requests().size(), 1);
        dialog.form().mButtonSend->click();
        QCOMPARE(text->text(), QStringLiteral("请不要重复上传..."));
        QCOMPARE(mServer->requests().size(), 1);

        // Sending neither closes the dialog nor clears the text; closing keeps it too.
        QVERIFY(dialog.isVisible());
        dialog.form().mButtonClose->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(dialog.form().textEdit->toPlainText(), QStringLiteral("识别不出来"));
        popup->hide();
    }

    // A report that did not arrive says so in the popup; the text stays for another send.
    void failedUploadSaysSo()
    {
        ScriptedReply dropped;
        dropped.mode = ScriptedReply::CloseConnection;
        mServer->setDefaultReply(dropped);
        StandInHelpDialog dialog(ResolutionSet::R1920, services());
        dialog.show();
        QLabel *text = TessorPopupDialog::forSet(ResolutionSet::R1920)->form().label;
        dialog.form().textEdit->setPlainText(QStringLiteral("没有声音"));
        dialog.form().mButtonSend->click();
        QTRY_COMPARE(text->text(), QStringLiteral("问题上传失败，请稍后重试"));
        QCOMPARE(dialog.form().textEdit->toPlainText(), QStringLiteral("没有声音"));

        mServer->setDefaultReply(ScriptedReply::json("{\"code\":1}"));
        const int sent = mServer->requests().size();
        dialog.form().mButtonSend->click();
        QTRY_COMPARE(text->text(), QStringLiteral("问题上传成功"));
        QCOMPARE(mServer->requests().size(), sent + 1);
        TessorPopupDialog::forSet(ResolutionSet::R1920)->hide();
    }
};

QTEST_MAIN(TestHelpDialog)
#include "tst_helpdialog.moc"
