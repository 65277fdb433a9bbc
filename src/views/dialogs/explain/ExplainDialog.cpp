#include "views/dialogs/explain/ExplainDialog.h"

#include "views/dialogs/explain/ExplainDialogLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

ExplainDialog::ExplainDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this, explainDialogSet(set));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Vorlix"));
    ScreenPlacement::placeCentred(this);
    connect(ui.mExplainButtonClose, &QPushButton::clicked, this, &QDialog::close);
}

ExplainDialog *ExplainDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<ExplainDialog, ExplainDialog1366, ExplainDialog1600, ExplainDialog1920,
                                ExplainDialog4096>(set);
}

void ExplainDialog::setExplainImage(QString path)
{
    // The picture comes from the device catalogue: a file that is not there is logged and the
    // picture stays empty.
    ImageHelper::setLabelImage(ui.mExplainImage, path);
}

void ExplainDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void ExplainDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void ExplainDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}
