// The text translation window through its presenter, on the translation stand-in.
#include "../presenters/TranslationRig.h"
#include "FakeMediaPlayer.h"
#include "FakeUrlOpener.h"
#include "SelectionTestKit.h"
#include "core/UserConfigUtils.h"
#include "widgets/TextEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

class TestTextTranslateWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TranslationRig> rig;
    std::unique_ptr<FakeMediaPlayer> player;
    std::unique_ptr<SpeechSynthesisUtils> speech;
    std::unique_ptr<PaddleWordsDialog> toolbar;
    std::unique_ptr<TextTranslateDialog> window;
    FakeUrlOpener urls;

    bool setUp(int source, int target)
    {
        rig = std::make_unique<TranslationRig>();
        if (!rig->start({QStringLiteral("translate/siteUrl=https://translate.example.org/")}))
            return false;
        rig->settings->setTextTranslateSrcLanguage(source);
        rig->settings->setTextTranslateLanguage(target);
        player = std::make_unique<FakeMediaPlayer>();
        speech = std::make_unique<SpeechSynthesisUtils>(player.get(), nullptr, nullptr,
                                                        rig->dir.filePath(QStringLiteral("clip.mp3")));
        const SelectionServices services{speech.get(), rig->settings.get()};
        toolbar = makeToolbar(ResolutionSet::R1920, services);
        SetRegistry<PaddleWordsDialog>::replace(ResolutionSet::R1920, toolbar.get());
        window = makeTranslation(ResolutionSet::R1920, services,
                                 TextTranslateServices{rig->settings.get(), rig->http.get(),
                                                       rig->winUtils.get(), rig->config.get()});
        window->presenter()->requestTimer()->setInterval(10);
        window->presenter()->restartTimer()->setInterval(10);
        return true;
    }

    const TextTranslateForm &ui() const { return window->form(); }
    QString status() const { return ui().mLabelShow->text(); }

    void startSpeech()
    {
        emit speech->speechSynthesis(QStringLiteral("other"), 0, 5, 5, 5);
        speech->onSpeechSynthesisResult("clip");
        QVERIFY(speech->isPlaying());
    }

    // The toolbar shown with the pointer at `point`, as after a selection.
    void selectAt(const QPoint &point)
    {
        QCursor::setPos(point);
        toolbar->toShow();
        toolbar->hide();
    }

private slots:
    void initTestCase() { UrlOpener::setInstance(&urls); }
    void cleanupTestCase()
    {
        UrlOpener::setInstance(nullptr);
        TranslationRig::releaseRetired();
    }
    void cleanup()
    {
        SetRegistry<PaddleWordsDialog>::replace(ResolutionSet::R1920, nullptr);
        window.reset();
        toolbar.reset();
        speech.reset();
        player.reset();
        rig.reset();
        urls.opened.clear();
    }

    // The stored languages are shown; the selected text is translated through the stand-in.
    void translatesTheSelection()
    {
        QVERIFY(setUp(0, 4));
        QCOMPARE(ui().mComboTextTranslateSrcLanguage->currentIndex(), 0);
        QCOMPARE(ui().mComboTextTranslateLanguage->currentIndex(), 4);
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("你好"));
        QVERIFY(window->isVisible());
        QVERIFY(ui().mTextEditSource->isReadOnly());
        QVERIFY(ui().mButtonFollowSpeak->isVisibleTo(window.get()));
        QVERIFY(ui().mButtonMoreTranResult->isVisibleTo(window.get()));
        QTRY_COMPARE(ui().mTextEditTarget->toPlainText(), QStringLiteral("en:你好"));
        QCOMPARE(status(), QString());
        const TranslateStandIn::Check check = rig->translator.checks().last();
        QCOMPARE(check.from, QStringLiteral("auto"));
        QCOMPARE(check.to, QStringLiteral("en"));

        // A new source language is stored and the text translated again.
        ui().mComboTextTranslateSrcLanguage->setCurrentIndex(1);
        QCOMPARE(rig->settings->getTextTranslateSrcLanguage(), 1);
        QTRY_COMPARE(rig->translator.checks().size(), 2);
        QCOMPARE(rig->translator.checks().last().from, QStringLiteral("zh"));

        // A target beyond the reading languages hides the read-aloud button.
        ui().mComboTextTranslateLanguage->setCurrentIndex(6);
        QCOMPARE(rig->settings->getTextTranslateLanguage(), 6);
        QVERIFY(!ui().mButtonFollowSpeak->isVisibleTo(window.get()));
        QTRY_COMPARE(ui().mTextEditTarget->toPlainText(), QStringLiteral("jp:你好"));
        QVERIFY(!ui().mButtonMoreTranResult->isVisibleTo(window.get()));
    }

    void failureShowsTheError()
    {
        QVERIFY(setUp(0, 0));
        rig->translator.setReplyMode(ScriptedReply::CloseConnection);
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("hello"));
        QTRY_COMPARE(status(), QStringLiteral("翻译错误!"));
        QVERIFY(ui().mLabelShow->styleSheet().contains("#D80000"));
        QCOMPARE(ui().mTextEditTarget->toPlainText(), QString());
    }

    // Editing: the edit button makes the source editable and focused; each change restarts the
    // pause and shows the hint; one translation follows the last change.
    void editingTheSource()
    {
        QVERIFY(setUp(0, 4));
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("a"));
        QTRY_COMPARE(ui().mTextEditTarget->toPlainText(), QStringLiteral("en:a"));
        ui().mButtonEdit->click();
        QVERIFY(!ui().mTextEditSource->isReadOnly());
        ui().mTextEditSource->insertPlainText(QStringLiteral("b"));
        QCOMPARE(status(), QStringLiteral("正在翻译中..."));
        ui().mTextEditSource->insertPlainText(QStringLiteral("c"));
        QTRY_COMPARE(ui().mTextEditTarget->toPlainText(), QStringLiteral("en:abc"));
        QCOMPARE(rig->translator.checks().size(), 2);
    }

    void moreResults()
    {
        QVERIFY(setUp(0, 4));
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("你好"));
        ui().mButtonMoreTranResult->click();
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(urls.opened.first().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://translate.example.org/#auto/en/%E4%BD%A0%E5%A5%BD"));
    }

    void readingAloud()
    {
        QVERIFY(setUp(0, 4));
        QSignalSpy synthesis(speech.get(), &SpeechSynthesisUtils::speechSynthesis);
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("你好"));
        // Nothing to read yet.
        ui().mButtonFollowSpeak->click();
        QCOMPARE(synthesis.size(), 0);
        QTRY_COMPARE(ui().mTextEditTarget->toPlainText(), QStringLiteral("en:你好"));

        startSpeech();
        synthesis.clear();
        ui().mButtonFollowSpeak->click();
        QCOMPARE(synthesis.size(), 1);
        QCOMPARE(synthesis.first(), (QVariantList{"en:你好", 0, 5, 5, 5}));
        QVERIFY(!speech->isPlaying()); // the other speech was stopped first
        QVERIFY(window->isReading());
        QVERIFY(ImageHelper::imagePath(ui().mButtonFollowSpeak).endsWith("translation_gendu_d_l0001.png"));

        // The second click stops it.
        speech->onSpeechSynthesisResult("clip");
        ui().mButtonFollowSpeak->click();
        QVERIFY(!window->isReading());
        QVERIFY(!speech->isPlaying());
        QVERIFY(ImageHelper::imagePath(ui().mButtonFollowSpeak).endsWith("translation_gendu_l0001.png"));

        // The end of any speech resets the look.
        ui().mButtonFollowSpeak->click();
        speech->onSpeechSynthesisResult("clip");
        player->finish();
        QVERIFY(!window->isReading());
        QVERIFY(ImageHelper::imagePath(ui().mButtonFollowSpeak).endsWith("translation_gendu_l0001.png"));
    }

    // Closing leaves a reading that the toolbar started; otherwise it stops the speech.
    void closingAndSpeech()
    {
        QVERIFY(setUp(0, 4));
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("x"));
        toolbar->show();
        toolbar->form().mButtonReading->click();
        QVERIFY(toolbar->isReading());
        startSpeech();
        ui().mButtonClose->click();
        QVERIFY(window->isHidden());
        QVERIFY(speech->isPlaying());
        QCOMPARE(ui().mTextEditSource->toPlainText(), QString());

        toolbar->toHide();
        window->setTranslateSourceText(QStringLiteral("y"));
        startSpeech();
        ui().mButtonClose->click();
        QVERIFY(!speech->isPlaying());
    }

    void copying()
    {
        QVERIFY(setUp(0, 4));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("你好"));
        ui().mButtonCopy->click(); // no translation yet
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!window->statusTimer()->isActive());

        QTRY_COMPARE(ui().mTextEditTarget->toPlainText(), QStringLiteral("en:你好"));
        ui().mButtonEdit->click();
        ui().mButtonCopy->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("en:你好"));
        QVERIFY(ui().mTextEditSource->isReadOnly());
        QVERIFY(window->statusTimer()->isActive());
        QCOMPARE(window->statusTimer()->interval(), 1000);
        QCOMPARE(status(), QString());
        window->onCloseLabel(); // second 1
        QCOMPARE(status(), QStringLiteral("复制成功!"));
        QVERIFY(ui().mLabelShow->styleSheet().contains("#339933"));
        window->onCloseLabel(); // second 2
        QCOMPARE(status(), QString());
        QVERIFY(!window->statusTimer()->isActive());

        // Select-all-and-copy and copy send the keystrokes.
        rig->keys.events.clear();
        window->onSelectAll();
        QCOMPARE(rig->keys.events, (QStringList{"down a2", "down 41", "up 41", "up a2", "down a2", "down 43",
                                                "up 43", "up a2"}));
        QCOMPARE(ui().mTextEditTarget->focusPolicy(), Qt::NoFocus);
    }

    // The right-click menu belongs to the window and is gone once it closes.
    void rightClickMenu()
    {
        QVERIFY(setUp(0, 4));
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("你好"));
        QMenu *menu = window->buildRightMenu();
        QCOMPARE(menu->parent(), window.get());
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{"全选并复制", "复制"}));
        delete menu;

        for (int i = 0; i < 3; ++i) {
            QTimer::singleShot(0, [] {
                if (QWidget *popup = QApplication::activePopupWidget())
                    popup->close();
            });
            window->onRightMenu(QPoint(1, 1));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(window->findChildren<QMenu *>().size(), 0);
    }

    // Hidden: placed at the toolbar's point (at least one window size in, at most flush with the
    // available area); visible: stays where it is.
    void placement_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("inside") << QPoint(500, 400)
                                << QPoint(qMin(500, a.width() - 456), qMin(400, a.height() - 361));
        QTest::newRow("left of the width") << QPoint(100, 400) << QPoint(456, qMin(400, a.height() - 361));
        QTest::newRow("far right and bottom")
            << QPoint(a.width() - 5, a.height() - 5) << QPoint(a.width() - 456, a.height() - 361);
    }
    void placement()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, expected);
        QVERIFY(setUp(0, 4));
        selectAt(point);
        window->setTranslateSourceText(QStringLiteral("a"));
        QCOMPARE(window->pos(), expected);
        window->move(20, 30);
        selectAt({700, 500});
        window->setTranslateSourceText(QStringLiteral("b"));
        QCOMPARE(window->pos(), QPoint(20, 30));
        QCOMPARE(window->size(), QSize(456, 361));
    }

    // Long texts grow the areas up to 134 px with their scroll bars on; short ones keep the form.
    void fittingTheTextAreas()
    {
        QVERIFY(setUp(0, 4));
        selectAt({500, 400});
        window->setTranslateSourceText(QStringLiteral("短"));
        window->setTranslateTargetText(QStringLiteral("short"));
        QCoreApplication::processEvents();
        QCOMPARE(ui().mTextEditSource->height(), 90);
        QCOMPARE(ui().mTextEditTarget->height(), 90);

        const QString longText = QStringLiteral("long line of text ").repeated(60);
        window->setTranslateSourceText(longText);
        window->setTranslateTargetText(longText);
        QCoreApplication::processEvents();
        QTRY_COMPARE(ui().mTextEditSource->height(), 134);
        QTRY_COMPARE(ui().mTextEditTarget->height(), 134);
        QCOMPARE(ui().mTextEditSource->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QTRY_COMPARE(window->height(), 361 + 44 + 44);
        QCOMPARE(ui().mTextEditTarget->y(), 190 + 44);

        // Showing again resets the form before a fit.
        window->toShow();
        QCOMPARE(window->height(), 361);
        QCOMPARE(ui().mTextEditTarget->geometry(), QRect(10, 190, 435, 90));
    }
};

QTEST_MAIN(TestTextTranslateWindow)
#include "tst_texttranslatewindow.moc"
