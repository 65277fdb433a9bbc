// The two result windows' behaviour through their real presenters: the translation service
// stand-in answers, typing goes to a recording key injector, the caret comes from a fake
// foreground window, reading aloud plays on a fake player.
#include "FakeForegroundWindow.h"
#include "FakeMediaPlayer.h"
#include "PresenterRig.h"
#include "TranslationRig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "presenters/FocusFollowPresenter.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/voicebar/ChangeTranLanguageDialogLeaves.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/voicebar/InputMenu1Dialog.h"
#include "views/resultwindow/ResultWindowLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/Label.h"
#include "widgets/SetRegistry.h"
#include "widgets/TextEdit.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextDocument>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

enum Kind { Bubble = ResultWindow::Bubble, Fixed = ResultWindow::Fixed };

const QPoint kNowhere(0, 599);

ResultWindowOptions::Timings shortTimings()
{
    ResultWindowOptions::Timings t;
    t.showDelay = 10;
    t.waitingHide = 150;
    t.pageSettle = 30;
    t.mouseTrack = 20;
    t.translateDelay = 60;
    t.hidePopup = 100;
    t.popupShowDelay = 10;
    return t;
}

template <class Leaf> ResultWindow *build(const ResultWindowOptions &options)
{
    return new Leaf(nullptr, options);
}

ResultWindow *makeWindow(int kind, ResolutionSet set, const ResultWindowOptions &o)
{
    switch (set) {
    case ResolutionSet::R1366:
        return kind == Bubble ? build<FocusFollowDialog1366>(o) : build<NoFocusFollowDialog1366>(o);
    case ResolutionSet::R1600:
        return kind == Bubble ? build<FocusFollowDialog1600>(o) : build<NoFocusFollowDialog1600>(o);
    case ResolutionSet::R1920:
        break;
    case ResolutionSet::R4096:
        return kind == Bubble ? build<FocusFollowDialog4096>(o) : build<NoFocusFollowDialog4096>(o);
    }
    return kind == Bubble ? build<FocusFollowDialog1920>(o) : build<NoFocusFollowDialog1920>(o);
}

RecogLanguge language(const QString &shortName)
{
    RecogLanguge l;
    l.shortName = shortName;
    return l;
}

void addKindRows()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("bubble") << int(Bubble);
    QTest::newRow("fixed") << int(Fixed);
}

} // namespace

class TestResultWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TranslationRig> rig;
    FakeForegroundWindow foreground;
    std::unique_ptr<FakeMediaPlayer> player;
    std::unique_ptr<SpeechSynthesisUtils> speech;
    std::unique_ptr<ResultWindow> window;
    QRect desk;

    bool setUp(int kind, ResolutionSet set = ResolutionSet::R1920)
    {
        rig = std::make_unique<TranslationRig>();
        if (!rig->start())
            return false;
        rig->settings->setVoiceTranslateSourceLanguage(0);
        rig->settings->setVoiceTranslateTargetLanguage(4);
        rig->settings->setIsAutoSendMode(0);
        rig->settings->setIsClickMode(0);
        rig->settings->setIsEnterSend(0);
        rig->settings->setIsSpaceSend(0);
        player = std::make_unique<FakeMediaPlayer>();
        speech = std::make_unique<SpeechSynthesisUtils>(player.get(), nullptr, nullptr,
                                                        rig->dir.filePath(QStringLiteral("clip.mp3")));
        ResultWindowOptions options;
        options.services = {rig->settings.get(), rig->http.get(), rig->winUtils.get(), nullptr, nullptr};
        options.speech = speech.get();
        options.timings = shortTimings();
        window.reset(makeWindow(kind, set, options));
        window->setLanguages({language("zh")});
        window->presenter()->translateTimer()->setInterval(20);
        desk = rig->winUtils->getDeskRect();
        return true;
    }

    const ResultWindowUi &ui() const { return window->form(); }
    QString source() const { return ui().mTextTranslateSourceOut->toPlainText(); }
    QString target() const { return ui().mTextTranslateTargetOut->toPlainText(); }

    // The translation page on screen with "你好" and its translation.
    bool showTranslation()
    {
        window->showTranslateView(true);
        if (!QTest::qWaitFor([this] { return window->isVisible(); }))
            return false;
        window->setTranslateSourceText(QStringLiteral("你好"));
        return QTest::qWaitFor([this] { return window->presenter()->isFinished() && !target().isEmpty(); }) &&
               target() == QStringLiteral("en:你好");
    }

private slots:
    void initTestCase() { ForegroundWindow::setInstance(&foreground); }
    void cleanupTestCase()
    {
        ForegroundWindow::setInstance(nullptr);
        TranslationRig::releaseRetired();
    }
    void init()
    {
        QCursor::setPos(kNowhere);
        foreground.caret.reset();
    }
    void cleanup()
    {
        window.reset();
        speech.reset();
        player.reset();
        rig.reset();
        if (QWidget *popup = ChangeTranLanguageDialog1920::getInstance())
            popup->hide();
    }

    // What toHide does with a translation on screen, by click mode (C), auto send (A), a send
    // request (S) and editing (E).
    void hideDecision_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("clickMode");
        QTest::addColumn<bool>("autoSend");
        QTest::addColumn<bool>("sendRequested");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("typed");
        for (int kind : {int(Bubble), int(Fixed)}) {
            const char *k = kind == Bubble ? "bubble" : "fixed";
            QTest::addRow("%s: auto send types", k)
                << kind << false << true << false << false << true << "en:你好";
            QTest::addRow("%s: manual drops", k) << kind << false << false << false << false << true << "";
            QTest::addRow("%s: auto send while editing drops", k)
                << kind << false << true << false << true << true << "";
            QTest::addRow("%s: send request types", k)
                << kind << false << false << true << true << true << "en:你好";
            QTest::addRow("%s: click mode with request types", k)
                << kind << true << false << true << false << true << "en:你好";
            QTest::addRow("%s: click mode waits", k) << kind << true << true << false << false << false << "";
        }
    }
    void hideDecision()
    {
        QFETCH(int, kind);
        QFETCH(bool, clickMode);
        QFETCH(bool, autoSend);
        QFETCH(bool, sendRequested);
        QFETCH(bool, editing);
        QFETCH(bool, hidden);
        QFETCH(QString, typed);
        QVERIFY(setUp(kind));
        rig->settings->setIsClickMode(clickMode);
        rig->settings->setIsAutoSendMode(autoSend);
        QVERIFY(showTranslation());
        if (editing)
            window->onEditView();
        if (sendRequested)
            window->setSendFlag();
        window->toHide();
        QCOMPARE(window->isHidden(), hidden);
        QCOMPARE(rig->takeTyped(), typed);
        if (hidden) {
            QCOMPARE(window->getCurrentView(), 3);
            QVERIFY(source().isEmpty() && target().isEmpty());
            QVERIFY(!window->isEditing());
        }
    }

    // Click mode without a send request: after the wait the window hides and types, even with
    // the pointer over it. Auto send with the pointer over it: the window stays.
    void waitingHide_data() { addKindRows(); }
    void waitingHide()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind));
        rig->settings->setIsClickMode(1);
        QVERIFY(showTranslation());
        QCursor::setPos(window->geometry().center());
        window->toHide();
        QVERIFY(window->isVisible());
        QTRY_VERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString("en:你好"));
        QCOMPARE(window->getCurrentView(), 3);

        rig->settings->setIsClickMode(0);
        rig->settings->setIsAutoSendMode(1);
        QVERIFY(showTranslation());
        QCursor::setPos(window->geometry().center());
        QTRY_VERIFY(window->isMouseEnter());
        window->toWaitingHide();
        QTest::qWait(300);
        QVERIFY(window->isVisible());
        QCOMPARE(rig->takeTyped(), QString());

        // The pointer leaving ends the hold under auto send; the next wait hides and types.
        QCursor::setPos(kNowhere);
        QTRY_VERIFY(!window->isMouseEnter());
        window->toWaitingHide();
        QTRY_VERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString("en:你好"));

        // Without auto send the translation page keeps the pointer's last state.
        rig->settings->setIsAutoSendMode(0);
        QVERIFY(showTranslation());
        QCursor::setPos(window->geometry().center());
        QTRY_VERIFY(window->isMouseEnter());
        QCursor::setPos(kNowhere);
        QTest::qWait(100);
        QVERIFY(window->isMouseEnter());

        // With a send request it types at once and goes to the microphone page, still shown.
        window->setSendFlag();
        window->toWaitingHide();
        QCOMPARE(rig->takeTyped(), QString("en:你好"));
        QCOMPARE(window->getCurrentView(), 3);
        QVERIFY(window->isVisible());
    }

    // The translation still on its way: without a request the window waits for it; with one it
    // hides now and types the translation when it comes. An empty source just hides.
    void hideWhileTranslating()
    {
        QVERIFY(setUp(Bubble));
        rig->settings->setIsAutoSendMode(1);
        rig->translator.setReplyDelay(200);
        window->showTranslateView(true);
        QTRY_VERIFY(window->isVisible());
        window->setTranslateSourceText(QStringLiteral("慢"));
        window->toHide();
        QVERIFY(window->isVisible());
        QTRY_VERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString("en:慢"));

        window->showTranslateView(true);
        QTRY_VERIFY(window->isVisible());
        window->setTranslateSourceText(QStringLiteral("快"));
        window->setSendFlag();
        window->toHide();
        QVERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString());
        QString typed;
        QTRY_COMPARE(typed += rig->takeTyped(), QString("en:快"));

        window->showTranslateView(true);
        QTRY_VERIFY(window->isVisible());
        window->toHide();
        QVERIFY(window->isHidden());
        QCOMPARE(window->getCurrentView(), 3);
    }

    // A single shot of an earlier run does nothing: the delayed show after a toHide, and the
    // waiting step once a new toShow has started.
    void staleSingleShots()
    {
        QVERIFY(setUp(Bubble));
        window->showDictationSpeakView();
        window->toHide();
        QCOMPARE(window->getCurrentView(), 3);
        QTest::qWait(60);
        QVERIFY(window->isHidden());

        rig->settings->setIsClickMode(1);
        QVERIFY(showTranslation());
        window->toHide(); // the waiting step is pending
        window->showTranslateView(false);
        QTest::qWait(300);
        QVERIFY(window->isVisible());
        QCOMPARE(window->getCurrentView(), 2);
        QCOMPARE(rig->takeTyped(), QString());

        // Within one run every call still runs its own step.
        window->toWaitingHide();
        QTRY_VERIFY(window->isHidden());
    }

    // Reading aloud keeps the window; the end of its own reading brings the waiting hide, the
    // end of a reading another window started does not.
    void readingAloud()
    {
        QVERIFY(setUp(Bubble));
        rig->settings->setIsClickMode(1);
        QVERIFY(showTranslation());
        QSignalSpy requests(speech.get(), &SpeechSynthesisUtils::speechSynthesis);
        ui().mButtonFollowSpeak->click();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first(), (QVariantList{"en:你好", 0, 5, 5, 5}));
        QVERIFY(window->isReading());
        QVERIFY(ImageHelper::imagePath(ui().mButtonFollowSpeak).endsWith("translation_gendu_d_l0001.png"));
        speech->onSpeechSynthesisResult("clip");
        QVERIFY(speech->isPlaying());
        window->toHide();
        QTest::qWait(300);
        QVERIFY(window->isVisible()); // kept while reading

        ui().mButtonFollowSpeak->click(); // stops: the end of this reading brings the waiting hide
        QVERIFY(!window->isReading());
        QVERIFY(!speech->isPlaying());
        QVERIFY(ImageHelper::imagePath(ui().mButtonFollowSpeak).endsWith("translation_gendu_l0001.png"));
        QTRY_VERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString("en:你好"));

        QVERIFY(showTranslation());
        emit speech->speechSynthesisOver(); // another window's reading ends
        QTest::qWait(300);
        QVERIFY(window->isVisible());
        QCOMPARE(rig->takeTyped(), QString());

        // An empty translation is not read.
        window->clearTranslateText();
        ui().mButtonFollowSpeak->click();
        QCOMPARE(requests.size(), 1);
        QVERIFY(!window->isReading());
    }

    // The page switch hides the stack and shows it again later, without running the event loop.
    void switchPageRunsNoEvents()
    {
        QVERIFY(setUp(Bubble));
        bool ran = false;
        QTimer::singleShot(0, this, [&ran] { ran = true; });
        window->setMicView(true);
        QVERIFY(!ran);
        QCOMPARE(window->getCurrentView(), 3);
        QVERIFY(ui().mStackedWidget->isHidden());
        QVERIFY(window->isVisible()); // page 3 shows at once
        QVERIFY(!window->isViewHidden());
        QTRY_VERIFY(ui().mStackedWidget->isVisible());
        QVERIFY(ran);
        // The small microphone sits where the translation page has its microphone.
        QCOMPARE(ui().mSingleKeyImageMic->pos().y(), 25);
        QVERIFY(ImageHelper::imagePath(ui().mSingleKeyImageMic)
                    .endsWith("Input/voice_search_btn_mic_blue0001.png"));
        window->toHide();
        QVERIFY(window->isViewHidden());
    }

    // Select-and-copy: the edit of the right click selects all and its text ends on the
    // clipboard; no keys go out, and the other (hidden) window of the set does not answer.
    void inputMenuCopies()
    {
        QVERIFY(setUp(Bubble));
        ResultWindowOptions options;
        options.services = {rig->settings.get(), rig->http.get(), rig->winUtils.get(), nullptr, nullptr};
        options.speech = speech.get();
        std::unique_ptr<ResultWindow> other(makeWindow(Fixed, ResolutionSet::R1920, options));
        QVERIFY(showTranslation());
        rig->keys.events.clear();
        InputMenu1Dialog *menu = SetRegistry<InputMenu1Dialog>::find(ResolutionSet::R1920);
        QVERIFY(menu);

        emit ui().mTextTranslateSourceOut->customContextMenuRequested({});
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->geometry().bottomRight() + QPoint(1, 1), QCursor::pos());
        emit menu->signalsInputMenuSelectAndCopy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("你好"));
        QCOMPARE(ui().mTextTranslateSourceOut->textCursor().selectedText(), QString("你好"));

        emit ui().mTextTranslateTargetOut->customContextMenuRequested({});
        emit menu->signalsInputMenuCopy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("en:你好"));
        QVERIFY(rig->keys.events.isEmpty());

        // Quit closes the window on screen with the decision of toHide.
        emit menu->signalsInputMenuQuit();
        QVERIFY(window->isHidden());
        QVERIFY(other->isHidden());
        menu->toHide();
    }

    // Placement of the bubble beside the caret (W, H: the desk's size).
    void placement_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("caret");
        QTest::addColumn<QPoint>("expected"); // window position; x -1: unchanged
        QTest::addColumn<int>("pointerX");    // -1: pointer hidden
        QTest::addColumn<int>("pointerY");
        const QRect d = QGuiApplication::primaryScreen()->availableGeometry();
        const int W = d.width(), H = d.height();
        const auto R1920 = ResolutionSet::R1920;
        QTest::newRow("left edge") << R1920 << 0 << QPoint(5, 300) << QPoint(2, 300) << 2 << 7;
        QTest::newRow("left half") << R1920 << 0 << QPoint(30, 300) << QPoint(2, 300) << 9 << 7;
        QTest::newRow("middle") << R1920 << 0 << QPoint(W / 2, 300) << QPoint(W / 2 - 62, 300) << 51 << 7;
        QTest::newRow("right half") << R1920 << 0 << QPoint(W - 30, 300) << QPoint(W - 124, 300) << 73 << 7;
        QTest::newRow("last pixels") << R1920 << 0 << QPoint(W - 5, 300) << QPoint(W - 126, 300) << 88 << 7;
        QTest::newRow("beyond the right")
            << R1920 << 0 << QPoint(W + 50, 300) << QPoint(W - 126, 300) << 95 << 7;
        QTest::newRow("above the screen")
            << R1920 << 0 << QPoint(W / 2, -20) << QPoint(W / 2 - 62, 2) << 51 << 7;
        QTest::newRow("near the bottom")
            << R1920 << 1 << QPoint(W / 2, H - 100) << QPoint(W - 362, H - 217) << -1 << 7;
        QTest::newRow("translation middle")
            << R1920 << 1 << QPoint(W / 2, 100) << QPoint(W / 2 - 180, 100) << 162 << 7;
        QTest::newRow("no caret") << R1920 << 1 << QPoint(0, 0) << QPoint(-1, -1) << 162 << 0;
        QTest::newRow("single key middle")
            << R1920 << 3 << QPoint(W / 2, 100) << QPoint(W / 2 - 180, 100) << 164 << 25;
        QTest::newRow("1366 middle") << ResolutionSet::R1366 << 0 << QPoint(W / 2, 300)
                                     << QPoint(W / 2 - 45, 300) << 34 << 1;
        QTest::newRow("4096 beyond the right")
            << ResolutionSet::R4096 << 1 << QPoint(W + 1, 10) << QPoint(W - 722, 10) << 648 << 0;
    }
    void placement()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(int, page);
        QFETCH(QPoint, caret);
        QFETCH(QPoint, expected);
        QFETCH(int, pointerX);
        QFETCH(int, pointerY);
        QVERIFY(setUp(Bubble, set));
        foreground.caret = QPoint(1, 1);
        if (page == 0)
            window->showDictationSpeakView();
        else if (page == 1)
            window->showTranslateView(true);
        else
            window->setMicView(true);
        window->move(100, 50);
        foreground.caret = caret;
        window->moveToCaret();
        QCOMPARE(window->pos(), expected.x() < 0 ? QPoint(100, 50) : expected);
        QLabel *pointer = page == 0   ? ui().mDictationImageTop
                          : page == 1 ? ui().mTranslateImageTop
                                      : ui().mSingleKeyImageMic;
        if (pointerX < 0) {
            QVERIFY(pointer->isHidden());
        } else {
            QVERIFY(!pointer->isHidden());
            if (expected.x() >= 0)
                QCOMPARE(pointer->pos(), QPoint(pointerX, pointerY));
        }
        // The presenter's follow step keeps placing it while shown.
        foreground.caretQueries = 0;
        QTRY_VERIFY(foreground.caretQueries > 0);
    }

    // The fixed window: its place per set, the shift between dictation and translation pages,
    // dragging with any button.
    void fixedPlace_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<QPoint>("expected");
        const QRect d = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("1366") << ResolutionSet::R1366 << QPoint(d.width() - 255, d.height() - 402);
        QTest::newRow("1600") << ResolutionSet::R1600 << QPoint(d.width() - 300, d.height() - 402);
        QTest::newRow("1920") << ResolutionSet::R1920 << QPoint(d.width() - 365, d.height() - 402);
        QTest::newRow("4096") << ResolutionSet::R4096 << QPoint(d.width() - 720, d.height() / 2);
    }
    void fixedPlace()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(QPoint, expected);
        QVERIFY(setUp(Fixed, set));
        QCOMPARE(window->pos(), expected);
        window->showDictationSpeakView();
        const QPoint home = window->pos();
        window->showTranslateView(false);
        QVERIFY(window->x() > home.x());
        window->changeTranslateView(); // 2 -> 1: no shift
        const int shifted = window->x();
        window->showDictationMicView();
        QCOMPARE(window->pos(), home);
        window->setMicView(false);
        window->showTranslateView(true); // 3 -> 1: no shift
        QCOMPARE(window->pos(), home);
        QVERIFY(shifted > home.x());

        // Any button drags.
        const auto send = [this](QEvent::Type type, const QPoint &global) {
            QMouseEvent event(type, window->mapFromGlobal(global), global, Qt::RightButton, Qt::RightButton,
                              {});
            QCoreApplication::sendEvent(window.get(), &event);
        };
        send(QEvent::MouseButtonPress, QPoint(500, 500));
        send(QEvent::MouseMove, QPoint(520, 505));
        QCOMPARE(window->pos(), home + QPoint(20, 5));
        send(QEvent::MouseButtonRelease, QPoint(530, 515));
        QCOMPARE(window->pos(), home + QPoint(30, 15));
        send(QEvent::MouseMove, QPoint(600, 600));
        QCOMPARE(window->pos(), home + QPoint(30, 15));
    }

    // Sizes and pictures that differ between the sets.
    void sets_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("dictation");
        QTest::addColumn<QSize>("translate");
        QTest::addColumn<int>("compact");
        QTest::addColumn<int>("scaled");
        QTest::addColumn<QString>("level13");
        const QString frame13 = "voice_search_btn_mic_white0013.png";
        const QString frame12 = "voice_search_btn_mic_white12.svg"; // the vector set
        const auto R1366 = ResolutionSet::R1366, R1600 = ResolutionSet::R1600, R4096 = ResolutionSet::R4096;
        QTest::newRow("bubble 1366") << R1366 << int(Bubble) << QSize(90, 96) << QSize(255, 153) << 127 << 20
                                     << frame13;
        QTest::newRow("bubble 1600") << R1600 << int(Bubble) << QSize(106, 112) << QSize(300, 179) << 149
                                     << 30 << frame13;
        QTest::newRow("bubble 1920") << ResolutionSet::R1920 << int(Bubble) << QSize(124, 131)
                                     << QSize(360, 215) << 179 << 40 << frame13;
        QTest::newRow("bubble 4096") << R4096 << int(Bubble) << QSize(248, 262) << QSize(720, 430) << 358
                                     << 80 << frame12;
        QTest::newRow("fixed 1366") << R1366 << int(Fixed) << QSize(255, 153) << QSize(255, 153) << 127 << 20
                                    << frame13;
        QTest::newRow("fixed 1600") << R1600 << int(Fixed) << QSize(300, 179) << QSize(300, 179) << 149 << 30
                                    << frame13;
        QTest::newRow("fixed 4096") << R4096 << int(Fixed) << QSize(720, 430) << QSize(720, 430) << 358 << 80
                                    << frame12;
    }
    void sets()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(int, kind);
        QFETCH(QSize, dictation);
        QFETCH(QSize, translate);
        QFETCH(int, compact);
        QFETCH(int, scaled);
        QFETCH(QString, level13);
        QVERIFY(setUp(kind, set));
        QCOMPARE(window->getScaledSize(), scaled);
        window->showDictationMicView();
        QCOMPARE(window->size(), dictation);
        window->showVolumeFrame(13);
        QVERIFY(ImageHelper::imagePath(ui().mDictationImageMic).endsWith(level13));
        window->showTranslateView(true);
        QCOMPARE(window->size(), translate);
        QVERIFY(!ui().mButtonSend->isHidden());
        rig->settings->setIsAutoSendMode(1);
        window->showTranslateView(false);
        QCOMPARE(window->height(), compact);
        QCOMPARE(ui().TranslateInitView->height(), compact);
        QVERIFY(ui().mButtonSend->isHidden());
        QVERIFY(ui().mButtonInitTranslateEdit2->isHidden());
        // Edit mode brings the send controls in below the texts, inside the window.
        window->changeTranslateView();
        window->onEditView();
        QVERIFY(window->height() > compact);
        QVERIFY(!ui().mButtonSend->isHidden() && !ui().mButtonSetSendMode->isHidden());
        QVERIFY(ui().mButtonSend->geometry().bottom() < window->height());
        QVERIFY(ui().mButtonSend->geometry().top() > ui().mTextTranslateTargetOut->geometry().bottom());
        QVERIFY(!ui().mTextTranslateSourceOut->isReadOnly());
    }

    // Level frames by page, microphone pictures by state.
    void levelFrames()
    {
        QVERIFY(setUp(Bubble));
        window->showDictationMicView();
        window->showVolumeFrame(3);
        QVERIFY(ui().mDictationImageMic->isHidden());
        QVERIFY(ui().mTranslateImageMic->isHidden());
        window->showVolumeFrame(4);
        QVERIFY(!ui().mDictationImageMic->isHidden());
        QVERIFY(ImageHelper::imagePath(ui().mDictationImageMic)
                    .endsWith("Input/voice_search_btn_mic_white0004.png"));
        QVERIFY(ImageHelper::imagePath(ui().mDictationImageMic_0)
                    .endsWith("Input/voice_search_btn_mic_white0001.png"));
        window->showVolumeFrame(12);
        QVERIFY(ImageHelper::imagePath(ui().mDictationImageMic).endsWith("white0012.png"));
        // With the speak prompt nothing changes.
        window->showDictationSpeakView();
        window->showVolumeFrame(8);
        QVERIFY(ImageHelper::imagePath(ui().mDictationImageMic)
                    .endsWith("white0001.png")); // toShow's active state
        window->setMicView(true);
        window->showVolumeFrame(10);
        QVERIFY(ImageHelper::imagePath(ui().mSingleKeyImageMic)
                    .endsWith("Input/voice_search_btn_mic_blue0010.png"));
        window->setMicState(false);
        QVERIFY(ImageHelper::imagePath(ui().mTranslateImageMic)
                    .endsWith("Input/voice_translation_to_word_mic.png"));
        QVERIFY(ImageHelper::imagePath(ui().mSingleKeyImageMic).endsWith("blue0010.png"));
    }

    // Growing texts grow the page at 8 ms per pixel; from the cap on the edit scrolls instead.
    void textGrowth_data() { addKindRows(); }
    void textGrowth()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind));
        QVERIFY(showTranslation());
        const auto settled = [this] { return !window->growthAnimation(); };
        QTRY_VERIFY(settled());
        TextEdit *targetEdit = ui().mTextTranslateTargetOut;
        const int height = window->height();
        const int sendY = ui().mButtonSend->y();
        const QRect targetHome = targetEdit->geometry();

        window->setTranslateTargetText(QStringLiteral("一\n二\n三"));
        QTRY_VERIFY(window->growthAnimation());
        auto *windowGrowth = static_cast<QPropertyAnimation *>(window->growthAnimation()->animationAt(0));
        QCOMPARE(windowGrowth->targetObject(), window.get());
        const int step =
            windowGrowth->endValue().toRect().height() - windowGrowth->startValue().toRect().height();
        QVERIFY(step > 0);
        QCOMPARE(window->growthAnimation()->duration(), step * 8);
        QTRY_VERIFY(settled());
        const int t = int(targetEdit->document()->size().height());
        QVERIFY(t > targetHome.height() && t < 140);
        QCOMPARE(targetEdit->height(), t);
        QCOMPARE(targetEdit->y(), targetHome.y());
        QCOMPARE(window->height(), height + t - targetHome.height());
        QCOMPARE(ui().mButtonSend->y(), sendY + t - targetHome.height());
        QCOMPARE(targetEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        window->setTranslateTargetText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
        QTRY_VERIFY(window->growthAnimation());
        QTRY_VERIFY(settled());
        QCOMPARE(targetEdit->height(), 134);
        QCOMPARE(targetEdit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(window->height(), height + 134 - targetHome.height());
    }

    // Edit mode: typing translates the whole text once, after the pause.
    void editingTranslatesAfterThePause()
    {
        QVERIFY(setUp(Bubble));
        QVERIFY(showTranslation());
        const int requests = rig->translator.checks().size();
        window->insertVoiceTranslateOnEditingSourceText(QStringLiteral("不"));
        QCOMPARE(source(), QString("你好")); // not editing: refused
        ui().mButtonTranslateEdit2->click();
        QVERIFY(window->isEditing());
        QVERIFY(!ui().mTextTranslateSourceOut->isReadOnly());
        QTest::keyClicks(ui().mTextTranslateSourceOut, "ab");
        QVERIFY(window->translateDelayTimer()->isActive());
        QTRY_COMPARE(rig->translator.checks().size(), requests + 1);
        QCOMPARE(rig->translator.checks().last().q, QString("你好ab"));
        QTRY_COMPARE(target(), QString("en:你好ab"));
        QTest::qWait(150);
        QCOMPARE(rig->translator.checks().size(), requests + 1);
        window->insertVoiceTranslateOnEditingSourceText(QStringLiteral("吗"));
        QTRY_COMPARE(target(), QString("en:你好ab吗"));
        // A left release in the translation ends edit mode.
        emit ui().mTextTranslateTargetOut->signalEditMouseButtonRelease();
        QVERIFY(!window->isEditing());
    }

    // The send options: a toggle writes its setting and ticks its entry; auto send closes the
    // window with toHide's decision. Enter in the source with its option off only asks to send.
    void sendOptions_data() { addKindRows(); }
    void sendOptions()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind));
        QVERIFY(showTranslation());
        QVERIFY(window->enterSendAction()->icon().isNull());
        window->enterSendAction()->trigger();
        QCOMPARE(rig->settings->getIsEnterSend(), 1);
        QVERIFY(!window->enterSendAction()->icon().isNull());
        window->enterSendAction()->trigger();
        QCOMPARE(rig->settings->getIsEnterSend(), 0);
        QVERIFY(window->enterSendAction()->icon().isNull());

        emit ui().mTextTranslateSourceOut->signalEditEnterKey();
        QVERIFY(window->isVisible());
        window->toHide();
        QVERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString("en:你好"));

        QVERIFY(showTranslation());
        window->autoSendAction()->trigger();
        QCOMPARE(rig->settings->getIsAutoSendMode(), 1);
        QVERIFY(!window->autoSendAction()->icon().isNull());
        QVERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString("en:你好"));

        rig->settings->setIsSpaceSend(1);
        QVERIFY(showTranslation());
        emit ui().mTextTranslateTargetOut->signalEditSpaceKey();
        QVERIFY(window->isHidden());
        QCOMPARE(rig->takeTyped(), QString("en:你好"));
    }

    // Texts and status of the translation pages.
    void translationTexts()
    {
        QVERIFY(setUp(Bubble));
        window->setTranslateSourceText(QStringLiteral("藏")); // hidden: dropped
        QVERIFY(source().isEmpty());
        QVERIFY(window->presenter()->isFinished());
        window->setTranslateSourceLanguage(QStringLiteral("中文"));
        QCOMPARE(ui().mTranslateTextSourceLanguage->text(), QString("中文:"));
        window->setChangeTargetLanguage(QStringLiteral("英语"));
        QCOMPARE(ui().mTranslateChangeTargetLanguage->text(), QString("英语"));
        window->setTranslateStatus(2);
        QCOMPARE(ui().mLabelShowHint->text(), QString("翻译错误!"));
        QVERIFY(ui().mLabelShowHint->styleSheet().contains("#D80000"));
        window->setTranslateStatus(3);
        QCOMPARE(ui().mLabelShowHint->text(), QString("翻译错误!"));
        window->setTranslateStatus(1);
        QCOMPARE(ui().mLabelShowHint->text(), QString("翻译中..."));
        QVERIFY(showTranslation());
        QCOMPARE(ui().mLabelShowHint->text(), QString());
        window->clearTranslateText();
        window->setTranslateTargetText(QStringLiteral("孤")); // no source: not shown
        QVERIFY(target().isEmpty());
    }

    // The language popup: placed above the window inside the desk, hidden after the pause
    // outside; the fixed window puts it below itself when there is no room above.
    void languagePopup_data() { addKindRows(); }
    void languagePopup()
    {
        QFETCH(int, kind);
        QVERIFY(setUp(kind));
        QWidget *popup = ChangeTranLanguageDialog1920::getInstance();
        window->showTranslateView(true);
        QTRY_VERIFY(window->isVisible());
        window->move(100, 10);
        emit ui().mButtonTranslateChangeLang->signalsMousePress();
        QVERIFY(popup->isVisible());
        const int expectedY = kind == Bubble ? 0 : 10 + window->height();
        QCOMPARE(popup->pos(), QPoint(100 + window->width() - popup->width(), expectedY));
        // A second press while shown leaves it where it is.
        window->move(120, 300);
        emit ui().mButtonTranslateChangeLang->signalsMousePress();
        QCOMPARE(popup->y(), expectedY);

        emit ui().mButtonTranslateChangeLang->signalsMouseLeave();
        QVERIFY(window->hidePopupTimer()->isActive());
        emit ui().mButtonTranslateChangeLang->signalsMouseEnter();
        QVERIFY(!window->hidePopupTimer()->isActive());
        emit ui().mButtonTranslateChangeLang->signalsMouseLeave();
        QTRY_VERIFY(popup->isHidden());

        // From the dictation language: x + w - popup w - 8, 60 above.
        window->showDictationSpeakView();
        QTRY_VERIFY(window->isVisible());
        window->move(300, 400);
        emit ui().mDictationTextLanguage->signalsMousePress();
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(popup->pos(), QPoint(300 + window->width() - popup->width() - 8,
                                      qMin(340, desk.height() - popup->height())));
        window->toHide();
        QVERIFY(popup->isHidden());
    }

    // The bar makes the two result windows of its set while it is set up.
    void barMakesBothWindows()
    {
        QVERIFY(!SetRegistry<FocusResultWindow>::find(ResolutionSet::R1366));
        PresenterRig presenterRig;
        auto bar = std::make_unique<InputDialog1366>(nullptr, presenterRig.services());
        auto *focus = SetRegistry<FocusResultWindow>::find(ResolutionSet::R1366);
        auto *fixed = SetRegistry<FixedResultWindow>::find(ResolutionSet::R1366);
        QVERIFY(dynamic_cast<FocusFollowDialog1366 *>(focus));
        QVERIFY(dynamic_cast<NoFocusFollowDialog1366 *>(fixed));
        QVERIFY(focus->window()->isHidden() && fixed->window()->isHidden());
        QCOMPARE(focus->window()->windowTitle(), QString("TessorFollowDialog"));
        QCOMPARE(fixed->window()->windowTitle(), QString("TessorNoFollowDialog"));
        QVERIFY(focus->window()->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(focus->window()->windowFlags() & Qt::WindowStaysOnTopHint);
        // The bar's end of the voice input reaches them.
        bar->endVoiceInput();
        QVERIFY(
            ImageHelper::imagePath(static_cast<ResultWindow *>(focus->window())->form().mDictationImageMic)
                .endsWith("voice_translation_to_word_mic.png"));
    }
};

QTEST_MAIN(TestResultWindows)
#include "tst_resultwindows.moc"
