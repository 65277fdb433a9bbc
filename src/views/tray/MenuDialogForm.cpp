#include "views/tray/MenuDialogForm.h"

#include "views/common/ComboBox.h"
#include "views/common/DictationLanguages.h"
#include "widgets/ImageHelper.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerMenuPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(menu);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kVectors = QStringLiteral(":/res_svg/12right_click/");

void pictureButton(QPushButton *button, const QString &base)
{
    ImageHelper::setButtonImages(button, kVectors + base + QStringLiteral("1.svg"),
                                 kVectors + base + QStringLiteral("2.svg"),
                                 kVectors + base + QStringLiteral("3.svg"));
}

QString bitmap(const char *folder, const QString &name)
{
    return QStringLiteral(":/zh_res/") + QLatin1String(folder) + name;
}

// The list of a combo: its font, selection colour, item height and scroll bar.
QString listStyle(const QString &font, const QString &colour, int scrollWidth)
{
    return QStringLiteral("QComboBox QAbstractItemView{font:%1;color:%2;selection-background-color:#ACDBDD;"
                          "selection-color:%2;outline:0px;background:#FFFFFF;}"
                          "QComboBox QAbstractItemView::item{min-height:34px;}"
                          "QScrollBar:vertical{width:%3px;background:transparent;border:none;}"
                          "QScrollBar::handle:vertical{background:#4bbdc5;border-radius:2px;}"
                          "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}")
        .arg(font, colour)
        .arg(scrollWidth);
}

QString arrowStyle(const QString &normal, const QString &hover, const QString &pressed, int width)
{
    return QStringLiteral("QComboBox::drop-down{border:none;width:%4px;}"
                          "QComboBox::down-arrow{image:url(%1);}"
                          "QComboBox::down-arrow:hover{image:url(%2);}"
                          "QComboBox::down-arrow:on{image:url(%3);}")
        .arg(normal, hover, pressed)
        .arg(width);
}

// The font of the combos that name the language.
QString languageFont(const MenuDialogSet &set)
{
    return QStringLiteral("font:%1px \"Noto Sans S Chinese DemiLight\";").arg(set.languagePx);
}

// The combo that shows the dictation language without offering a list of its own.
QString framedStyle(const MenuDialogSet &set)
{
    return QStringLiteral(
               "QComboBox{border:%1px solid #ffccba;background:#fff6fe;color:#676d6d;padding-left:%2px;%3}"
               "QComboBox::drop-down{border:none;width:0px;}QComboBox::down-arrow{image:none;}")
        .arg(set.comboBorderPx)
        .arg(set.dictationPadding)
        .arg(languageFont(set));
}

ComboBox *combo(QWidget *parent, const char *name, const MenuDialogSet &set, int row)
{
    auto *box = new ComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(QRect(QPoint(set.comboX, set.comboY[row]), set.comboSize));
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const QString &text, int px,
              bool bold)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setText(text);
    l->setStyleSheet(QStringLiteral("font:%1%2px \"微软雅黑\";color:#008CAA;background:white;")
                         .arg(bold ? QStringLiteral("bold ") : QString())
                         .arg(px));
    return l;
}

} // namespace

QStringList MenuDialogForm::translateLanguageWords()
{
    return {QStringLiteral("simplified"),
            QStringLiteral("traditional"),
            QStringLiteral("Cantonese_simplified"),
            QStringLiteral("Cantonese_traditional"),
            QStringLiteral("english"),
            QStringLiteral("classical"),
            QStringLiteral("japanese"),
            QStringLiteral("korean"),
            QStringLiteral("french"),
            QStringLiteral("spanish"),
            QStringLiteral("thai"),
            QStringLiteral("arabic"),
            QStringLiteral("russian"),
            QStringLiteral("portuguese"),
            QStringLiteral("german"),
            QStringLiteral("ltalian"),
            QStringLiteral("greek"),
            QStringLiteral("dutch"),
            QStringLiteral("polish"),
            QStringLiteral("bulgarian"),
            QStringLiteral("estonian"),
            QStringLiteral("danish"),
            QStringLiteral("finnish"),
            QStringLiteral("czech"),
            QStringLiteral("romanian"),
            QStringLiteral("slovenia"),
            QStringLiteral("swedish"),
            QStringLiteral("hungarian"),
            QStringLiteral("vietnamese")};
}

QString MenuDialogForm::translateLanguageIcon(const QString &word)
{
    return QStringLiteral(":/res_svg/17flag/image_flag_chinese_%1.svg").arg(word);
}

void MenuDialogForm::setupUi(QDialog *dialog, const MenuDialogSet &set)
{
    registerMenuPictures();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(set.objectName));
    dialog->resize(set.size);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    dialog->setStyleSheet(QString());
    const QRect whole(QPoint(0, 0), set.size);

    Shadow = new QFrame(dialog);
    Shadow->setObjectName(QStringLiteral("Shadow"));
    Shadow->setGeometry(whole);
    Shadow->setAutoFillBackground(false);
    Shadow->setFrameShape(QFrame::StyledPanel);
    Shadow->setFrameShadow(QFrame::Raised);

    Layout = new QFrame(Shadow);
    Layout->setObjectName(QStringLiteral("Layout"));
    Layout->setGeometry(whole);
    Layout->setFrameShape(QFrame::StyledPanel);
    Layout->setFrameShadow(QFrame::Raised);
    ImageHelper::setStyledImage(Layout, QStringLiteral("image"),
                                kVectors + QStringLiteral("right_click_background.svg"));

    const auto button = [this](const char *name, const QRect &geometry, const char *pictures) {
        auto *b = new QPushButton(Layout);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(geometry);
        pictureButton(b, QLatin1String(pictures));
        return b;
    };
    mButtonTessor = button("mButtonTessor", set.tessor, "right_click_btn_vorlix");
    mButtonAppGuidance =
        button("mButtonAppGuidance", set.appGuidance, "right_click_btn_application_guidance");
    mButtonSetting = button("mButtonSetting", set.setting, "right_click_btn_personality_settings");
    mButtonWebsite = button("mButtonWebsite", set.website, "right_click_btn_website");

    label_10 = label(Layout, "label_10", set.label10, QStringLiteral("用户语言"), set.label10Px, true);
    label_11 = label(Layout, "label_11", set.label11, QStringLiteral("语音转字"), set.label10Px, true);
    label_12 = label(Layout, "label_12", set.label12, QStringLiteral("划词翻译/朗读"), set.label12Px, true);
    label_13 = label(Layout, "label_13", set.label13, QStringLiteral("语言"), set.label13Px, false);

    // The dictation combo: a bar picture with its own arrows, or framed like its mirror below.
    mComboDictationLanguage = combo(Layout, "mComboDictationLanguage", set, 0);
    mComboDictationLanguage->setUniformRows();
    const QString dictationList =
        listStyle(QStringLiteral("15px \"Noto Sans S Chinese DemiLight\""), QStringLiteral("#676d6d"), 5);
    if (set.framedDictation) {
        mComboDictationLanguage->setStyleSheet(framedStyle(set) + dictationList);
    } else {
        const QString arrow2 = QStringLiteral("MainWindow/AppSetting/app_setting_btn_arrow2_");
        mComboDictationLanguage->setStyleSheet(
            QStringLiteral(
                "QComboBox{border:none;background-image:url(%1);color:#676d6d;padding-left:%3px;%4}"
                "QComboBox:hover{background-image:url(%2);}")
                .arg(bitmap(set.bitmapFolder, QStringLiteral("Menu/right_click_bar2_normal.png")),
                     bitmap(set.bitmapFolder, QStringLiteral("Menu/right_click_bar2_hover.png")))
                .arg(set.dictationPadding)
                .arg(languageFont(set)) +
            arrowStyle(bitmap(set.arrowFolder, arrow2 + QStringLiteral("normal.png")),
                       bitmap(set.arrowFolder, arrow2 + QStringLiteral("hover.png")),
                       bitmap(set.arrowFolder, arrow2 + QStringLiteral("pressed.png")),
                       set.comboSize.height()) +
            dictationList);
    }
    mComboDictationLanguage->setIconSize(set.dictationIcon);
    mComboDictationLanguage->setFocusPolicy(Qt::NoFocus);
    DictationLanguages::addPlaceholders(mComboDictationLanguage);

    mComboVoiceTranslateSrcLanguage = combo(Layout, "mComboVoiceTranslateSrcLanguage", set, 1);
    mComboVoiceTranslateSrcLanguage->setUniformRows();
    mComboVoiceTranslateSrcLanguage->setStyleSheet(framedStyle(set));
    mComboVoiceTranslateSrcLanguage->setIconSize(set.voiceSourceIcon);
    mComboVoiceTranslateSrcLanguage->setFocusPolicy(Qt::NoFocus);
    DictationLanguages::addPlaceholders(mComboVoiceTranslateSrcLanguage);

    // The three translation combos: a language picture per item, no text.
    const QString arrow = QStringLiteral("MainWindow/AppSetting/app_setting_btn_arrow_");
    const QString translateStyle =
        QStringLiteral("QComboBox{border:%1px solid #b5ecf3;background:#FFFFFF;"
                       "font:30px \"Noto Sans S Chinese DemiLight\";padding-left:%2px;}"
                       "QComboBox:hover{background:#ecfafc;}")
            .arg(set.comboBorderPx)
            .arg(set.translatePadding) +
        arrowStyle(bitmap(set.arrowFolder, arrow + QStringLiteral("normal.png")),
                   bitmap(set.arrowFolder, arrow + QStringLiteral("hover.png")),
                   bitmap(set.arrowFolder, arrow + QStringLiteral("pressed.png")), set.comboSize.height()) +
        listStyle(QStringLiteral("18px \"Noto Sans S Chinese Medium\""), QStringLiteral("#333333"), 6);
    const QStringList words = translateLanguageWords();
    const auto translateCombo = [&](const char *name, int row, bool testingFirst) {
        ComboBox *box = combo(Layout, name, set, row);
        box->setUniformRows();
        box->setStyleSheet(translateStyle);
        box->setIconSize(set.translateIcon);
        if (testingFirst)
            box->addItem(QIcon(kVectors + QStringLiteral("right_click_btn_testing.svg")), QString());
        for (const QString &word : words)
            box->addItem(ImageHelper::sharedIcon(translateLanguageIcon(word)), QString());
        return box;
    };
    mComboVoiceTranslateTarLanguage = translateCombo("mComboVoiceTranslateTarLanguage", 2, false);
    mComboTextTranslateSrcLanguage = translateCombo("mComboTextTranslateSrcLanguage", 3, true);
    mComboTextTranslateLanguage = translateCombo("mComboTextTranslateLanguage", 4, false);

    // The switch: its indicator is the whole control.
    mCheckTextTranslateMode = new QCheckBox(Layout);
    mCheckTextTranslateMode->setObjectName(QStringLiteral("mCheckTextTranslateMode"));
    mCheckTextTranslateMode->setGeometry(set.mode);
    const auto switchPicture = [&set](const char *name) {
        return set.vectorSwitch ? kVectors + QLatin1String(name) + QStringLiteral(".svg")
                                : bitmap(set.bitmapFolder, QStringLiteral("Menu/") + QLatin1String(name) +
                                                               QStringLiteral(".png"));
    };
    mCheckTextTranslateMode->setStyleSheet(
        QStringLiteral("QCheckBox{spacing:0px;}QCheckBox::indicator{width:%1px;height:%2px;}"
                       "QCheckBox::indicator:unchecked{image:url(%3);}"
                       "QCheckBox::indicator:unchecked:hover{image:url(%4);}"
                       "QCheckBox::indicator:checked{image:url(%5);}"
                       "QCheckBox::indicator:checked:hover{image:url(%6);}")
            .arg(set.mode.width())
            .arg(set.mode.height())
            .arg(switchPicture("right_click_btn_close_normal"), switchPicture("right_click_btn_close_hover"),
                 switchPicture("right_click_btn_open_normal"), switchPicture("right_click_btn_open_hover")));

    mButtonHelp = button("mButtonHelp", set.help, "right_click_btn_problem");
    mButtonFeedback = button("mButtonFeedback", set.feedback, "right_click_btn_feedback");
    mButtonQuit = button("mButtonQuit", set.quit, "right_click_btn_drop_out");
    ImageHelper::appendStyleSheet(
        mButtonQuit, QStringLiteral("QAbstractButton{font:15px \"思源黑体 CN Regular\";color:#67676d;}"));

    mTextDeviceName = new QLabel(Layout);
    mTextDeviceName->setObjectName(QStringLiteral("mTextDeviceName"));
    mTextDeviceName->setGeometry(set.deviceName);
    mTextDeviceName->setStyleSheet(
        QStringLiteral("font:%1px \"Noto Sans S Chinese Medium\";color:#676d6d;").arg(set.deviceNamePx));
    mTextDeviceName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mButtonOpenExplain = new QPushButton(Layout);
    mButtonOpenExplain->setObjectName(QStringLiteral("mButtonOpenExplain"));
    mButtonOpenExplain->setGeometry(set.openExplain);
    ImageHelper::setButtonImages(
        mButtonOpenExplain,
        bitmap(set.explainFolder, QStringLiteral("Menu/right_click_bar_220x30normal.png")),
        bitmap(set.explainFolder, QStringLiteral("Menu/right_click_bar_220x30_hover.png")),
        bitmap(set.explainFolder, QStringLiteral("Menu/right_click_bar_220x30_pressed.png")));

    for (QWidget *w :
         {static_cast<QWidget *>(mButtonQuit), static_cast<QWidget *>(mButtonFeedback),
          static_cast<QWidget *>(mButtonTessor), static_cast<QWidget *>(mButtonAppGuidance),
          static_cast<QWidget *>(mButtonSetting), static_cast<QWidget *>(mButtonWebsite),
          static_cast<QWidget *>(mCheckTextTranslateMode), static_cast<QWidget *>(mButtonOpenExplain),
          static_cast<QWidget *>(mComboDictationLanguage),
          static_cast<QWidget *>(mComboVoiceTranslateSrcLanguage),
          static_cast<QWidget *>(mComboVoiceTranslateTarLanguage), static_cast<QWidget *>(mTextDeviceName),
          static_cast<QWidget *>(mComboTextTranslateLanguage), static_cast<QWidget *>(mButtonHelp),
          static_cast<QWidget *>(mComboTextTranslateSrcLanguage), static_cast<QWidget *>(label_11),
          static_cast<QWidget *>(label_10), static_cast<QWidget *>(label_12),
          static_cast<QWidget *>(label_13)})
        w->raise();
}
