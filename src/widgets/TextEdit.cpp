#include "widgets/TextEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>

TextEdit::TextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    installEventFilter(this);
}

bool TextEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit signalEditEnterKey();
            return true;
        }
        if (key == Qt::Key_Space) {
            emit signalEditSpaceKey();
            return true;
        }
    }
    return QTextEdit::eventFilter(watched, event);
}

void TextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit signalEditMouseButtonRelease();
    QTextEdit::mouseReleaseEvent(event);
}

void TextEdit::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace)
        emit signalSystemBackspaceKey();
    else if (event->key() == Qt::Key_Space)
        emit signalSystemSpaceKey();
    QTextEdit::keyReleaseEvent(event);
}
