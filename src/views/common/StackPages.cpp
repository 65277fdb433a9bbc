#include "views/common/StackPages.h"

#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QStackedWidget>

namespace StackPages {

QWidget *page(QStackedWidget *stack, const char *name)
{
    // Made in the stack: moving a finished page into a styled parent would polish it twice.
    auto *widget = new QWidget(stack);
    widget->setObjectName(QLatin1String(name));
    stack->addWidget(widget);
    return widget;
}

QFrame *pageFrame(QWidget *parent, const char *name, const QSize &size, const QString &kind,
                  const QString &picture)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(QRect(QPoint(0, 0), size));
    ImageHelper::setStyledImage(frame, kind, picture);
    return frame;
}

} // namespace StackPages
