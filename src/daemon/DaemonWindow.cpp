#include "daemon/DaemonWindow.h"

#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

DaemonWindow::DaemonWindow(ResolutionSet set, QWidget *parent)
    : QMainWindow(parent)
    , m_mainProgramPath(AppPaths::mainProgramPath())
{
    m_form.setupUi(this, daemonWindowSet(set));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("VorlixStandardDaemon"));
    connect(m_form.mButtonQuit, &QPushButton::clicked, this, &DaemonWindow::onButtonQuit);
    connect(m_form.mButtonReLuanch, &QPushButton::clicked, this, &DaemonWindow::onButtonReboot);
}

void DaemonWindow::onButtonQuit()
{
    QCoreApplication::quit();
}

void DaemonWindow::onButtonReboot()
{
    // Detached: the main program outlives the daemon and leaves no child behind.
    if (!QProcess::startDetached(m_mainProgramPath, QStringList())) {
        qWarning() << "DaemonWindow: cannot start" << m_mainProgramPath;
        return; // stay visible so the user can try again or quit
    }
    hide();
}

void DaemonWindow::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void DaemonWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}

void DaemonWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}
