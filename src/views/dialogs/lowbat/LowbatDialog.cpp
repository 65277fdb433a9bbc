#include "views/dialogs/lowbat/LowbatDialog.h"

#include "presenters/LowbatPresenter.h"
#include "views/dialogs/lowbat/LowbatDialogLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"
#include "widgets/SlideOut.h"

#include <QCursor>
#include <QDebug>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>

LowbatDialog::LowbatDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
    , m_set(lowbatDialogSet(set))
{
    m_form.setupUi(this, m_set);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    mPresenter = new LowbatPresenter(this);
    mAutoHideTimer.setInterval(TickMs);
    connect(&mAutoHideTimer, &QTimer::timeout, this, &LowbatDialog::onAutoHideTick, Qt::DirectConnection);
    connect(m_form.mButtonNoLongerRemind, &QPushButton::clicked, this, &LowbatDialog::onNoLongerRemind,
            Qt::DirectConnection);
    move(ScreenPlacement::bottomRight(size()));
}

// The presenter goes first, so none of its timers or replies reaches a view that is gone.
LowbatDialog::~LowbatDialog()
{
    delete mPresenter;
}

LowbatDialog *LowbatDialog::forSet(ResolutionSet set)
{
    return SetRegistry<LowbatDialog>::instance(set, [set]() -> LowbatDialog * {
        switch (set) {
        case ResolutionSet::R1366:
            return LowbatDialog1366::getInstance(nullptr);
        case ResolutionSet::R1600:
            return LowbatDialog1600::getInstance(nullptr);
        case ResolutionSet::R4096:
            return LowbatDialog4096::getInstance(nullptr);
        case ResolutionSet::R1920:
            break;
        }
        return LowbatDialog1920::getInstance(nullptr);
    });
}

bool LowbatDialog::isViewHidden()
{
    return isHidden();
}

void LowbatDialog::changeView(int index)
{
    qDebug() << "===index: " << index;
    mOutsideTicks = 0;
    switch (index) {
    case LowPage:
        mPresenter->startLowbatAnimation();
        break;
    case MinLowPage:
        mPresenter->stopLowbatAnimation();
        mPresenter->startMinLowbatAnimation();
        break;
    default:
        mPresenter->stopLowbatAnimation();
        mPresenter->stopMinLowbatAnimation();
        break;
    }
    m_form.stackedWidget->setCurrentIndex(index);
    toShow();
}

void LowbatDialog::toShow()
{
    // A slide-out shrinks the window; every showing starts from the full popup.
    resize(m_set.size);
    m_form.shadow->setGeometry(QRect(QPoint(0, 0), m_set.size));
    m_form.mButtonNoLongerRemind->setGeometry(m_set.button);
    m_form.stackedWidget->setGeometry(m_set.stacked);
    const int page = m_form.stackedWidget->currentIndex();
    m_form.mButtonNoLongerRemind->setVisible(page == LowPage || page == MinLowPage);
    move(ScreenPlacement::bottomRight(m_set.size));
    showNormal();
    mAutoHideTimer.start();
    qDebug().noquote() << QStringLiteral("====%1::toShow ").arg(QLatin1String(m_set.objectName));
}

void LowbatDialog::setLowbatAnimationFrame(int n)
{
    ImageHelper::setLabelImage(m_form.mLowbatAnimation, LowbatDialogForm::lowbatFrame(m_set, n));
}

void LowbatDialog::setMinLowbatAnimationFrame(int n)
{
    ImageHelper::setLabelImage(m_form.mMinLowbatAnimation, LowbatDialogForm::minLowbatFrame(m_set, n));
}

void LowbatDialog::onAutoHideTick()
{
    if (geometry().contains(QCursor::pos())) {
        mOutsideTicks = 0;
        return;
    }
    if (++mOutsideTicks < TicksOutside)
        return;
    slideAway();
    mAutoHideTimer.stop();
    mOutsideTicks = 0;
}

void LowbatDialog::slideAway()
{
    slideOut(this, SlideOutMs, m_form.shadow->height(), [this] {
        const int page = m_form.stackedWidget->currentIndex();
        if (page == LowPage)
            emit signalLowbatViewAutoHide();
        else if (page == MinLowPage)
            emit signalMinLowbatViewAutoHide();
        hide();
    });
}

void LowbatDialog::toHide()
{
    if (isHidden())
        return;
    mOutsideTicks = 0;
    mAutoHideTimer.stop();
    slideAway();
}

void LowbatDialog::onNoLongerRemind()
{
    const int page = m_form.stackedWidget->currentIndex();
    if (page == LowPage)
        mPresenter->stopLowbatAnimation();
    else if (page == MinLowPage)
        mPresenter->stopMinLowbatAnimation();
    if (page == LowPage)
        emit signalLowbatNoLongerRemind();
    else if (page == MinLowPage)
        emit signalMinLowbatNoLongerRemind();
    // Closed for good: no auto-hide tick may slide a closed popup.
    mAutoHideTimer.stop();
    mOutsideTicks = 0;
    close();
}

void LowbatDialog::mousePressEvent(QMouseEvent *event)
{
    m_dragger.press(this, event);
}

void LowbatDialog::mouseMoveEvent(QMouseEvent *event)
{
    m_dragger.move(this, event->globalPos());
}

void LowbatDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragger.release(this, event->globalPos());
}
