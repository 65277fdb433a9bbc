// A drag selection in a line edit of another program on a real X server (Xvfb): the X11 hook
// reports the drag, the voice input presenter copies the selection through the real clipboard
// with a synthesized Ctrl+C, and the toolbar opens by the pointer.
#include "../presenters/PresenterRig.h"
#include "LineEditHost.h"
#include "SelectionTestKit.h"
#include "XServerInput.h"
#include "core/ClipboardUtils.h"
#include "core/WinUtils.h"
#include "device/HookManager.h"
#include "platform/ClipboardBackend.h"
#include "platform/X11InputHookBackend.h"
#include "presenters/InputPresenter.h"

#include <QCursor>
#include <QtTest>

class TestPaddleWordsX11 : public QObject
{
    Q_OBJECT

    LineEditHost host;

private slots:
    void cleanup()
    {
        host.stop();
    }

    void dragSelectionOpensTheToolbar()
    {
        QVERIFY2(host.start(), host.output().constData());

        PresenterRig rig(true);
        // The real clipboard and the real hook in place of the rig's fakes.
        ClipboardBackend::setInstance(nullptr);
        rig.clipboardUtils = std::make_unique<ClipboardUtils>(); // watching the selection from here
        X11InputHookBackend hookBackend;
        rig.hookManager = std::make_unique<HookManager>(&hookBackend);
        rig.settings->setTextTranslateMode(1);
        rig.build();
        auto toolbar = makeToolbar(ResolutionSet::R1920, {rig.synthesis.get(), rig.settings.get()});
        rig.view.onShowPaddleWordsView = [&toolbar] { toolbar->toShow(); };
        rig.hookManager->startMouseHook();

        // Text in the other program's line edit, typed through the X server.
        rig.win->sendText(QStringLiteral("selected words"));
        QVERIFY2(host.shows(QStringLiteral("text:selected words")), host.output().constData());

        // Drag over the whole text (the host's window sits at the screen's origin).
        XServerInput::drag({{2, 20}, {200, 22}, {390, 22}});

        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), 5000);
        QCOMPARE(rig.presenter->selectedText(), QStringLiteral("selected words"));
        QCOMPARE(toolbar->getShowPosition(), QPoint(390, 22));
        QCOMPARE(toolbar->pos(), QPoint(390, 22 + 20)); // too near the top to go above
        rig.hookManager->stopMouseHook();
    }
};

QTEST_MAIN(TestPaddleWordsX11)
#include "tst_paddlewordsx11.moc"
