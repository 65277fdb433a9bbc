#include "views/dialogs/question/QuitDialog.h"

#include "core/DaemonQuitMessage.h"
#include "views/mainwindow/MainWindowBase.h"
#include "widgets/SetRegistry.h"
#include "widgets/WindowInstance.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>

QuitDialog *QuitDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<QuitDialog, QuitDialog1366, QuitDialog1600, QuitDialog1920, QuitDialog4096>(
        set);
}

QuitDialog::QuitDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
    , m_set(set)
    , m_daemonServerName(DaemonQuitMessage::defaultServerName())
{
    ui.setupUi(this, questionDialogSet(set),
               {"shadowFrame", "Bg", "mQuitButtonSubmit", "mQuitButtonCancel", "label_2"},
               QStringLiteral("确定是否退出？"));
    setObjectName(QStringLiteral("QuitDialog%1").arg(int(set)));
    setStyleSheet(QStringLiteral("background:#FFF;"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    init();
}

void QuitDialog::init()
{
    connect(ui.submit, &QPushButton::clicked, this, [this] { onSubmit(); });
    connect(ui.cancel, &QPushButton::clicked, this, [this] { done(0); });
}

void QuitDialog::onSubmit()
{
    if (MainWindowBase *window = SetRegistry<MainWindowBase>::find(m_set))
        window->deleteTrayIcon();
    DaemonQuitMessage::send(m_daemonServerName);
    QCoreApplication::quit();
}

void QuitDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void QuitDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void QuitDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}
