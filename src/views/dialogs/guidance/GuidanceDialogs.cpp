#include "views/dialogs/guidance/GuidanceDialogs.h"

#include "presenters/AppAutoRunPresenter.h"
#include "views/dialogs/guidance/GuidanceDialogLeaves.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"
#include "widgets/WindowInstance.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

namespace {

void finish(QDialog *dialog, Qt::WindowFlags flags)
{
    dialog->setWindowFlags(flags);
    dialog->setWindowTitle(QStringLiteral("Vorlix"));
    dialog->setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace

void DraggableDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void DraggableDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void DraggableDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}

AppGuidanceDialog::AppGuidanceDialog(ResolutionSet set, QWidget *parent)
    : DraggableDialog(parent)
{
    m_form.setupUi(this, guidanceDialogSet(set));
    finish(this, Qt::FramelessWindowHint);
    move(ScreenPlacement::bottomRight(size()));
    connect(m_form.mButtonClose, &QPushButton::clicked, this, [this] { close(); });
}

AppGuidanceDialog *AppGuidanceDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<AppGuidanceDialog, AppGuidanceDialog1366, AppGuidanceDialog1600,
                                AppGuidanceDialog1920, AppGuidanceDialog4096>(set);
}

PaddlewordsGuidanceDialog::PaddlewordsGuidanceDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    m_form.setupUi(this, guidanceDialogSet(set));
    finish(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    connect(m_form.mButtonClose, &QPushButton::clicked, this, &QWidget::close);
}

PaddlewordsGuidanceDialog *PaddlewordsGuidanceDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<PaddlewordsGuidanceDialog, PaddlewordsGuidanceDialog1366,
                                PaddlewordsGuidanceDialog1600, PaddlewordsGuidanceDialog1920,
                                PaddlewordsGuidanceDialog4096>(set);
}

AppAutoRunDialog::AppAutoRunDialog(ResolutionSet set, QWidget *parent)
    : DraggableDialog(parent)
{
    m_form.setupUi(this, guidanceDialogSet(set));
    finish(this, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    mPresenter = new AppAutoRunPresenter(this);
    m_form.mSetupCheckAutoRun->setChecked(AppAutoRunPresenter::isAutoRun());
    connect(m_form.mSetupButtonSubmit, &QPushButton::clicked, this, &AppAutoRunDialog::onButtonSubmit);
}

// The presenter goes first, so none of its timers or replies reaches a view that is gone.
AppAutoRunDialog::~AppAutoRunDialog()
{
    delete mPresenter;
}

AppAutoRunDialog *AppAutoRunDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<AppAutoRunDialog, AppAutoRunDialog1366, AppAutoRunDialog1600,
                                AppAutoRunDialog1920, AppAutoRunDialog4096>(set);
}

void AppAutoRunDialog::setAutoRunChecked(bool checked)
{
    m_form.mSetupCheckAutoRun->setChecked(checked);
}

void AppAutoRunDialog::uncheckAutoRun()
{
    if (m_form.mSetupCheckAutoRun->isChecked())
        m_form.mSetupCheckAutoRun->setChecked(false);
}

void AppAutoRunDialog::onButtonSubmit()
{
    if (m_form.mSetupCheckAutoRun->isChecked()) {
        AppAutoRunPresenter::setAutoRun(true);
        done(1);
    } else {
        done(0);
    }
}
