#pragma once

#include <QTextEdit>

// A text area that hands Return, Enter and Space to its owner instead of typing them, and
// reports key releases and left-button releases inside it, so its window never needs the focus
// handling of the application it types into.
class TextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget *parent = nullptr);

signals:
    void signalEditSpaceKey();
    void signalEditEnterKey();
    void signalSystemBackspaceKey();
    void signalSystemEnterKey();
    void signalSystemSpaceKey();
    void signalEditMouseButtonRelease();
    void signalMouseLeftbuttonRelease(int pos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
