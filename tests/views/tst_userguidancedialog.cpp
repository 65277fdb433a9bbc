// The user guidance dialog: its form in the four sets, the pages and their stored
// "no longer remind" choices through the real presenter, the help button and the links.
#include "core/UserConfigUtils.h"
#include "platform/UrlOpener.h"
#include "views/dialogs/help/HelpDialog.h"
#include "views/dialogs/userguidance/UserGuidanceDialogLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include "FakeUrlOpener.h"
#include "LogCapture.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

class StoredGuidanceDialog : public UserGuidanceDialog
{
public:
    StoredGuidanceDialog(ResolutionSet set, UserConfigUtils *config)
        : UserGuidanceDialog(set, nullptr, UserGuidanceServices{config})
    {}
};

} // namespace

class TestUserGuidanceDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<UserConfigUtils> mConfig;

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mConfig = std::make_unique<UserConfigUtils>(mDir->filePath(QStringLiteral("preferences.ini")));
    }
    void cleanup()
    {
        mConfig.reset();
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
        const QHash<int, QList<QRect>> table{
            // dialog, close, no remind (page 0), no remind (pages 1-3), other problems
            {1366,
             {{0, 0, 520, 288},
              {485, 5, 28, 28},
              {140, 240, 80, 24},
              {140, 240, 80, 24},
              {300, 240, 80, 24}}},
            {1600,
             {{0, 0, 650, 360},
              {610, 5, 36, 36},
              {178, 290, 94, 28},
              {178, 290, 94, 28},
              {380, 290, 94, 28}}},
            {1920,
             {{0, 0, 812, 450},
              {760, 5, 48, 48},
              {215, 390, 110, 32},
              {215, 390, 110, 32},
              {490, 390, 110, 32}}},
            {4096,
             {{0, 0, 1624, 900},
              {1550, 10, 64, 64},
              {510, 760, 220, 64},
              {500, 760, 220, 64},
              {904, 760, 220, 64}}}};
        // heading, body, link font px
        const QHash<int, QList<int>> fonts{
            {1366, {14, 14, 14}}, {1600, {18, 18, 16}}, {1920, {22, 22, 22}}, {4096, {45, 36, 32}}};
        const QList<QRect> e = table.value(int(set));
        const QList<int> px = fonts.value(int(set));
        UserGuidanceDialog *dialog = UserGuidanceDialog::forSet(set);
        const UserGuidanceDialogForm &f = dialog->form();
        QCOMPARE(dialog->objectName(), QStringLiteral("UserGuidanceDialog%1").arg(int(set)));
        QCOMPARE(dialog->metaObject()->className(), qPrintable(dialog->objectName()));
        QCOMPARE(dialog->size(), e[0].size());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
        const QSize area = ScreenPlacement::availableSize();
        QCOMPARE(dialog->pos(), QPoint(area.width() - e[0].width() - 2, area.height() - e[0].height() - 2));
        QCOMPARE(f.stackedWidget->count(), 4);
        QCOMPARE(f.mButtonClose->geometry(), e[1]);
        QCOMPARE(f.mButtonNDNoRemind->geometry(), e[2]);
        for (QPushButton *b : {f.mButtonADRNoRemind, f.mButtonKSINoRemind, f.mButtonIMNoRemind})
            QCOMPARE(b->geometry(), e[3]);
        QCOMPARE(f.mButtonOtherPro->geometry(), e[4]);
        for (const QPushButton *b : {f.mButtonClose, f.mButtonNDNoRemind, f.mButtonADRNoRemind,
                                     f.mButtonKSINoRemind, f.mButtonIMNoRemind, f.mButtonOtherPro})
            for (const char *p : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                  ImageHelper::kPressedImageProperty})
                QVERIFY2(QFile::exists(b->property(p).toString()), qPrintable(b->objectName()));
        QVERIFY(QFile::exists(ImageHelper::imagePath(f.mFrameADRBg)));
        QVERIFY(f.label->styleSheet().contains(QStringLiteral("bold %1px").arg(px[0])));
        QVERIFY(f.label_3->styleSheet().contains(QStringLiteral("normal %1px").arg(px[1])));
        QVERIFY(f.mLabelSogouPy->styleSheet().contains(QStringLiteral("%1px").arg(px[2])));
        QCOMPARE(f.label->text().endsWith(QStringLiteral("：\n\n")), set != ResolutionSet::R1366);
        QVERIFY(f.label->text().contains(QStringLiteral("请确认以下操作：\n")));
        // Both buttons lie above every page.
        const QObjectList order = dialog->children();
        QVERIFY(order.indexOf(f.stackedWidget) < order.indexOf(f.mButtonClose));
        QVERIFY(order.indexOf(f.stackedWidget) < order.indexOf(f.mButtonOtherPro));
    }

    // A silenced page stays away for good; the others are unaffected; the text goes to page 3 only.
    void pagesAndTheirNoLongerRemind()
    {
        StoredGuidanceDialog dialog(ResolutionSet::R1920, mConfig.get());
        const UserGuidanceDialogForm &f = dialog.form();
        dialog.toShow(1, QStringLiteral("X"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.stackedWidget->currentIndex(), 1);
        QVERIFY(f.mLabelShowName->text().isEmpty());
        dialog.toShow(3, QStringLiteral("X"));
        QCOMPARE(f.stackedWidget->currentIndex(), 3);
        QVERIFY(f.mLabelShowName->text().startsWith(
            QStringLiteral("您好，检测到您当前使用的输入法（X）版本较老")));

        dialog.toShow(2, QString());
        f.mButtonKSINoRemind->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(mConfig->getIsRemindKillSoft(), 1);
        {
            LogCapture log;
            dialog.toShow(2, QString());
            QVERIFY(dialog.isHidden());
            QVERIFY(log.contains(QStringLiteral("UserGuidanceDialog index:  2")));
            dialog.toShow(5, QString());
            QVERIFY(dialog.isHidden());
        }
        for (int page : {0, 1, 3}) {
            dialog.toShow(page, QStringLiteral("Y"));
            QVERIFY(dialog.isVisible());
            QCOMPARE(f.stackedWidget->currentIndex(), page);
        }
        const QList<QPair<QPushButton *, int>> buttons{
            {f.mButtonNDNoRemind, 0}, {f.mButtonADRNoRemind, 1}, {f.mButtonIMNoRemind, 3}};
        for (const auto &button : buttons) {
            dialog.toShow(button.second, QString());
            button.first->click();
            QVERIFY(dialog.isHidden());
            dialog.toShow(button.second, QString());
            QVERIFY(dialog.isHidden());
        }
        QCOMPARE(mConfig->getIsRemindNoDevice(), 1);
        QCOMPARE(mConfig->getIsRemindOpenAudioFail(), 1);
        QCOMPARE(mConfig->getIsRemindInputMethod(), 1);
    }

    void closeOtherProblemsAndLinks()
    {
        StoredGuidanceDialog dialog(ResolutionSet::R1366, mConfig.get());
        dialog.toShow(0, QString());
        HelpDialog *help = HelpDialog::forSet(ResolutionSet::R1366);
        help->hide();
        dialog.form().mButtonOtherPro->click();
        QVERIFY(help->isVisible());
        QVERIFY(dialog.isVisible());
        help->move(10, 20);
        dialog.form().mButtonOtherPro->click(); // already open: nothing moves
        QCOMPARE(help->pos(), QPoint(10, 20));
        help->hide();
        dialog.form().mButtonClose->click();
        QVERIFY(dialog.isHidden());
        dialog.toHide(); // hidden: nothing

        FakeUrlOpener opener;
        UrlOpener::setInstance(&opener);
        QLabel *pinyin = dialog.form().mLabelSogouPy;
        QVERIFY(pinyin->text().contains(QStringLiteral("href=\"https://pinyin.sogou.com/\"")));
        emit pinyin->linkActivated(QStringLiteral("https://pinyin.sogou.com/"));
        emit dialog.form().mLabelSogouWb->linkActivated(QStringLiteral("file:///etc/passwd"));
        UrlOpener::setInstance(nullptr);
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://pinyin.sogou.com/"))});
        QCOMPARE(opener.refused.size(), 1);
    }
};

QTEST_MAIN(TestUserGuidanceDialog)
#include "tst_userguidancedialog.moc"
