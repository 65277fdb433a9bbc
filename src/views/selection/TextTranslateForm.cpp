#include "views/selection/TextTranslateForm.h"

#include "views/common/SelectionPictures.h"
#include "widgets/ImageHelper.h"
#include "widgets/TextEdit.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

const char *const kTranslateLanguageNames[29] = {
    "中文(简体)", "中文(繁体)",   "粤语(简体)", "粤语(繁体)", "英语",       "文言文",   "日语",   "韩语",
    "法语",       "西班牙语",     "泰语",       "阿拉伯语",   "俄语",       "葡萄牙语", "德语",   "意大利语",
    "希腊语",     "荷兰语",       "波兰语",     "保加利亚语", "爱沙尼亚语", "丹麦语",   "芬兰语", "捷克语",
    "罗马尼亚语", "斯洛文尼亚语", "瑞典语",     "匈牙利语",   "越南语"};

namespace {

QString picture(const TextTranslateSet &set, const QString &name)
{
    return ImageHelper::resolve(QLatin1String(set.pictureFolder), name);
}

// An image button from `stem`_normal/_hover/_pressed; the vector set has only the normal picture.
void setImageButton(QPushButton *button, const TextTranslateSet &set, const QString &stem)
{
    if (set.vectorPictures) {
        const QString normal = picture(set, stem + QStringLiteral("_normal.svg"));
        ImageHelper::setButtonImages(button, normal, normal, normal);
        return;
    }
    ImageHelper::setButtonImages(button, picture(set, stem + QStringLiteral("_normal.png")),
                                 picture(set, stem + QStringLiteral("_hover.png")),
                                 picture(set, stem + QStringLiteral("_pressed.png")));
}

template <class W> W *make(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QString comboStyle(const TextTranslateSet &set)
{
    const QString folder = QLatin1String(set.comboArrowFolder);
    const QString ext = set.vectorPictures ? QStringLiteral(".svg") : QStringLiteral(".png");
    const QString hover = QStringLiteral("text_translation_pop_up_btn_arrow_hover") + ext;
    return QStringLiteral(
               "QComboBox{color:#FFFFFF;font:%1px \"Noto Sans S Chinese Medium\";background:transparent;"
               "border:none;}"
               "QComboBox::drop-down{border:none;width:%2px;}"
               "QComboBox::down-arrow{image:url(%3text_translation_pop_up_btn_arrow_normal%4);"
               "width:%5px;height:%5px;}"
               "QComboBox::down-arrow:hover{image:url(%3%6);}"
               "QComboBox QAbstractItemView{font:%7px;color:#333333;background:#FFFFFF;"
               "selection-background-color:#ACDBDD;selection-color:#333333;border:1px solid #0089A2;}")
        .arg(set.comboFontPx)
        .arg(set.srcCombo.height())
        .arg(folder, ext)
        .arg(set.srcCombo.height() * 2 / 3)
        .arg(hover)
        .arg(set.comboFontPx * 8 / 9);
}

void fillCombo(QComboBox *combo, bool withAuto)
{
    combo->setView(new QListView(combo));
    if (withAuto)
        combo->addItem(QStringLiteral("自动检测"));
    for (const char *name : kTranslateLanguageNames)
        combo->addItem(QString::fromUtf8(name));
}

const QString kScrollBarStyle = QStringLiteral(
    "QScrollBar:vertical{width:6px;background:transparent;margin:0px;}"
    "QScrollBar::handle:vertical{background:#96D9F2;border-radius:3px;}"
    "QScrollBar::handle:vertical:hover{background:#96D9F2;border-radius:3px;}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{background:#FFFFFF;height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:#FFFFFF;}");

} // namespace

void TextTranslateForm::setupUi(QDialog *window, const TextTranslateSet &set)
{
    SelectionPictures::registerPictures();
    if (window->objectName().isEmpty())
        window->setObjectName(QLatin1String(set.objectName));
    const QString ext = set.vectorPictures ? QStringLiteral(".svg") : QStringLiteral(".png");

    Shadow = make<QFrame>(window, "Shadow");
    Shadow->setStyleSheet(QStringLiteral("#Shadow{border:none;background:transparent;}"));
    gridFrame = make<QFrame>(Shadow, "gridFrame");
    gridFrame->setStyleSheet(QString());

    Menu = make<QFrame>(gridFrame, "Menu");
    ImageHelper::setBackgroundImage(
        Menu, picture(set, QStringLiteral("text_translation_pop_up_navigation") + ext),
        QStringLiteral("border-top-left-radius:2px;border-top-right-radius:2px;"));
    mButtonClose = make<QPushButton>(Menu, "mButtonClose");
    setImageButton(mButtonClose, set, QStringLiteral("text_translation_pop_up_btn_sut_down"));
    mComboTextTranslateSrcLanguage = make<QComboBox>(Menu, "mComboTextTranslateSrcLanguage");
    fillCombo(mComboTextTranslateSrcLanguage, true);
    mComboTextTranslateLanguage = make<QComboBox>(Menu, "mComboTextTranslateLanguage");
    fillCombo(mComboTextTranslateLanguage, false);
    for (QComboBox *combo : {mComboTextTranslateSrcLanguage, mComboTextTranslateLanguage}) {
        combo->setStyleSheet(comboStyle(set));
        combo->setMaxVisibleItems(10);
    }
    label = make<QLabel>(Menu, "label");
    ImageHelper::setLabelImage(label, QStringLiteral(":/res_svg/18text_translation_pop_up/jiantou.svg"));

    Bg = make<QFrame>(gridFrame, "Bg");
    Bg->setStyleSheet(QStringLiteral("#Bg{background-color:#F6FCFE;border:1px solid #3BA4EE;border-top:none;"
                                     "border-bottom-left-radius:2px;border-bottom-right-radius:2px;}"));
    mButtonEdit = make<QPushButton>(Bg, "mButtonEdit");
    setImageButton(mButtonEdit, set, QStringLiteral("text_translation_pop_up_btn_edit"));
    mButtonEdit->setToolTip(QStringLiteral("编辑原文"));
    mButtonCopy = make<QPushButton>(Bg, "mButtonCopy");
    setImageButton(mButtonCopy, set, QStringLiteral("text_translation_pop_up_btn_copy"));
    mButtonCopy->setToolTip(QStringLiteral("复制译文"));

    const QString caption =
        QStringLiteral("font:%1px \"Noto Sans S Chinese Medium\";color:#3BA4EE;").arg(set.captionFontPx);
    mTextSource = make<QLabel>(Bg, "mTextSource");
    mTextSource->setText(QStringLiteral("原文:"));
    mTextSource->setStyleSheet(caption);
    mTextTarget = make<QLabel>(Bg, "mTextTarget");
    mTextTarget->setText(QStringLiteral("译文:"));
    mTextTarget->setStyleSheet(caption);
    line = make<QLabel>(Bg, "line");
    ImageHelper::setLabelImage(line, picture(set, QStringLiteral("text_translation_pop_up_line") + ext));

    const QString textStyle = QStringLiteral("font:%1px \"Noto Sans S Chinese DemiLight\";background:#F6FCFE;"
                                             "border:none;color:#333333;")
                                  .arg(set.textFontPx);
    mTextEditSource = make<TextEdit>(Bg, "mTextEditSource");
    mTextEditSource->setStyleSheet(textStyle);
    mTextEditSource->setContextMenuPolicy(Qt::NoContextMenu);
    mTextEditTarget = make<QTextEdit>(Bg, "mTextEditTarget");
    mTextEditTarget->setStyleSheet(textStyle);
    for (QTextEdit *edit : {static_cast<QTextEdit *>(mTextEditSource), mTextEditTarget})
        edit->verticalScrollBar()->setStyleSheet(kScrollBarStyle);

    mLabelShow = make<QLabel>(Bg, "mLabelShow");
    mLabelShow->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mButtonFollowSpeak = make<QPushButton>(Bg, "mButtonFollowSpeak");
    setSpeakLook(set, false);
    mButtonMoreTranResult = make<QPushButton>(Bg, "mButtonMoreTranResult");
    mButtonMoreTranResult->setText(QStringLiteral("更多释义 >"));
    mButtonMoreTranResult->setStyleSheet(
        QStringLiteral("QPushButton{font:%1px \"Noto Sans S Chinese Medium\";color:#3BA4EE;border:none;"
                       "background:transparent;}QPushButton:hover{background:#ececec;}")
            .arg(set.moreFontPx));
    placeAll(window, set, false);
}

void TextTranslateForm::resetLayout(QDialog *window, const TextTranslateSet &set)
{
    // The vector set keeps every widget's x and restores only the y coordinates.
    placeAll(window, set, set.resetKeepsX);
}

void TextTranslateForm::placeAll(QDialog *window, const TextTranslateSet &set, bool keepX)
{
    const auto place = [keepX](QWidget *widget, const QRect &rect) {
        if (keepX)
            widget->setGeometry(QRect(widget->x(), rect.y(), rect.width(), rect.height()));
        else
            widget->setGeometry(rect);
    };
    window->resize(set.size);
    Shadow->setGeometry(QRect(QPoint(0, 0), set.size));
    gridFrame->setGeometry(QRect(QPoint(0, 0), set.size));
    place(Menu, set.menu);
    place(mButtonClose, set.closeButton);
    place(mComboTextTranslateSrcLanguage, set.srcCombo);
    place(label, set.arrowLabel);
    place(mComboTextTranslateLanguage, set.targetCombo);
    place(Bg, set.bg);
    place(mLabelShow, set.labelShow);
    place(mButtonEdit, set.editButton);
    place(mButtonCopy, set.copyButton);
    place(mTextSource, set.sourceCaption);
    place(mTextEditSource, set.sourceEdit);
    place(line, set.line);
    place(mTextTarget, set.targetCaption);
    place(mButtonMoreTranResult, set.moreButton);
    place(mButtonFollowSpeak, set.speakButton);
    place(mTextEditTarget, set.targetEdit);
}

void TextTranslateForm::setSpeakLook(const TextTranslateSet &set, bool playing)
{
    if (set.vectorPictures) {
        const QString stem =
            playing ? QStringLiteral("translation_gendu_l_zanting") : QStringLiteral("translation_gendu_l");
        ImageHelper::setButtonImages(mButtonFollowSpeak, picture(set, stem + QStringLiteral("_normal.svg")),
                                     picture(set, stem + QStringLiteral("_hover.svg")),
                                     picture(set, stem + QStringLiteral("_pressed.svg")));
        return;
    }
    const QString stem =
        playing ? QStringLiteral("translation_gendu_d_l000") : QStringLiteral("translation_gendu_l000");
    ImageHelper::setButtonImages(mButtonFollowSpeak, picture(set, stem + QStringLiteral("1.png")),
                                 picture(set, stem + QStringLiteral("2.png")),
                                 picture(set, stem + QStringLiteral("3.png")));
}
