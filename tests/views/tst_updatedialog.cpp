// The update dialog and the start-up prompt and guidance pictures: the forms of the four sets,
// the three update pages driven by the real presenter against the HTTP stand-in (progress,
// cancel, later), and the prompt closed by the update without turning start-up on.
#include "core/ServiceConfig.h"
#include "net/HttpManager.h"
#include "net/HttpRequest.h"
#include "presenters/AppAutoRunPresenter.h"
#include "views/dialogs/guidance/GuidanceDialogLeaves.h"
#include "views/dialogs/update/UpdateDialogLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include "FakeSignatureVerifier.h"
#include "HttpStandIn.h"
#include "LogCapture.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

void addSets()
{
    QTest::addColumn<ResolutionSet>("set");
    for (ResolutionSet set :
         {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
        QTest::newRow(QByteArray::number(int(set)).constData()) << set;
}

// Every picture a button shows, in its three states, is in the resources.
bool buttonPicturesExist(const QWidget *button)
{
    for (const char *property : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                 ImageHelper::kPressedImageProperty}) {
        if (!QFile::exists(button->property(property).toString()))
            return false;
    }
    return true;
}

// An update dialog whose presenter talks to the test's stand-in.
class StandInUpdateDialog : public UpdateDialog
{
public:
    StandInUpdateDialog(ResolutionSet set, UpdateServices services)
        : UpdateDialog(set, nullptr, std::move(services))
    {}
};

// A start-up prompt made fresh for one test and put in its set's place.
class PlacedAutoRunDialog : public AppAutoRunDialog
{
public:
    explicit PlacedAutoRunDialog(ResolutionSet set)
        : AppAutoRunDialog(set, nullptr)
        , m_set(set)
    {
        SetRegistry<AppAutoRunDialog>::replace(set, this);
    }
    ~PlacedAutoRunDialog() override { SetRegistry<AppAutoRunDialog>::replace(m_set, nullptr); }

private:
    ResolutionSet m_set;
};

} // namespace

class TestUpdateDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<HttpStandIn> mServer;
    std::unique_ptr<ServiceConfig> mConfig;
    std::unique_ptr<HttpRequest> mRequest;
    std::unique_ptr<HttpManager> mHttp;
    FakeSignatureVerifier mVerifier;
    QList<QUrl> mOpened;

    UpdateServices services()
    {
        const QString download = mDir->filePath(QStringLiteral("Download"));
        return UpdateServices{mHttp.get(),
                              &mVerifier,
                              [this](const QUrl &url) {
                                  mOpened.append(url);
                                  return true;
                              },
                              [] {},
                              download,
                              10,
                              10};
    }

    static VersionInfo newer()
    {
        VersionInfo info;
        info.version = QStringLiteral("1.0.0.7");
        info.description = QStringLiteral("更快的识别#新的语言");
        return info;
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mServer = std::make_unique<HttpStandIn>();
        QVERIFY(mServer->listen());
        const QString ini = mDir->filePath(QStringLiteral("service.ini"));
        QSettings(ini, QSettings::IniFormat)
            .setValue("server/host", QStringLiteral("127.0.0.1:%1").arg(mServer->port()));
        mConfig = std::make_unique<ServiceConfig>(ini, QString());
        mRequest = std::make_unique<HttpRequest>();
        mRequest->setDownloadFolder(mDir->filePath(QStringLiteral("Download")));
        mHttp = std::make_unique<HttpManager>(mRequest.get(), mConfig.get(), nullptr);
        mOpened.clear();
        mVerifier.checks.clear();
        mVerifier.trusted = true;
    }

    void updateForm_data() { addSets(); }
    void updateForm()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size;
            QRect stacked, ok, update, later, cancel, progress, close, title;
            int titlePx, textPx;
            QString folder;
        };
        const QHash<int, Expected> table{{1366,
                                          {{358, 250},
                                           {0, 50, 358, 199},
                                           {140, 150, 80, 24},
                                           {70, 150, 80, 24},
                                           {200, 150, 80, 24},
                                           {140, 150, 80, 24},
                                           {35, 100, 280, 5},
                                           {320, 1, 30, 48},
                                           {160, 10, 161, 41},
                                           20,
                                           12,
                                           ":/zh_res/res1366_768/Update/"}},
                                         {1600,
                                          {{420, 294},
                                           {0, 59, 420, 234},
                                           {160, 190, 94, 28},
                                           {90, 190, 94, 28},
                                           {220, 190, 94, 28},
                                           {160, 180, 94, 28},
                                           {35, 130, 350, 5},
                                           {370, 2, 36, 56},
                                           {200, 10, 161, 41},
                                           24,
                                           15,
                                           ":/zh_res/res1600_900/Update/"}},
                                         {1920,
                                          {{494, 346},
                                           {0, 69, 494, 276},
                                           {190, 210, 110, 32},
                                           {120, 210, 110, 32},
                                           {250, 210, 110, 32},
                                           {190, 210, 110, 32},
                                           {35, 130, 420, 5},
                                           {440, 2, 42, 66},
                                           {250, 10, 161, 51},
                                           30,
                                           18,
                                           ":/zh_res/res1920_1080/Update/"}},
                                         {4096,
                                          {{988, 692},
                                           {0, 138, 988, 552},
                                           {390, 440, 220, 64},
                                           {240, 420, 220, 64},
                                           {500, 420, 220, 64},
                                           {380, 420, 220, 64},
                                           {70, 260, 840, 10},
                                           {900, 5, 84, 132},
                                           {480, 20, 371, 101},
                                           55,
                                           36,
                                           ":/zh_res/res1920_1080/Update/"}}};
        const Expected e = table.value(int(set));
        UpdateDialog *dialog = UpdateDialog::forSet(set);
        const UpdateDialogForm &f = dialog->form();
        QCOMPARE(dialog->objectName(), QStringLiteral("UpdateDialog%1").arg(int(set)));
        QCOMPARE(dialog->metaObject()->className(), qPrintable(dialog->objectName()));
        QCOMPARE(dialog->size(), e.size);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.Shadow->geometry(), QRect(0, 0, 436, 314));
        QCOMPARE(ImageHelper::imagePath(f.Shadow).isEmpty(), set == ResolutionSet::R1366);
        QCOMPARE(f.stackedWidget->geometry(), e.stacked);
        QCOMPARE(f.stackedWidget->currentIndex(), 0);
        QCOMPARE(f.mButtonOk->geometry(), e.ok);
        QCOMPARE(f.mButtonUpdate->geometry(), e.update);
        QCOMPARE(f.mButtonOnVerra->geometry(), e.later);
        QCOMPARE(f.mButtonCancel->geometry(), e.cancel);
        QCOMPARE(f.Close->geometry(), e.close);
        for (const QWidget *button :
             {static_cast<QWidget *>(f.mButtonOk), static_cast<QWidget *>(f.mButtonUpdate),
              static_cast<QWidget *>(f.mButtonOnVerra), static_cast<QWidget *>(f.mButtonCancel),
              static_cast<QWidget *>(f.Close)})
            QVERIFY2(buttonPicturesExist(button), qPrintable(button->objectName()));
        QCOMPARE(ImageHelper::imagePath(f.mButtonUpdate),
                 QStringLiteral(":/res_svg/7updated/updated_btn_update_immediately1.svg"));
        QCOMPARE(f.progressBar->geometry(), e.progress);
        QCOMPARE(ImageHelper::imagePath(f.progressBar), e.folder + "updated_line_progress_bar_normal.png");
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.progressBar)));
        QCOMPARE(ImageHelper::imagePath(f.DiscoverNewestLayout), e.folder + "updated_background2.png");
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.DiscoverNewestLayout)));
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.NewestLayout)));
        // The page of a check that got no answer: its own picture, and the up-to-date page's button.
        QCOMPARE(f.stackedWidget->indexOf(f.check_failed), 3);
        QCOMPARE(ImageHelper::imagePath(f.CheckFailedLayout),
                 QStringLiteral(":/res_svg/7updated/updated_background_check_failed.svg"));
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.CheckFailedLayout)));
        QCOMPARE(f.mButtonCheckFailedOk->geometry(), e.ok);
        QVERIFY(buttonPicturesExist(f.mButtonCheckFailedOk));
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.Navigation)));
        QCOMPARE(f.label_2->text(), QStringLiteral("更新"));
        QCOMPARE(f.label_2->geometry(), e.title);
        QVERIFY(f.label_2->styleSheet().contains(QStringLiteral("%1px").arg(e.titlePx)));
        QVERIFY(f.label->styleSheet().contains(QStringLiteral("%1px").arg(e.textPx)));
        QCOMPARE(f.label->text(), QStringLiteral("正在下载更新版本..."));
        // Stacking: the title bar over the pages, close and title over the bar.
        const QObjectList order = dialog->children();
        QVERIFY(order.indexOf(f.stackedWidget) < order.indexOf(f.Navigation));
        QVERIFY(order.indexOf(f.Navigation) < order.indexOf(f.Close));
        QVERIFY(order.indexOf(f.Close) < order.indexOf(f.label_2));
    }

    // Up to date, new version, download with progress to the end, then the installer starts.
    void pagesThroughThePresenter()
    {
        mServer->setReply("/Vorlix/version/appDownload", [] {
            ScriptedReply r;
            r.body = QByteArray(200 * 1024, 'i');
            return r;
        }());
        StandInUpdateDialog dialog(ResolutionSet::R1920, services());
        VersionInfo same;
        same.version = QStringLiteral(VORLIX_PROJECT_VERSION);
        dialog.onVersion(same);
        QCOMPARE(dialog.form().stackedWidget->currentIndex(), 0);
        QCOMPARE(dialog.form().mTextNewestVersion->text(), QStringLiteral("版本号：" VORLIX_PROJECT_VERSION));

        dialog.onVersion(newer());
        dialog.toShow();
        QCOMPARE(dialog.form().stackedWidget->currentIndex(), 1);
        QVERIFY(dialog.form().mUpdateTextDescription->toPlainText().contains(
            QStringLiteral("发现新版本:1.0.0.7")));
        QVERIFY(dialog.form().mUpdateTextDescription->toPlainText().contains(QStringLiteral("新的语言")));

        dialog.form().mButtonUpdate->click();
        QCOMPARE(dialog.form().stackedWidget->currentIndex(), 2);
        QTRY_VERIFY(dialog.isHidden());
        QCOMPARE(dialog.form().progressBar->maximum(), 200 * 1024);
        QCOMPARE(dialog.form().progressBar->value(), 200 * 1024);
        QTRY_COMPARE(mOpened.size(), 1);
    }

    void cancelGoesBackToTheNewVersionPage()
    {
        ScriptedReply hang;
        hang.mode = ScriptedReply::NoAnswer;
        mServer->setReply("/Vorlix/version/appDownload", hang);
        StandInUpdateDialog dialog(ResolutionSet::R1366, services());
        dialog.onVersion(newer());
        dialog.form().mButtonUpdate->click();
        QCOMPARE(dialog.form().stackedWidget->currentIndex(), 2);
        QCOMPARE(dialog.form().progressBar->maximum(), 100);
        QTRY_COMPARE(mServer->requests().size(), 1);
        dialog.form().mButtonCancel->click();
        QTRY_COMPARE(dialog.form().stackedWidget->currentIndex(), 1);
        QVERIFY(mOpened.isEmpty());
    }

    void laterOkAndClose()
    {
        StandInUpdateDialog dialog(ResolutionSet::R1600, services());
        QSignalSpy noUpdate(&dialog, &UpdateDialog::signalNoUpdate);
        dialog.show();
        dialog.form().mButtonOnVerra->click();
        QCOMPARE(noUpdate.count(), 1);
        QVERIFY(dialog.isHidden());
        dialog.show();
        dialog.form().mButtonOk->click();
        QVERIFY(dialog.isHidden());
        dialog.show();
        dialog.form().mButtonCheckFailedOk->click();
        QVERIFY(dialog.isHidden());
        dialog.show();
        dialog.form().Close->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(noUpdate.count(), 1);
        dialog.show();
        dialog.toSubmit();
        QCOMPARE(dialog.result(), 1);
        dialog.show();
        dialog.toCancel();
        QCOMPARE(dialog.result(), 0);
        QVERIFY(dialog.isHidden());
    }

    // Dragging keeps moving the dialog while the button is held, wherever the cursor goes.
    void dragsFarOutside()
    {
        StandInUpdateDialog dialog(ResolutionSet::R1920, services());
        dialog.move(100, 100);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(110, 110), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(1110, 810), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(1120, 820), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &release);
        QCOMPARE(dialog.pos(), QPoint(1110, 810));
    }

    // The update closes a shown start-up prompt with its box unchecked: start-up stays off.
    void updateClosesTheStartUpPromptWithoutTurningItOn()
    {
        PlacedAutoRunDialog prompt(ResolutionSet::R1920);
        StandInUpdateDialog dialog(ResolutionSet::R1920, services());
        {
            LogCapture log;
            dialog.closeAppAutoRunView(); // hidden prompt: nothing
            QVERIFY(!log.contains(QStringLiteral("AppAutoRunDialog1920::getInstance()->hide()")));
        }
        prompt.setAutoRunChecked(true);
        prompt.show();
        LogCapture log;
        dialog.closeAppAutoRunView();
        QVERIFY(prompt.isHidden());
        QVERIFY(!prompt.form().mSetupCheckAutoRun->isChecked());
        QCOMPARE(prompt.result(), 0);
        QVERIFY(!AppAutoRunPresenter::isAutoRun());
        QVERIFY(log.contains(QStringLiteral("=========AppAutoRunDialog1920::getInstance()->hide()")));
    }

    void guidanceForms_data() { addSets(); }
    void guidanceForms()
    {
        QFETCH(ResolutionSet, set);
        const QHash<int, QList<QRect>> table{
            // app guidance size (as a rect), its close, its header; paddle size, its close; prompt size,
            // submit, check, label, label_2
            {1366,
             {{0, 0, 290, 628},
              {255, 0, 30, 46},
              {0, -20, 341, 91},
              {0, 0, 359, 197},
              {328, 2, 22, 22},
              {0, 0, 263, 168},
              {101, 128, 60, 24},
              {90, 91, 20, 20},
              {0, 40, 264, 51},
              {120, 90, 111, 21}}},
            {1600,
             {{0, 0, 340, 739},
              {300, 0, 36, 56},
              {0, -63, 400, 180},
              {0, 0, 422, 232},
              {387, 3, 26, 26},
              {0, 0, 311, 198},
              {120, 150, 70, 28},
              {110, 110, 20, 20},
              {0, 60, 311, 51},
              {140, 110, 111, 21}}},
            {1920,
             {{0, 0, 398, 870},
              {350, 0, 42, 64},
              {-10, -72, 451, 211},
              {0, 0, 506, 278},
              {466, 4, 31, 31},
              {0, 0, 374, 238},
              {144, 180, 84, 34},
              {130, 131, 24, 24},
              {0, 70, 371, 61},
              {160, 128, 111, 31}}},
            {4096,
             {{0, 0, 798, 1740},
              {710, 2, 84, 128},
              {-10, -72, 451, 211},
              {0, 0, 1012, 556},
              {940, 8, 62, 62},
              {0, 0, 749, 476},
              {300, 350, 168, 68},
              {267, 263, 48, 48},
              {0, 120, 741, 121},
              {320, 260, 161, 51}}}};
        const QList<QRect> e = table.value(int(set));

        AppGuidanceDialog *guidance = AppGuidanceDialog::forSet(set);
        QCOMPARE(guidance->objectName(), QStringLiteral("AppGuidanceDialog%1").arg(int(set)));
        QCOMPARE(guidance->metaObject()->className(), qPrintable(guidance->objectName()));
        QCOMPARE(guidance->size(), e[0].size());
        QCOMPARE(guidance->form().mButtonClose->geometry(), e[1]);
        QCOMPARE(guidance->form().label->geometry(), e[2]);
        QVERIFY(buttonPicturesExist(guidance->form().mButtonClose));
        QVERIFY(QFile::exists(ImageHelper::imagePath(guidance->form().bg)));
        QVERIFY(QFile::exists(ImageHelper::imagePath(guidance->form().label)));
        const QSize area = ScreenPlacement::availableSize();
        QCOMPARE(guidance->pos(), QPoint(area.width() - e[0].width(), area.height() - e[0].height()));

        PaddlewordsGuidanceDialog *paddle = PaddlewordsGuidanceDialog::forSet(set);
        QCOMPARE(paddle->objectName(), QStringLiteral("PaddlewordsGuidanceDialog%1").arg(int(set)));
        QCOMPARE(paddle->size(), e[3].size());
        QCOMPARE(paddle->form().label->geometry(), e[3]);
        QCOMPARE(paddle->form().mButtonClose->geometry(), e[4]);
        QVERIFY(buttonPicturesExist(paddle->form().mButtonClose));
        QVERIFY(QFile::exists(ImageHelper::imagePath(paddle->form().label)));
        QVERIFY(paddle->windowFlags() & Qt::Tool);

        AppAutoRunDialog *prompt = AppAutoRunDialog::forSet(set);
        const AppAutoRunForm &f = prompt->form();
        QCOMPARE(prompt->objectName(), QStringLiteral("AppAutoRunDialog%1").arg(int(set)));
        QCOMPARE(prompt->size(), e[5].size());
        QCOMPARE(f.mSetupButtonSubmit->geometry(), e[6]);
        QCOMPARE(f.mSetupCheckAutoRun->geometry(), e[7]);
        QVERIFY(f.mSetupCheckAutoRun->styleSheet().contains(QStringLiteral("width:%1px").arg(e[7].width())));
        QCOMPARE(f.label->geometry(), e[8]);
        QCOMPARE(f.label_2->geometry(), e[9]);
        QCOMPARE(f.label->text(), QStringLiteral("为了软件能正常使用，请设置："));
        QCOMPARE(f.label_2->text(), QStringLiteral("开机启动"));
        QVERIFY(buttonPicturesExist(f.mSetupButtonSubmit));
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.mSetupBackgroundShadowLayout)));
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.mSetupBackgroundLayout)));
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.mSetupCheckAutoRun)));
        QVERIFY(QFile::exists(f.mSetupCheckAutoRun->property(ImageHelper::kPressedImageProperty).toString()));
        // The box follows the stored setting, which is off in a fresh home.
        QVERIFY(!f.mSetupCheckAutoRun->isChecked());
    }

    void guidanceCloseAndPromptConfirm()
    {
        AppGuidanceDialog *guidance = AppGuidanceDialog::forSet(ResolutionSet::R1600);
        guidance->show();
        guidance->form().mButtonClose->click();
        QVERIFY(guidance->isHidden());

        PlacedAutoRunDialog prompt(ResolutionSet::R1366);
        prompt.show();
        prompt.form().mSetupButtonSubmit->click(); // unchecked: nothing is switched on
        QVERIFY(prompt.isHidden());
        QCOMPARE(prompt.result(), 0);
        QVERIFY(!AppAutoRunPresenter::isAutoRun());
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
