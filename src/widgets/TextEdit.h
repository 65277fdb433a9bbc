#pragma once

#include <QTextEdit>

// A text area that hands Return, Enter and Space to its owner instead of typing them, and
// reports a left-button release inside it and the release of Backspace and Space.
class TextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget *parent = nullptr);

signals:
    void signalEditEnterKey();
    void signalEditSpaceKey();
    void signalEditMouseButtonRelease();
    void signalSystemBackspaceKey();
    void signalSystemSpaceKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
