// The two result windows' forms in every resolution set, checked against the forms' tables.
#include "views/resultwindow/ResultWindowForm.h"
#include "views/resultwindow/ResultWindowSets.h"
#include "widgets/ImageHelper.h"
#include "widgets/Label.h"
#include "widgets/TextEdit.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QtTest>

namespace {

// Geometry per set (1366 | 1600 | 1920 | 4096), relative to the parent.
const char kFocusGeometry[] = R"(
window: 0,0,255,153 | 0,0,300,179 | 0,0,360,215 | 0,0,720,430
DictationShadow: 0,0,90,96 | 0,0,106,112 | 0,0,124,131 | 0,0,250,290
DictationLayout: 6,13,78,78 | 8,7,90,98 | 8,17,108,108 | 22,25,206,206
mDictationImageMic: 25,3,26,34 | 32,20,26,34 | 38,8,32,42 | 71,20,64,84
mDictationImageMic_0: 25,3,26,34 | 32,20,26,34 | 38,8,32,42 | 71,20,64,84
mDictationImageSpeak: 5,15,68,22 | 5,25,80,25 | 14,20,80,25 | 20,30,160,50
mDictationTextLanguage: 6,53,65,20 | 5,70,80,25 | 5,75,100,28 | 5,142,195,56
mDictationImageTop: 34,-1,22,14 | 37,0,17,8 | 51,7,21,10 | 100,0,50,25
Layout1: 0,0,255,55 | 0,0,300,64 | 0,0,360,77 | 0,34,720,120
mButtonSend: 76,125,68,26 | 88,148,80,30 | 108,177,96,36 | 210,350,192,72
mLine2: 0,85,255,4 | 0,100,300,4 | 0,118,360,4 | 0,235,720,12
mTranslateImageMic: 114,17,26,34 | 137,20,26,34 | 164,25,32,42 | 328,40,64,84
mButtonSetSendMode: 144,125,34,26 | 172,148,40,30 | 204,177,48,36 | 402,350,96,72
mTextTranslateTargetOut: 40,87,210,20 | 50,106,240,26 | 60,125,290,28 | 120,250,590,56
Layout2: 0,55,255,98 | 0,64,300,115 | 0,77,360,138 | 0,154,720,276
mButtonTranslateEdit2: 174,22,21,21 | 220,30,24,24 | 265,40,29,29 | 550,80,58,58
mButtonTranslateChangeLang: 200,22,33,21 | 250,30,38,24 | 300,40,46,30 | 620,80,92,60
mTextTranslateSourceOut: 40,59,210,20 | 50,67,240,26 | 60,81,290,28 | 120,164,590,56
mTranslateImageTop: 114,1,26,13 | 135,0,30,15 | 162,0,36,19 | 324,0,72,34
mTranslateImageMic_0: 114,17,26,34 | 137,20,26,34 | 164,25,32,42 | 328,40,64,84
mLine3: 0,119,255,4 | 0,144,300,4 | 0,170,360,4 | 0,341,720,12
mLabelShowHint: 105,109,50,12 | 120,129,70,15 | 160,158,70,15 | 300,305,140,30
mButtonFollowSpeak: 228,85,21,18 | 267,100,25,21 | 322,120,30,26 | 650,250,50,52
mTranslateTextSourceLanguage: 5,60,37,20 | 5,70,45,25 | 5,78,57,30 | 10,156,103,60
mTranslateTextTargetLanguage: 5,90,37,20 | 5,110,45,25 | 5,125,57,30 | 10,250,103,60
mTranslateImageChange: 94,110,67,16 | 105,130,88,20 | 133,135,94,22 | 270,275,188,44
LayoutInit1: 0,0,255,55 | 0,0,300,64 | 0,0,360,77 | 0,34,720,120
Layout0: 0,55,255,98 | 0,64,300,115 | 0,77,360,138 | 0,154,720,276
mTranslateImageSpeak: 94,80,67,16 | 110,90,78,18 | 133,100,94,22 | 270,210,188,44
mTranslateImageMic_1: 114,17,26,34 | 137,20,26,34 | 164,25,32,42 | 328,40,64,84
mTranslateImageInitTop: 114,1,26,13 | 135,0,30,15 | 162,0,36,19 | 324,0,73,34
mButtonInitTranslateEdit2: 174,22,21,21 | 220,30,24,24 | 265,40,29,29 | 550,80,58,58
mButtonInitTranslateChangeLang: 200,22,33,21 | 250,30,38,24 | 300,40,46,30 | 620,80,92,60
mTranslateChangeSourceLanguage: 80,110,35,16 | 100,130,45,20 | 110,135,55,22 | 230,272,103,44
mTranslateChangeTargetLanguage: 137,110,35,16 | 162,130,45,20 | 195,135,55,22 | 400,272,103,44
SingleKeyShadow: 0,0,255,153 | absent | 0,0,360,215 | 0,0,720,430
SingleKeyLayout: 0,0,255,153 | 0,0,300,179 | 0,0,360,215 | 0,0,720,430
mSingleKeyImageMic_0: 31,17,26,34 | 40,27,26,34 | 46,32,32,42 | 91,40,64,84
mSingleKeyImageMic: 31,17,26,34 | 40,27,26,34 | 46,32,32,42 | 91,40,64,84
)";

// Where the fixed window differs from the bubble.
const char kFixedGeometry[] = R"(
DictationShadow: 82,0,90,96 | 97,0,106,112 | 118,0,124,131 | 236,0,248,262
DictationLayout: 6,13,78,78 | 8,5,90,98 | 8,17,108,108 | 21,10,206,206
mDictationImageMic: 25,5,26,34 | 32,20,26,34 | 38,15,32,42 | 71,20,64,84
mDictationImageMic_0: 25,5,26,34 | 32,20,26,34 | 38,15,32,42 | 71,20,64,84
mDictationImageSpeak: 5,15,68,22 | 5,25,80,25 | 14,25,80,25 | 20,30,160,50
mDictationTextLanguage: 2,53,72,20 | 5,70,80,25 | 7,78,95,26 | 9,145,190,52
TranslateLayout: 0,0,255,153 | 0,0,300,500 | 0,0,360,215 | 0,0,720,430
mTranslateImageMic: 114,19,26,34 | 137,25,26,34 | 164,32,32,42 | 328,40,64,84
mTextTranslateTargetOut: 40,87,210,20 | 50,104,240,26 | 60,125,290,28 | 120,250,590,56
mTranslateImageMic_0: 114,19,26,34 | 137,25,26,34 | 164,32,32,42 | 328,40,64,84
mLabelShowHint: 105,109,50,12 | 110,129,70,15 | 160,158,70,15 | 300,305,140,30
mButtonFollowSpeak: 228,85,21,18 | 267,100,25,21 | 322,120,30,26 | 650,250,60,52
mTranslateTextSourceLanguage: 5,60,37,20 | 5,71,50,25 | 5,78,57,30 | 10,160,107,60
mTranslateTextTargetLanguage: 5,90,37,20 | 5,108,50,25 | 5,125,57,30 | 10,250,107,60
mTranslateImageChange: 94,110,67,16 | 110,119,78,18 | 133,135,94,22 | 270,275,188,44
mTranslateImageSpeak: 94,80,67,16 | 110,84,78,18 | 133,100,94,22 | 270,210,188,44
mTranslateImageMic_1: 114,19,26,34 | 137,25,26,34 | 164,32,32,42 | 328,40,64,84
mTranslateChangeSourceLanguage: 80,110,35,16 | 90,118,45,20 | 110,135,55,22 | 230,275,103,44
mTranslateChangeTargetLanguage: 140,110,35,16 | 160,118,45,20 | 195,135,55,22 | 400,275,103,44
SingleKeyShadow: 0,0,255,153 | 0,0,300,179 | absent | absent
SingleKeyLayout: 0,0,255,153 | 0,0,300,179 | absent | absent
mSingleKeyImageMic_0: 114,19,26,34 | 137,25,26,34 | 164,32,32,42 | 328,40,64,84
mSingleKeyImageMic: 114,19,26,34 | 137,25,26,34 | 164,32,32,42 | 328,40,64,84
mLine: 0,85,255,4 | 0,98,300,4 | 0,118,360,4 | 0,230,720,12
mLine1: 0,119,255,4 | 0,144,300,4 | 0,170,360,4 | 0,341,720,12
)";

using Geometry = QMap<QString, QRect>; // an empty rectangle: the object must not exist

Geometry parseGeometry(const char *text, int column)
{
    Geometry rows;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const int colon = line.indexOf(QLatin1Char(':'));
        const QString cell = line.mid(colon + 1).split(QLatin1Char('|')).value(column).trimmed();
        QRect rect;
        if (cell != QLatin1String("absent")) {
            const QStringList v = cell.split(QLatin1Char(','));
            rect = QRect(v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt());
        }
        rows.insert(line.left(colon), rect);
    }
    return rows;
}

Geometry expectedGeometry(int column, bool fixed)
{
    Geometry rows = parseGeometry(kFocusGeometry, column);
    const QSize window = rows.value(QStringLiteral("window")).size();
    for (const char *name : {"mStackedWidget", "TranslateShadow", "TranslateLayout"})
        rows.insert(QLatin1String(name), QRect(QPoint(0, 0), window));
    if (!fixed) {
        rows.insert(QStringLiteral("mLine"), QRect());
        rows.insert(QStringLiteral("mLine1"), QRect());
        return rows;
    }
    for (const char *name :
         {"mDictationImageTop", "mTranslateImageTop", "mTranslateImageInitTop", "mLine2", "mLine3"})
        rows.insert(QLatin1String(name), QRect());
    const Geometry differences = parseGeometry(kFixedGeometry, column);
    for (auto it = differences.begin(); it != differences.end(); ++it)
        rows.insert(it.key(), it.value());
    return rows;
}

// Kind of each object (QLabel, QFrame, QPushButton or the promoted classes).
const QMap<QString, QString> &kinds()
{
    static const QMap<QString, QString> all = [] {
        QMap<QString, QString> map;
        for (const char *name : {"DictationShadow", "DictationLayout", "TranslateShadow", "TranslateLayout",
                                 "SingleKeyShadow", "SingleKeyLayout"})
            map.insert(QLatin1String(name), QStringLiteral("QFrame"));
        for (const char *name : {"mButtonSend", "mButtonSetSendMode", "mButtonTranslateEdit2",
                                 "mButtonFollowSpeak", "mButtonInitTranslateEdit2"})
            map.insert(QLatin1String(name), QStringLiteral("QPushButton"));
        for (const char *name : {"mTextTranslateSourceOut", "mTextTranslateTargetOut"})
            map.insert(QLatin1String(name), QStringLiteral("TextEdit"));
        for (const char *name :
             {"mDictationTextLanguage", "mButtonTranslateChangeLang", "mButtonInitTranslateChangeLang"})
            map.insert(QLatin1String(name), QStringLiteral("label"));
        for (const char *name : {"DictationView", "TranslateView", "TranslateInitView", "SingleKeyView"})
            map.insert(QLatin1String(name), QStringLiteral("QWidget"));
        map.insert(QStringLiteral("mStackedWidget"), QStringLiteral("QStackedWidget"));
        return map;
    }();
    return all;
}

QString kindOf(const QString &name)
{
    return kinds().value(name, QStringLiteral("QLabel"));
}

QString parentOf(const QString &name, int set, bool fixed)
{
    if (name == QLatin1String("mStackedWidget"))
        return QStringLiteral("window");
    if (name.endsWith(QLatin1String("View")))
        return QStringLiteral("qt_stackwidget"); // the stack's page holder
    if (name == QLatin1String("DictationShadow"))
        return QStringLiteral("DictationView");
    if (name == QLatin1String("DictationLayout") || name == QLatin1String("mDictationImageTop"))
        return QStringLiteral("DictationShadow");
    if (name.startsWith(QLatin1String("mDictation")))
        return QStringLiteral("DictationLayout");
    if (name == QLatin1String("TranslateShadow"))
        return QStringLiteral("TranslateView");
    if (name == QLatin1String("TranslateLayout"))
        return QStringLiteral("TranslateShadow");
    if (name == QLatin1String("SingleKeyShadow"))
        return QStringLiteral("SingleKeyView");
    if (name == QLatin1String("SingleKeyLayout"))
        return set == 1600 && !fixed ? QStringLiteral("SingleKeyView") : QStringLiteral("SingleKeyShadow");
    if (name.startsWith(QLatin1String("mSingleKey")))
        return fixed && set >= 1920 ? QStringLiteral("SingleKeyView") : QStringLiteral("SingleKeyLayout");
    static const QStringList initPage = {"mTranslateImageChange",
                                         "LayoutInit1",
                                         "Layout0",
                                         "mTranslateImageSpeak",
                                         "mTranslateImageMic_1",
                                         "mTranslateImageInitTop",
                                         "mButtonInitTranslateEdit2",
                                         "mButtonInitTranslateChangeLang",
                                         "mTranslateChangeSourceLanguage",
                                         "mTranslateChangeTargetLanguage"};
    return initPage.contains(name) ? QStringLiteral("TranslateInitView") : QStringLiteral("TranslateLayout");
}

struct Font
{
    int px;
    QString family;
};

const QString kMedium = QStringLiteral("Noto Sans S Chinese Medium");
const QString kDemiLight = QStringLiteral("Noto Sans S Chinese DemiLight");
const QString kRegular = QStringLiteral("思源黑体 CN Regular");

QMap<QString, Font> expectedFonts(int column, bool fixed)
{
    auto pick = [column](int a, int b, int c, int d) { return QList<int>{a, b, c, d}.at(column); };
    const Font names{fixed ? pick(11, 12, 15, 30) : pick(11, 12, 13, 30), kMedium};
    Font change{pick(11, 12, 13, 30), kRegular};
    if (fixed)
        change = {pick(11, 12, 15, 30), column == 1 ? kRegular : kDemiLight};
    const Font edit{pick(11, 16, 18, 30), kDemiLight};
    return {{QStringLiteral("mDictationTextLanguage"), {pick(15, 18, 22, 42), kMedium}},
            {QStringLiteral("mTextTranslateSourceOut"), edit},
            {QStringLiteral("mTextTranslateTargetOut"), edit},
            {QStringLiteral("mLabelShowHint"), {pick(11, 13, 15, 30), kDemiLight}},
            {QStringLiteral("mTranslateTextSourceLanguage"), names},
            {QStringLiteral("mTranslateTextTargetLanguage"), names},
            {QStringLiteral("mTranslateChangeSourceLanguage"), change},
            {QStringLiteral("mTranslateChangeTargetLanguage"), change}};
}

// Bottom to top, per parent, where the stacking is fixed.
QMap<QString, QStringList> expectedStacking(int set, bool fixed)
{
    QMap<QString, QStringList> order;
    order.insert(QStringLiteral("DictationLayout"), {"mDictationImageSpeak", "mDictationImageMic_0",
                                                     "mDictationImageMic", "mDictationTextLanguage"});
    if (fixed) {
        order.insert(QStringLiteral("TranslateLayout"),
                     {"Layout1", "Layout2", "mLine", "mButtonSend", "mTextTranslateTargetOut",
                      "mTranslateImageMic_0", "mButtonTranslateEdit2", "mTextTranslateSourceOut",
                      "mButtonSetSendMode", "mButtonTranslateChangeLang", "mLine1", "mLabelShowHint",
                      "mTranslateImageMic", "mButtonFollowSpeak", "mTranslateTextSourceLanguage",
                      "mTranslateTextTargetLanguage"});
        order.insert(QStringLiteral("TranslateInitView"),
                     {"LayoutInit1", "mTranslateImageMic_1", "Layout0", "mTranslateImageSpeak",
                      "mTranslateImageChange", "mButtonInitTranslateEdit2", "mButtonInitTranslateChangeLang",
                      "mTranslateChangeSourceLanguage", "mTranslateChangeTargetLanguage"});
        order.insert(set >= 1920 ? QStringLiteral("SingleKeyView") : QStringLiteral("SingleKeyLayout"),
                     {"mSingleKeyImageMic", "mSingleKeyImageMic_0"});
    } else {
        order.insert(QStringLiteral("TranslateLayout"),
                     {"Layout1", "Layout2", "mButtonTranslateEdit2", "mButtonTranslateChangeLang", "mLine2",
                      "mTextTranslateTargetOut", "mTextTranslateSourceOut", "mTranslateImageTop",
                      "mTranslateImageMic_0", "mLine3", "mButtonSetSendMode", "mButtonSend", "mLabelShowHint",
                      "mTranslateImageMic", "mButtonFollowSpeak", "mTranslateTextSourceLanguage",
                      "mTranslateTextTargetLanguage"});
        order.insert(QStringLiteral("TranslateInitView"),
                     {"LayoutInit1", "Layout0", "mTranslateImageChange", "mTranslateImageSpeak",
                      "mTranslateImageMic_1", "mTranslateImageInitTop", "mButtonInitTranslateEdit2",
                      "mButtonInitTranslateChangeLang", "mTranslateChangeSourceLanguage",
                      "mTranslateChangeTargetLanguage"});
        order.insert(QStringLiteral("SingleKeyLayout"), {"mSingleKeyImageMic_0", "mSingleKeyImageMic"});
    }
    return order;
}

// Pictures that tell the sets and the two forms apart.
QMap<QString, QString> expectedPictures(int set, bool fixed)
{
    if (set == 4096) {
        return {{"DictationShadow", ":/res_svg/15dictation/dictation_background_shadow1.svg"},
                {"DictationLayout", ":/res_svg/15dictation/dictation_panel_background1_normal.svg"},
                {"mDictationImageMic",
                 ":/res_svg/14voice_search/voice_search_btn_mic_white/voice_search_btn_mic_white1.svg"},
                {"mSingleKeyImageMic",
                 ":/res_svg/14voice_search/voice_search_btn_mic_blue/voice_search_btn_mic_blue-01.svg"},
                {"mButtonSetSendMode",
                 ":/res_svg/16voice_translation_to_word/voice_translation_to_word_btn_arrow3_normal.svg"},
                {"mButtonFollowSpeak", ":/res_svg/18text_translation_pop_up/translation_gendu_l_normal.svg"},
                {"mTranslateImageChange",
                 ":/res_svg/16voice_translation_to_word/voice_translation_to_word_text_speak2.svg"},
                {"Layout1", ""}};
    }
    const QString folder = set == 1366   ? QStringLiteral(":/zh_res/res1366_768/")
                           : set == 1600 ? QStringLiteral(":/zh_res/res1600_900/")
                                         : QStringLiteral(":/zh_res/res1920_1080/");
    QMap<QString, QString> rows{
        {"mDictationImageMic", "Input/voice_search_btn_mic_white0001.png"},
        {"mSingleKeyImageMic",
         set == 1600 ? "Input/voice_search_btn_mic_bule0001.png" : "Input/voice_search_btn_mic_blue0001.png"},
        {"mButtonSend", "FocusFollow/Translate/voice_translation_to_word_btn_send_normal.png"},
        {"mButtonFollowSpeak", "TextTranslate/translation_gendu_l0001.png"},
        {"mTranslateImageChange", "FocusFollow/Translate/voice_translation_to_word_text_speak0002.png"},
        {"DictationLayout", set == 1600 ? "FocusFollow/Dictation/dictation_panel_background0002.png"
                                        : "FocusFollow/Dictation/dictation_panel_background10001.png"},
        {"LayoutInit1", set == 1600
                            ? "FocusFollow/Translate/voice_translation_to_word_background_on0002.png"
                            : "FocusFollow/Translate/voice_translation_to_word_background_on0003.png"},
    };
    QString shadow = QStringLiteral("FocusFollow/Dictation/dictation_background_shadow_normal.png");
    if (set == 1600)
        shadow = fixed ? QStringLiteral("FocusFollow/Dictation/dictation_background_shadow_track.png")
                       : QStringLiteral("FocusFollow/Dictation/dictation_background_shadow.png");
    rows.insert(QStringLiteral("DictationShadow"), shadow);
    if (!fixed) {
        rows.insert(QStringLiteral("mDictationImageTop"),
                    set == 1366 ? "FocusFollow/Dictation/dictation_angle_normal.png"
                                : "FocusFollow/Dictation/dictation_angle.png");
        rows.insert(QStringLiteral("mTranslateImageInitTop"),
                    set == 1600 ? "FocusFollow/Translate/voice_translation_to_word_angle.png"
                                : "FocusFollow/Translate/voice_translation_to_word_angle_normal.png");
    }
    for (auto it = rows.begin(); it != rows.end(); ++it)
        it.value() = folder + it.value();
    return rows;
}

bool loads(const QString &path)
{
    if (path.endsWith(QLatin1String(".svg")))
        return QSvgRenderer(path).isValid();
    return !QImage(path).isNull();
}

} // namespace

class TestResultWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The first form registers the picture bundles.
        QDialog window;
        ResultWindowUi ui;
        ResultWindowForm::setupUi(&window, ui, resultWindowSet(1920), false);
    }

    void form_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("fixed");
        const int sets[] = {1366, 1600, 1920, 4096};
        for (int column = 0; column < 4; ++column) {
            for (bool fixed : {false, true}) {
                const QByteArray name =
                    (fixed ? QByteArray("NoFocusFollowDialog") : QByteArray("FocusFollowDialog")) +
                    QByteArray::number(sets[column]);
                QTest::newRow(name.constData()) << sets[column] << column << fixed;
            }
        }
    }

    void form()
    {
        QFETCH(int, set);
        QFETCH(int, column);
        QFETCH(bool, fixed);
        const ResultWindowSet &data = resultWindowSet(set);
        QCOMPARE(data.set, set);
        QDialog window;
        ResultWindowUi ui;
        ResultWindowForm::setupUi(&window, ui, data, fixed);
        const QString formName =
            QString::fromLatin1(fixed ? "NoFocusFollowDialog%1" : "FocusFollowDialog%1").arg(set);
        QCOMPARE(window.objectName(), formName);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dialog"));

        // Every member points at the object of its name; absent objects have neither.
        const QMap<QString, QWidget *> members{
            {"mStackedWidget", ui.mStackedWidget},
            {"DictationView", ui.DictationView},
            {"DictationShadow", ui.DictationShadow},
            {"DictationLayout", ui.DictationLayout},
            {"mDictationImageMic", ui.mDictationImageMic},
            {"mDictationImageMic_0", ui.mDictationImageMic_0},
            {"mDictationImageSpeak", ui.mDictationImageSpeak},
            {"mDictationTextLanguage", ui.mDictationTextLanguage},
            {"mDictationImageTop", ui.mDictationImageTop},
            {"TranslateView", ui.TranslateView},
            {"TranslateShadow", ui.TranslateShadow},
            {"TranslateLayout", ui.TranslateLayout},
            {"Layout1", ui.Layout1},
            {"mButtonSend", ui.mButtonSend},
            {"mLine2", ui.mLine2},
            {"mLine", ui.mLine},
            {"mTranslateImageMic", ui.mTranslateImageMic},
            {"mButtonSetSendMode", ui.mButtonSetSendMode},
            {"mTextTranslateTargetOut", ui.mTextTranslateTargetOut},
            {"Layout2", ui.Layout2},
            {"mButtonTranslateEdit2", ui.mButtonTranslateEdit2},
            {"mButtonTranslateChangeLang", ui.mButtonTranslateChangeLang},
            {"mTextTranslateSourceOut", ui.mTextTranslateSourceOut},
            {"mTranslateImageTop", ui.mTranslateImageTop},
            {"mTranslateImageMic_0", ui.mTranslateImageMic_0},
            {"mLine3", ui.mLine3},
            {"mLine1", ui.mLine1},
            {"mLabelShowHint", ui.mLabelShowHint},
            {"mButtonFollowSpeak", ui.mButtonFollowSpeak},
            {"mTranslateTextSourceLanguage", ui.mTranslateTextSourceLanguage},
            {"mTranslateTextTargetLanguage", ui.mTranslateTextTargetLanguage},
            {"TranslateInitView", ui.TranslateInitView},
            {"mTranslateImageChange", ui.mTranslateImageChange},
            {"LayoutInit1", ui.LayoutInit1},
            {"Layout0", ui.Layout0},
            {"mTranslateImageSpeak", ui.mTranslateImageSpeak},
            {"mTranslateImageMic_1", ui.mTranslateImageMic_1},
            {"mTranslateImageInitTop", ui.mTranslateImageInitTop},
            {"mButtonInitTranslateEdit2", ui.mButtonInitTranslateEdit2},
            {"mButtonInitTranslateChangeLang", ui.mButtonInitTranslateChangeLang},
            {"mTranslateChangeSourceLanguage", ui.mTranslateChangeSourceLanguage},
            {"mTranslateChangeTargetLanguage", ui.mTranslateChangeTargetLanguage},
            {"SingleKeyView", ui.SingleKeyView},
            {"SingleKeyShadow", ui.SingleKeyShadow},
            {"SingleKeyLayout", ui.SingleKeyLayout},
            {"mSingleKeyImageMic_0", ui.mSingleKeyImageMic_0},
            {"mSingleKeyImageMic", ui.mSingleKeyImageMic}};

        const Geometry geometry = expectedGeometry(column, fixed);
        QCOMPARE(window.size(), geometry.value(QStringLiteral("window")).size());
        int present = 0;
        for (auto it = members.begin(); it != members.end(); ++it) {
            const QString &name = it.key();
            QWidget *found = window.findChild<QWidget *>(name);
            QCOMPARE(found, it.value());
            QCOMPARE(window.findChildren<QWidget *>(name).size(), found ? 1 : 0);
            if (name.endsWith(QLatin1String("View")))
                continue; // pages fill the stack, checked below
            const QRect expected = geometry.value(name, QRect(-1, -1, -1, -1));
            QVERIFY2(expected != QRect(-1, -1, -1, -1),
                     qPrintable(name + QStringLiteral(" has no expected place")));
            QVERIFY2((found != nullptr) == !expected.isEmpty(), qPrintable(name));
            if (!found)
                continue;
            ++present;
            QCOMPARE(QString::fromLatin1(found->metaObject()->className()), kindOf(name));
            QCOMPARE(found->geometry(), expected);
            const QString parent = parentOf(name, set, fixed);
            QCOMPARE(found->parentWidget() == &window ? QStringLiteral("window")
                                                      : found->parentWidget()->objectName(),
                     parent);
        }
        int expectedPresent = 0;
        for (auto it = geometry.begin(); it != geometry.end(); ++it)
            expectedPresent += it.key() != QLatin1String("window") && !it.value().isEmpty() ? 1 : 0;
        QCOMPARE(present, expectedPresent);

        // The four pages in order, each filling the stack.
        QCOMPARE(ui.mStackedWidget->count(), 4);
        const QList<QWidget *> pages{ui.DictationView, ui.TranslateView, ui.TranslateInitView,
                                     ui.SingleKeyView};
        window.show();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(ui.mStackedWidget->widget(i), pages[i]);
            ui.mStackedWidget->setCurrentIndex(i);
            QCOMPARE(pages[i]->geometry(), QRect(QPoint(0, 0), window.size()));
        }
        ui.mStackedWidget->setCurrentIndex(0);

        // Fonts as the style sheets give them.
        const QMap<QString, Font> fonts = expectedFonts(column, fixed);
        for (auto it = fonts.begin(); it != fonts.end(); ++it) {
            QWidget *widget = members.value(it.key());
            widget->ensurePolished();
            QCOMPARE(widget->font().pixelSize(), it.value().px);
            QCOMPARE(widget->font().family(), it.value().family);
        }

        // Stacking, bottom to top.
        const QMap<QString, QStringList> stacking = expectedStacking(set, fixed);
        for (auto it = stacking.begin(); it != stacking.end(); ++it) {
            QStringList names;
            for (QObject *child : window.findChild<QWidget *>(it.key())->children()) {
                if (child->isWidgetType())
                    names << child->objectName();
            }
            // Frames that are no part of the order (the page-3 layout frame) are left out.
            names.removeAll(QStringLiteral("SingleKeyLayout"));
            names.removeAll(QStringLiteral("SingleKeyShadow"));
            QCOMPARE(names, it.value());
        }

        // The pictures that tell sets and forms apart, and every recorded picture loads from the
        // set's own folder.
        const QMap<QString, QString> pictures = expectedPictures(set, fixed);
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            QCOMPARE(ImageHelper::imagePath(members.value(it.key())), it.value());
        const QString folder = set == 4096 ? QStringLiteral(":/res_svg/") : QLatin1String(data.pictureFolder);
        int recorded = 0;
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            for (const char *property : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                         ImageHelper::kPressedImageProperty}) {
                const QString path = widget->property(property).toString();
                if (path.isEmpty())
                    continue;
                ++recorded;
                QVERIFY2(path.startsWith(folder), qPrintable(widget->objectName() + QLatin1Char(' ') + path));
                QVERIFY2(loads(path),
                         qPrintable(widget->objectName() + QStringLiteral(" cannot load ") + path));
            }
            if (auto *label = qobject_cast<QLabel *>(widget); label && set == 4096)
                QVERIFY2(label->pixmap(Qt::ReturnByValue).isNull(), qPrintable(widget->objectName()));
        }
        // Each picture state counts: 26 widgets show one, 5 three-state buttons add two more and
        // the 2 language labels one; no pointers on the fixed window, no header pictures on 4096.
        QCOMPARE(recorded, 38 - (fixed ? 3 : 0) - (set == 4096 ? 2 : 0));
        if (set == 4096) {
            QVERIFY(ui.Layout1->styleSheet().contains(QLatin1String("#83CEF3")));
            QVERIFY(ui.LayoutInit1->styleSheet().contains(QLatin1String("#83CEF3")));
        }
        QVERIFY(ui.mButtonSetSendMode->styleSheet().contains(QLatin1String("menu-indicator{image:none;}")));

        // Texts right after construction.
        QCOMPARE(ui.mDictationTextLanguage->text(), QStringLiteral("中-英"));
        QCOMPARE(ui.mLabelShowHint->text(), QStringLiteral("翻译中..."));
        QCOMPARE(ui.mTranslateTextSourceLanguage->text(), QStringLiteral("湖南话："));
        QCOMPARE(ui.mTranslateTextTargetLanguage->text(),
                 fixed ? QStringLiteral("湖南话：") : QStringLiteral("粤(简)："));
        QCOMPARE(ui.mTranslateChangeSourceLanguage->text(), QStringLiteral("湖南话"));
        QCOMPARE(ui.mTranslateChangeTargetLanguage->text(),
                 fixed ? QStringLiteral("湖南话") : QStringLiteral("文言文"));
        QVERIFY(ui.mTextTranslateSourceOut->toPlainText().isEmpty());
        QVERIFY(ui.mTextTranslateTargetOut->toPlainText().isEmpty());

        // Alignments that vary between sets and forms.
        QCOMPARE(ui.mLabelShowHint->alignment(),
                 set == 4096 ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(ui.mTranslateTextSourceLanguage->alignment(),
                 (set == 1600 && fixed ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        QCOMPARE(ui.mTranslateChangeSourceLanguage->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(ui.mTranslateChangeTargetLanguage->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

        // Context menus: none on the edits; the fixed window also shuts them off around them and
        // asks for its own on the send-mode button.
        QCOMPARE(ui.mTextTranslateSourceOut->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(ui.mTextTranslateTargetOut->contextMenuPolicy(), Qt::NoContextMenu);
        const Qt::ContextMenuPolicy around = fixed ? Qt::NoContextMenu : Qt::DefaultContextMenu;
        for (QWidget *widget : {static_cast<QWidget *>(&window), static_cast<QWidget *>(ui.mStackedWidget),
                                static_cast<QWidget *>(ui.DictationLayout),
                                static_cast<QWidget *>(ui.TranslateLayout), ui.TranslateInitView})
            QCOMPARE(widget->contextMenuPolicy(), around);
        QCOMPARE(ui.mButtonSetSendMode->contextMenuPolicy(),
                 fixed ? Qt::CustomContextMenu : Qt::DefaultContextMenu);

        // Only the 1600 bubble tracks the mouse without focus and lets its source edit take it.
        const bool tracking = set == 1600 && !fixed;
        QCOMPARE(window.hasMouseTracking(), tracking);
        QCOMPARE(window.focusPolicy(), tracking ? Qt::NoFocus : QDialog().focusPolicy());
        if (tracking)
            QCOMPARE(ui.mTextTranslateSourceOut->focusPolicy(), Qt::StrongFocus);
    }

    // Every microphone level frame of both colours exists in every set.
    void micLevels()
    {
        for (int set : {1366, 1600, 1920, 4096}) {
            const ResultWindowSet &data = resultWindowSet(set);
            for (int level = 1; level <= 12; ++level) {
                for (bool blue : {false, true}) {
                    const QString path = data.micPicture(blue, level);
                    QVERIFY2(loads(path), qPrintable(path));
                }
            }
        }
        QCOMPARE(resultWindowSet(1600).micPicture(true, 12),
                 QStringLiteral(":/zh_res/res1600_900/Input/voice_search_btn_mic_bule0012.png"));
        QCOMPARE(resultWindowSet(4096).micPicture(true, 3),
                 QStringLiteral(
                     ":/res_svg/14voice_search/voice_search_btn_mic_blue/voice_search_btn_mic_blue-03.svg"));
        QCOMPARE(resultWindowSet(4096).micPicture(false, 12),
                 QStringLiteral(
                     ":/res_svg/14voice_search/voice_search_btn_mic_white/voice_search_btn_mic_white12.svg"));
    }
};

QTEST_MAIN(TestResultWindowForm)
#include "tst_resultwindowform.moc"
