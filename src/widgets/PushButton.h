#pragma once

#include <QPushButton>

// A push button that reports left-button presses and releases, and the pointer entering it.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(QWidget *parent = nullptr);

signals:
    void signalsMouseLeftButtonPress();
    void signalsMouseLeftButtonRelease();
    void signalsMouseEnter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
