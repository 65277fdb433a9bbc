#include "views/common/SelectionPictures.h"

#include "widgets/ImageHelper.h"

#include <QAbstractButton>
#include <QDebug>
#include <QFile>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerSelectionBundle()
{
    Q_INIT_RESOURCE(selection);
    Q_INIT_RESOURCE(shared);
}

namespace SelectionPictures {

void registerPictures()
{
    static const bool registered = [] {
        registerSelectionBundle();
        return true;
    }();
    Q_UNUSED(registered)
}

void setVectorButton(QAbstractButton *button, const QString &image, const QString &hoverColour,
                     const QString &pressedColour)
{
    if (!QFile::exists(image))
        qWarning() << "SelectionPictures: missing picture" << image;
    button->setStyleSheet(
        QStringLiteral("QAbstractButton{border:0px solid gray;background:transparent;image:url(%1);}"
                       "QAbstractButton:hover{background-color:%2;}"
                       "QAbstractButton:pressed{background-color:%3;}"
                       "QPushButton::menu-indicator{image:none;}")
            .arg(image, hoverColour, pressedColour));
    button->setProperty(ImageHelper::kImageProperty, image);
    button->setProperty(ImageHelper::kHoverImageProperty, image);
    button->setProperty(ImageHelper::kPressedImageProperty, image);
}

} // namespace SelectionPictures
