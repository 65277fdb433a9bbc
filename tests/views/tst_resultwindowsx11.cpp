// The result windows on a real X server (Xvfb) beside another program that holds the keyboard
// focus: showing them takes no focus, the caret is unknown on X11 so the bubble keeps its place,
// the fixed window sits at its place in the corner, and the translation is typed (through XTest)
// into the program that kept the focus.
#include "LineEditHost.h"
#include "TranslationRig.h"
#include "XServerInput.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "views/resultwindow/ResultWindowLeaves.h"
#include "widgets/TextEdit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using XServerInput::focusedWindow;

class TestResultWindowsX11 : public QObject
{
    Q_OBJECT

    LineEditHost host;

private slots:
    void cleanup()
    {
        host.stop();
    }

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
};

QTEST_MAIN(TestResultWindowsX11)
#include "tst_resultwindowsx11.moc"
