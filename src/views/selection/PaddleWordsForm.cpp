#include "views/selection/PaddleWordsForm.h"

#include "views/common/SelectionPictures.h"
#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QFrame>
#include <QPushButton>

namespace {

QPushButton *button(QWidget *parent, const char *objectName, const QRect &geometry)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(objectName));
    b->setGeometry(geometry);
    b->setText(QString());
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// Raster sets: `stem` plus the three state suffixes; vector sets: one picture.
void setPictures(QPushButton *b, const PaddleWordsSet &set, const QString &stem, const QStringList &states,
                 const QString &vectorName)
{
    const QString folder = QLatin1String(set.pictureFolder);
    if (set.vectorPictures) {
        SelectionPictures::setVectorButton(b, ImageHelper::resolve(folder, vectorName),
                                           QStringLiteral("#53AAFF"), QStringLiteral("#1a8dff"));
        return;
    }
    ImageHelper::setButtonImages(b, ImageHelper::resolve(folder, stem + states[0]),
                                 ImageHelper::resolve(folder, stem + states[1]),
                                 ImageHelper::resolve(folder, stem + states[2]));
    ImageHelper::appendStyleSheet(b, QStringLiteral("QPushButton::menu-indicator{image:none;}"));
}

const QStringList kNumbered = {QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png")};
const QStringList kNamed = {QStringLiteral("normal.png"), QStringLiteral("hover.png"),
                            QStringLiteral("pressed.png")};

} // namespace

void PaddleWordsForm::setupUi(QDialog *window, const PaddleWordsSet &set)
{
    SelectionPictures::registerPictures();
    if (window->objectName().isEmpty())
        window->setObjectName(QLatin1String(set.objectName));
    window->resize(set.size);
    window->setStyleSheet(QString());

    shadowFrame = new QFrame(window);
    shadowFrame->setObjectName(QStringLiteral("shadowFrame"));
    shadowFrame->setGeometry(QRect(QPoint(0, 0), set.size));

    gridFrame = new QFrame(shadowFrame);
    gridFrame->setObjectName(QStringLiteral("gridFrame"));
    gridFrame->setGeometry(QRect(QPoint(0, 0), set.gridSize));
    ImageHelper::setBackgroundImage(
        gridFrame, ImageHelper::resolve(QLatin1String(set.pictureFolder),
                                        set.vectorPictures ? QStringLiteral("translation_background.svg")
                                                           : QStringLiteral("translation0004.png")));

    mButtonGuidance = button(gridFrame, "mButtonGuidance", set.buttons[0]);
    setPictures(mButtonGuidance, set, QStringLiteral("translation_A000"), kNumbered,
                QStringLiteral("translation_gendu_a.svg"));
    mButtonTranslate = button(gridFrame, "mButtonTranslate", set.buttons[1]);
    setPictures(mButtonTranslate, set, QStringLiteral("translation_yi_"), kNamed,
                QStringLiteral("translation_yi_normal.svg"));
    mButtonSoftkeyboard = button(gridFrame, "mButtonSoftkeyboard", set.buttons[2]);
    setPictures(mButtonSoftkeyboard, set, QStringLiteral("translation_symbol000"), kNumbered,
                QStringLiteral("translation_punctuation.svg"));
    mButtonReading = button(gridFrame, "mButtonReading", set.buttons[3]);
    setReadingLook(set, false);
    mButtonSetting = button(gridFrame, "mButtonSetting", set.buttons[4]);
    setPictures(mButtonSetting, set, QStringLiteral("translation_saidan_"), kNamed,
                QStringLiteral("translation_saidan.svg"));
}

void PaddleWordsForm::setReadingLook(const PaddleWordsSet &set, bool reading)
{
    if (reading)
        setPictures(mButtonReading, set, QStringLiteral("translation_gendu_d_"), kNamed,
                    QStringLiteral("translation_gendu_d.svg"));
    else
        setPictures(mButtonReading, set, QStringLiteral("translation_gendu_"), kNamed,
                    QStringLiteral("translation_gendu.svg"));
}
