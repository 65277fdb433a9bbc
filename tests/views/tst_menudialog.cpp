// The tray panel: its form in the four sets, its behaviour through the real presenter on a real
// settings file (combos, switch, buttons, links, the windows it opens), and its place in the
// program: the tray icon opens it and it opens the main window on a page.
#include "FakeMediaPlayer.h"
#include "FakeUrlOpener.h"
#include "MainWindowRig.h"
#include "SelectionTestKit.h"
#include "core/HeaderConstants.h"
#include "views/common/ComboBox.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"
#include "views/dialogs/help/HelpDialog.h"
#include "views/dialogs/question/QuitDialog.h"
#include "views/mainwindow/MainWindowBase.h"
#include "views/tray/MenuDialogLeaves.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

constexpr ResolutionSet kSets[] = {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920,
                                   ResolutionSet::R4096};

std::unique_ptr<MenuDialog> makePanel(ResolutionSet set, MenuDialogServices services)
{
    switch (set) {
    case ResolutionSet::R1366:
        return std::make_unique<MenuDialog1366>(nullptr, std::move(services));
    case ResolutionSet::R1600:
        return std::make_unique<MenuDialog1600>(nullptr, std::move(services));
    case ResolutionSet::R1920:
        return std::make_unique<MenuDialog1920>(nullptr, std::move(services));
    case ResolutionSet::R4096:
        break;
    }
    return std::make_unique<MenuDialog4096>(nullptr, std::move(services));
}

RecogLanguge language(const QString &code, const QString &name, const QString &shortName)
{
    RecogLanguge entry;
    entry.language = code;
    entry.name = name;
    entry.shortName = shortName;
    return entry;
}

const QList<RecogLanguge> kLanguages = {language("zh_cn", "普通话", "zh"), language("en_us", "英语", "en"),
                                        language("ja_jp", "日语", "jp")};

// The settings window as the program makes it, on the test's services.
struct MainWindow : MainWindowBase
{
    MainWindow(ResolutionSet set, MainWindowServices services)
        : MainWindowBase(set, nullptr, services)
    {}
};

// The names a combo lists, and the one it shows.
QStringList rows(const QComboBox *combo)
{
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names;
}

// Every picture a style sheet of the window or its children names, with the widget's name.
QStringList styleSheetPictures(QWidget *window)
{
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    for (QWidget *widget : widgets) {
        auto it = url.globalMatch(ImageHelper::styleSheetWhenShown(widget));
        while (it.hasNext())
            found << widget->objectName() + QLatin1Char(' ') + it.next().captured(1);
    }
    return found;
}

} // namespace

class TestMenuDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<UserConfigUtils> mConfig;
    FakeInputHookBackend mBackend;
    std::unique_ptr<HookManager> mHooks;
    FakeUrlOpener mOpener;
    std::unique_ptr<FakeMediaPlayer> mPlayer;
    std::unique_ptr<SpeechSynthesisUtils> mSpeech;
    std::unique_ptr<PaddleWordsDialog> mToolbar;
    std::unique_ptr<MenuDialog> mPanel;

    void settings(const QStringList &config)
    {
        const QString path = mDir->filePath(QStringLiteral("preferences.ini"));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("config"));
            for (const QString &line : config)
                ini.setValue(line.section('=', 0, 0), line.section('=', 1));
        }
        mConfig = std::make_unique<UserConfigUtils>(path);
    }

    MenuDialogServices services()
    {
        return {MenuServices{mConfig.get(), mHooks.get(), &mOpener, QStringLiteral("www.vorlix.example")},
                mSpeech.get()};
    }

    // The panel of `set` on the test's services, with the test's selection toolbar beside it.
    MenuDialog *panel(ResolutionSet set)
    {
        mToolbar = makeToolbar(set, SelectionServices{mSpeech.get(), mConfig.get()});
        SetRegistry<PaddleWordsDialog>::replace(set, mToolbar.get());
        mPanel = makePanel(set, services());
        return mPanel.get();
    }

    void startSpeech()
    {
        emit mSpeech->speechSynthesis(QStringLiteral("text"), 0, 5, 5, 5);
        mSpeech->onSpeechSynthesisResult("clip");
        QVERIFY(mSpeech->isPlaying());
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        settings({});
        mHooks = std::make_unique<HookManager>(&mBackend);
        mBackend.calls.clear();
        mOpener.opened.clear();
        mPlayer = std::make_unique<FakeMediaPlayer>();
        mSpeech = std::make_unique<SpeechSynthesisUtils>(mPlayer.get(), nullptr, nullptr,
                                                         mDir->filePath(QStringLiteral("clip.mp3")));
    }
    void cleanup()
    {
        for (ResolutionSet set : kSets)
            SetRegistry<PaddleWordsDialog>::replace(set, nullptr);
        mPanel.reset();
        mToolbar.reset();
        mSpeech.reset();
        mPlayer.reset();
        mHooks.reset();
        mConfig.reset();
        mDir.reset();
    }

    // The two fields that name the language (dictation, voice source) write it in the size of the
    // words on the three translation fields' language pictures (15 of 150 x 30, at the set's icon
    // size), not in a font of their own.
    void languageFieldsShareOneFont_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<int>("px");
        QTest::newRow("1366") << ResolutionSet::R1366 << 12; // icons 120 x 25
        QTest::newRow("1600") << ResolutionSet::R1600 << 12; // 125 x 25
        QTest::newRow("1920") << ResolutionSet::R1920 << 15; // 150 x 30
        QTest::newRow("4096") << ResolutionSet::R4096 << 30; // 300 x 65
    }
    void languageFieldsShareOneFont()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(int, px);
        MenuDialog *p = panel(set);
        p->show();
        const MenuDialogForm &f = p->form();
        QCOMPARE(f.mComboDictationLanguage->font().pixelSize(), px);
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->font().pixelSize(), px);
    }

    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        // dialog; tessor, guidance, setting, website; help, feedback, quit; combos (x, w, h and the
        // five y); switch; label_10..13; device name, explain button
        QTest::addColumn<QList<QRect>>("rects");
        QTest::addColumn<QList<int>>("combo");
        // dictation icon, voice source icon, translation icon
        QTest::addColumn<QList<QSize>>("icons");
        // label_10, label_11, label_12, label_13, device name (px)
        QTest::addColumn<QList<int>>("fonts");
        QTest::addColumn<QString>("switchPicture");
        QTest::addColumn<QString>("explainPicture");
        QTest::addColumn<bool>("framedDictation");
        const QString bar = QStringLiteral("Menu/right_click_bar_220x30normal.png");
        const QString off = QStringLiteral("right_click_btn_close_normal");
        QTest::newRow("1366") << ResolutionSet::R1366
                              << QList<QRect>{{0, 0, 206, 512},   {2, 48, 100, 96},    {104, 48, 102, 96},
                                              {2, 146, 100, 95},  {104, 146, 102, 95}, {2, 482, 58, 26},
                                              {70, 480, 58, 26},  {145, 482, 58, 26},  {153, 395, 36, 18},
                                              {50, 243, 131, 20}, {50, 300, 131, 20},  {50, 390, 91, 20},
                                              {15, 430, 31, 20},  {30, 0, 20, 20},     {0, 0, 20, 20}}
                              << QList<int>{50, 138, 26, 268, 322, 357, 415, 445}
                              << QList<QSize>{{32, 24}, {32, 24}, {120, 25}} << QList<int>{14, 14, 12, 14, 13}
                              << ":/zh_res/res1366_768/Menu/" + off + ".png"
                              << ":/zh_res/res1600_900/" + bar << false;
        QTest::newRow("1600") << ResolutionSet::R1600
                              << QList<QRect>{{0, 0, 242, 602},   {0, 56, 120, 112},    {123, 56, 121, 112},
                                              {0, 172, 120, 111}, {123, 172, 120, 111}, {0, 568, 68, 30},
                                              {90, 570, 68, 30},  {170, 568, 68, 30},   {178, 460, 42, 20},
                                              {50, 290, 161, 20}, {50, 350, 151, 20},   {50, 460, 121, 20},
                                              {20, 510, 31, 20},  {50, 0, 20, 20},      {20, 0, 20, 20}}
                              << QList<int>{57, 162, 30, 315, 378, 419, 488, 525}
                              << QList<QSize>{{32, 25}, {32, 24}, {125, 25}} << QList<int>{15, 15, 15, 14, 14}
                              << ":/zh_res/res1600_900/Menu/" + off + ".png"
                              << ":/zh_res/res1600_900/" + bar << false;
        QTest::newRow("1920") << ResolutionSet::R1920
                              << QList<QRect>{{0, 0, 284, 708},   {0, 66, 141, 132},    {145, 66, 141, 132},
                                              {0, 203, 141, 130}, {145, 203, 141, 130}, {0, 667, 80, 36},
                                              {100, 667, 80, 36}, {200, 667, 80, 36},   {215, 540, 49, 32},
                                              {70, 340, 161, 25}, {70, 415, 151, 25},   {70, 540, 141, 25},
                                              {25, 600, 35, 25},  {40, 0, 20, 20},      {0, 10, 20, 20}}
                              << QList<int>{70, 195, 36, 370, 444, 493, 572, 620}
                              << QList<QSize>{{38, 34}, {38, 34}, {150, 30}} << QList<int>{18, 18, 18, 16, 18}
                              << ":/zh_res/res1920_1080/Menu/" + off + ".png"
                              << ":/zh_res/res1920_1080/" + bar << false;
        QTest::newRow("4096") << ResolutionSet::R4096
                              << QList<QRect>{{0, 0, 568, 1414},    {0, 133, 282, 264},
                                              {285, 133, 282, 264}, {0, 405, 282, 260},
                                              {285, 405, 282, 260}, {10, 1330, 160, 72},
                                              {210, 1330, 160, 72}, {400, 1330, 160, 72},
                                              {440, 1070, 98, 64},  {130, 680, 311, 50},
                                              {130, 830, 321, 50},  {130, 1080, 291, 45},
                                              {60, 1200, 70, 40},   {40, 0, 20, 20},
                                              {0, 10, 20, 20}}
                              << QList<int>{140, 390, 72, 740, 890, 985, 1140, 1230}
                              << QList<QSize>{{74, 46}, {74, 46}, {300, 65}} << QList<int>{36, 36, 36, 30, 18}
                              << ":/res_svg/12right_click/" + off + ".svg"
                              << ":/zh_res/res1920_1080/" + bar << true;
    }
    void form()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(QList<QRect>, rects);
        QFETCH(QList<int>, combo);
        QFETCH(QList<QSize>, icons);
        QFETCH(QList<int>, fonts);
        QFETCH(QString, switchPicture);
        QFETCH(QString, explainPicture);
        QFETCH(bool, framedDictation);

        MenuDialog *dialog = panel(set);
        const MenuDialogForm &f = dialog->form();
        QCOMPARE(dialog->objectName(), QStringLiteral("MenuDialog%1").arg(int(set)));
        QCOMPARE(dialog->metaObject()->className(), qPrintable(dialog->objectName()));
        QCOMPARE(dialog->size(), rects[0].size());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
        QCOMPARE(dialog->windowFlags(), Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog->isHidden());

        QCOMPARE(f.Shadow->parentWidget(), dialog);
        QCOMPARE(f.Layout->parentWidget(), f.Shadow);
        QCOMPARE(f.Shadow->geometry(), rects[0]);
        QCOMPARE(f.Layout->geometry(), rects[0]);
        QCOMPARE(ImageHelper::imagePath(f.Layout),
                 QStringLiteral(":/res_svg/12right_click/right_click_background.svg"));

        const QList<QWidget *> placed = {
            f.mButtonTessor,   f.mButtonAppGuidance, f.mButtonSetting, f.mButtonWebsite,
            f.mButtonHelp,     f.mButtonFeedback,    f.mButtonQuit,    f.mCheckTextTranslateMode,
            f.label_10,        f.label_11,           f.label_12,       f.label_13,
            f.mTextDeviceName, f.mButtonOpenExplain};
        for (int i = 0; i < placed.size(); ++i) {
            QCOMPARE(placed[i]->parentWidget(), f.Layout);
            QVERIFY2(placed[i]->geometry() == rects[i + 1], qPrintable(placed[i]->objectName()));
        }
        const QList<ComboBox *> combos = {f.mComboDictationLanguage, f.mComboVoiceTranslateSrcLanguage,
                                          f.mComboVoiceTranslateTarLanguage, f.mComboTextTranslateSrcLanguage,
                                          f.mComboTextTranslateLanguage};
        for (int i = 0; i < combos.size(); ++i)
            QCOMPARE(combos[i]->geometry(), QRect(combo[0], combo[3 + i], combo[1], combo[2]));

        // Icons and items: four placeholders, then the 29 language pictures (30 with "testing").
        QCOMPARE(f.mComboDictationLanguage->iconSize(), icons[0]);
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->iconSize(), icons[1]);
        QCOMPARE(f.mComboDictationLanguage->count(), 4);
        QVERIFY(!f.mComboDictationLanguage->itemIcon(0).pixmap(icons[0]).isNull());
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->count(), 4);
        QCOMPARE(f.mComboVoiceTranslateTarLanguage->count(), 29);
        QCOMPARE(f.mComboTextTranslateSrcLanguage->count(), 30);
        QCOMPARE(f.mComboTextTranslateLanguage->count(), 29);
        for (ComboBox *box : combos.mid(2)) {
            QCOMPARE(box->iconSize(), icons[2]);
            for (int i = 0; i < box->count(); ++i) {
                QVERIFY(box->itemText(i).isEmpty());
                QVERIFY2(!box->itemIcon(i).pixmap(icons[2]).isNull(), qPrintable(box->objectName()));
            }
        }
        const QStringList words = MenuDialogForm::translateLanguageWords();
        QCOMPARE(words.size(), TRANSLATE_LANGUAGE_LIST.size());
        for (const QString &word : words)
            QVERIFY2(QFile::exists(MenuDialogForm::translateLanguageIcon(word)), qPrintable(word));

        // Texts, fonts, tool tips and what starts hidden.
        QCOMPARE(f.label_10->text(), QStringLiteral("用户语言"));
        QCOMPARE(f.label_11->text(), QStringLiteral("语音转字"));
        QCOMPARE(f.label_12->text(), QStringLiteral("划词翻译/朗读"));
        QCOMPARE(f.label_13->text(), QStringLiteral("语言"));
        const QList<QLabel *> labels = {f.label_10, f.label_11, f.label_12, f.label_13};
        for (int i = 0; i < labels.size(); ++i) {
            const QString bold = i < 3 ? QStringLiteral("bold ") : QString();
            QVERIFY2(labels[i]->styleSheet().contains(
                         QStringLiteral("font:%1%2px \"微软雅黑\"").arg(bold).arg(fonts[i])),
                     qPrintable(labels[i]->styleSheet()));
        }
        QVERIFY(f.mTextDeviceName->styleSheet().contains(QStringLiteral("font:%1px").arg(fonts[4])));
        QCOMPARE(f.mComboDictationLanguage->toolTip(), QStringLiteral("说话语言"));
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->toolTip(), QStringLiteral("说话语言"));
        QCOMPARE(f.mComboVoiceTranslateTarLanguage->toolTip(), QStringLiteral("文字语言"));
        QCOMPARE(f.mComboTextTranslateLanguage->toolTip(), QStringLiteral("译文语言"));
        QVERIFY(f.mComboTextTranslateSrcLanguage->toolTip().isEmpty());
        QCOMPARE(f.mComboDictationLanguage->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->focusPolicy(), Qt::NoFocus);
        for (QWidget *hidden :
             {static_cast<QWidget *>(f.mButtonFeedback), static_cast<QWidget *>(f.mTextDeviceName),
              static_cast<QWidget *>(f.mButtonOpenExplain)})
            QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
        for (QWidget *shown : placed.mid(0, 4) + QList<QWidget *>{f.mButtonHelp, f.mButtonQuit})
            QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
        f.mComboVoiceTranslateSrcLanguage->showPopup();
        QVERIFY(!f.mComboVoiceTranslateSrcLanguage->isPopupVisible());

        // The set's own pictures; every picture named anywhere exists.
        QVERIFY(f.mCheckTextTranslateMode->styleSheet().contains(switchPicture));
        QCOMPARE(ImageHelper::imagePath(f.mButtonOpenExplain), explainPicture);
        QCOMPARE(f.mComboDictationLanguage->styleSheet().contains(QStringLiteral("#fff6fe")),
                 framedDictation);
        QCOMPARE(ImageHelper::imagePath(f.mButtonQuit),
                 QStringLiteral(":/res_svg/12right_click/right_click_btn_drop_out1.svg"));
        QVERIFY(missingPictures(dialog).isEmpty());
        QVERIFY(styleSheetPictures(dialog).size() >= 20);
        for (const QString &picture : styleSheetPictures(dialog))
            QVERIFY2(QFile::exists(picture.section(' ', 1)), qPrintable(picture));

        // Stacking, bottom to top, as the form raises them.
        QStringList stacked;
        for (QObject *child : f.Layout->children())
            stacked << child->objectName();
        QCOMPARE(
            stacked,
            QStringList({"mButtonQuit", "mButtonFeedback", "mButtonTessor", "mButtonAppGuidance",
                         "mButtonSetting", "mButtonWebsite", "mCheckTextTranslateMode", "mButtonOpenExplain",
                         "mComboDictationLanguage", "mComboVoiceTranslateSrcLanguage",
                         "mComboVoiceTranslateTarLanguage", "mTextDeviceName", "mComboTextTranslateLanguage",
                         "mButtonHelp", "mComboTextTranslateSrcLanguage", "label_11", "label_10", "label_12",
                         "label_13"}));
    }

    // The stored choices show at start-up without being written back; the user's choices become
    // settings; a change made elsewhere shows, and its echo stops at the presenter.
    void combosAndSettings()
    {
        settings({"voiceTranslateTargetLanguage=6", "textTranslateSrcLanguage=3", "textTranslateLanguage=5"});
        QSignalSpy updates(mConfig.get(), &UserConfigUtils::signalUpdate);
        MenuDialog *p = panel(ResolutionSet::R1920);
        const MenuDialogForm &f = p->form();
        QCOMPARE(f.mComboVoiceTranslateTarLanguage->currentIndex(), 6);
        QCOMPARE(f.mComboTextTranslateSrcLanguage->currentIndex(), 3);
        QCOMPARE(f.mComboTextTranslateLanguage->currentIndex(), 5);
        QVERIFY(!f.mCheckTextTranslateMode->isChecked());
        QCOMPARE(updates.count(), 0);

        f.mComboVoiceTranslateTarLanguage->setCurrentIndex(8);
        f.mComboTextTranslateSrcLanguage->setCurrentIndex(0);
        f.mComboTextTranslateLanguage->setCurrentIndex(28);
        QCOMPARE(mConfig->getVoiceTranslateTargetLanguage(), 8);
        QCOMPARE(mConfig->getTextTranslateSrcLanguage(), 0);
        QCOMPARE(mConfig->getTextTranslateLanguage(), 28);

        // Elsewhere (the main window): the panel follows; one echo is stored, then it stops.
        updates.clear();
        mConfig->setTextTranslateLanguage(4);
        QCOMPARE(f.mComboTextTranslateLanguage->currentIndex(), 4);
        QCOMPARE(updates.count(), 2);

        // The index already current writes nothing.
        updates.clear();
        p->setTextTranslateLanguage(4);
        p->setVoiceTranslateTargetLanguage(8);
        p->setTextTranslateSrcLanguage(0);
        p->setVoiceTranslateSourceLanguage(2);
        QCOMPARE(updates.count(), 0);
    }

    // The server's list fills the two dictation combos; the user's choice sets both languages and
    // the mirror follows; an index outside the list clears both and stores nothing.
    void recognitionLanguages()
    {
        settings({"recognitionLanguage=0"});
        MenuDialog *p = panel(ResolutionSet::R1366);
        const MenuDialogForm &f = p->form();
        QSignalSpy updates(mConfig.get(), &UserConfigUtils::signalUpdate);

        p->setLanguages({});
        QCOMPARE(f.mComboDictationLanguage->count(), 4);

        p->setLanguages(kLanguages);
        QCOMPARE(updates.count(), 0);
        for (ComboBox *box : {f.mComboDictationLanguage, f.mComboVoiceTranslateSrcLanguage}) {
            QCOMPARE(box->count(), 3);
            QCOMPARE(box->currentIndex(), 0);
            QCOMPARE(box->itemText(1), QStringLiteral("英语"));
            QVERIFY(!box->itemIcon(0).isNull());
            QVERIFY(!box->itemIcon(1).isNull());
            QVERIFY(box->itemIcon(2).isNull());
        }

        f.mComboDictationLanguage->setCurrentIndex(2);
        QCOMPARE(mConfig->getRecognitionLanguage(), 2);
        QCOMPARE(mConfig->getVoiceTranslateSourceLanguage(), 2);
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->currentIndex(), 2);

        // An empty list keeps the items and the presenter's list: the rule still knows English.
        mConfig->setVoiceTranslateTargetLanguage(6); // Japanese follows the spoken Japanese
        p->setLanguages({});
        QCOMPARE(f.mComboDictationLanguage->count(), 3);
        f.mComboDictationLanguage->setCurrentIndex(1);
        QCOMPARE(mConfig->getVoiceTranslateTargetLanguage(), 4);

        updates.clear();
        p->setRecognitionLanguage(7);
        QCOMPARE(f.mComboDictationLanguage->currentIndex(), -1);
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->currentIndex(), -1);
        QCOMPARE(mConfig->getRecognitionLanguage(), 1);
        QCOMPARE(updates.count(), 0);
    }

    // Offline the server's list never arrives. The panel and the settings window list the
    // languages the settings window always listed in its place, with their flags, and show the
    // stored one from the start; a row picked in either shows its name in both and is the stored
    // language. When the server's list arrives it replaces the rows; the panel still shows the
    // stored language.
    void languagesBeforeTheServerList_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        for (ResolutionSet set : kSets)
            QTest::newRow(QByteArray::number(int(set)).constData()) << set;
    }
    void languagesBeforeTheServerList()
    {
        QFETCH(ResolutionSet, set);
        settings({"recognitionLanguage=2"});
        MenuDialog *p = panel(set);
        SetRegistry<MenuDialog>::replace(set, p);
        auto rig = std::make_unique<MainWindowRig>();
        MainWindowServices services = rig->services();
        services.config = mConfig.get();
        auto window = std::make_unique<MainWindow>(set, services);
        const MenuDialogForm &f = p->form();
        const QList<QComboBox *> pickers = {f.mComboDictationLanguage, f.mComboVoiceTranslateSrcLanguage,
                                            window->form().mComboDictationLanguage,
                                            window->form().mComboVoiceTranslateSrcLanguage};
        const QStringList names = {"中文", "粤语", "四川话", "英语"};
        for (QComboBox *picker : pickers) {
            const QString where = picker->window()->objectName() + ' ' + picker->objectName();
            QCOMPARE(rows(picker), names);
            QVERIFY2(picker->currentText() == "四川话", qPrintable(where + ": " + picker->currentText()));
            const QImage chinese = picker->itemIcon(0).pixmap(picker->iconSize()).toImage();
            const QImage english = picker->itemIcon(3).pixmap(picker->iconSize()).toImage();
            QVERIFY2(!chinese.isNull() && !english.isNull() && chinese != english, qPrintable(where));
            for (int row = 1; row < 3; ++row)
                QCOMPARE(picker->itemIcon(row).pixmap(picker->iconSize()).toImage(), chinese);
        }

        QSignalSpy updates(mConfig.get(), &UserConfigUtils::signalUpdate);
        const std::pair<QComboBox *, int> picks[] = {{f.mComboDictationLanguage, 1},
                                                     {window->form().mComboDictationLanguage, 3}};
        for (const auto &[picker, row] : picks) {
            picker->setCurrentIndex(row);
            QCOMPARE(mConfig->getRecognitionLanguage(), row);
            for (QComboBox *shown : pickers)
                QVERIFY2(shown->currentText() == names[row],
                         qPrintable(shown->objectName() + ": " + shown->currentText()));
        }
        QVERIFY(!updates.isEmpty());

        window->setLanguages(kLanguages + QList<RecogLanguge>{language("sc", "四川方言", "sc")});
        QCOMPARE(f.mComboDictationLanguage->currentText(), QStringLiteral("四川方言"));
        QCOMPARE(f.mComboVoiceTranslateSrcLanguage->currentText(), QStringLiteral("四川方言"));
        QCOMPARE(mConfig->getRecognitionLanguage(), 3);

        window.reset();
        rig.reset();
        SetRegistry<MenuDialog>::replace(set, nullptr);
    }

    // Clicking the switch stores the mode and moves the hooks; turning it off also ends a reading
    // and hides the selection toolbar, turning it on does neither. From code it only shows.
    void modeSwitch()
    {
        MenuDialog *p = panel(ResolutionSet::R1600);
        QCheckBox *box = p->form().mCheckTextTranslateMode;
        p->toShow();
        mToolbar->show();
        startSpeech();
        mBackend.calls.clear();

        box->click();
        QCOMPARE(mConfig->getTextTranslateMode(), 1);
        QVERIFY(mHooks->isMouseHookInstalled());
        QVERIFY(mSpeech->isPlaying());
        QVERIFY(mToolbar->isVisible());

        box->click();
        QCOMPARE(mConfig->getTextTranslateMode(), 0);
        QVERIFY(!mHooks->isMouseHookInstalled());
        QVERIFY(!mSpeech->isPlaying());
        QVERIFY(!mToolbar->isVisible());
        QVERIFY(p->isVisible());

        // Pushed in by the presenter: checked and hooked, not stored again, toolbar untouched.
        mToolbar->show();
        QSignalSpy updates(mConfig.get(), &UserConfigUtils::signalUpdate);
        p->setTextTranslateMode(true);
        QVERIFY(box->isChecked());
        QVERIFY(mHooks->isMouseHookInstalled());
        QCOMPARE(updates.count(), 0);
        QVERIFY(mToolbar->isVisible());
    }

    // Showing reinstalls the hooks while the mode is on; hiding answers the switch's state.
    void showAndHide()
    {
        settings({"textTranslateMode=1"});
        MenuDialog *p = panel(ResolutionSet::R4096);
        QVERIFY(p->form().mCheckTextTranslateMode->isChecked());
        QVERIFY(mHooks->isMouseHookInstalled());
        const int before = mBackend.calls.filter(QStringLiteral("install")).size();
        p->toShow();
        QVERIFY(p->isVisible());
        QCOMPARE(mBackend.calls.filter(QStringLiteral("install")).size(), before + 2);
        QVERIFY(mHooks->isMouseHookInstalled() && mHooks->isKeyboardHookInstalled());
        QCOMPARE(p->toHide(), true);
        QVERIFY(p->isHidden());

        p->form().mCheckTextTranslateMode->click();
        p->toShow();
        QVERIFY(!mHooks->isMouseHookInstalled());
        QCOMPARE(p->toHide(), false);

        p->setDeviceName(QStringLiteral("Vorlix M1"));
        QCOMPARE(p->form().mTextDeviceName->text(), QStringLiteral("Vorlix M1"));
        QVERIFY(p->form().mTextDeviceName->isHidden());
    }

    // The page buttons ask for the main window's page, the guidance and the web site; help and
    // quit open their dialogs of the same set. Each closes the panel, as a menu's items do.
    void buttons_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        for (ResolutionSet set : kSets)
            QTest::newRow(QByteArray::number(int(set)).constData()) << set;
    }
    void buttons()
    {
        QFETCH(ResolutionSet, set);
        MenuDialog *p = panel(set);
        const MenuDialogForm &f = p->form();
        QSignalSpy pages(p, &MenuDialog::signalIntoMainView);
        QSignalSpy explain(p, &MenuDialog::signalsToShowExplain);

        const std::pair<QPushButton *, int> pageButtons[] = {{f.mButtonTessor, 0}, {f.mButtonSetting, 1}};
        for (const auto &[button, page] : pageButtons) {
            p->toShow();
            button->click();
            QCOMPARE(pages.takeFirst().at(0).toInt(), page);
            QVERIFY(p->isHidden());
        }

        p->toShow();
        f.mButtonWebsite->click();
        QCOMPARE(mOpener.openedAddresses(),
                 QStringList{QStringLiteral("http://www.vorlix.example/index.html")});
        QVERIFY(p->isHidden());

        AppGuidanceDialog *guidance = AppGuidanceDialog::forSet(set);
        guidance->move(5, 5);
        p->toShow();
        f.mButtonAppGuidance->click();
        QVERIFY(guidance->isVisible());
        QCOMPARE(guidance->pos(), ScreenPlacement::bottomRight(guidance->size()));
        QVERIFY(p->isHidden());
        guidance->hide();

        p->toShow();
        f.mButtonQuit->click();
        QWidget *quit = SetRegistry<QuitDialog>::find(set);
        QVERIFY(quit);
        QCOMPARE(quit->objectName(), QStringLiteral("QuitDialog%1").arg(int(set)));
        QVERIFY(quit->isVisible());
        const QSize area = ScreenPlacement::availableSize();
        QCOMPARE(quit->pos(),
                 QPoint(area.width() / 2 - quit->width() / 2, area.height() / 2 - quit->height() / 2));
        QVERIFY(p->isHidden());
        quit->hide();

        // An open help dialog stays where the user put it.
        HelpDialog *help = HelpDialog::forSet(set);
        help->hide();
        p->toShow();
        f.mButtonHelp->click();
        QVERIFY(help->isVisible());
        QVERIFY(p->isHidden());
        help->move(33, 44);
        p->toShow();
        f.mButtonHelp->click();
        QCOMPARE(help->pos(), QPoint(33, 44));
        QVERIFY(p->isHidden());
        help->hide();

        f.mButtonOpenExplain->click();
        QCOMPARE(explain.count(), 1);
        QCOMPARE(pages.count(), 0);
    }

    // In the program: the tray icon's right click opens the panel, the main window's language
    // list and device name reach it, and its page buttons open the main window on that page.
    void inTheProgram()
    {
        const ResolutionSet set = ResolutionSet::R1920;
        MenuDialog *p = panel(set);
        SetRegistry<MenuDialog>::replace(set, p);
        auto rig = std::make_unique<MainWindowRig>();
        auto window = std::make_unique<MainWindow>(set, rig->services());

        window->onTrayActivated(QSystemTrayIcon::Context);
        QVERIFY(p->isVisible());
        window->setLanguages(kLanguages);
        QCOMPARE(p->form().mComboDictationLanguage->itemText(2), QStringLiteral("日语"));
        window->setDeviceName(QStringLiteral("M1"));
        QCOMPARE(p->form().mTextDeviceName->text(), QStringLiteral("M1"));

        window->hide();
        p->form().mButtonSetting->click();
        QVERIFY(window->isVisible());
        QCOMPARE(window->form().stackedWidget->currentIndex(), 1);
        QVERIFY(p->isHidden());

        window.reset();
        rig.reset();
        SetRegistry<MenuDialog>::replace(set, nullptr);
    }
};

QTEST_MAIN(TestMenuDialog)
#include "tst_menudialog.moc"
