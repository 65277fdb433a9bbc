#include "widgets/TextEdit.h"

#include <QDebug>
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
    return false;
}

void TextEdit::keyPressEvent(QKeyEvent *event)
{
    QTextEdit::keyPressEvent(event);
}

void TextEdit::keyReleaseEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        emit signalSystemBackspaceKey();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit signalSystemEnterKey();
        break;
    case Qt::Key_Space:
        emit signalSystemSpaceKey();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return;
    default:
        break;
    }
    qDebug().noquote() << QStringLiteral("&&&: %1").arg(event->key());
    QTextEdit::keyReleaseEvent(event);
}

void TextEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit signalEditMouseButtonRelease();
        emit signalMouseLeftbuttonRelease(textCursor().position());
    }
    QTextEdit::mouseReleaseEvent(event);
}
