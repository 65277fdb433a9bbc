// Drags that select words in a terminal, anywhere on a real X server's screen (Xvfb), with the
// program's voice input bar deciding whether the selection toolbar may come: the desktop-wide
// hook reports the drag, the words come from the real selection, the toolbar shows by the pointer.
#include "FakeVoiceInputWindows.h"
#include "PresenterRig.h"
#include "ScreenText.h"
#include "SelectionTestKit.h"
#include "XServerInput.h"
#include "core/ClipboardUtils.h"
#include "device/HookManager.h"
#include "platform/ClipboardBackend.h"
#include "platform/X11InputHookBackend.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/wiring/ProgramVoiceInputNeighbours.h"
#include "widgets/SetRegistry.h"

#include <QtTest>

#include <memory>

namespace {

constexpr ResolutionSet Set = ResolutionSet::R1920;
const QString Words = QStringLiteral("alpha bravo charlie");

} // namespace

class TestSelectionPlacesX11 : public QObject
{
    Q_OBJECT

    X11InputHookBackend hookBackend;
    std::unique_ptr<PresenterRig> voice;
    std::unique_ptr<ProgramVoiceInputNeighbours> neighbours;
    std::unique_ptr<PaddleWordsDialog> toolbar;
    std::unique_ptr<InputDialog1920> bar;
    FakeFocusResultWindow focus;
    FakeFixedResultWindow fixed;
    TextTerminal terminal;

    // The terminal's line of words, in a terminal placed by `geometry`.
    QRect showWords(const QString &geometry)
    {
        return terminal.start(geometry, Words) ? terminal.textLine() : QRect();
    }

    // A drag along `line` from its left edge to `end`, handled by the bar's presenter as far as
    // the gesture goes: taken (and its selection awaited) or refused.
    void drag(const QRect &line, const QPoint &end)
    {
        QSignalSpy drags(voice->hookManager.get(), &HookManager::signalPaddleWords);
        const int y = line.center().y();
        XServerInput::drag({QPoint(line.left() + 1, y), QPoint(line.center().x(), y), end});
        QTRY_COMPARE(drags.size(), 1);
        QCOMPARE(drags.at(0).at(0).toInt(), 1);
        // The presenter hears of it through its queue.
        QCoreApplication::processEvents();
    }

    QPoint pastTheEnd(const QRect &line) { return QPoint(line.right() + 12, line.center().y()); }

private slots:
    void init()
    {
        voice = std::make_unique<PresenterRig>(true);
        // The real clipboard and the real hook.
        ClipboardBackend::setInstance(nullptr);
        voice->clipboardUtils = std::make_unique<ClipboardUtils>();
        voice->hookManager = std::make_unique<HookManager>(&hookBackend);
        voice->settings->setTextTranslateMode(1);
        neighbours = std::make_unique<ProgramVoiceInputNeighbours>(Set);
        SetRegistry<VoiceInputNeighbours>::replace(Set, neighbours.get());
        toolbar = makeToolbar(Set, {voice->synthesis.get(), voice->settings.get()});
        SetRegistry<PaddleWordsDialog>::replace(Set, toolbar.get());
        SetRegistry<FocusResultWindow>::replace(Set, &focus);
        SetRegistry<FixedResultWindow>::replace(Set, &fixed);
        // On a loaded machine the terminal may own the selection only after the usual poll.
        InputPresenterServices::Timings timings;
        timings.clipboardPoll = 500;
        bar = std::make_unique<InputDialog1920>(nullptr, voice->services(timings));
        SetRegistry<InputDialog>::replace(Set, bar.get());
        voice->hookManager->startMouseHook();
        QVERIFY(voice->hookManager->isMouseHookInstalled());
    }

    void cleanup()
    {
        terminal.stop();
        voice->hookManager->stopMouseHook();
        SoftKeyboardDialog::forSet(Set)->hide();
        SetRegistry<InputDialog>::replace(Set, nullptr);
        SetRegistry<PaddleWordsDialog>::replace(Set, nullptr);
        SetRegistry<VoiceInputNeighbours>::replace(Set, nullptr);
        SetRegistry<FocusResultWindow>::replace(Set, nullptr);
        SetRegistry<FixedResultWindow>::replace(Set, nullptr);
        bar.reset();
        toolbar.reset();
        neighbours.reset();
        voice.reset();
    }

    // Every corner and the middle, with the soft keyboard never shown.
    void aDragAnywhereBringsTheToolbar_data()
    {
        QTest::addColumn<QString>("geometry");
        QTest::newRow("top left") << QStringLiteral("30x2+0+0");
        QTest::newRow("top right") << QStringLiteral("30x2-0+0");
        QTest::newRow("bottom left") << QStringLiteral("30x2+0-0");
        QTest::newRow("bottom right") << QStringLiteral("30x2-0-0");
        QTest::newRow("middle") << QStringLiteral("30x2+900+500");
    }

    void aDragAnywhereBringsTheToolbar()
    {
        QFETCH(QString, geometry);
        const QRect line = showWords(geometry);
        QVERIFY2(!line.isNull(), qPrintable(terminal.error()));
        QVERIFY(SoftKeyboardDialog::forSet(Set)->isHidden());
        drag(line, pastTheEnd(line));
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), 10000);
        QCOMPARE(bar->presenter()->selectedText().trimmed(), Words);
    }

    // A drag that ends over the shown keyboard brings none; once it is hidden, the same drag does.
    void aDragEndingOverTheShownKeyboardBringsNone()
    {
        const QRect line = showWords(QStringLiteral("30x2+900+500"));
        QVERIFY2(!line.isNull(), qPrintable(terminal.error()));
        SoftKeyboardDialog *keyboard = SoftKeyboardDialog::forSet(Set);
        keyboard->move(pastTheEnd(line) - QPoint(20, 20));
        keyboard->show();
        QVERIFY(QTest::qWaitForWindowExposed(keyboard));
        QVERIFY(keyboard->geometry().contains(pastTheEnd(line)));

        drag(line, pastTheEnd(line));
        QVERIFY(!bar->presenter()->timerSelectionWait()->isActive());
        QVERIFY(!bar->presenter()->timerCheckClipboard()->isActive());
        QVERIFY(toolbar->isHidden());

        keyboard->hide();
        drag(line, pastTheEnd(line));
        QTRY_VERIFY_WITH_TIMEOUT(toolbar->isVisible(), 10000);
        QCOMPARE(bar->presenter()->selectedText().trimmed(), Words);
    }
};

QTEST_MAIN(TestSelectionPlacesX11)
#include "tst_selectionplacesx11.moc"
