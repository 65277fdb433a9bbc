// The result windows on a real X server (Xvfb) beside another program that holds the keyboard
// focus: showing them takes no focus, with no caret known the bubble keeps its place, the fixed
// window sits at its place in the corner, and the translation is typed (through XTest) into the
// program that kept the focus. With an accessibility bus the other program publishes its caret
// and the bubble hangs below it.
#include "AccessibilityBus.h"
#include "LineEditHost.h"
#include "TranslationRig.h"
#include "XServerInput.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "platform/ForegroundWindow.h"
#include "views/resultwindow/ResultWindowLeaves.h"
#include "widgets/TextEdit.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using XServerInput::focusedWindow;

class TestResultWindowsX11 : public QObject
{
    Q_OBJECT

    LineEditHost host;

private slots:
    void cleanup() { host.stop(); }

    void typesIntoTheProgramThatKeepsTheFocus()
    {
        QVERIFY2(host.start(), host.output().constData());
        const unsigned long hostFocus = focusedWindow();

        TranslationRig rig;
        QVERIFY(rig.start());
        KeyInjector::setInstance(nullptr); // the platform's own: XTest
        rig.settings->setVoiceTranslateSourceLanguage(0);
        rig.settings->setVoiceTranslateTargetLanguage(4);
        rig.settings->setIsAutoSendMode(1);
        rig.settings->setIsClickMode(0);
        ResultWindowOptions options;
        options.services = {rig.settings.get(), rig.http.get(), rig.winUtils.get(), nullptr, nullptr};
        RecogLanguge chinese;
        chinese.shortName = QStringLiteral("zh");

        const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
        NoFocusFollowDialog1920 fixed(nullptr, options);
        QCOMPARE(fixed.pos(), QPoint(desk.width() - 365, desk.height() - 402));

        FocusFollowDialog1920 bubble(nullptr, options);
        bubble.setLanguages({chinese});
        bubble.move(200, 150);
        bubble.showTranslateView(true);
        QTRY_VERIFY(bubble.isVisible()); // after the page has settled
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QCOMPARE(bubble.pos(), QPoint(200, 150)); // no caret known: it stays
        QCOMPARE(focusedWindow(), hostFocus);

        bubble.setTranslateSourceText(QStringLiteral("你好"));
        QTRY_COMPARE(bubble.form().mTextTranslateTargetOut->toPlainText(), QString("en:你好"));
        QCOMPARE(focusedWindow(), hostFocus);
        bubble.toHide();
        QVERIFY(bubble.isHidden());
        QVERIFY2(host.shows(QStringLiteral("text:en:你好")), host.output().constData());
        QCOMPARE(focusedWindow(), hostFocus);
    }

    // Runs last: from here on this process follows the caret on the bus.
    void bubbleHangsBelowTheCaretOfAnotherProgram()
    {
        AccessibilityBus bus;
        if (!bus.start()) {
            if (!bus.missing().isEmpty())
                QSKIP(qPrintable(QStringLiteral("accessibility bus component missing: ") + bus.missing()));
            QFAIL(qPrintable(bus.error()));
        }
        QVERIFY2(host.start({QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")}),
                 host.output().constData());
        QVERIFY(host.moveTo(QPoint(800, 300)));

        TranslationRig rig;
        QVERIFY(rig.start());
        ResultWindowOptions options;
        options.services = {rig.settings.get(), rig.http.get(), rig.winUtils.get(), nullptr, nullptr};
        FocusFollowDialog1920 bubble(nullptr, options);
        bubble.move(200, 150);
        bubble.showTranslateView(false);
        QTRY_VERIFY(bubble.isVisible());

        // What the program does once its main window is up.
        ForegroundWindow::instance().watchCaret();
        WinUtils &winUtils = *rig.winUtils;
        QElapsedTimer clock;
        clock.start();
        while (winUtils.getGuiThreadCaretPos().isNull() && clock.elapsed() < 60000) {
            QVERIFY2(host.type(QLatin1Char('a')), host.output().constData());
            QTest::qWait(100);
        }
        const QRect caret = host.caretRect();
        // The answer settles on the caret's bottom (a read may still give the one before).
        QPoint c;
        QTRY_VERIFY_WITH_TIMEOUT(
            (c = winUtils.getGuiThreadCaretPos(),
             qAbs(c.x() - caret.center().x()) <= 5 && qAbs(c.y() - caret.bottom() - 1) <= 3),
            10000);

        bubble.moveToCaret();
        qInfo() << "line edit caret" << caret << "answered" << c << "bubble at" << bubble.geometry();
        // The middle zone of the translation page: centred under the caret, the pointer at 162.
        QCOMPARE(bubble.pos(), QPoint(c.x() - bubble.width() / 2, c.y()));
        QCOMPARE(bubble.form().mTranslateImageInitTop->x(), 162);
        QVERIFY(bubble.form().mTranslateImageInitTop->isVisible());
    }
};

QTEST_MAIN(TestResultWindowsX11)
#include "tst_resultwindowsx11.moc"
