#include "widgets/ImageHelper.h"

#include <QAbstractButton>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace ImageHelper {

namespace {

QString checked(const QString &path)
{
    if (!QFile::exists(path))
        qWarning() << "ImageHelper: missing picture" << path;
    return path;
}

} // namespace

QString resolve(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

void setButtonImages(QAbstractButton *button, const QString &normal, const QString &hover,
                     const QString &pressed)
{
    const QString sheet =
        QStringLiteral("QAbstractButton{border:none;background:transparent;border-image:url(%1);}"
                       "QAbstractButton:hover{border-image:url(%2);}"
                       "QAbstractButton:pressed{border-image:url(%3);}")
            .arg(checked(normal), checked(hover), checked(pressed));
    button->setStyleSheet(sheet);
    button->setProperty(kImageProperty, normal);
    button->setProperty(kHoverImageProperty, hover);
    button->setProperty(kPressedImageProperty, pressed);
}

void setLabelImage(QLabel *label, const QString &path)
{
    label->setPixmap(QPixmap(checked(path)));
    label->setScaledContents(true);
    label->setProperty(kImageProperty, path);
}

namespace {
// One style rule on the widget, picked by its object name, drawing the picture as `kind`.
void setImageRule(QWidget *widget, const QString &kind, const QString &path, const QString &extraStyle)
{
    widget->setStyleSheet(QStringLiteral("#%1{border:none;%2:url(%3);%4}")
                              .arg(widget->objectName(), kind, checked(path), extraStyle));
    widget->setProperty(kImageProperty, path);
}

// Holds a widget's style sheet back until the widget's first show event, which comes before
// its first paint. A sheet set earlier has its pictures decoded when it is set and on every
// polish, shown or not.
class SheetOnFirstShow : public QObject
{
public:
    SheetOnFirstShow(QWidget *widget, const QString &sheet)
        : QObject(widget)
        , mSheet(sheet)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *widget = static_cast<QWidget *>(watched);
            widget->removeEventFilter(this);
            widget->setStyleSheet(mSheet);
            deleteLater();
        }
        return false;
    }

private:
    QString mSheet;
};
} // namespace

void setImageSheetOnFirstShow(QWidget *widget, const QString &sheet, const QString &path)
{
    checked(path);
    new SheetOnFirstShow(widget, sheet);
    widget->setProperty(kImageProperty, path);
}

void setBackgroundImage(QWidget *widget, const QString &path, const QString &extraStyle)
{
    setImageRule(widget, QStringLiteral("border-image"), path, extraStyle);
}

void setStyledImage(QWidget *widget, const QString &kind, const QString &path)
{
    setImageRule(widget, kind, path, QString());
}

QString imagePath(const QWidget *widget)
{
    return widget->property(kImageProperty).toString();
}

} // namespace ImageHelper
