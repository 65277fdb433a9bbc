// The selection toolbar opened by the hook's drag and double-click notices through the voice
// input presenter, and its buttons reaching that presenter.
#include "../presenters/PresenterRig.h"
#include "SelectionTestKit.h"
#include "device/HookManager.h"
#include "platform/InputHookBackend.h"
#include "presenters/InputPresenter.h"

#include <QCursor>
#include <QPushButton>
#include <QtTest>

class TestPaddleWordsHook : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresenterRig> rig;
    std::unique_ptr<PaddleWordsDialog> toolbar;

    void build()
    {
        rig = std::make_unique<PresenterRig>();
        rig->settings->setTextTranslateMode(1);
        rig->settings->setPronPerson(1);
        rig->build();
        toolbar = makeToolbar(ResolutionSet::R1920, {rig->synthesis.get(), rig->settings.get()});
        // The input bar shows the real toolbar and connects its buttons to the presenter.
        rig->view.onShowPaddleWordsView = [this] { toolbar->toShow(); };
        connect(toolbar.get(), &PaddleWordsDialog::signalTranslateButtonPress, rig->presenter.get(),
                &InputPresenter::onToShowTextTranslate);
        connect(toolbar.get(), &PaddleWordsDialog::signalReadingButtonPress, rig->presenter.get(),
                &InputPresenter::onToStartTextReading);
        rig->hookManager->startMouseHook();
    }

    // The toolbar comes up with what the other program selected; no key was pressed there.
    void toolbarShows()
    {
        QTRY_VERIFY(toolbar->isVisible());
        QCOMPARE(rig->typed(), QString());
    }

private slots:
    void cleanup()
    {
        toolbar.reset();
        rig.reset();
    }

    void dragOpensTheToolbar()
    {
        build();
        QCursor::setPos(400, 300);
        rig->hookBackend.button(InputHookBackend::WmLButtonDown, 250, 300);
        rig->clipboard.select(QString("dragged words"));
        rig->hookBackend.button(InputHookBackend::WmLButtonUp, 400, 300);
        toolbarShows();
        QCOMPARE(rig->presenter->selectedText(), QStringLiteral("dragged words"));
        QCOMPARE(toolbar->pos(), QPoint(400, 300 - 65));

        // Translate: the presenter hands the selected text to the translation window.
        toolbar->form().mButtonTranslate->click();
        QTRY_VERIFY(rig->view.calls.contains("setTextTranslateSourceText(dragged words)"));

        // Read aloud: the presenter asks for synthesis with the stored reader.
        QSignalSpy synthesis(rig->synthesis.get(), &SpeechSynthesisUtils::speechSynthesis);
        toolbar->form().mButtonReading->click();
        QCOMPARE(synthesis.size(), 1);
        QCOMPARE(synthesis.first(), (QVariantList{"dragged words", 1, 5, 5, 5}));
        QVERIFY(toolbar->isReading());
    }

    void doubleClickOpensTheToolbar()
    {
        build();
        QCursor::setPos(300, 40); // near the top: below the pointer
        for (int i = 0; i < 2; ++i) {
            rig->hookBackend.button(InputHookBackend::WmLButtonDown, 300, 40);
            if (i == 1)
                rig->clipboard.select(QString("word"));
            rig->hookBackend.button(InputHookBackend::WmLButtonUp, 300, 40);
        }
        toolbarShows();
        QCOMPARE(rig->presenter->selectedText(), QStringLiteral("word"));
        QCOMPARE(toolbar->pos(), QPoint(300, 60));
    }

    // A plain click selects nothing: no copy, no toolbar.
    void clickDoesNothing()
    {
        build();
        rig->hookBackend.button(InputHookBackend::WmLButtonDown, 300, 300);
        rig->hookBackend.button(InputHookBackend::WmLButtonUp, 301, 300);
        QTest::qWait(100);
        QCOMPARE(rig->typed(), QString());
        QVERIFY(toolbar->isHidden());
    }
};

QTEST_MAIN(TestPaddleWordsHook)
#include "tst_paddlewordshook.moc"
