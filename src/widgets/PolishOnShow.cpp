#include "widgets/PolishOnShow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class HiddenWindowPolish : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The request is only a reminder: showing a widget, or asking for its size by
        // adjustSize(), polishes it first.
        return event->type() == QEvent::PolishRequest && watched->isWidgetType() &&
               !static_cast<QWidget *>(watched)->window()->isVisible();
    }
};

} // namespace

namespace PolishOnShow {

void install(QCoreApplication *app)
{
    app->installEventFilter(new HiddenWindowPolish(app));
}

} // namespace PolishOnShow
