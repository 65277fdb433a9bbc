#include "views/dialogs/message/MessageDialogs.h"

#include "views/dialogs/message/MessageDialogLeaves.h"
#include "widgets/ScreenPlacement.h"
#include "widgets/SetRegistry.h"
#include "widgets/SlideOut.h"
#include "widgets/WindowInstance.h"

#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>

namespace {

void commonSetup(QDialog *dialog, Qt::WindowFlags flags)
{
    dialog->setWindowTitle(QStringLiteral("Vorlix"));
    dialog->setAttribute(Qt::WA_TranslucentBackground);
    dialog->setWindowFlags(flags);
}

const Qt::WindowFlags kNotice =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

} // namespace

// ---- toast

TessorMessageDialog::TessorMessageDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    m_form.setupUi(this, messageDialogSet(set));
    commonSetup(this, kNotice);
    mHideTimer.setSingleShot(true);
    mHideTimer.setInterval(HideAfterMs);
    connect(&mHideTimer, &QTimer::timeout, this, &QWidget::hide);
    move(ScreenPlacement::bottomRight(size()));
}

TessorMessageDialog *TessorMessageDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<TessorMessageDialog, TessorMessageDialog1366, TessorMessageDialog1600,
                                TessorMessageDialog1920, TessorMessageDialog4096>(set);
}

void TessorMessageDialog::showMessage(const QString &text)
{
    m_form.label->setText(text);
    show();
    mHideTimer.start();
}

// ---- long message

TessorLongMessageDialog::TessorLongMessageDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
    , m_set(messageDialogSet(set))
{
    m_form.setupUi(this, m_set);
    commonSetup(this, kNotice);
    mCursorTimer.setInterval(CursorTickMs);
    connect(&mCursorTimer, &QTimer::timeout, this, &TessorLongMessageDialog::onCursorTick);
    connect(m_form.mButtonClose, &QPushButton::clicked, this, &QWidget::close);
    m_form.mLabelShowMessage->installEventFilter(this);
}

TessorLongMessageDialog *TessorLongMessageDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<TessorLongMessageDialog, TessorLongMessageDialog1366,
                                TessorLongMessageDialog1600, TessorLongMessageDialog1920,
                                TessorLongMessageDialog4096>(set);
}

void TessorLongMessageDialog::showMessage(const QString &text)
{
    // A slide-out may have shrunk the window: every showing starts from the full panel.
    resize(m_set.longSize);
    m_form.mLabelShowMessage->setGeometry(QRect(QPoint(0, 0), m_set.longSize));
    m_form.mLabelShowMessage->setText(text);
    move(ScreenPlacement::bottomRight(m_set.longSize, QSize(2, 2)));
    showNormal();
    mOutsideTicks = 0;
    if (!mCursorTimer.isActive())
        mCursorTimer.start();
}

void TessorLongMessageDialog::stopWatching()
{
    mOutsideTicks = 0;
    mCursorTimer.stop();
}

void TessorLongMessageDialog::toHide()
{
    if (isHidden())
        return;
    stopWatching();
    close();
}

void TessorLongMessageDialog::onCursorTick()
{
    // Edges count as inside.
    if (geometry().contains(QCursor::pos())) {
        mOutsideTicks = 0;
        return;
    }
    if (++mOutsideTicks < TicksOutside)
        return;
    startHideAnimation();
    stopWatching();
}

void TessorLongMessageDialog::startHideAnimation()
{
    slideOut(this, m_set.longHideMs, m_form.mLabelShowMessage->height(), [this] { hide(); });
}

bool TessorLongMessageDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_form.mLabelShowMessage) {
        switch (event->type()) {
        case QEvent::Enter:
            m_form.mLabelShowMessage->setStyleSheet(LongMessageForm::labelStyle(m_set, true));
            break;
        case QEvent::Leave:
            m_form.mLabelShowMessage->setStyleSheet(LongMessageForm::labelStyle(m_set, false));
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                emit signalOpenAppSettings();
                stopWatching();
                close();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- popup

TessorPopupDialog::TessorPopupDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    m_form.setupUi(this, messageDialogSet(set));
    commonSetup(this, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    mHideTimer.setSingleShot(true);
    mHideTimer.setInterval(HideAfterMs);
    connect(&mHideTimer, &QTimer::timeout, this, [this] {
        hide();
        m_form.label->clear();
    });
}

TessorPopupDialog *TessorPopupDialog::forSet(ResolutionSet set)
{
    return registeredLeafWindow<TessorPopupDialog, TessorPopupDialog1366, TessorPopupDialog1600,
                                TessorPopupDialog1920, TessorPopupDialog4096>(set);
}

void TessorPopupDialog::showMessage(const QString &text)
{
    m_form.label->setText(text);
    show();
    mHideTimer.start();
}

// ---- diagnostic popup

TestPopupDialog1600::TestPopupDialog1600(QWidget *parent)
    : QDialog(parent)
{
    m_form.setupUi(this);
    setWindowTitle(QStringLiteral("TessorTestPopup"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    move(ScreenPlacement::bottomRight(size(), QSize(20, 10)));
}

TestPopupDialog1600 *TestPopupDialog1600::getInstance(QWidget *)
{
    return processInstance<TestPopupDialog1600>([] { return new TestPopupDialog1600(nullptr); });
}

void TestPopupDialog1600::appendText(const QString &text)
{
    m_form.textBrowser->append(text);
    show();
}

void TestPopupDialog1600::closeEvent(QCloseEvent *event)
{
    m_form.textBrowser->clear();
    QDialog::closeEvent(event);
}
