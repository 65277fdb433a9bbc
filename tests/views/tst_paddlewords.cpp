// The selection toolbar's behaviour: placement, auto-hide, reading aloud and the reader menu.
#include "FakeMediaPlayer.h"
#include "SelectionTestKit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ResolutionSet)

class TestPaddleWords : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<UserConfigUtils> settings;
    std::unique_ptr<FakeMediaPlayer> player;
    std::unique_ptr<SpeechSynthesisUtils> speech;
    std::unique_ptr<PaddleWordsDialog> toolbar;

    SelectionServices services() { return {speech.get(), settings.get()}; }

    // Some other window's reading starts playing.
    void startSpeech()
    {
        emit speech->speechSynthesis(QStringLiteral("text"), 0, 5, 5, 5);
        speech->onSpeechSynthesisResult("clip");
        QVERIFY(speech->isPlaying());
    }

    QString readingPicture() const { return ImageHelper::imagePath(toolbar->form().mButtonReading); }

private slots:
    void init()
    {
        settings = std::make_unique<UserConfigUtils>(dir.filePath(QStringLiteral("preferences.ini")));
        player = std::make_unique<FakeMediaPlayer>();
        speech = std::make_unique<SpeechSynthesisUtils>(player.get(), nullptr, nullptr,
                                                        dir.filePath(QStringLiteral("clip.mp3")));
    }
    void cleanup()
    {
        PaddleWordsDialog::setGuidanceWindowProvider({});
        SetRegistry<SoftKeyboardDialog>::replace(ResolutionSet::R1920, nullptr);
        toolbar.reset();
        speech.reset();
        player.reset();
        settings.reset();
    }

    // Above the pointer by the set's offset, below it near the top, flush right at the edge.
    void placement_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int w = screen.width();
        QTest::newRow("1366 middle") << ResolutionSet::R1366 << QPoint(300, 300) << QPoint(300, 255);
        QTest::newRow("1366 top") << ResolutionSet::R1366 << QPoint(300, 67) << QPoint(300, 82);
        QTest::newRow("1600 middle") << ResolutionSet::R1600 << QPoint(300, 300) << QPoint(300, 245);
        QTest::newRow("1600 top") << ResolutionSet::R1600 << QPoint(300, 81) << QPoint(300, 101);
        QTest::newRow("1920 middle") << ResolutionSet::R1920 << QPoint(300, 300) << QPoint(300, 235);
        QTest::newRow("1920 just low enough") << ResolutionSet::R1920 << QPoint(300, 97) << QPoint(300, 32);
        QTest::newRow("1920 top") << ResolutionSet::R1920 << QPoint(300, 96) << QPoint(300, 116);
        QTest::newRow("1920 right edge")
            << ResolutionSet::R1920 << QPoint(w - 10, 300) << QPoint(w - 176, 235);
        QTest::newRow("4096 middle") << ResolutionSet::R4096 << QPoint(100, 300) << QPoint(100, 215);
        QTest::newRow("4096 top") << ResolutionSet::R4096 << QPoint(100, 141) << QPoint(100, 161);
        QTest::newRow("4096 right edge")
            << ResolutionSet::R4096 << QPoint(w - 100, 300) << QPoint(w - 345, 215);
    }
    void placement()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        toolbar = makeToolbar(set, services());
        QCursor::setPos(pointer);
        toolbar->toShow();
        QVERIFY(toolbar->isVisible());
        QCOMPARE(toolbar->pos(), expected);
        QCOMPARE(toolbar->getShowPosition(), pointer);
        QVERIFY(toolbar->hideTimer()->isActive());
        QCOMPARE(toolbar->hideTimer()->interval(), 100);
        QCOMPARE(toolbar->focusPolicy(), Qt::NoFocus);
    }

    // 25 ticks in a row away from the toolbar, its reader menu and the guidance picture hide it.
    void autoHide()
    {
        toolbar = makeToolbar(ResolutionSet::R1920, services());
        QWidget guidance;
        guidance.setGeometry(600, 100, 100, 50);
        PaddleWordsDialog::setGuidanceWindowProvider([&guidance](ResolutionSet) { return &guidance; });
        QCursor::setPos(300, 300);
        toolbar->toShow();
        const auto away = [this](int ticks) {
            QCursor::setPos(10, 500);
            for (int i = 0; i < ticks; ++i)
                toolbar->onHideTick();
        };
        away(24);
        QVERIFY(toolbar->isVisible());
        // Resting on the toolbar, the (hidden) menu's place or the guidance picture starts over.
        for (const QPoint &rest :
             {toolbar->geometry().center(), toolbar->pronPersonMenu()->geometry().center(),
              guidance.geometry().center()}) {
            QCursor::setPos(rest);
            toolbar->onHideTick();
            away(24);
            QVERIFY(toolbar->isVisible());
        }
        // The input bar leaves the toolbar up while the pointer is on it or on its menu.
        QCursor::setPos(toolbar->geometry().center());
        QVERIFY(toolbar->isCursorInside());
        QCursor::setPos(toolbar->pronPersonMenu()->geometry().center());
        QVERIFY(toolbar->isCursorInside());
        away(1);
        QVERIFY(!toolbar->isCursorInside());
        QVERIFY(toolbar->isHidden());
        QVERIFY(!toolbar->hideTimer()->isActive());
    }

    void readingAloud()
    {
        settings->setPronPerson(3);
        toolbar = makeToolbar(ResolutionSet::R1920, services());
        QSignalSpy reading(toolbar.get(), &PaddleWordsDialog::signalReadingButtonPress);
        QCursor::setPos(300, 300);
        toolbar->toShow();
        const QString idle = readingPicture();
        QVERIFY(idle.endsWith("translation_gendu_normal.png"));

        // The stored reader goes with the first press; a reading toolbar never auto-hides.
        toolbar->form().mButtonReading->click();
        QCOMPARE(reading.size(), 1);
        QCOMPARE(reading.takeFirst().at(0).toInt(), 3);
        QVERIFY(toolbar->isReading());
        QVERIFY(readingPicture().endsWith("translation_gendu_d_normal.png"));
        QVERIFY(!toolbar->hideTimer()->isActive());

        // A second press while nothing plays yet (still fetching) is ignored.
        toolbar->form().mButtonReading->click();
        QVERIFY(toolbar->isReading());

        // Once audio plays, a second press stops it and the count starts again.
        startSpeech();
        toolbar->form().mButtonReading->click();
        QVERIFY(!toolbar->isReading());
        QVERIFY(!speech->isPlaying());
        QCOMPARE(readingPicture(), idle);
        QVERIFY(toolbar->hideTimer()->isActive());
        QCOMPARE(reading.size(), 0);

        // Another window's speech: the press does nothing.
        startSpeech();
        toolbar->form().mButtonReading->click();
        QCOMPARE(reading.size(), 0);
        QVERIFY(!toolbar->isReading());

        // The end of any speech puts the toolbar back to idle with the count from zero.
        toolbar->hideTimer()->stop();
        player->finish();
        QVERIFY(!toolbar->isReading());
        QVERIFY(toolbar->hideTimer()->isActive());
    }

    void readerMenu_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("marked"); // entry with the icon, -1 none
        QTest::newRow("female") << 0 << 0;
        QTest::newRow("male") << 1 << 1;
        QTest::newRow("third voice") << 3 << 2;
        QTest::newRow("fourth voice") << 4 << 3;
        QTest::newRow("unknown value") << 2 << -1;
    }
    void readerMenu()
    {
        QFETCH(int, stored);
        QFETCH(int, marked);
        settings->setPronPerson(stored);
        toolbar = makeToolbar(ResolutionSet::R1920, services());
        const QList<QAction *> entries = toolbar->pronPersonMenu()->actions();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(!entries.at(i)->icon().isNull(), i == marked);
        QCOMPARE(toolbar->pronPerson(), stored);
    }

    void choosingAReader()
    {
        toolbar = makeToolbar(ResolutionSet::R1920, services());
        QSignalSpy reading(toolbar.get(), &PaddleWordsDialog::signalReadingButtonPress);
        QCursor::setPos(300, 300);
        toolbar->toShow();
        const QList<QAction *> entries = toolbar->pronPersonMenu()->actions();

        // Nothing playing: only stored.
        entries.at(1)->trigger();
        QCOMPARE(settings->getPronPerson(), 1);
        QCOMPARE(reading.size(), 0);
        QVERIFY(!entries.at(1)->icon().isNull());
        QVERIFY(entries.at(0)->icon().isNull());

        // While reading: the reading restarts with the new voice.
        startSpeech();
        entries.at(3)->trigger();
        QCOMPARE(settings->getPronPerson(), 4);
        QCOMPARE(reading.size(), 1);
        QCOMPARE(reading.takeFirst().at(0).toInt(), 4);
        QVERIFY(!speech->isPlaying());
        QVERIFY(toolbar->isReading());
        QVERIFY(!toolbar->hideTimer()->isActive());
        QVERIFY(entries.at(1)->icon().isNull());
    }

    void translateAndHiding()
    {
        toolbar = makeToolbar(ResolutionSet::R1920, services());
        QSignalSpy translate(toolbar.get(), &PaddleWordsDialog::signalTranslateButtonPress);
        QCursor::setPos(300, 300);
        toolbar->toShow();
        toolbar->form().mButtonTranslate->click();
        QCOMPARE(translate.size(), 1);

        // A toolbar shown while speech plays shows the reading look and stays up.
        startSpeech();
        toolbar->toShow();
        QVERIFY(toolbar->isReading());
        QVERIFY(!toolbar->hideTimer()->isActive());

        // Hiding also stops speech that another window started.
        toolbar->toHide();
        QVERIFY(toolbar->isHidden());
        QVERIFY(!toolbar->isReading());
        QVERIFY(!speech->isPlaying());
        QVERIFY(readingPicture().endsWith("translation_gendu_normal.png"));

        startSpeech();
        toolbar->show();
        toolbar->close();
        QVERIFY(!speech->isPlaying());
    }

    // The soft-keyboard button hides the toolbar, ending its reading, then shows the keyboard.
    void softKeyboardButton()
    {
        toolbar = makeToolbar(ResolutionSet::R1920, services());
        auto keyboard = makeKeyboard(ResolutionSet::R1920, nullptr);
        SetRegistry<SoftKeyboardDialog>::replace(ResolutionSet::R1920, keyboard.get());
        QCursor::setPos(300, 300);
        toolbar->toShow();
        toolbar->form().mButtonReading->click();
        startSpeech();
        toolbar->form().mButtonSoftkeyboard->click();
        QVERIFY(toolbar->isHidden());
        QVERIFY(!speech->isPlaying());
        QVERIFY(!toolbar->isReading());
        QVERIFY(keyboard->isVisible());
    }

    // The guidance picture opens above the toolbar when it fits, else below; flush at the right.
    void guidancePicture()
    {
        toolbar = makeToolbar(ResolutionSet::R1920, services());
        QWidget guidance;
        guidance.resize(200, 80);
        PaddleWordsDialog::setGuidanceWindowProvider([&guidance](ResolutionSet) { return &guidance; });
        const int w = QGuiApplication::primaryScreen()->availableGeometry().width();
        QCursor::setPos(300, 300);
        toolbar->toShow();
        toolbar->form().mButtonGuidance->click();
        QVERIFY(guidance.isVisible());
        QCOMPARE(guidance.pos(), QPoint(300, 235 - 5 - 80));
        toolbar->form().mButtonTranslate->click();
        QVERIFY(guidance.isHidden());
        QCursor::setPos(w - 50, 100);
        toolbar->toShow();
        toolbar->form().mButtonGuidance->click();
        QCOMPARE(toolbar->y(), 35);
        QCOMPARE(guidance.pos(), QPoint(w - 200, 35 + 31 + 5));
    }
};

QTEST_MAIN(TestPaddleWords)
#include "tst_paddlewords.moc"
