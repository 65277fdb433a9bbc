#include "views/voicebar/InputDialogForm.h"

#include "views/voicebar/InputDialogSets.h"
#include "widgets/ImageHelper.h"
#include "widgets/Label.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerInputPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(input);
        return true;
    }();
    Q_UNUSED(registered)
}

QString InputDialogForm::picture(const InputDialogSet &set, const QString &name)
{
    return ImageHelper::resolve(QLatin1String(set.pictureFolder), QStringLiteral("Input/") + name);
}

QString InputDialogForm::gridFrameStyle(const InputDialogSet &set, Style style)
{
    const QString image = picture(set, style == Hover ? QStringLiteral("voice_search_bk_hover.png")
                                                      : QStringLiteral("voice_search_bk_normal.png"));
    const QString border = style == Highlighted
                               ? QStringLiteral("border:1px solid #FF9966;border-right-color:#ffffff;")
                               : QStringLiteral("border:none;");
    return QStringLiteral("QFrame#gridFrame1{%1border-top-left-radius:4px;border-bottom-left-radius:4px;"
                          "border-image:url(%2);}")
        .arg(border, image);
}

QString InputDialogForm::textFieldStyle(const InputDialogSet &set, Style style, bool form)
{
    const QString line = style == Highlighted ? QStringLiteral("#FF9966") : QStringLiteral("#96D9F2");
    const QString colour = style == Highlighted ? QStringLiteral("#FF9966") : QStringLiteral("#676d6d");
    const int radius = form ? set.textRightRadiusPx : 4;
    return QStringLiteral(
               "QLineEdit{background-color:#F6FCFE;border-style:solid;border-left:0px solid #ffffff;"
               "border-top:%1px solid %2;border-bottom:%1px solid %2;border-right:%1px solid %2;"
               "font:%3px \"Noto Sans S Chinese DemiLight\";color:%4;padding-left:8px;"
               "border-top-right-radius:%5px;border-bottom-right-radius:%5px;}")
        .arg(set.textBorderPx)
        .arg(line)
        .arg(set.textFontPx)
        .arg(colour)
        .arg(radius);
}

void InputDialogForm::setupUi(QDialog *dialog, const InputDialogSet &set)
{
    registerInputPictures();

    dialog->setObjectName(QLatin1String(set.objectName));
    dialog->resize(set.size);

    mFrame = new QFrame(dialog);
    mFrame->setObjectName(QStringLiteral("mFrame"));
    mFrame->setGeometry(QRect(QPoint(0, 0), set.size));
    mFrame->setFrameShape(QFrame::StyledPanel);
    mFrame->setFrameShadow(QFrame::Raised);
    // Only the strip on the right shows; the room on the left is where the text field grows.
    mFrame->setStyleSheet(QStringLiteral("QFrame#mFrame{border:none;background:transparent;}"));

    mVoiceSearchSpeakImage = new QLabel(mFrame);
    mVoiceSearchSpeakImage->setObjectName(QStringLiteral("mVoiceSearchSpeakImage"));
    mVoiceSearchSpeakImage->setGeometry(set.speakImage);
    ImageHelper::setLabelImage(mVoiceSearchSpeakImage,
                               picture(set, QStringLiteral("voice_search_text_speak.png")));

    mShowFace = new QLabel(mFrame);
    mShowFace->setObjectName(QStringLiteral("mShowFace"));
    mShowFace->setGeometry(set.showFace);

    gridFrame1 = new QFrame(mFrame);
    gridFrame1->setObjectName(QStringLiteral("gridFrame1"));
    gridFrame1->setGeometry(set.gridFrame1);
    gridFrame1->setStyleSheet(gridFrameStyle(set, Normal));

    const QString firstFrame = picture(set, QStringLiteral("voice_search_btn_mic_white0001.png"));
    mInputImageMic_0 = new QLabel(gridFrame1);
    mInputImageMic_0->setObjectName(QStringLiteral("mInputImageMic_0"));
    mInputImageMic_0->setGeometry(set.mic);
    ImageHelper::setLabelImage(mInputImageMic_0, firstFrame);

    mLabelChangeLanguage = new label(gridFrame1);
    mLabelChangeLanguage->setObjectName(QStringLiteral("mLabelChangeLanguage"));
    mLabelChangeLanguage->setGeometry(set.languageLabel);
    mLabelChangeLanguage->setStyleSheet(
        QStringLiteral("QLabel{font:%1px \"Noto Sans S Chinese Medium\";color:#ffffff;}")
            .arg(set.labelFontPx));
    mLabelChangeLanguage->setAlignment(Qt::AlignCenter);
    mLabelChangeLanguage->setText(QStringLiteral("湖南话"));

    mInputImageMic = new QLabel(gridFrame1);
    mInputImageMic->setObjectName(QStringLiteral("mInputImageMic"));
    mInputImageMic->setGeometry(set.mic);
    ImageHelper::setLabelImage(mInputImageMic, firstFrame);

    mTextInputOut = new QLineEdit(mFrame);
    mTextInputOut->setObjectName(QStringLiteral("mTextInputOut"));
    mTextInputOut->setGeometry(set.textInputOut);
    mTextInputOut->setContextMenuPolicy(Qt::NoContextMenu);
    mTextInputOut->setStyleSheet(textFieldStyle(set, Normal, true));

    // The speak picture and the face sit over the empty field; under its opaque background they
    // could never be seen. Both hide as soon as text arrives.
    mVoiceSearchSpeakImage->raise();
    mShowFace->raise();
}
