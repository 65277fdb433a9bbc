#pragma once

#include "daemon/DaemonWindowForm.h"
#include "widgets/WindowDragger.h"

#include <QMainWindow>

// The window the daemon shows after a crash: the user relaunches the main program or ends the
// daemon. The named classes MainWindow1366 ... MainWindow4096 only pick their resolution set.
class DaemonWindow : public QMainWindow
{
    Q_OBJECT
public:
    const DaemonWindowForm &form() const { return m_form; }

    // The program the relaunch button starts; the main program beside the daemon by default.
    void setMainProgramPath(const QString &path) { m_mainProgramPath = path; }

public slots:
    void onButtonQuit();
    void onButtonReboot();

protected:
    DaemonWindow(ResolutionSet set, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    DaemonWindowForm m_form;
    WindowDragger m_dragger;
    QString m_mainProgramPath;
};
