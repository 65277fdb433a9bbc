#include "views/dialogs/power/PowerDialog.h"

#include "core/WinUtils.h"
#include "platform/PowerControl.h"
#include "views/dialogs/power/PowerDialogLeaves.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include <QComboBox>
#include <QDebug>
#include <QMouseEvent>
#include <QPushButton>

#include <iterator>

PowerDialog::PowerDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    m_form.setupUi(this, powerDialogSet(set));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    ScreenPlacement::placeCentred(this);
    connect(m_form.mQuitButtonSubmit, &QPushButton::clicked, this, [this] { onSubmit(); });
    connect(m_form.mQuitButtonCancel, &QPushButton::clicked, this, [this] { hide(); });
}

PowerDialog *PowerDialog::forSet(ResolutionSet set)
{
    return SetRegistry<PowerDialog>::instance(set, [set]() -> PowerDialog * {
        switch (set) {
        case ResolutionSet::R1366:
            return MessageDialog1366::getInstance();
        case ResolutionSet::R1600:
            return MessageDialog1600::getInstance();
        case ResolutionSet::R4096:
            return MessageDialog4096::getInstance();
        case ResolutionSet::R1920:
            break;
        }
        return MessageDialog1920::getInstance();
    });
}

void PowerDialog::toShow(int index)
{
    m_form.mComboControlStatus->setCurrentIndex(index);
    show();
}

void PowerDialog::onSubmit()
{
    // Every action is a normal request: applications keep their chance to save first.
    static const PowerControl::Action kActions[] = {
        PowerControl::Action::Shutdown, PowerControl::Action::Reboot, PowerControl::Action::Hibernate,
        PowerControl::Action::LogOff, PowerControl::Action::Lock};
    const int index = m_form.mComboControlStatus->currentIndex();
    if (index >= 0 && index < int(std::size(kActions))) {
        WinUtils::getInstance()->enableShutdownPrivilege();
        if (!PowerControl::instance().perform(kActions[index], false))
            qWarning() << "PowerDialog: the system refused power action" << index;
    }
    hide();
}

void PowerDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void PowerDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void PowerDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}
