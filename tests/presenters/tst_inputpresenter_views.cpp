#include "PresenterRig.h"

#include "core/ClipboardUtils.h"
#include "core/UserConfigUtils.h"
#include "device/HookManager.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// The windows around a run: hiding after it, the close-view check, word picking, languages and
// reading aloud.
class TestInputPresenterViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresenterRig> rig;
    InputPresenter *p() const { return rig->presenter.get(); }
    FakeInputView &view() const { return rig->view; }

    // A run of the key's kind that the user ended and the engine closed without results.
    void finishRun(int key)
    {
        rig->press(key);
        rig->release(key);
        PresenterRig::fire(p()->timerCheckIsLongClick());
        p()->forceFinish();
        emit rig->web->signalEnd();
        QVERIFY(!p()->recState().isRecognizing);
        view().calls.clear();
    }

private slots:
    void init()
    {
        rig = std::make_unique<PresenterRig>();
        rig->settings->setRecognitionLanguage(1);
        rig->settings->setIsClickMode(1);
    }
    void cleanup() { rig.reset(); }

    void delayedHidingWaitsByMode()
    {
        rig->build();
        finishRun(5);
        QCOMPARE(p()->timerToDelayHide()->interval(), 2000);
        p()->startDelayHide();
        QVERIFY(p()->timerToDelayHide()->isActive());
        view().mouseInView = true;
        PresenterRig::fire(p()->timerToDelayHide());
        QVERIFY(p()->timerCloseTranslateView()->isActive()); // the pointer keeps the bar
        QVERIFY(!view().calls.contains("toHide()"));
        view().mouseInView = false;
        PresenterRig::fire(p()->timerToDelayHide());
        QVERIFY(view().calls.contains("toHide()"));

        p()->timerCheckIsKeyFrequentPress()->stop();
        finishRun(6);
        QCOMPARE(p()->timerToDelayHide()->interval(), 200);
    }

    // What the delayed hiding does with a shown result window after dictation or translation.
    void delayedHidingOfResultWindows_data()
    {
        QTest::addColumn<bool>("focus");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("autoSend");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("pointed");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("closeCheck");
        for (bool focus : {true, false}) {
            const char *w = focus ? "focus" : "fixed";
            QTest::addRow("%s dictation page", w) << focus << 0 << 1 << false << false << true << true;
            QTest::addRow("%s translation, auto send", w)
                << focus << 1 << 1 << false << false << true << true;
            QTest::addRow("%s translation, manual send", w)
                << focus << 1 << 0 << false << false << false << false;
            QTest::addRow("%s translation, edited", w) << focus << 1 << 1 << true << false << false << false;
            QTest::addRow("%s translation, pointed at", w)
                << focus << 1 << 1 << false << true << false << true;
            QTest::addRow("%s dictation, pointed at", w) << focus << 0 << 1 << false << true << false << true;
            QTest::addRow("%s single key", w) << focus << 3 << 1 << false << false << false << false;
        }
    }
    void delayedHidingOfResultWindows()
    {
        QFETCH(bool, focus);
        QFETCH(int, page);
        QFETCH(int, autoSend);
        QFETCH(bool, editing);
        QFETCH(bool, pointed);
        QFETCH(bool, hidden);
        QFETCH(bool, closeCheck);
        rig->settings->setIsAutoSendMode(autoSend);
        rig->build();
        finishRun(6);
        (focus ? view().focusViewHidden : view().noFocusViewHidden) = false;
        (focus ? view().noFocusViewHidden : view().focusViewHidden) = true;
        (focus ? view().focusViewIndex : view().noFocusViewIndex) = page;
        (focus ? view().focusViewEditing : view().noFocusViewEditing) = editing;
        (focus ? view().focusViewMouseEnter : view().noFocusViewMouseEnter) = pointed;
        p()->timerCloseTranslateView()->stop();
        PresenterRig::fire(p()->timerToDelayHide());
        QCOMPARE(view().calls.contains(focus ? "toHideFocusView()" : "toHideNoFocusView()"), hidden);
        QCOMPARE(p()->timerCloseTranslateView()->isActive(), closeCheck);
        QCOMPARE(view().calls.contains("setMicState(false)"), closeCheck);
    }

    void delayedHidingWaitsForANewRun()
    {
        rig->build();
        rig->press(6);
        p()->startDelayHide();
        view().calls.clear();
        PresenterRig::fire(p()->timerToDelayHide());
        QCOMPARE(view().calls, QStringList());
        QVERIFY(p()->recState().isRunActive);
        QCOMPARE(rig->web->calls.filter("stop").size(), 0);
    }

    void closeViewCheck()
    {
        rig->settings->setIsClickMode(0);
        rig->build();
        p()->startCloseViewTimer();
        // Nothing shown: it stops.
        PresenterRig::fire(p()->timerCloseTranslateView());
        QVERIFY(!p()->timerCloseTranslateView()->isActive());

        // A popup or the pointer over a result window: wait.
        view().focusViewHidden = false;
        view().changeSearchLanguageViewHidden = false;
        p()->startCloseViewTimer();
        PresenterRig::fire(p()->timerCloseTranslateView());
        QVERIFY(p()->timerCloseTranslateView()->isActive());
        QVERIFY(view().calls.isEmpty());
        view().changeSearchLanguageViewHidden = true;

        // Edited: it stops without hiding.
        view().focusViewEditing = true;
        PresenterRig::fire(p()->timerCloseTranslateView());
        QVERIFY(!p()->timerCloseTranslateView()->isActive());
        QVERIFY(view().calls.isEmpty());
        view().focusViewEditing = false;

        // Hold mode hides the result window, and the bar unless pointed at.
        view().viewHidden = false;
        p()->startCloseViewTimer();
        PresenterRig::fire(p()->timerCloseTranslateView());
        QCOMPARE(view().calls, (QStringList{"toHideFocusView()", "toHide()"}));
        QVERIFY(!p()->timerCloseTranslateView()->isActive());
    }

    void closeViewCheckInClickModeKeepsResultWindows()
    {
        rig->build();
        view().noFocusViewHidden = false;
        view().viewHidden = false;
        p()->startCloseViewTimer();
        PresenterRig::fire(p()->timerCloseTranslateView());
        QCOMPARE(view().calls, QStringList{"toHide()"});
        view().calls.clear();
        p()->startCloseViewTimer();
        PresenterRig::fire(p()->timerCloseTranslateView());
        QVERIFY(view().calls.isEmpty());
        QVERIFY(p()->timerCloseTranslateView()->isActive());
    }

    void recognisingAnimation()
    {
        rig->build();
        rig->press(5);
        p()->onRecVolume(8); // a loud report before the click test: no animation yet
        QVERIFY(!p()->timerRecognizing()->isActive());
        rig->release(5);
        view().mouseInView = true;
        PresenterRig::fire(p()->timerCheckIsLongClick());
        view().calls.clear();
        p()->onRecVolume(8);
        QVERIFY(view().calls.contains("hideSpeakImage()"));
        QVERIFY(p()->timerRecognizing()->isActive());
        view().calls.clear();
        for (int i = 0; i < 5; ++i)
            PresenterRig::fire(p()->timerRecognizing());
        QCOMPARE(view().calls,
                 (QStringList{"setInputText(正在识别中。)", "setInputText(正在识别中。。)",
                              "setInputText(正在识别中。。。)", "setInputText(正在识别中。。。。)",
                              "setInputText(正在识别中。)"}));
        emit rig->web->signalFlushResult(0, "天气");
        QVERIFY(!p()->timerRecognizing()->isActive());
    }

    void smallMicrophoneStopHidesOnlyPageThree()
    {
        rig->build();
        view().focusViewHidden = false;
        view().focusViewIndex = 0;
        PresenterRig::fire(p()->timerStopSmallMic());
        QVERIFY(!view().calls.contains("toHideFocusView()"));
        view().focusViewIndex = 3;
        PresenterRig::fire(p()->timerStopSmallMic());
        QVERIFY(view().calls.contains("toHideFocusView()"));
    }

    void editWindowFollowsTheCaret()
    {
        rig->build();
        QVERIFY(!p()->isEditWindow());
        rig->foreground.caret = QPoint(0, 0);
        QVERIFY(!p()->isEditWindow());
        rig->foreground.caret = QPoint(20, 30);
        QVERIFY(p()->isEditWindow());
    }

    // The words come from the selection: no key goes to the other program (Ctrl+C would
    // interrupt a terminal's program) and the user's clipboard is neither read nor written.
    void wordPickingShowsTheToolbar()
    {
        rig->settings->setTextTranslateMode(1);
        rig->build();
        rig->clipboard.setItems({{"text/plain", QByteArray("the user's own")}});
        rig->clipboard.writes = 0;
        rig->clipboard.select(QString("selected words"));

        emit rig->hookManager->signalPaddleWords(1);
        QTRY_VERIFY(view().calls.contains("toShowPaddleWordsView()"));
        QCOMPARE(p()->selectedText(), QString("selected words"));
        emit rig->hookManager->signalDoubleClickListener(1, 0); // a second gesture: nothing new
        QTRY_VERIFY(p()->timerCheckClipboard()->isActive());
        for (int i = 0; i < 5; ++i)
            PresenterRig::fire(p()->timerCheckClipboard());
        QVERIFY(!p()->timerCheckClipboard()->isActive());
        QCOMPARE(view().calls.count("toShowPaddleWordsView()"), 1);

        // The same words selected anew are offered anew, over the toolbar still shown.
        view().calls.clear();
        rig->clipboard.select(QString("selected words"));
        emit rig->hookManager->signalPaddleWords(1);
        QTRY_VERIFY(view().calls.contains("toShowPaddleWordsView()"));
        QCOMPARE(view().calls, (QStringList{"toHidePaddleWordsView()", "toShowPaddleWordsView()"}));

        QCOMPARE(rig->typed(), QString());
        QCOMPARE(rig->clipboard.writes, 0);
        QCOMPARE(rig->clipboard.openAttempts, 0);
        QCOMPARE(rig->clipboard.text(), std::optional<QString>("the user's own"));
    }

    void wordPickingWaitsForTheSelectionThenGivesUp()
    {
        rig->settings->setTextTranslateMode(1);
        rig->clipboard.select(QString("selected before the program started"));
        rig->clipboardUtils = std::make_unique<ClipboardUtils>();
        rig->build();
        p()->onClipboardDataChange();
        QVERIFY(p()->timerSelectionWait()->isActive());
        QVERIFY(!p()->timerCheckClipboard()->isActive());
        PresenterRig::fire(p()->timerSelectionWait());
        QVERIFY(p()->timerCheckClipboard()->isActive());
        for (int i = 0; i < 4; ++i)
            PresenterRig::fire(p()->timerCheckClipboard());
        QVERIFY(p()->timerCheckClipboard()->isActive());
        PresenterRig::fire(p()->timerCheckClipboard());
        QVERIFY(!p()->timerCheckClipboard()->isActive());
        QVERIFY(!view().calls.contains("toShowPaddleWordsView()"));

        // Words the program selects during the poll are picked.
        p()->onClipboardDataChange();
        PresenterRig::fire(p()->timerSelectionWait());
        rig->clipboard.select(QString("late words"));
        PresenterRig::fire(p()->timerCheckClipboard());
        QVERIFY(!p()->timerCheckClipboard()->isActive());
        QCOMPARE(p()->selectedText(), QString("late words"));
        QVERIFY(view().calls.contains("toShowPaddleWordsView()"));
    }

    // A gesture's words are those selected after its press: not those a clipboard manager took
    // before it, nor those of one of this program's own fields. A double click may select at its
    // second press, on the same millisecond.
    void wordPickingTakesOnlyWhatTheGestureSelected()
    {
        rig->settings->setTextTranslateMode(1);
        rig->build();
        rig->hookManager->startHook();
        FakeClipboardBackend &x = rig->clipboard;
        const auto gesture = [&](const std::function<void(quint32 press)> &meanwhile) {
            view().calls.clear();
            const quint32 press = ++x.serverTime;
            rig->hookBackend.button(InputHookBackend::WmLButtonDown, 100, 100, InputHookBackend::HcAction,
                                    press);
            meanwhile(press);
            rig->hookBackend.button(InputHookBackend::WmLButtonUp, 200, 100, InputHookBackend::HcAction,
                                    ++x.serverTime);
            PresenterRig::fire(p()->timerSelectionWait());
            for (int i = 0; i < 5 && p()->timerCheckClipboard()->isActive(); ++i)
                PresenterRig::fire(p()->timerCheckClipboard());
            return view().calls.contains("toShowPaddleWordsView()");
        };
        QVERIFY(gesture([&](quint32) { x.select(QString("alpha")); }));
        x.select(QString("the manager's words"));
        QVERIFY(!gesture([](quint32) {}));
        QVERIFY(!gesture([&](quint32) { x.select(QString("our own words"), true); }));
        QVERIFY(gesture([&](quint32 press) {
            x.select(QString("bravo"));
            x.selectionSince = press;
        }));
        QCOMPARE(p()->selectedText(), QString("bravo"));
        // Once taken, words are not new to a second gesture of the same press.
        emit rig->hookManager->signalDoubleClickListener(1, 0);
        PresenterRig::fire(p()->timerSelectionWait());
        QVERIFY(p()->timerCheckClipboard()->isActive());
    }

    void wordPickingNeedsTheModeAndAnEnabledToolbar()
    {
        rig->build();
        rig->clipboard.select(QString("words"));
        emit rig->hookManager->signalPaddleWords(1);
        QTest::qWait(20);
        rig->settings->setTextTranslateMode(1);
        view().paddleWordsEnable = false;
        emit rig->hookManager->signalPaddleWords(1);
        QTest::qWait(20);
        QVERIFY(!p()->timerCheckClipboard()->isActive());
        QCOMPARE(view().calls.count("toShowPaddleWordsView()"), 0);
        // Left alone until then, the words are still new once picking is allowed.
        view().paddleWordsEnable = true;
        emit rig->hookManager->signalPaddleWords(1);
        QTRY_VERIFY(view().calls.contains("toShowPaddleWordsView()"));
        QCOMPARE(p()->selectedText(), QString("words"));
    }

    // The wait for the owner of a selection made at the release is spent in the event loop: a
    // call queued to the GUI thread during the gesture runs at once.
    void aGestureLeavesTheGuiThreadFree()
    {
        rig->settings->setTextTranslateMode(1);
        rig->build();
        rig->hookManager->startHook();
        rig->clipboard.select(QString("words"));
        QObject someoneElse;
        QElapsedTimer clock;
        qint64 ranAfter = -1;
        rig->hookBackend.button(InputHookBackend::WmLButtonDown, 100, 100);
        clock.start();
        QMetaObject::invokeMethod(
            &someoneElse, [&] { ranAfter = clock.elapsed(); }, Qt::QueuedConnection);
        rig->hookBackend.button(InputHookBackend::WmLButtonUp, 200, 100);
        QTRY_VERIFY(ranAfter >= 0);
        QVERIFY2(ranAfter < 10, qPrintable(QString::number(ranAfter)));
        // The wait still comes before the selection is read.
        QVERIFY(!view().calls.contains("toShowPaddleWordsView()"));
        QTRY_VERIFY(view().calls.contains("toShowPaddleWordsView()"));
        QCOMPARE(p()->selectedText(), QString("words"));
    }

    void languagesFromThePopups_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("recognition");
        QTest::addColumn<int>("target");
        QTest::newRow("粤语（繁）") << "粤语（繁）" << 1 << 3;
        QTest::newRow("中-英") << "中-英" << 0 << 4;
        QTest::newRow("中文（繁）") << "中文（繁）" << 0 << 1;
        QTest::newRow("英语 matches no entry") << "英语" << 2 << 7;
        QTest::newRow("更多") << "更多" << 2 << 7;
    }
    void languagesFromThePopups()
    {
        QFETCH(QString, item);
        QFETCH(int, recognition);
        QFETCH(int, target);
        rig->settings->setRecognitionLanguage(2);
        rig->settings->setVoiceTranslateTargetLanguage(7);
        rig->build();
        p()->changeTranLanguage(item);
        QCOMPARE(rig->settings->getRecognitionLanguage(), recognition);
        QCOMPARE(rig->settings->getVoiceTranslateTargetLanguage(), target);
        QCOMPARE(p()->recognitionLanguage(), recognition);
    }

    void recognitionLanguageByName()
    {
        rig->build();
        p()->setRecognitionLanguage("english");
        QCOMPARE(rig->settings->getRecognitionLanguage(), 1);
        p()->setRecognitionLanguage("English");
        QCOMPARE(rig->settings->getRecognitionLanguage(), 2);
    }

    void commandWordsAndLocationFromTheMainWindow()
    {
        rig->build();
        CommandWord w;
        w.keyword = "签名";
        w.type = CommandGiveText;
        w.target = "此致敬礼";
        p()->onGetUserCommandWord({w});
        QVERIFY(p()->handleCommand("签名"));
        p()->sendPendingText();
        QCOMPARE(rig->typed(), QString("此致敬礼"));
        p()->onLocalIpId(3);
        QCOMPARE(p()->localIpId(), 3);
    }

    void selectedTextTranslatedAndReadAloud()
    {
        rig->settings->setTextTranslateMode(1);
        rig->build();
        rig->clipboard.select(QString("第一段"));
        p()->onClipboardDataChange();
        PresenterRig::fire(p()->timerSelectionWait());
        // The window gets the words of the click, after a wait in the event loop.
        p()->onToShowTextTranslate();
        QVERIFY(view().callsTo("setTextTranslateSourceText").isEmpty());
        QTRY_COMPARE(view().callsTo("setTextTranslateSourceText"),
                     QStringList{"setTextTranslateSourceText(第一段)"});

        QSignalSpy speech(rig->synthesis.get(), &SpeechSynthesisUtils::speechSynthesis);
        rig->synthesis->playing = true;
        p()->onToStartTextReading(4);
        QCOMPARE(rig->synthesis->stops, 1);
        QCOMPARE(speech.size(), 1);
        QCOMPARE(speech.at(0), (QVariantList{"第一段", 4, 5, 5, 5}));
        QFile file(rig->dir->filePath("Speaking.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QString("第一段\r\n"));
        file.close();

        rig->clipboard.select(QString("二"));
        p()->onClipboardDataChange();
        PresenterRig::fire(p()->timerSelectionWait());
        rig->synthesis->playing = false;
        p()->onToStartTextReading(0);
        QCOMPARE(rig->synthesis->stops, 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), QString("二\r\n"));
    }

    void hookRestartsOnlyForWordPicking()
    {
        rig->build();
        p()->restartHook();
        QVERIFY(rig->hookBackend.calls.isEmpty());
        rig->settings->setTextTranslateMode(1);
        p()->restartHook();
        QVERIFY(rig->hookManager->isMouseHookInstalled());
    }
};

QTEST_MAIN(TestInputPresenterViews)
#include "tst_inputpresenter_views.moc"
