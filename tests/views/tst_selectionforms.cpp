// The three selection windows' forms in every resolution set, against their tables.
#include "PictureChecks.h"
#include "SelectionTestKit.h"
#include "widgets/PushButton.h"
#include "widgets/TextEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

QRect geometryOf(QWidget *window, const char *name)
{
    QWidget *widget = window->findChild<QWidget *>(QLatin1String(name));
    return widget ? widget->geometry() : QRect();
}

QString pictureOf(QWidget *window, const char *name)
{
    QWidget *widget = window->findChild<QWidget *>(QLatin1String(name));
    return widget ? ImageHelper::imagePath(widget) : QStringLiteral("<no widget>");
}

void addSets()
{
    QTest::addColumn<ResolutionSet>("set");
    for (ResolutionSet set :
         {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
        QTest::newRow(QByteArray::number(int(set)).constData()) << set;
}

} // namespace

class TestSelectionForms : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<UserConfigUtils> settings;
    std::unique_ptr<SpeechSynthesisUtils> speech;

    SelectionServices services() { return {speech.get(), settings.get()}; }

private slots:
    void initTestCase()
    {
        settings = std::make_unique<UserConfigUtils>(dir.filePath(QStringLiteral("preferences.ini")));
        speech = std::make_unique<SpeechSynthesisUtils>(nullptr, nullptr, nullptr, QString());
    }
    void cleanupTestCase()
    {
        speech.reset();
        settings.reset();
    }

    void toolbarForm_data() { addSets(); }
    void toolbarForm()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size, grid;
            int w[5], h, y, x[5];
            QString folder;
        };
        const QHash<int, Expected> table{
            {1366,
             {{128, 22},
              {128, 23},
              {23, 23, 23, 23, 23},
              20,
              1,
              {1, 27, 52, 78, 104},
              ":/zh_res/res1366_768/PaddleWords/"}},
            {1600,
             {{150, 26},
              {150, 26},
              {28, 28, 28, 28, 28},
              24,
              1,
              {1, 31, 60, 90, 120},
              ":/zh_res/res1600_900/PaddleWords/"}},
            {1920,
             {{176, 31},
              {176, 31},
              {33, 33, 33, 33, 33},
              28,
              2,
              {1, 36, 72, 107, 142},
              ":/zh_res/res1920_1080/PaddleWords/"}},
            {4096,
             {{345, 56}, {345, 56}, {50, 66, 66, 66, 70}, 52, 2, {2, 56, 128, 200, 272}, ":/res_svg/19yi/"}},
        };
        const Expected e = table.value(int(set));
        auto window = makeToolbar(set, services());
        QCOMPARE(window->objectName(), QStringLiteral("PaddleWordsDialog%1").arg(int(set)));
        QCOMPARE(window->size(), e.size);
        QCOMPARE(geometryOf(window.get(), "shadowFrame"), QRect(QPoint(0, 0), e.size));
        QCOMPARE(geometryOf(window.get(), "gridFrame"), QRect(QPoint(0, 0), e.grid));
        const char *names[5] = {"mButtonGuidance", "mButtonTranslate", "mButtonSoftkeyboard",
                                "mButtonReading", "mButtonSetting"};
        const char *tips[5] = {"帮助", "文字翻译", "", "中/英文朗读", "选择朗读者"};
        const bool vector = set == ResolutionSet::R4096;
        const char *pictures[5] = {vector ? "translation_gendu_a.svg" : "translation_A0001.png",
                                   vector ? "translation_yi_normal.svg" : "translation_yi_normal.png",
                                   vector ? "translation_punctuation.svg" : "translation_symbol0001.png",
                                   vector ? "translation_gendu.svg" : "translation_gendu_normal.png",
                                   vector ? "translation_saidan.svg" : "translation_saidan_normal.png"};
        for (int i = 0; i < 5; ++i) {
            auto *button = window->findChild<QPushButton *>(QLatin1String(names[i]));
            QVERIFY2(button, names[i]);
            QCOMPARE(button->geometry(), QRect(e.x[i], e.y, e.w[i], e.h));
            QVERIFY(button->text().isEmpty());
            QCOMPARE(button->toolTip(), QString::fromUtf8(tips[i]));
            QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("gridFrame"));
            QCOMPARE(ImageHelper::imagePath(button), e.folder + QLatin1String(pictures[i]));
        }
        QCOMPARE(pictureOf(window.get(), "gridFrame"),
                 e.folder + (vector ? "translation_background.svg" : "translation0004.png"));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::Tool) && flags.testFlag(Qt::FramelessWindowHint) &&
                flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(window->windowTitle(), QStringLiteral("Vorlix"));
        QStringList entries;
        for (QAction *action : window->pronPersonMenu()->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{"女声", "男声", "洛比", "柯禾"}));
        QCOMPARE(window->pronPersonMenu()->parentWidget(), window->form().mButtonSetting);
        QCOMPARE(missingPictures(window.get()), QStringList());
    }

    void keyboardForm_data() { addSets(); }
    void keyboardForm()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size;
            QRect frame;
            int key, row1, row2, col1, col17;
            QSize edit;
            int editY, backY, undoX, enterX;
            QRect close, page;
            QString folder;
        };
        const QHash<int, Expected> table{
            {1366,
             {{553, 112},
              {10, 80, 533, 29},
              18,
              30,
              55,
              80,
              496,
              {53, 19},
              5,
              5,
              5,
              475,
              {535, 2, 15, 15},
              {33, 26, 38, 51},
              ":/zh_res/res1366_768/PaddleWords/"}},
            {1600,
             {{652, 132},
              {10, 90, 635, 34},
              22,
              32,
              60,
              70,
              616,
              {63, 22},
              6,
              6,
              5,
              565,
              {625, 5, 15, 15},
              {13, 29, 42, 56},
              ":/zh_res/res1600_900/PaddleWords/"}},
            {1920,
             {{782, 159},
              {15, 110, 754, 41},
              26,
              40,
              75,
              112,
              723,
              {75, 26},
              7,
              6,
              10,
              670,
              {758, 5, 18, 18},
              {34, 36, 50, 68},
              ":/zh_res/res1920_1080/PaddleWords/"}},
            {4096,
             {{1560, 312},
              {30, 220, 1508, 82},
              52,
              80,
              150,
              224,
              1446,
              {150, 52},
              14,
              12,
              20,
              1340,
              {1516, 10, 36, 36},
              {68, 72, 100, 136},
              ":/res_svg/19yi/"}},
        };
        const Expected e = table.value(int(set));
        const bool vector = set == ResolutionSet::R4096;
        auto window = makeKeyboard(set, nullptr);
        QCOMPARE(window->objectName(), QStringLiteral("SoftKeyboardDialog%1").arg(int(set)));
        QCOMPARE(window->size(), e.size);
        QCOMPARE(geometryOf(window.get(), "bgFrame"), QRect(QPoint(0, 0), e.size));
        QCOMPARE(geometryOf(window.get(), "gridFrame1"), e.frame);
        QCOMPARE(geometryOf(window.get(), "mButton01"), QRect(e.col1, e.row1, e.key, e.key));
        QCOMPARE(geometryOf(window.get(), "mButton17"), QRect(e.col17, e.row1, e.key, e.key));
        QCOMPARE(geometryOf(window.get(), "mButton18"), QRect(e.col1, e.row2, e.key, e.key));
        QCOMPARE(geometryOf(window.get(), "mButton34"), QRect(e.col17, e.row2, e.key, e.key));
        QCOMPARE(geometryOf(window.get(), "mButtonReturnLast"), QRect(QPoint(e.undoX, e.editY), e.edit));
        QCOMPARE(geometryOf(window.get(), "mButtonEnter"), QRect(QPoint(e.enterX, e.editY), e.edit));
        QCOMPARE(window->findChild<QWidget *>("mButtonBackspace")->y(), e.backY);
        QCOMPARE(window->findChild<QWidget *>("mButtonEnter")->parentWidget()->objectName(),
                 QStringLiteral("gridFrame1"));
        QCOMPARE(geometryOf(window.get(), "mButtonClose"), e.close);
        QCOMPARE(geometryOf(window.get(), "mCheckChangeSignOnOff"), e.page);
        QCOMPARE(window->findChildren<PushButton *>().size(), 43);
        QVERIFY(!window->form().mCheckChangeSignOnOff->isChecked());

        const QString state1 = vector ? "_1.svg" : "0001.png";
        QCOMPARE(pictureOf(window.get(), "mButton01"),
                 e.folder + "translation_symbol_panel_ch/translation_symbol_panel_ch1" + state1);
        QCOMPARE(pictureOf(window.get(), "mButton20"),
                 e.folder + "translation_symbol_panel_ch/translation_symbol_panel_ch8" + state1);
        QCOMPARE(pictureOf(window.get(), "mButton29"),
                 e.folder +
                     (vector ? "translation_symbol_panel_tongyong/translation_symbol_panel_tongyong1"
                             : "translation_symbol_panel_tongyong/translation_symbol_tongyong1") +
                     state1);
        QCOMPARE(pictureOf(window.get(), "mButtonReturnLast"),
                 e.folder + "translation_symbol_panel_ch/translation_symbol_panel_ch39" + state1);
        QCOMPARE(pictureOf(window.get(), "bgFrame"),
                 e.folder +
                     (vector ? "translation_symbol_panel_bule.svg" : "translation_symbol_panel_bule.png"));
        QCOMPARE(pictureOf(window.get(), "mButtonClose"),
                 e.folder + (vector ? "translation_symbol_panel_close1.svg"
                                    : "translation_symbol_panel_close0001.png"));
        // The close button's picture is the long message's too; here it sits on the light panel.
        for (const char *property : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                     ImageHelper::kPressedImageProperty}) {
            const QString picture = window->form().mButtonClose->property(property).toString();
            const double share = shareStandingOut(picture, e.close.size(), QColor(0xF6, 0xFC, 0xFE));
            QVERIFY2(share >= 0.05, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(share)));
        }

        // The page switch restyles keys 01 to 28 only.
        window->form().mCheckChangeSignOnOff->click();
        QVERIFY(window->isEnglish());
        QCOMPARE(pictureOf(window.get(), "mButton28"),
                 e.folder + "translation_symbol_panel_en/translation_symbol_panel_en28" + state1);
        QCOMPARE(pictureOf(window.get(), "mButton30"),
                 e.folder +
                     (vector ? "translation_symbol_panel_tongyong/translation_symbol_panel_tongyong2"
                             : "translation_symbol_panel_tongyong/translation_symbol_tongyong2") +
                     state1);
        QCOMPARE(pictureOf(window.get(), "mButtonEnter"),
                 e.folder + "translation_symbol_panel_ch/translation_symbol_panel_ch32" + state1);
        QCOMPARE(missingPictures(window.get()), QStringList());
        window->form().mCheckChangeSignOnOff->click();
        QVERIFY(!window->isEnglish());
        QCOMPARE(pictureOf(window.get(), "mButton28"),
                 e.folder + "translation_symbol_panel_ch/translation_symbol_panel_ch28" + state1);

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::Tool) && flags.testFlag(Qt::FramelessWindowHint) &&
                flags.testFlag(Qt::WindowStaysOnTopHint) && flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QCOMPARE(window->windowTitle(), QStringLiteral("TessorSignSoftKeyboard"));
        QCOMPARE(window->focusPolicy(), Qt::NoFocus);
        QCOMPARE(window->longPressTimer()->interval(), 500);
        QVERIFY(window->longPressTimer()->isSingleShot());
        QCOMPARE(window->repeatTimer()->interval(), 30);
        QCOMPARE(missingPictures(window.get()), QStringList());
    }

    void translationForm_data() { addSets(); }
    void translationForm()
    {
        QFETCH(ResolutionSet, set);
        // Rows of the window's set table: geometry of each widget, then the font sizes.
        const QHash<int, QList<QRect>> geometry{
            {1920,
             {{0, 1, 456, 46},
              {420, 0, 36, 42},
              {100, 10, 140, 31},
              {250, 15, 18, 18},
              {270, 10, 140, 31},
              {0, 46, 456, 315},
              {140, 10, 161, 25},
              {380, 5, 24, 24},
              {420, 5, 24, 24},
              {10, 36, 48, 20}, // wide enough for "原文:" at 19 px
              {10, 57, 435, 90},
              {0, 165, 456, 4},
              {10, 170, 48, 20},
              {320, 170, 85, 25},
              {410, 170, 30, 26},
              {10, 190, 435, 90}}},
            {1600,
             {{0, 0, 380, 38},
              {350, 0, 30, 35},
              {82, 10, 115, 22},
              {200, 12, 18, 18},
              {220, 10, 115, 22},
              {0, 38, 380, 262},
              {140, 8, 121, 21},
              {320, 8, 20, 20},
              {350, 8, 20, 20},
              {10, 36, 41, 20},
              {10, 57, 369, 70},
              {0, 135, 380, 4},
              {10, 140, 41, 20},
              {260, 140, 75, 23},
              {340, 140, 25, 21},
              {10, 161, 369, 70}}},
            {1366,
             {{0, 0, 323, 32},
              {297, 0, 26, 30},
              {70, 5, 100, 22},
              {170, 7, 18, 18},
              {190, 5, 100, 22},
              {0, 32, 323, 228},
              {110, 6, 101, 18},
              {260, 6, 18, 18},
              {290, 6, 18, 18},
              {10, 30, 41, 20},
              {10, 52, 310, 60},
              {0, 120, 323, 4},
              {10, 130, 41, 20},
              {220, 130, 65, 21},
              {290, 130, 21, 18},
              {10, 151, 310, 60}}},
            {4096,
             {{0, 0, 912, 98},
              {840, 0, 72, 84},
              {190, 15, 300, 62},
              {500, 30, 30, 30},
              {530, 15, 300, 62},
              {0, 92, 912, 630},
              {290, 10, 322, 50},
              {790, 10, 48, 48},
              {850, 10, 48, 48},
              {10, 36, 95, 40},
              {25, 90, 861, 181},
              {0, 305, 912, 12},
              {10, 330, 95, 40},
              {660, 330, 160, 30},
              {830, 320, 60, 52},
              {25, 390, 861, 190}}},
        };
        const char *names[16] = {"Menu",
                                 "mButtonClose",
                                 "mComboTextTranslateSrcLanguage",
                                 "label",
                                 "mComboTextTranslateLanguage",
                                 "Bg",
                                 "mLabelShow",
                                 "mButtonEdit",
                                 "mButtonCopy",
                                 "mTextSource",
                                 "mTextEditSource",
                                 "line",
                                 "mTextTarget",
                                 "mButtonMoreTranResult",
                                 "mButtonFollowSpeak",
                                 "mTextEditTarget"};
        const QHash<int, QSize> sizes{
            {1920, {456, 361}}, {1600, {380, 300}}, {1366, {323, 260}}, {4096, {912, 722}}};
        // combo, status, captions, text, "更多释义" font px
        const QHash<int, QList<int>> fonts{{1920, {18, 15, 19, 18, 15}},
                                           {1600, {15, 13, 17, 16, 12}},
                                           {1366, {12, 11, 13, 12, 11}},
                                           {4096, {40, 30, 38, 36, 30}}};
        const QHash<int, QString> folders{{1920, ":/zh_res/res1920_1080/TextTranslate/"},
                                          {1600, ":/zh_res/res1600_900/TextTranslate/"},
                                          {1366, ":/zh_res/res1366_768/TextTranslate/"},
                                          {4096, ":/res_svg/18text_translation_pop_up/"}};
        TextTranslateServices presenter;
        presenter.settings = settings.get();
        auto window = makeTranslation(set, services(), presenter);
        QCOMPARE(window->objectName(), QStringLiteral("TextTranslateDialog%1").arg(int(set)));
        QCOMPARE(window->size(), sizes.value(int(set)));
        QCOMPARE(geometryOf(window.get(), "Shadow"), QRect(QPoint(0, 0), sizes.value(int(set))));
        QCOMPARE(geometryOf(window.get(), "gridFrame"), QRect(QPoint(0, 0), sizes.value(int(set))));
        for (int i = 0; i < 16; ++i)
            QVERIFY2(geometryOf(window.get(), names[i]) == geometry.value(int(set)).at(i), names[i]);
        QVERIFY(qobject_cast<TextEdit *>(window->form().mTextEditSource));

        const QList<int> px = fonts.value(int(set));
        const auto hasFont = [](QWidget *widget, int size) {
            return widget->styleSheet().contains(QStringLiteral("font:%1px").arg(size));
        };
        QVERIFY(hasFont(window->form().mComboTextTranslateLanguage, px[0]));
        QVERIFY(hasFont(window->form().mComboTextTranslateSrcLanguage, px[0]));
        window->setTranslateStatus(1);
        QVERIFY(hasFont(window->form().mLabelShow, px[1]));
        QVERIFY(hasFont(window->form().mTextSource, px[2]));
        QVERIFY(hasFont(window->form().mTextTarget, px[2]));
        QVERIFY(hasFont(window->form().mTextEditSource, px[3]));
        QVERIFY(hasFont(window->form().mTextEditTarget, px[3]));
        QVERIFY(hasFont(window->form().mButtonMoreTranResult, px[4]));
        QCOMPARE(window->form().mTextSource->text(), QStringLiteral("原文:"));
        QCOMPARE(window->form().mTextTarget->text(), QStringLiteral("译文:"));
        QCOMPARE(window->form().mButtonMoreTranResult->text(), QStringLiteral("更多释义 >"));
        QCOMPARE(window->form().mButtonEdit->toolTip(), QStringLiteral("编辑原文"));
        QCOMPARE(window->form().mButtonCopy->toolTip(), QStringLiteral("复制译文"));

        QComboBox *target = window->form().mComboTextTranslateLanguage;
        QComboBox *source = window->form().mComboTextTranslateSrcLanguage;
        QCOMPARE(target->count(), 29);
        QCOMPARE(source->count(), 30);
        QCOMPARE(target->itemText(0), QStringLiteral("中文(简体)"));
        QCOMPARE(target->itemText(4), QStringLiteral("英语"));
        QCOMPARE(target->itemText(28), QStringLiteral("越南语"));
        QCOMPARE(source->itemText(0), QStringLiteral("自动检测"));
        QCOMPARE(source->itemText(5), QStringLiteral("英语"));

        const QString folder = folders.value(int(set));
        const bool vector = set == ResolutionSet::R4096;
        QCOMPARE(pictureOf(window.get(), "Menu"),
                 folder + (vector ? "text_translation_pop_up_navigation.svg"
                                  : "text_translation_pop_up_navigation.png"));
        QCOMPARE(pictureOf(window.get(), "mButtonClose"),
                 folder + (vector ? "text_translation_pop_up_btn_sut_down_normal.svg"
                                  : "text_translation_pop_up_btn_sut_down_normal.png"));
        QCOMPARE(pictureOf(window.get(), "mButtonFollowSpeak"),
                 folder + (vector ? "translation_gendu_l_normal.svg" : "translation_gendu_l0001.png"));
        QCOMPARE(pictureOf(window.get(), "label"),
                 QStringLiteral(":/res_svg/18text_translation_pop_up/jiantou.svg"));
        // The 1366 set takes its combo arrows from the 1600 folder.
        const QString arrows = set == ResolutionSet::R1366 ? folders.value(1600) : folder;
        QVERIFY(target->styleSheet().contains(arrows + "text_translation_pop_up_btn_arrow_normal"));
        QVERIFY(QFile::exists(arrows + (vector ? "text_translation_pop_up_btn_arrow_hover.svg"
                                               : "text_translation_pop_up_btn_arrow_hover.png")));

        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint) && flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!flags.testFlag(Qt::Tool));
        QCOMPARE(window->windowTitle(), QStringLiteral("Vorlix"));
        QVERIFY(window->form().mTextEditSource->isReadOnly());
        QVERIFY(window->form().mTextEditTarget->isReadOnly());
        QCOMPARE(window->form().mTextEditTarget->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(window->form().mTextEditSource->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(missingPictures(window.get()), QStringList());
    }
};

QTEST_MAIN(TestSelectionForms)
#include "tst_selectionforms.moc"
