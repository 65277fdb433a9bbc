#include "widgets/ImageHelper.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImageReader>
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

// Holds a widget's style sheet back until the widget's first show event, which comes before
// its first paint. A sheet set earlier has its pictures decoded when it is set and on every
// polish, shown or not: most windows are made at start and shown much later, if ever.
// A sheet set on the widget in between wins over the held one.
// Deleted directly, never later: widgets are often destroyed after the event loop has ended,
// when a deferred delete would never run.
class SheetOnFirstShow : public QObject
{
public:
    // Not a child of the widget: its children stay what the form made.
    SheetOnFirstShow(QWidget *widget, const QString &sheet)
        : mSheet(sheet)
        , mSheetBefore(widget->styleSheet())
    {
        held().insert(widget, this);
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget] {
            held().remove(widget);
            delete this;
        });
    }

    static QHash<const QWidget *, SheetOnFirstShow *> &held()
    {
        static QHash<const QWidget *, SheetOnFirstShow *> sheets;
        return sheets;
    }

    // What the widget will show with: the held sheet unless one was set in between.
    QString sheetOnShow(const QWidget *widget) const
    {
        return widget->styleSheet() == mSheetBefore ? mSheet : widget->styleSheet();
    }

    void hold(const QString &sheet, const QString &sheetBefore)
    {
        mSheet = sheet;
        mSheetBefore = sheetBefore;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *widget = static_cast<QWidget *>(watched);
            widget->removeEventFilter(this);
            held().remove(widget);
            if (widget->styleSheet() == mSheetBefore)
                widget->setStyleSheet(mSheet);
            delete this; // the widget's filter list holds it guarded, and it is out of that list
        }
        return false;
    }

private:
    QString mSheet;
    QString mSheetBefore;
};

SheetOnFirstShow *heldSheet(const QWidget *widget)
{
    return SheetOnFirstShow::held().value(widget);
}

// `sheet` on the widget now when it is shown, else at its first show.
void setSheetWhenShown(QWidget *widget, const QString &sheet)
{
    if (widget->isVisible()) {
        widget->setStyleSheet(sheet);
        return;
    }
    SheetOnFirstShow *held = heldSheet(widget);
    if (held)
        held->hold(sheet, widget->styleSheet());
    else
        new SheetOnFirstShow(widget, sheet);
}

} // namespace

QString resolve(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString fillProperty(const QString &path)
{
    return path.endsWith(QLatin1String(".svg")) ? QStringLiteral("image") : QStringLiteral("border-image");
}

void setButtonImages(QAbstractButton *button, const QString &normal, const QString &hover,
                     const QString &pressed)
{
    const QString kind = fillProperty(normal);
    const QString sheet = QStringLiteral("QAbstractButton{border:none;background:transparent;%4:url(%1);}"
                                         "QAbstractButton:hover{%4:url(%2);}"
                                         "QAbstractButton:pressed{%4:url(%3);}")
                              .arg(checked(normal), checked(hover), checked(pressed), kind);
    setSheetWhenShown(button, sheet);
    button->setProperty(kImageProperty, normal);
    button->setProperty(kHoverImageProperty, hover);
    button->setProperty(kPressedImageProperty, pressed);
}

void setLabelImage(QLabel *label, const QString &path)
{
    // A vector picture is drawn at the label's size: a bitmap of it scaled there would smear its words.
    if (path.endsWith(QLatin1String(".svg")) && !label->size().isEmpty()) {
        QImageReader reader(checked(path));
        reader.setScaledSize(label->size());
        label->setPixmap(QPixmap::fromImage(reader.read()));
    } else {
        label->setPixmap(QPixmap(checked(path)));
    }
    label->setScaledContents(true);
    label->setProperty(kImageProperty, path);
}

// One style rule on the widget, picked by its object name, drawing the picture as `kind`.
void setImageRule(QWidget *widget, const QString &kind, const QString &path, const QString &extraStyle)
{
    setSheetWhenShown(widget, QStringLiteral("#%1{border:none;%2:url(%3);%4}")
                                  .arg(widget->objectName(), kind, checked(path), extraStyle));
    widget->setProperty(kImageProperty, path);
}

void setImageSheetOnFirstShow(QWidget *widget, const QString &sheet, const QString &path)
{
    checked(path);
    setSheetWhenShown(widget, sheet);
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

QString styleSheetWhenShown(const QWidget *widget)
{
    const SheetOnFirstShow *held = heldSheet(widget);
    return held ? held->sheetOnShow(widget) : widget->styleSheet();
}

void setStyleSheet(QWidget *widget, const QString &sheet)
{
    if (SheetOnFirstShow *held = heldSheet(widget))
        held->hold(sheet, widget->styleSheet());
    else
        widget->setStyleSheet(sheet);
}

void appendStyleSheet(QWidget *widget, const QString &rules)
{
    setStyleSheet(widget, styleSheetWhenShown(widget) + rules);
}

namespace {
QHash<QString, QIcon> &sharedIcons()
{
    // Emptied with the application, before the pixmaps' platform goes.
    static QHash<QString, QIcon> *icons = [] {
        qAddPostRoutine([] { sharedIcons().clear(); });
        return new QHash<QString, QIcon>;
    }();
    return *icons;
}
} // namespace

QIcon sharedIcon(const QString &path)
{
    QHash<QString, QIcon> &icons = sharedIcons();
    auto it = icons.constFind(path);
    if (it == icons.constEnd())
        it = icons.insert(path, QIcon(checked(path)));
    return *it;
}

QString imagePath(const QWidget *widget)
{
    return widget->property(kImageProperty).toString();
}

} // namespace ImageHelper
