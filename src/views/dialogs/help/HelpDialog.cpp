#include "views/dialogs/help/HelpDialog.h"

#include "views/dialogs/help/HelpDialogLeaves.h"
#include "views/dialogs/message/MessageDialogs.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

HelpDialog::HelpDialog(ResolutionSet set, QWidget *parent, HelpServices services)
    : QDialog(parent)
    , m_set(helpDialogSet(set))
{
    m_form.setupUi(this, m_set);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    ScreenPlacement::placeCentred(this);
    mPresenter = new HelpPresenter(this, std::move(services));
    connect(m_form.mButtonClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_form.mButtonSend, &QPushButton::clicked, this, &HelpDialog::onButtonSend);
}

// The presenter goes first, so none of its timers or replies reaches a view that is gone.
HelpDialog::~HelpDialog()
{
    delete mPresenter;
}

HelpDialog *HelpDialog::forSet(ResolutionSet set)
{
    return SetRegistry<HelpDialog>::instance(set, [set]() -> HelpDialog * {
        switch (set) {
        case ResolutionSet::R1366:
            return HelpDialog1366::getInstance();
        case ResolutionSet::R1600:
            return HelpDialog1600::getInstance();
        case ResolutionSet::R4096:
            return HelpDialog4096::getInstance();
        case ResolutionSet::R1920:
            break;
        }
        return HelpDialog1920::getInstance();
    });
}

void HelpDialog::toShowMessage(QString text)
{
    TessorPopupDialog *popup = TessorPopupDialog::forSet(m_set.set);
    popup->move(x() + (width() - popup->width()) / 2, y() + (height() - popup->height()) / 2);
    popup->showMessage(text);
}

void HelpDialog::onButtonSend()
{
    mPresenter->uploadProblem(m_form.textEdit->toPlainText());
}

void HelpDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void HelpDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void HelpDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}
