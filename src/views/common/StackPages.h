#pragma once

#include <QString>

class QFrame;
class QSize;
class QStackedWidget;
class QWidget;

// Pieces of the paged popups' forms: a named page of a stack, and a page's background frame.
namespace StackPages {

QWidget *page(QStackedWidget *stack, const char *name);
QFrame *pageFrame(QWidget *parent, const char *name, const QSize &size, const QString &kind,
                  const QString &picture);

} // namespace StackPages
