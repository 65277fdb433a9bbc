// Toasts and message popups: the forms of the four sets, the hide timers, the long message's
// cursor watch, slide-out and link, the popup's clearing and the diagnostic popup.
#include "PictureChecks.h"
#include "views/dialogs/message/MessageDialogLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/ScreenPlacement.h"

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

const Qt::WindowFlags kNotice =
    Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

void addSets()
{
    QTest::addColumn<ResolutionSet>("set");
    for (ResolutionSet set :
         {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
        QTest::newRow(QByteArray::number(int(set)).constData()) << set;
}

// The window's top-left corner for the bottom-right corner of the available area.
QPoint corner(const QSize &size, int mx, int my)
{
    const QSize area = ScreenPlacement::availableSize();
    return {area.width() - size.width() - mx, area.height() - size.height() - my};
}

} // namespace

class TestMessageDialogs : public QObject
{
    Q_OBJECT
private slots:
    void toastForm_data() { addSets(); }
    void toastForm()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size;
            int px, radius;
        };
        const QHash<int, Expected> table{{1366, {{250, 80}, 14, 5}},
                                         {1600, {{300, 100}, 18, 5}},
                                         {1920, {{350, 120}, 18, 7}},
                                         {4096, {{576, 180}, 36, 10}}};
        const Expected e = table.value(int(set));
        TessorMessageDialog *toast = TessorMessageDialog::forSet(set);
        QCOMPARE(toast->objectName(), QStringLiteral("TessorMessageDialog%1").arg(int(set)));
        QCOMPARE(toast->metaObject()->className(), qPrintable(toast->objectName()));
        QCOMPARE(toast->size(), e.size);
        QCOMPARE(toast->windowTitle(), QStringLiteral("Vorlix"));
        QCOMPARE(toast->windowFlags() & kNotice, kNotice);
        QVERIFY(toast->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(toast->pos(), corner(e.size, 0, 0));
        QCOMPARE(toast->form().shadowFrame->geometry(), QRect(QPoint(0, 0), e.size));
        QCOMPARE(toast->form().bgFrame->parentWidget(), toast->form().shadowFrame);
        QLabel *label = toast->form().label;
        QCOMPARE(label->objectName(), QStringLiteral("label"));
        QCOMPARE(label->geometry(), QRect(QPoint(0, 0), e.size));
        QVERIFY(label->styleSheet().contains(QStringLiteral("font:%1px \"微软雅黑\"").arg(e.px)));
        QVERIFY(label->styleSheet().contains(QStringLiteral("border-radius:%1px").arg(e.radius)));
        QVERIFY(label->wordWrap());
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }

    void longMessageForm_data() { addSets(); }
    void longMessageForm()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size;
            int px, radius;
            QRect close;
            QString closeNormal;
        };
        const QString bitmap = QStringLiteral("/PaddleWords/translation_symbol_panel_close0001.png");
        const QHash<int, Expected> table{
            {1366, {{220, 140}, 15, 6, {200, 5, 15, 15}, ":/zh_res/res1366_768" + bitmap}},
            {1600, {{260, 170}, 18, 5, {235, 10, 15, 15}, ":/zh_res/res1600_900" + bitmap}},
            {1920, {{288, 180}, 20, 10, {260, 10, 18, 18}, ":/zh_res/res1920_1080" + bitmap}},
            {4096,
             {{576, 360}, 30, 15, {530, 10, 36, 36}, ":/res_svg/19yi/translation_symbol_panel_close1.svg"}}};
        const Expected e = table.value(int(set));
        TessorLongMessageDialog *dialog = TessorLongMessageDialog::forSet(set);
        QCOMPARE(dialog->objectName(), QStringLiteral("TessorLongMessageDialog%1").arg(int(set)));
        QCOMPARE(dialog->size(), e.size);
        QCOMPARE(dialog->windowFlags() & kNotice, kNotice);
        QCOMPARE(dialog->form().mLabelShowMessage->geometry(), QRect(QPoint(0, 0), e.size));
        const QString style = dialog->form().mLabelShowMessage->styleSheet();
        QVERIFY(style.contains(QStringLiteral("font:%1px").arg(e.px)));
        QVERIFY(style.contains(QStringLiteral("border-radius:%1px").arg(e.radius)));
        QPushButton *close = dialog->form().mButtonClose;
        QCOMPARE(close->geometry(), e.close);
        QCOMPARE(ImageHelper::imagePath(close), e.closeNormal);
        // Its close button sits on the message's own main-colour ground and must read there in
        // every state.
        for (const char *property : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                     ImageHelper::kPressedImageProperty}) {
            const QString picture = close->property(property).toString();
            QVERIFY2(QFile::exists(picture), property);
            const double share = shareStandingOut(picture, e.close.size(), QColor(0x00, 0x8C, 0xAA));
            QVERIFY2(share >= 0.05, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(share)));
        }
    }

    void popupForm_data() { addSets(); }
    void popupForm()
    {
        QFETCH(ResolutionSet, set);
        struct Expected
        {
            QSize size;
            QRect label;
            int px;
        };
        const QHash<int, Expected> table{{1366, {{263, 168}, {0, 40, 264, 120}, 12}},
                                         {1600, {{311, 198}, {0, 50, 312, 141}, 15}},
                                         {1920, {{374, 238}, {0, 60, 375, 170}, 20}},
                                         {4096, {{749, 476}, {0, 120, 749, 350}, 32}}};
        const Expected e = table.value(int(set));
        TessorPopupDialog *popup = TessorPopupDialog::forSet(set);
        QCOMPARE(popup->objectName(), QStringLiteral("TessorPopupDialog%1").arg(int(set)));
        QCOMPARE(popup->size(), e.size);
        QCOMPARE(popup->windowFlags() & (Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
                 Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        QVERIFY(popup->windowType() != Qt::Tool); // it may take the focus, unlike the toast
        QCOMPARE(popup->form().frame->geometry(), QRect(-1, 0, e.size.width() + 1, e.size.height()));
        QCOMPARE(ImageHelper::imagePath(popup->form().frame),
                 QStringLiteral(":/res_svg/9boot/boot_background.svg"));
        QVERIFY(QFile::exists(ImageHelper::imagePath(popup->form().frame)));
        QCOMPARE(popup->form().label->geometry(), e.label);
        QVERIFY(popup->form().label->styleSheet().contains(QStringLiteral("font:%1px").arg(e.px)));
    }

    // A second toast replaces the text and keeps the toast up 1.5 s from the second call.
    void toastRestartsItsHideTimer()
    {
        TessorMessageDialog *toast = TessorMessageDialog::forSet(ResolutionSet::R1920);
        QTimer *timer = toast->hideTimer();
        QCOMPARE(timer->interval(), 1500);
        QVERIFY(timer->isSingleShot());
        toast->showMessage(QStringLiteral("设备已接入"));
        QVERIFY(toast->isVisible());
        QTest::qWait(300);
        toast->showMessage(QStringLiteral("设备已断开"));
        QCOMPARE(toast->form().label->text(), QStringLiteral("设备已断开"));
        QVERIFY(timer->remainingTime() > 1300);
        QVERIFY(toast->isVisible());
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(toast->isHidden());
    }

    void popupClearsItsTextWhenItHides()
    {
        TessorPopupDialog *popup = TessorPopupDialog::forSet(ResolutionSet::R1366);
        popup->showMessage(QStringLiteral("正在上传..."));
        QVERIFY(popup->isVisible());
        QVERIFY(popup->hideTimer()->isActive());
        QMetaObject::invokeMethod(popup->hideTimer(), "timeout");
        QVERIFY(popup->isHidden());
        QVERIFY(popup->form().label->text().isEmpty());
    }

    // The cursor resting on the panel keeps it; 50 ticks in a row outside slide it away.
    void longMessageWatchesTheCursor()
    {
        TessorLongMessageDialog *dialog = TessorLongMessageDialog::forSet(ResolutionSet::R1600);
        dialog->showMessage(QStringLiteral("<u>点击前往>>></u>"));
        QCOMPARE(dialog->pos(), corner(QSize(260, 170), 2, 2));
        QVERIFY(dialog->cursorTimer()->isActive());
        QCOMPARE(dialog->cursorTimer()->interval(), 100);

        QCursor::setPos(dialog->geometry().center());
        for (int i = 0; i < 80; ++i)
            dialog->onCursorTick();
        QCOMPARE(dialog->outsideTicks(), 0);
        QVERIFY(dialog->isVisible());

        QCursor::setPos(dialog->geometry().topLeft() - QPoint(5, 5));
        for (int i = 0; i < 49; ++i)
            dialog->onCursorTick();
        QCOMPARE(dialog->outsideTicks(), 49);
        QCursor::setPos(dialog->geometry().bottomRight()); // an edge counts as inside
        dialog->onCursorTick();
        QCOMPARE(dialog->outsideTicks(), 0);

        // A second message puts the panel back and restarts the count; the timer keeps running.
        QCursor::setPos(QPoint(0, 0));
        dialog->onCursorTick();
        dialog->showMessage(QStringLiteral("第二条"));
        QCOMPARE(dialog->outsideTicks(), 0);
        QVERIFY(dialog->cursorTimer()->isActive());

        const QRect full = dialog->geometry();
        for (int i = 0; i < 50; ++i)
            dialog->onCursorTick();
        QVERIFY(!dialog->cursorTimer()->isActive());
        QCOMPARE(dialog->outsideTicks(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isHidden(), 3000);
        QCOMPARE(dialog->geometry().bottom(), full.bottom());
        QVERIFY(dialog->geometry().height() < full.height());

        // Shown again, it has its full size back.
        dialog->showMessage(QStringLiteral("第三条"));
        QCOMPARE(dialog->size(), QSize(260, 170));
        QCOMPARE(dialog->form().mLabelShowMessage->geometry(), QRect(0, 0, 260, 170));
        dialog->toHide();
        QVERIFY(dialog->isHidden());
        QVERIFY(!dialog->cursorTimer()->isActive());
        dialog->toHide(); // hidden: nothing
        QVERIFY(dialog->isHidden());
    }

    void longMessageTextIsALink()
    {
        TessorLongMessageDialog *dialog = TessorLongMessageDialog::forSet(ResolutionSet::R1920);
        QSignalSpy open(dialog, &TessorLongMessageDialog::signalOpenAppSettings);
        dialog->showMessage(QStringLiteral("<u>请前往主界面</u>"));
        QLabel *label = dialog->form().mLabelShowMessage;

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->styleSheet().contains(QStringLiteral("color:#000000")));
        QVERIFY(label->styleSheet().contains(QStringLiteral("border-radius:5px")));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(label->styleSheet().contains(QStringLiteral("color:#ffffff")));

        QTest::mouseClick(label, Qt::RightButton);
        QCOMPARE(open.count(), 0);
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(open.count(), 1);
        QVERIFY(dialog->isHidden());
        QVERIFY(!dialog->cursorTimer()->isActive());

        dialog->showMessage(QStringLiteral("x"));
        dialog->form().mButtonClose->click();
        QVERIFY(dialog->isHidden());
        QCOMPARE(open.count(), 1);
    }

    void diagnosticPopupCollectsUntilClosed()
    {
        TestPopupDialog1600 *popup = TestPopupDialog1600::getInstance();
        QCOMPARE(TestPopupDialog1600::getInstance(), popup);
        QCOMPARE(popup->windowTitle(), QStringLiteral("TessorTestPopup"));
        QCOMPARE(popup->form().textBrowser->geometry(), QRect(0, 0, 500, 300));
        QCOMPARE(popup->pos(), corner(QSize(500, 300), 20, 10));
        popup->appendText(QStringLiteral("first block"));
        popup->appendText(QStringLiteral("second block"));
        QVERIFY(popup->isVisible());
        QVERIFY(popup->form().textBrowser->toPlainText().contains(QStringLiteral("first block")));
        popup->close();
        popup->appendText(QStringLiteral("third block"));
        QCOMPARE(popup->form().textBrowser->toPlainText(), QStringLiteral("third block"));
    }

    void leavesAreSingletons()
    {
        QCOMPARE(TessorMessageDialog1366::getInstance(), TessorMessageDialog1366::getInstance());
        QCOMPARE(TessorMessageDialog::forSet(ResolutionSet::R1366),
                 static_cast<TessorMessageDialog *>(TessorMessageDialog1366::getInstance()));
        QCOMPARE(TessorPopupDialog::forSet(ResolutionSet::R4096)->metaObject()->className(),
                 "TessorPopupDialog4096");
    }
};

QTEST_MAIN(TestMessageDialogs)
#include "tst_messagedialogs.moc"
