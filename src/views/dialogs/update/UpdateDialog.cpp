#include "views/dialogs/update/UpdateDialog.h"

#include "common/DeviceRecords.h"
#include "views/dialogs/guidance/GuidanceDialogs.h"
#include "views/dialogs/update/UpdateDialogLeaves.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>

UpdateDialog::UpdateDialog(ResolutionSet set, QWidget *parent, UpdateServices services)
    : QDialog(parent)
    , m_set(updateDialogSet(set))
{
    m_form.setupUi(this, m_set);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    ScreenPlacement::placeCentred(this);
    mPresenter = new UpdatePresenter(this, std::move(services));
    connect(m_form.mButtonOk, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_form.mButtonCheckFailedOk, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_form.mButtonOnVerra, &QPushButton::clicked, this, [this] {
        emit signalNoUpdate();
        hide();
    });
    connect(m_form.mButtonUpdate, &QPushButton::clicked, mPresenter, &UpdatePresenter::onButtonUpdate);
    connect(m_form.mButtonCancel, &QPushButton::clicked, mPresenter, &UpdatePresenter::onButtonCancel);
    connect(m_form.Close, &QPushButton::clicked, this, &QWidget::close);
}

// The presenter goes first, so none of its timers or replies reaches a view that is gone.
UpdateDialog::~UpdateDialog()
{
    delete mPresenter;
}

UpdateDialog *UpdateDialog::forSet(ResolutionSet set)
{
    return SetRegistry<UpdateDialog>::instance(set, [set]() -> UpdateDialog * {
        switch (set) {
        case ResolutionSet::R1366:
            return UpdateDialog1366::getInstance(nullptr);
        case ResolutionSet::R1600:
            return UpdateDialog1600::getInstance(nullptr);
        case ResolutionSet::R4096:
            return UpdateDialog4096::getInstance(nullptr);
        case ResolutionSet::R1920:
            break;
        }
        return UpdateDialog1920::getInstance(nullptr);
    });
}

void UpdateDialog::onVersion(VersionInfo vi)
{
    mPresenter->onVersion(vi);
}

void UpdateDialog::toCancel()
{
    done(0);
}

void UpdateDialog::toSubmit()
{
    done(1);
}

void UpdateDialog::setCurrentPage(int index)
{
    m_form.stackedWidget->setCurrentIndex(index);
}

void UpdateDialog::setProgressValue(int value)
{
    m_form.progressBar->setValue(value);
}

void UpdateDialog::setProgressMaximum(int maximum)
{
    m_form.progressBar->setMaximum(maximum);
}

void UpdateDialog::toHide()
{
    hide();
}

void UpdateDialog::toShow()
{
    show();
}

void UpdateDialog::setNewestVersion(QString text)
{
    m_form.mTextNewestVersion->setText(text);
}

void UpdateDialog::setUpdateDescription(QString text)
{
    m_form.mUpdateTextDescription->setText(text);
}

void UpdateDialog::closeAppAutoRunView()
{
    // A prompt never made was never shown.
    AppAutoRunDialog *prompt = SetRegistry<AppAutoRunDialog>::find(m_set.set);
    if (!prompt || prompt->isHidden())
        return;
    prompt->uncheckAutoRun();
    prompt->onButtonSubmit();
    prompt->hide();
    qDebug() << "=========AppAutoRunDialog1920::getInstance()->hide()";
}

void UpdateDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void UpdateDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void UpdateDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}
