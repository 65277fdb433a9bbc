#include "views/resultwindow/ResultWindowForm.h"

#include "views/common/SelectionPictures.h"
#include "views/resultwindow/ResultWindowSets.h"
#include "widgets/ImageHelper.h"
#include "widgets/Label.h"
#include "widgets/TextEdit.h"

#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <initializer_list>

// Outside any namespace: the bundles' registration functions are global symbols. The resting
// microphone frames come with the voice input bar's pictures.
static void registerResultPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(result);
        Q_INIT_RESOURCE(input);
        return true;
    }();
    Q_UNUSED(registered)
    // The read-aloud button shares the text translation window's pictures.
    SelectionPictures::registerPictures();
}

namespace ResultWindowForm {

namespace {

const QString kMedium = QStringLiteral("Noto Sans S Chinese Medium");
const QString kDemiLight = QStringLiteral("Noto Sans S Chinese DemiLight");

QString warnIfMissing(const QString &path)
{
    if (!QFile::exists(path))
        qWarning() << "ResultWindowForm: missing picture" << path;
    return path;
}

template <typename W> W *make(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QFrame *makeFrame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *frame = make<QFrame>(parent, name, geometry);
    frame->setFrameShape(QFrame::NoFrame);
    return frame;
}

// A picture filling the widget behind its children: a stretched png, or a vector file drawn
// with `image` on the 4096 set.
void setPicture(QWidget *widget, const ResultWindowSet &set, const QString &path, bool centred = false)
{
    if (set.vectorPictures || centred)
        ImageHelper::setStyledImage(widget, QStringLiteral("image"), path);
    else
        ImageHelper::setBackgroundImage(widget, path);
}

// A picture button in three states; on the 4096 set the pictures are vector files drawn with
// `image`. `extra` is appended to the sheet.
void setButton(QPushButton *button, const ResultWindowSet &set, const QString &normal, const QString &hover,
               const QString &pressed, const QString &extra = QString())
{
    if (!set.vectorPictures) {
        ImageHelper::setButtonImages(button, normal, hover, pressed);
    } else {
        button->setStyleSheet(
            QStringLiteral("QPushButton{border:0px solid gray;background:transparent;image:url(%1);}"
                           "QPushButton:hover{image:url(%2);}QPushButton:pressed{image:url(%3);}")
                .arg(warnIfMissing(normal), warnIfMissing(hover), warnIfMissing(pressed)));
        button->setProperty(ImageHelper::kImageProperty, normal);
        button->setProperty(ImageHelper::kHoverImageProperty, hover);
        button->setProperty(ImageHelper::kPressedImageProperty, pressed);
    }
    if (!extra.isEmpty())
        ImageHelper::appendStyleSheet(button, extra);
}

void setStemButton(QPushButton *button, const ResultWindowSet &set, const char *stem,
                   const QString &extra = QString())
{
    setButton(button, set, set.stemPicture(stem, "_normal"), set.stemPicture(stem, "_hover"),
              set.stemPicture(stem, "_pressed"), extra);
}

// A label in two states (a label is never pressed).
void setTwoStateLabel(QLabel *widget, const ResultWindowSet &set, const char *stem)
{
    const QString normal = warnIfMissing(set.stemPicture(stem, "_normal"));
    const QString hover = warnIfMissing(set.stemPicture(stem, "_hover"));
    const QString kind = set.vectorPictures ? QStringLiteral("image") : QStringLiteral("border-image");
    widget->setStyleSheet(QStringLiteral("QLabel#%1{border:none;%2:url(%3);}QLabel#%1:hover{%2:url(%4);}")
                              .arg(widget->objectName(), kind, normal, hover));
    widget->setProperty(ImageHelper::kImageProperty, normal);
    widget->setProperty(ImageHelper::kHoverImageProperty, hover);
}

QString fontRule(int px, const QString &family)
{
    return QStringLiteral("font:%1px \"%2\";").arg(px).arg(family);
}

QString textEditStyle(int px)
{
    return QStringLiteral("QTextEdit{border:none;background-color:#00000000;%1color:#73898C;}"
                          "QScrollBar:vertical{width:6px;background:transparent;border:none;margin:0px;}"
                          "QScrollBar:horizontal{height:6px;background:transparent;border:none;margin:0px;}"
                          "QScrollBar::handle{background:#96D9F2;border-radius:3px;}"
                          "QScrollBar::handle:hover{background:#96D9F2;}"
                          "QScrollBar::add-line,QScrollBar::sub-line{background:#FFFFFF;}"
                          "QScrollBar::add-page,QScrollBar::sub-page{background:transparent;}")
        .arg(fontRule(px, kDemiLight));
}

QString panelStyle(const QString &name, int radius)
{
    return QStringLiteral("QLabel#%1{background-color:#F6FCFE;border-style:solid;"
                          "border-top:0px solid #ffffff;border-left:1px solid #96D9F2;"
                          "border-right:1px solid #96D9F2;border-bottom:1px solid #96D9F2;"
                          "border-bottom-left-radius:%2px;border-bottom-right-radius:%2px;}")
        .arg(name)
        .arg(radius);
}

TextEdit *makeEdit(QWidget *parent, const char *name, const QRect &geometry, int px)
{
    auto *edit = make<TextEdit>(parent, name, geometry);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setStyleSheet(textEditStyle(px));
    return edit;
}

QLabel *makeMic(QWidget *parent, const char *name, const QRect &geometry, const ResultWindowSet &set,
                bool blue)
{
    auto *mic = make<QLabel>(parent, name, geometry);
    setMicPicture(mic, set, blue, 1);
    return mic;
}

void setHeaderBand(QLabel *band, const ResultWindowSet &set)
{
    if (set.headerBand)
        setPicture(band, set, set.picture(set.headerBand));
    else
        band->setStyleSheet(
            QStringLiteral("QLabel#%1{border:none;background-color:#83CEF3;}").arg(band->objectName()));
}

void raiseInOrder(std::initializer_list<QWidget *> bottomToTop)
{
    for (QWidget *widget : bottomToTop)
        widget->raise();
}

void buildDictationPage(ResultWindowUi &ui, const ResultWindowSet &set, const ResultFormData &form,
                        bool fixed)
{
    ui.DictationView = new QWidget(ui.mStackedWidget);
    ui.DictationView->setObjectName(QStringLiteral("DictationView"));
    ui.DictationView->setStyleSheet(QStringLiteral("background-color:#00000000;"));

    ui.DictationShadow = makeFrame(ui.DictationView, "DictationShadow", form.dictationShadow);
    setPicture(ui.DictationShadow, set, set.picture(form.dictationShadowPicture));
    ui.DictationLayout = makeFrame(ui.DictationShadow, "DictationLayout", form.dictationLayout);
    setPicture(ui.DictationLayout, set, set.picture(set.dictationPanel));
    if (fixed)
        ui.DictationLayout->setContextMenuPolicy(Qt::NoContextMenu);

    ui.mDictationImageMic = makeMic(ui.DictationLayout, "mDictationImageMic", form.dictationMic, set, false);
    ui.mDictationImageMic_0 =
        makeMic(ui.DictationLayout, "mDictationImageMic_0", form.dictationMic, set, false);
    ui.mDictationImageSpeak = make<QLabel>(ui.DictationLayout, "mDictationImageSpeak", form.dictationSpeak);
    if (set.vectorPictures)
        setPicture(ui.mDictationImageSpeak, set, set.picture(set.dictationSpeak));
    else
        ImageHelper::setLabelImage(ui.mDictationImageSpeak, set.picture(set.dictationSpeak));
    ui.mDictationTextLanguage =
        make<label>(ui.DictationLayout, "mDictationTextLanguage", form.dictationLanguage);
    ui.mDictationTextLanguage->setStyleSheet(
        QStringLiteral("QLabel{%1color:#ffffff;}").arg(fontRule(form.dictationLanguagePx, kMedium)));
    ui.mDictationTextLanguage->setAlignment(Qt::AlignCenter);
    ui.mDictationTextLanguage->setText(QStringLiteral("中-英"));

    if (!fixed) {
        ui.mDictationImageTop = make<QLabel>(ui.DictationShadow, "mDictationImageTop", form.dictationTop);
        setPicture(ui.mDictationImageTop, set, set.picture(set.dictationPointer));
    }
    raiseInOrder(
        {ui.mDictationImageSpeak, ui.mDictationImageMic_0, ui.mDictationImageMic, ui.mDictationTextLanguage});
}

void buildTranslatePage(ResultWindowUi &ui, const ResultWindowSet &set, const ResultFormData &form,
                        bool fixed)
{
    ui.TranslateView = new QWidget(ui.mStackedWidget);
    ui.TranslateView->setObjectName(QStringLiteral("TranslateView"));
    ui.TranslateShadow = makeFrame(ui.TranslateView, "TranslateShadow", QRect(QPoint(0, 0), form.window));
    ui.TranslateLayout = makeFrame(ui.TranslateShadow, "TranslateLayout", form.translateLayout);
    if (fixed)
        ui.TranslateLayout->setContextMenuPolicy(Qt::NoContextMenu);
    QWidget *parent = ui.TranslateLayout;

    ui.Layout1 = make<QLabel>(parent, "Layout1", form.layout1);
    setHeaderBand(ui.Layout1, set);
    ui.mButtonSend = make<QPushButton>(parent, "mButtonSend", form.buttonSend);
    setStemButton(ui.mButtonSend, set, set.sendStem);
    QLabel *&upperLine = fixed ? ui.mLine : ui.mLine2;
    upperLine = make<QLabel>(parent, fixed ? "mLine" : "mLine2", form.lineUpper);
    setPicture(upperLine, set, set.picture(set.line));
    ui.mTranslateImageMic = makeMic(parent, "mTranslateImageMic", form.translateMic, set, false);
    ui.mButtonSetSendMode = make<QPushButton>(parent, "mButtonSetSendMode", form.buttonSetSendMode);
    setStemButton(ui.mButtonSetSendMode, set, set.sendModeStem,
                  QStringLiteral("QPushButton::menu-indicator{image:none;}"));
    if (fixed)
        ui.mButtonSetSendMode->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.mTextTranslateTargetOut = makeEdit(parent, "mTextTranslateTargetOut", form.targetOut, form.editPx);
    ui.Layout2 = make<QLabel>(parent, "Layout2", form.layout2);
    ui.Layout2->setStyleSheet(panelStyle(ui.Layout2->objectName(), 5));
    ui.mButtonTranslateEdit2 = make<QPushButton>(parent, "mButtonTranslateEdit2", form.buttonEdit);
    setStemButton(ui.mButtonTranslateEdit2, set, set.editStem);
    ui.mButtonTranslateChangeLang = make<label>(parent, "mButtonTranslateChangeLang", form.buttonChangeLang);
    setTwoStateLabel(ui.mButtonTranslateChangeLang, set, set.changeLangStem);
    ui.mTextTranslateSourceOut = makeEdit(parent, "mTextTranslateSourceOut", form.sourceOut, form.editPx);
    if (!fixed) {
        ui.mTranslateImageTop = make<QLabel>(parent, "mTranslateImageTop", form.translateTop);
        setPicture(ui.mTranslateImageTop, set, set.picture(set.translatePointer));
    }
    ui.mTranslateImageMic_0 = makeMic(parent, "mTranslateImageMic_0", form.translateMic, set, false);
    QLabel *&lowerLine = fixed ? ui.mLine1 : ui.mLine3;
    lowerLine = make<QLabel>(parent, fixed ? "mLine1" : "mLine3", form.lineLower);
    setPicture(lowerLine, set, set.picture(set.line));

    ui.mLabelShowHint = make<QLabel>(parent, "mLabelShowHint", form.showHint);
    ui.mLabelShowHint->setStyleSheet(
        QStringLiteral("QLabel{%1color:#339933;}").arg(fontRule(form.hintPx, kDemiLight)));
    ui.mLabelShowHint->setAlignment(set.hintCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    ui.mLabelShowHint->setText(QStringLiteral("翻译中..."));

    ui.mButtonFollowSpeak = make<QPushButton>(parent, "mButtonFollowSpeak", form.followSpeak);
    setButton(ui.mButtonFollowSpeak, set, set.picture(set.followSpeak[0]), set.picture(set.followSpeak[1]),
              set.picture(set.followSpeak[2]));

    const QString nameStyle = QStringLiteral("QLabel{border:none;background:transparent;%1color:#73898C;}")
                                  .arg(fontRule(form.languageNamePx, kMedium));
    const Qt::Alignment nameAlignment =
        (form.languageNamesRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    ui.mTranslateTextSourceLanguage =
        make<QLabel>(parent, "mTranslateTextSourceLanguage", form.sourceLanguage);
    ui.mTranslateTextTargetLanguage =
        make<QLabel>(parent, "mTranslateTextTargetLanguage", form.targetLanguage);
    for (QLabel *name : {ui.mTranslateTextSourceLanguage, ui.mTranslateTextTargetLanguage}) {
        name->setStyleSheet(nameStyle);
        name->setAlignment(nameAlignment);
    }
    ui.mTranslateTextSourceLanguage->setText(QStringLiteral("湖南话："));
    ui.mTranslateTextTargetLanguage->setText(fixed ? QStringLiteral("湖南话：") : QStringLiteral("粤(简)："));

    if (fixed) {
        raiseInOrder({ui.Layout1, ui.Layout2, ui.mLine, ui.mButtonSend, ui.mTextTranslateTargetOut,
                      ui.mTranslateImageMic_0, ui.mButtonTranslateEdit2, ui.mTextTranslateSourceOut,
                      ui.mButtonSetSendMode, ui.mButtonTranslateChangeLang, ui.mLine1, ui.mLabelShowHint,
                      ui.mTranslateImageMic, ui.mButtonFollowSpeak, ui.mTranslateTextSourceLanguage,
                      ui.mTranslateTextTargetLanguage});
    } else {
        raiseInOrder({ui.Layout1, ui.Layout2, ui.mButtonTranslateEdit2, ui.mButtonTranslateChangeLang,
                      ui.mLine2, ui.mTextTranslateTargetOut, ui.mTextTranslateSourceOut,
                      ui.mTranslateImageTop, ui.mTranslateImageMic_0, ui.mLine3, ui.mButtonSetSendMode,
                      ui.mButtonSend, ui.mLabelShowHint, ui.mTranslateImageMic, ui.mButtonFollowSpeak,
                      ui.mTranslateTextSourceLanguage, ui.mTranslateTextTargetLanguage});
    }
}

void buildInitPage(ResultWindowUi &ui, const ResultWindowSet &set, const ResultFormData &form, bool fixed)
{
    ui.TranslateInitView = new QWidget(ui.mStackedWidget);
    ui.TranslateInitView->setObjectName(QStringLiteral("TranslateInitView"));
    if (fixed)
        ui.TranslateInitView->setContextMenuPolicy(Qt::NoContextMenu);
    QWidget *parent = ui.TranslateInitView;

    ui.mTranslateImageChange = make<QLabel>(parent, "mTranslateImageChange", form.imageChange);
    setPicture(ui.mTranslateImageChange, set, set.picture(set.textChange), form.imageChangeCentred);
    ui.LayoutInit1 = make<QLabel>(parent, "LayoutInit1", form.layoutInit1);
    setHeaderBand(ui.LayoutInit1, set);
    ui.Layout0 = make<QLabel>(parent, "Layout0", form.layout0);
    ui.Layout0->setStyleSheet(panelStyle(ui.Layout0->objectName(), 4));
    ui.mTranslateImageSpeak = make<QLabel>(parent, "mTranslateImageSpeak", form.imageSpeak);
    setPicture(ui.mTranslateImageSpeak, set, set.picture(set.textSpeak));
    ui.mTranslateImageMic_1 = makeMic(parent, "mTranslateImageMic_1", form.initMic, set, false);
    if (!fixed) {
        ui.mTranslateImageInitTop = make<QLabel>(parent, "mTranslateImageInitTop", form.initTop);
        setPicture(ui.mTranslateImageInitTop, set, set.picture(set.translatePointer));
    }
    ui.mButtonInitTranslateEdit2 =
        make<QPushButton>(parent, "mButtonInitTranslateEdit2", form.initButtonEdit);
    setStemButton(ui.mButtonInitTranslateEdit2, set, set.editStem);
    ui.mButtonInitTranslateChangeLang =
        make<label>(parent, "mButtonInitTranslateChangeLang", form.initButtonChangeLang);
    setTwoStateLabel(ui.mButtonInitTranslateChangeLang, set, set.changeLangStem);

    const QString changeStyle =
        QStringLiteral("QLabel{border:none;background-color:#F6FCFE;%1color:#73898C;}")
            .arg(fontRule(form.changeLanguagePx, QString::fromUtf8(form.changeLanguageFamily)));
    ui.mTranslateChangeSourceLanguage =
        make<QLabel>(parent, "mTranslateChangeSourceLanguage", form.changeSource);
    ui.mTranslateChangeSourceLanguage->setStyleSheet(changeStyle);
    ui.mTranslateChangeSourceLanguage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.mTranslateChangeSourceLanguage->setText(QStringLiteral("湖南话"));
    ui.mTranslateChangeTargetLanguage =
        make<QLabel>(parent, "mTranslateChangeTargetLanguage", form.changeTarget);
    ui.mTranslateChangeTargetLanguage->setStyleSheet(changeStyle);
    ui.mTranslateChangeTargetLanguage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui.mTranslateChangeTargetLanguage->setText(fixed ? QStringLiteral("湖南话") : QStringLiteral("文言文"));

    if (fixed) {
        raiseInOrder({ui.LayoutInit1, ui.mTranslateImageMic_1, ui.Layout0, ui.mTranslateImageSpeak,
                      ui.mTranslateImageChange, ui.mButtonInitTranslateEdit2,
                      ui.mButtonInitTranslateChangeLang, ui.mTranslateChangeSourceLanguage,
                      ui.mTranslateChangeTargetLanguage});
    } else {
        raiseInOrder({ui.LayoutInit1, ui.Layout0, ui.mTranslateImageChange, ui.mTranslateImageSpeak,
                      ui.mTranslateImageMic_1, ui.mTranslateImageInitTop, ui.mButtonInitTranslateEdit2,
                      ui.mButtonInitTranslateChangeLang, ui.mTranslateChangeSourceLanguage,
                      ui.mTranslateChangeTargetLanguage});
    }
}

void buildSingleKeyPage(ResultWindowUi &ui, const ResultWindowSet &set, const ResultFormData &form,
                        bool fixed)
{
    ui.SingleKeyView = new QWidget(ui.mStackedWidget);
    ui.SingleKeyView->setObjectName(QStringLiteral("SingleKeyView"));
    QWidget *parent = ui.SingleKeyView;
    if (!form.singleKeyShadow.isEmpty()) {
        ui.SingleKeyShadow = makeFrame(parent, "SingleKeyShadow", form.singleKeyShadow);
        parent = ui.SingleKeyShadow;
    }
    if (!form.singleKeyLayout.isEmpty()) {
        ui.SingleKeyLayout = makeFrame(parent, "SingleKeyLayout", form.singleKeyLayout);
        parent = ui.SingleKeyLayout;
    }
    // The bubble puts the plain microphone on top, the fixed window the other one.
    if (fixed) {
        ui.mSingleKeyImageMic = makeMic(parent, "mSingleKeyImageMic", form.singleKeyMic, set, true);
        ui.mSingleKeyImageMic_0 = makeMic(parent, "mSingleKeyImageMic_0", form.singleKeyMic, set, true);
    } else {
        ui.mSingleKeyImageMic_0 = makeMic(parent, "mSingleKeyImageMic_0", form.singleKeyMic, set, true);
        ui.mSingleKeyImageMic = makeMic(parent, "mSingleKeyImageMic", form.singleKeyMic, set, true);
    }
}

} // namespace

void setMicPicture(QLabel *mic, const ResultWindowSet &set, bool blue, int level)
{
    const QString path = set.micPicture(blue, level);
    if (set.vectorPictures) {
        mic->setPixmap(QPixmap());
        ImageHelper::setStyledImage(mic, QStringLiteral("image"), path);
    } else {
        ImageHelper::setLabelImage(mic, path);
    }
}

void setupUi(QDialog *window, ResultWindowUi &ui, const ResultWindowSet &set, bool fixed)
{
    registerResultPictures();
    const ResultFormData &form = set.form(fixed);

    if (window->objectName().isEmpty())
        window->setObjectName(QLatin1String(form.objectName));
    window->resize(form.window);
    window->setWindowTitle(QStringLiteral("Dialog"));
    if (fixed)
        window->setContextMenuPolicy(Qt::NoContextMenu);
    if (form.trackingWindow) {
        window->setMouseTracking(true);
        window->setFocusPolicy(Qt::NoFocus);
    }

    ui = ResultWindowUi();
    ui.mStackedWidget = make<QStackedWidget>(window, "mStackedWidget", QRect(QPoint(0, 0), form.window));
    ui.mStackedWidget->setStyleSheet(QStringLiteral("background-color:#00000000;"));
    if (fixed)
        ui.mStackedWidget->setContextMenuPolicy(Qt::NoContextMenu);

    buildDictationPage(ui, set, form, fixed);
    buildTranslatePage(ui, set, form, fixed);
    buildInitPage(ui, set, form, fixed);
    buildSingleKeyPage(ui, set, form, fixed);
    for (QWidget *page : {ui.DictationView, ui.TranslateView, ui.TranslateInitView, ui.SingleKeyView})
        ui.mStackedWidget->addWidget(page);

    if (form.trackingWindow) {
        ui.mTextTranslateSourceOut->setMouseTracking(false);
        ui.mTextTranslateSourceOut->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace ResultWindowForm
