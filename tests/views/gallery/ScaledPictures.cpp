#include "ScaledPictures.h"

#include "widgets/ImageHelper.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace {

struct Picture
{
    QSize size;
    bool words = false;
};

Picture pictureAt(const QString &path)
{
    static QHash<QString, Picture> known;
    auto it = known.constFind(path);
    if (it != known.constEnd())
        return *it;
    Picture picture;
    picture.size = QImageReader(path).size();
    if (path.endsWith(QLatin1String(".svg"))) {
        QFile file(path);
        picture.words = file.open(QIODevice::ReadOnly) && file.readAll().contains("aria-label=");
    }
    known.insert(path, picture);
    return picture;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The widget a rule of `owner`'s sheet draws on: "#name" picks that widget, a type selector the
// owner itself.
QWidget *ruleTarget(QWidget *owner, const QString &selector)
{
    static const QRegularExpression byName(QStringLiteral("#([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch match = byName.match(selector);
    if (!match.hasMatch())
        return owner;
    const QString name = match.captured(1);
    if (owner->objectName() == name)
        return owner;
    return owner->findChild<QWidget *>(name);
}

} // namespace

QStringList scaledPicturesWithWords(QWidget *window)
{
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^}]*)\\}"));
    static const QRegularExpression property(
        QStringLiteral("(border-image|image)\\s*:\\s*url\\(\\s*['\"]?([^)'\"]+)['\"]?\\s*\\)"));
    QStringList found;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        auto rules = rule.globalMatch(ImageHelper::styleSheetWhenShown(widget));
        while (rules.hasNext()) {
            const QRegularExpressionMatch r = rules.next();
            QWidget *target = ruleTarget(widget, r.captured(1));
            if (!target || (target != window && !target->isVisibleTo(window)))
                continue;
            auto properties = property.globalMatch(r.captured(2));
            while (properties.hasNext()) {
                const QRegularExpressionMatch p = properties.next();
                const QString path = p.captured(2).trimmed();
                const Picture picture = pictureAt(path);
                if (!picture.words || picture.size.isEmpty())
                    continue;
                // The image property draws a vector picture through its icon, at the size shown.
                if (p.captured(1) != QLatin1String("border-image"))
                    continue;
                const QSize shown = target->size();
                if (picture.size != shown)
                    found << QStringLiteral("%1: %2 drawn %3, shown %4")
                                 .arg(target->objectName(), path, sizeText(picture.size), sizeText(shown));
            }
        }
        auto *label = qobject_cast<QLabel *>(widget);
        const QString path = ImageHelper::imagePath(widget);
        if (label && label->hasScaledContents() && !label->pixmap(Qt::ReturnByValue).isNull() &&
            !path.isEmpty()) {
            const QSize drawn = label->pixmap(Qt::ReturnByValue).size();
            if (pictureAt(path).words && drawn != label->size())
                found << QStringLiteral("%1: %2 drawn %3, shown %4")
                             .arg(label->objectName(), path, sizeText(drawn), sizeText(label->size()));
        }
    }
    found.removeDuplicates();
    return found;
}
