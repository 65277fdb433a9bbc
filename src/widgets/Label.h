#pragma once

#include <QLabel>

// A label that reports the pointer entering and leaving it and left-button presses and releases,
// so a window learns about them without overriding handlers or taking the keyboard focus.
// The class name is lower case as the forms name it.
class label : public QLabel
{
    Q_OBJECT
public:
    explicit label(QWidget *parent = nullptr);

signals:
    void signalsMouseEnter();
    void signalsMouseLeave();
    void signalsMousePress();
    void signalsMouseRelease();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
