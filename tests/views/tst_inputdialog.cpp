// The voice input bar in its four resolution sets: the form against its table, then what it does
// for the voice input presenter and as the hub of the voice input windows, with recording fakes in
// the result windows' and the neighbouring windows' places.
#include "FakeVoiceInputWindows.h"
#include "PresenterRig.h"
#include "core/UserConfigUtils.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/voicebar/InputDialogSets.h"
#include "widgets/ImageHelper.h"
#include "widgets/Label.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

const QList<ResolutionSet> kSets{ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920,
                                 ResolutionSet::R4096};

const char *folderOf(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return ":/zh_res/res1366_768/Input/";
    case ResolutionSet::R1600:
        return ":/zh_res/res1600_900/Input/";
    case ResolutionSet::R1920:
        return ":/zh_res/res1920_1080/Input/";
    case ResolutionSet::R4096:
        return ":/zh_res/res4096_2160/Input/";
    }
    return "";
}

// The pointer where no window of the tests is.
const QPoint kNowhere(5000, 5000);

} // namespace

class TestInputDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<PresenterRig> rig;
    std::unique_ptr<FakeVoiceInputNeighbours> neighbours;
    std::unique_ptr<FakeFocusResultWindow> focus;
    std::unique_ptr<FakeFixedResultWindow> fixed;
    std::unique_ptr<InputDialog> bar;

    InputDialog *make(ResolutionSet set)
    {
        SetRegistry<VoiceInputNeighbours>::replace(set, neighbours.get());
        SetRegistry<FocusResultWindow>::replace(set, focus.get());
        SetRegistry<FixedResultWindow>::replace(set, fixed.get());
        const InputDialog::Timings timings{1, 30};
        switch (set) {
        case ResolutionSet::R1366:
            bar = std::make_unique<InputDialog1366>(nullptr, rig->services(), timings);
            break;
        case ResolutionSet::R1600:
            bar = std::make_unique<InputDialog1600>(nullptr, rig->services(), timings);
            break;
        case ResolutionSet::R1920:
            bar = std::make_unique<InputDialog1920>(nullptr, rig->services(), timings);
            break;
        case ResolutionSet::R4096:
            bar = std::make_unique<InputDialog4096>(nullptr, rig->services(), timings);
            break;
        }
        return bar.get();
    }
    const InputDialogForm &ui() const { return bar->form(); }
    QString picture(const QWidget *widget) const { return ImageHelper::imagePath(widget); }
    QString frame(ResolutionSet set, const QString &name) const
    {
        return QLatin1String(folderOf(set)) + name;
    }
    void showBar()
    {
        bar->toShowSpeakView();
        QTRY_VERIFY(!bar->isHidden());
    }
    FakePicker *searchPicker() const
    {
        return neighbours->picker(VoiceInputNeighbours::SearchLanguagePicker);
    }
    FakePicker *tranPicker() const { return neighbours->picker(VoiceInputNeighbours::TranLanguagePicker); }
    static void setSets_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        for (ResolutionSet set : kSets)
            QTest::newRow(QByteArray::number(int(set))) << set;
    }

private slots:
    void init()
    {
        QCursor::setPos(kNowhere);
        rig = std::make_unique<PresenterRig>();
        neighbours = std::make_unique<FakeVoiceInputNeighbours>();
        focus = std::make_unique<FakeFocusResultWindow>();
        fixed = std::make_unique<FakeFixedResultWindow>();
        focus->hidden = true;
        fixed->hidden = true;
        focus->setGeometry(1000, 2000, 300, 120);
        fixed->setGeometry(1400, 2000, 300, 120);
    }
    void cleanup()
    {
        bar.reset();
        for (ResolutionSet set : kSets) {
            SetRegistry<VoiceInputNeighbours>::replace(set, nullptr);
            SetRegistry<FocusResultWindow>::replace(set, nullptr);
            SetRegistry<FixedResultWindow>::replace(set, nullptr);
        }
        focus.reset();
        fixed.reset();
        neighbours.reset();
        rig.reset();
    }

    void form_data() { setSets_data(); }
    void form()
    {
        QFETCH(ResolutionSet, set);
        const InputDialogSet &data = inputDialogSet(set);
        make(set);
        QCOMPARE(bar->objectName(), QString::fromLatin1(data.objectName));
        QCOMPARE(bar->size(), data.size);
        QVERIFY(bar->isHidden());
        QCOMPARE(bar->windowTitle(), QStringLiteral("Vorlix"));
        QVERIFY(bar->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(bar->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(bar->windowFlags().testFlag(Qt::Tool));
        QVERIFY(bar->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(bar->focusPolicy(), Qt::NoFocus);

        struct Expected
        {
            const char *name;
            const char *className;
            QRect geometry;
            const char *parent;
        };
        const Expected widgets[] = {
            {"mFrame", "QFrame", QRect(QPoint(0, 0), data.size), data.objectName},
            {"gridFrame1", "QFrame", data.gridFrame1, "mFrame"},
            {"mInputImageMic", "QLabel", data.mic, "gridFrame1"},
            {"mInputImageMic_0", "QLabel", data.mic, "gridFrame1"},
            {"mLabelChangeLanguage", "label", data.languageLabel, "gridFrame1"},
            {"mTextInputOut", "QLineEdit", data.textInputOut, "mFrame"},
            {"mVoiceSearchSpeakImage", "QLabel", data.speakImage, "mFrame"},
            {"mShowFace", "QLabel", data.showFace, "mFrame"},
        };
        for (const Expected &expected : widgets) {
            auto *widget = bar->findChild<QWidget *>(QLatin1String(expected.name));
            QVERIFY2(widget, expected.name);
            QCOMPARE(widget->metaObject()->className(), expected.className);
            QCOMPARE(widget->geometry(), expected.geometry);
            QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(expected.parent));
        }
        // Stacking: the speak picture and the face over the text field, which lies over the
        // microphone part; the top microphone over the label.
        const QObjectList strip = ui().mFrame->children();
        QVERIFY(strip.indexOf(ui().gridFrame1) < strip.indexOf(ui().mTextInputOut));
        QVERIFY(strip.indexOf(ui().mTextInputOut) < strip.indexOf(ui().mVoiceSearchSpeakImage));
        QVERIFY(strip.indexOf(ui().mTextInputOut) < strip.indexOf(ui().mShowFace));
        QCOMPARE(ui().gridFrame1->children().last(), ui().mInputImageMic);

        QCOMPARE(ui().mLabelChangeLanguage->text(), QStringLiteral("湖南话"));
        QVERIFY(
            ui().mLabelChangeLanguage->styleSheet().contains(QStringLiteral("%1px").arg(data.labelFontPx)));
        QVERIFY(ui().mTextInputOut->styleSheet().contains(QStringLiteral("font:%1px").arg(data.textFontPx)));
        QVERIFY(ui().mTextInputOut->styleSheet().contains(
            QStringLiteral("border-top:%1px").arg(data.textBorderPx)));
        QVERIFY(ui().mTextInputOut->isReadOnly());
        QCOMPARE(ui().mTextInputOut->contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(picture(ui().mInputImageMic), frame(set, "voice_search_btn_mic_white0001.png"));
        QCOMPARE(picture(ui().mInputImageMic_0), frame(set, "voice_search_btn_mic_white0001.png"));
        QCOMPARE(picture(ui().mVoiceSearchSpeakImage), frame(set, "voice_search_text_speak.png"));
        QVERIFY(ui().gridFrame1->styleSheet().contains(frame(set, "voice_search_bk_normal.png")));
        QCOMPARE(bar->getScaledSize(), data.scaledSize);
        // Every picture the bar can show exists in the set's bundle.
        for (int level = 1; level <= 12; ++level)
            QVERIFY(QFile::exists(frame(
                set,
                QStringLiteral("voice_search_btn_mic_white%1.png").arg(level, 4, 10, QLatin1Char('0')))));
        for (const char *name : {"voice_translation_to_word_mic.png", "voice_search_bk_hover.png",
                                 "voice_search_expression0001.png", "voice_search_expression0002.png"})
            QVERIFY2(QFile::exists(frame(set, name)), name);
    }

    // Level frames: below 4 the top microphone goes; over 12 names a frame that does not exist,
    // except in the 4096 set, which shows frame 12.
    void levels_data() { setSets_data(); }
    void levels()
    {
        QFETCH(ResolutionSet, set);
        make(set);
        showBar();
        bar->setVolume(3);
        QVERIFY(ui().mInputImageMic->isHidden());
        bar->setVolume(7);
        QVERIFY(!ui().mInputImageMic->isHidden());
        QCOMPARE(picture(ui().mInputImageMic), frame(set, "voice_search_btn_mic_white0007.png"));
        bar->setVolume(12);
        QCOMPARE(picture(ui().mInputImageMic), frame(set, "voice_search_btn_mic_white0012.png"));
        bar->setVolume(13);
        QCOMPARE(picture(ui().mInputImageMic), set == ResolutionSet::R4096
                                                   ? frame(set, "voice_search_btn_mic_white0012.png")
                                                   : frame(set, "voice_search_btn_mic_white0013.png"));
        bar->resetMicView();
        QCOMPARE(picture(ui().mInputImageMic), frame(set, "voice_search_btn_mic_white0001.png"));
    }

    // The level goes to the shown result windows only; the microphone state to both, fixed first.
    void levelAndMicStateReachResultWindows()
    {
        make(ResolutionSet::R1920);
        focus->show();
        bar->setVolume(6);
        QCOMPARE(focus->take(), QStringList{"showVolumeFrame(6)"});
        QCOMPARE(fixed->take(), QStringList{});
        bar->setMicState(false);
        QCOMPARE(focus->take(), QStringList{"setMicState(false)"});
        QCOMPARE(fixed->take(), QStringList{"setMicState(false)"});
        QCOMPARE(picture(ui().mInputImageMic),
                 frame(ResolutionSet::R1920, "voice_translation_to_word_mic.png"));
        QCOMPARE(picture(ui().mInputImageMic_0),
                 frame(ResolutionSet::R1920, "voice_translation_to_word_mic.png"));
    }

    void textSpeakPictureAndFace()
    {
        make(ResolutionSet::R1920);
        showBar();
        QVERIFY(!ui().mVoiceSearchSpeakImage->isHidden());
        bar->showFace(1);
        QCOMPARE(picture(ui().mShowFace), frame(ResolutionSet::R1920, "voice_search_expression0002.png"));
        QVERIFY(!ui().mShowFace->isHidden());
        QVERIFY(ui().mVoiceSearchSpeakImage->isHidden());
        bar->showFace(7); // keeps its picture
        QCOMPARE(picture(ui().mShowFace), frame(ResolutionSet::R1920, "voice_search_expression0002.png"));
        bar->setInputText(QStringLiteral("打开记事本"));
        QCOMPARE(ui().mTextInputOut->text(), QStringLiteral("打开记事本"));
        QVERIFY(ui().mShowFace->isHidden());
        bar->setInputText(QString());
        QVERIFY(ui().mTextInputOut->text().isEmpty());
        bar->setTextStyle(1);
        QVERIFY(ui().mTextInputOut->styleSheet().contains(QStringLiteral("color:#FF9966")));
        bar->setTextStyle(5); // other values change nothing
        QVERIFY(ui().mTextInputOut->styleSheet().contains(QStringLiteral("color:#FF9966")));
        bar->toShow();
        QVERIFY(ui().mTextInputOut->styleSheet().contains(QStringLiteral("color:#676d6d")));
    }

    // The field grows left with the text inside the band and keeps its place outside it.
    void textGrowth_data() { setSets_data(); }
    void textGrowth()
    {
        QFETCH(ResolutionSet, set);
        const InputDialogSet &data = inputDialogSet(set);
        make(set);
        showBar();
        const QFontMetrics metrics(ui().mTextInputOut->font());
        QString text;
        while (metrics.horizontalAdvance(text) <= data.growthMin)
            text += QStringLiteral("字");
        const int delta = metrics.horizontalAdvance(text) + 20 - data.textInputOut.width();
        bar->setInputText(text);
        QTRY_COMPARE(ui().mTextInputOut->geometry(), data.textInputOut.adjusted(-delta, 0, 0, 0));
        // toShow put the microphone part at its home place first.
        QTRY_COMPARE(ui().gridFrame1->geometry(),
                     QRect(data.gridFrameHome, data.gridFrame1.size()).translated(-delta, 0));

        QString tooLong;
        while (metrics.horizontalAdvance(tooLong) <= data.growthMax)
            tooLong += QStringLiteral("字");
        bar->setInputText(tooLong);
        QTest::qWait(20);
        QCOMPARE(ui().mTextInputOut->geometry(), data.textInputOut.adjusted(-delta, 0, 0, 0));

        bar->toHide();
        QCOMPARE(ui().mTextInputOut->geometry(), data.textInputOut);
        QCOMPARE(ui().gridFrame1->pos(), data.gridFrameHome);
    }

    // With the pointer on the bar, hiding empties it but leaves it up and types nothing pending.
    void hideWithPointerOverBar()
    {
        make(ResolutionSet::R1920);
        showBar();
        bar->setInputText(QStringLiteral("你好"));
        QCursor::setPos(bar->geometry().center());
        bar->toHide();
        QVERIFY(!bar->isHidden());
        QVERIFY(ui().mTextInputOut->text().isEmpty());
        QVERIFY(bar->isMouseInView());
        QCursor::setPos(kNowhere);
        bar->toHide();
        QVERIFY(bar->isHidden());
        QVERIFY(!bar->isMouseInView());
    }

    // A press on the language label ends the run, asks for a language and opens the picker above
    // the microphone part, once.
    void languageLabelOpensPicker()
    {
        make(ResolutionSet::R1920);
        showBar();
        bar->setVolume(8);
        QTest::mouseClick(ui().mLabelChangeLanguage, Qt::LeftButton);
        QCOMPARE(ui().mTextInputOut->text(), QStringLiteral("请选择语言!"));
        QCOMPARE(picture(ui().mInputImageMic),
                 frame(ResolutionSet::R1920, "voice_translation_to_word_mic.png"));
        QVERIFY(!searchPicker()->isHidden());
        const QPoint corner = ui().gridFrame1->mapToGlobal(QPoint(0, 0));
        QCOMPARE(searchPicker()->pos(), QPoint(corner.x(), corner.y() - searchPicker()->height() - 2));
        searchPicker()->move(10, 10);
        QTest::mouseClick(ui().mLabelChangeLanguage, Qt::LeftButton);
        QCOMPARE(searchPicker()->pos(), QPoint(10, 10));
        QVERIFY(!bar->isChangeSearchLanguageViewHidden());
        // A right press does nothing.
        QTest::mouseClick(ui().mLabelChangeLanguage, Qt::RightButton);
        QCOMPARE(searchPicker()->pos(), QPoint(10, 10));
    }

    void hidePopupTimer()
    {
        make(ResolutionSet::R1920);
        showBar();
        QTest::mouseClick(ui().mLabelChangeLanguage, Qt::LeftButton);
        emit searchPicker()->signalsMouseEnter();
        QVERIFY(!bar->timerHidePopup()->isActive());
        emit searchPicker()->signalsMouseLeave();
        QVERIFY(bar->timerHidePopup()->isActive());
        QTRY_VERIFY(searchPicker()->isHidden());
        QVERIFY(bar->presenter()->timerCloseTranslateView()->isActive());

        // With the bar hidden by other means the timer leaves the picker open.
        searchPicker()->show();
        bar->hide();
        emit searchPicker()->signalsMouseLeave();
        QSignalSpy fired(bar->timerHidePopup(), &QTimer::timeout);
        QVERIFY(fired.wait(500));
        QVERIFY(!searchPicker()->isHidden());
    }

    void recognitionLanguageToasts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("英语") << "英语" << QStringList{"showMessage(语音搜索已切换为 英文)"};
        QTest::newRow("粤语") << "粤语" << QStringList{"showMessage(语音搜索已切换为 粤语)"};
        QTest::newRow("other") << "法语" << QStringList{};
    }
    void recognitionLanguageToasts()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, toasts);
        make(ResolutionSet::R1920);
        showBar();
        emit searchPicker()->signalChangeRecLanguage(name);
        QVERIFY(bar->isHidden());
        QCOMPARE(neighbours->take(), toasts);
        QVERIFY(bar->presenter()->timerCloseTranslateView()->isActive());
    }

    void translationLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("focusCalls");
        QTest::addColumn<QStringList>("neighbourCalls");
        QTest::newRow("dictation page hides") << "中文（繁）" << 0 << QStringList{"toHide()"}
                                              << QStringList{"showMessage(语音转字已切换为 中文(繁))"};
        QTest::newRow("translation page translates again")
            << "英语" << 1 << QStringList{"translateAgain()"}
            << QStringList{"showMessage(语音转字已切换为 英语)"};
        QTest::newRow("more opens the settings")
            << "更多" << 1 << QStringList{"translateAgain()"} << QStringList{"showMainView(2)"};
        QTest::newRow("unknown") << "火星文" << 2 << QStringList{"toHide()"} << QStringList{};
    }
    void translationLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(int, page);
        QFETCH(QStringList, focusCalls);
        QFETCH(QStringList, neighbourCalls);
        make(ResolutionSet::R1920);
        focus->show();
        focus->currentView = page;
        emit tranPicker()->signalChangeLanguage(lang);
        QCOMPARE(focus->take(), focusCalls);
        QCOMPARE(fixed->take(), QStringList{}); // hidden: untouched
        QCOMPARE(neighbours->take(), neighbourCalls);
    }

    // Hiding everything stops where the user is working.
    void forceFinishStops()
    {
        make(ResolutionSet::R1920);
        focus->show();
        // The pointer over the shown translation-language picker.
        tranPicker()->setGeometry(100, 100, 50, 50);
        tranPicker()->show();
        QCursor::setPos(120, 120);
        bar->forceFinish();
        QCOMPARE(focus->take(), QStringList{});
        // The picker hidden, the pointer still there: it goes on.
        tranPicker()->hide();
        bar->forceFinish();
        QCOMPARE(focus->take(), (QStringList{"stopFollowTimer()", "setFinished(true)", "toHide()"}));

        // The selection toolbar reading aloud keeps everything up.
        QCursor::setPos(kNowhere);
        neighbours->window(VoiceInputNeighbours::PaddleWords)->show();
        neighbours->paddleWordsReading = true;
        bar->forceFinish();
        QCOMPARE(focus->take(), QStringList{});
        QCOMPARE(neighbours->take(), QStringList{});
    }

    // What the long message popup and the settings main window send on.
    void signalsReachThePresenter()
    {
        make(ResolutionSet::R1920);
        emit neighbours->picker(VoiceInputNeighbours::LongMessagePopup)->signalOpenAppSettings();
        QCOMPARE(neighbours->take(), QStringList{"showMainView(2)"});
        bar->onLocalIpId(17);
        QCOMPARE(bar->presenter()->localIpId(), 17);
        QCOMPARE(fixed->take(), QStringList{"setTranslateType(17)"});
        QCOMPARE(focus->take(), QStringList{"setTranslateType(17)"});
    }

    void forceFinishHidesAll_data()
    {
        QTest::addColumn<bool>("clickMode");
        QTest::newRow("keys") << false;
        QTest::newRow("click mode") << true;
    }
    void forceFinishHidesAll()
    {
        QFETCH(bool, clickMode);
        make(ResolutionSet::R1920);
        bar->presenter()->setClickMode(clickMode);
        showBar();
        focus->show();
        fixed->show();
        QWidget *menu = neighbours->window(VoiceInputNeighbours::MainWindowMenu);
        menu->show();
        neighbours->window(VoiceInputNeighbours::TrayPanel)->show();
        neighbours->window(VoiceInputNeighbours::QuitDialog)->show();
        bar->forceFinish();
        QVERIFY(menu->isHidden());
        QVERIFY(bar->isHidden());
        QVERIFY(neighbours->window(VoiceInputNeighbours::QuitDialog)->isHidden());
        const QStringList finished = clickMode ? QStringList{} : QStringList{"setFinished(true)"};
        QCOMPARE(focus->take(), QStringList{"stopFollowTimer()"} + finished + QStringList{"toHide()"});
        QCOMPARE(fixed->take(), finished + QStringList{"toHide()"});
        QCOMPARE(neighbours->take(), QStringList{"hideTrayPanel()"});
    }

    void endVoiceInput()
    {
        make(ResolutionSet::R1920);
        rig->settings->setKeyType(1);
        bar->endVoiceInput();
        QVERIFY(bar->presenter()->timerCloseTranslateView()->isActive());
        QCOMPARE(focus->take(), QStringList{"setMicState(false)"});
        QCOMPARE(fixed->take(), QStringList{"setMicState(false)"});
    }

    // Showing a result page hides the other result window first.
    void showingResultPages()
    {
        make(ResolutionSet::R1920);
        fixed->show();
        bar->toShowFocusDictationView();
        QCOMPARE(fixed->take(), QStringList{"toHide()"});
        QCOMPARE(focus->take(), QStringList{"showDictationSpeakView()"});
        focus->show();
        bar->toShowNoFocusTranslateView(true);
        QCOMPARE(focus->take(), (QStringList{"stopFollowTimer()", "toHide()"}));
        QCOMPARE(fixed->take(), QStringList{"showTranslateView(true)"});
        bar->setTranslateLanguage(QStringLiteral("中文"), QStringLiteral("英语"));
        QCOMPARE(focus->take().size(), 4);
        QCOMPARE(fixed->take(),
                 (QStringList{"setTranslateSourceLanguage(中文)", "setTranslateTargetLanguage(英语)",
                              "setChangeSourceLanguage(中文)", "setChangeTargetLanguage(英语)"}));
    }

    // Questions with no window to answer, and the per-set answers.
    void answers_data() { setSets_data(); }
    void answers()
    {
        QFETCH(ResolutionSet, set);
        make(set);
        QVERIFY(bar->isSourceTextEmpty());
        QCOMPARE(bar->isDeviceFlag(), set == ResolutionSet::R1920 || set == ResolutionSet::R4096);
        bar->appendTestPopupText(QStringLiteral("x"));
        QCOMPARE(neighbours->take().size(), set == ResolutionSet::R4096 ? 0 : 1);
        QVERIFY(!bar->toHideMenuView()); // text-translation mode off
        QCOMPARE(neighbours->take(), QStringList{});
        // 1600 asks the result windows' own views whether they are hidden.
        focus->show();
        focus->hidden = true;
        QCOMPARE(bar->isFocusViewHidden(), set == ResolutionSet::R1600);
    }

    void selectionToolbarGate()
    {
        make(ResolutionSet::R1920);
        QVERIFY(bar->isPaddleWordsEnable());
        neighbours->foreground = QStringLiteral("Photoshop");
        QVERIFY(!bar->isPaddleWordsEnable());
        neighbours->foreground = QStringLiteral("photoshop");
        QVERIFY(bar->isPaddleWordsEnable());
        bar->onMouseEnterMainwindow();
        QVERIFY(!bar->isPaddleWordsEnable());
        bar->onMouseLeaveMainwindow();
        QWidget *keyboard = neighbours->window(VoiceInputNeighbours::SoftKeyboard);
        QCursor::setPos(keyboard->geometry().center()); // hidden: its place covers nothing
        QVERIFY(bar->isPaddleWordsEnable());
        keyboard->show();
        QVERIFY(!bar->isPaddleWordsEnable());
        QCursor::setPos(keyboard->geometry().bottomRight() + QPoint(1, 1));
        QVERIFY(bar->isPaddleWordsEnable());
        keyboard->hide();
    }
};

QTEST_MAIN(TestInputDialog)
#include "tst_inputdialog.moc"
