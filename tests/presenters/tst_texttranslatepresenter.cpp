#include "FakeTextTranslateView.h"
#include "FakeUrlOpener.h"
#include "LogCapture.h"
#include "TranslationRig.h"
#include "core/UserConfigUtils.h"
#include "net/HttpManager.h"
#include "presenters/TextTranslatePresenter.h"

#include <QtTest>

namespace {
const char *const Site = "https://translate.example.org/";
}

class TestTextTranslatePresenter : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TranslationRig> rig;
    std::unique_ptr<FakeTextTranslateView> view;
    std::unique_ptr<TextTranslatePresenter> presenter;
    FakeUrlOpener urls;

    // The window as the user sees it: source field filled, source and target rows stored.
    bool setUp(int source, int target, const QString &secretKey = TranslationRig::SecretKey)
    {
        rig = std::make_unique<TranslationRig>();
        if (!rig->start({QStringLiteral("translate/siteUrl=%1").arg(Site)}, secretKey))
            return false;
        rig->settings->setTextTranslateSrcLanguage(source);
        rig->settings->setTextTranslateLanguage(target);
        view = std::make_unique<FakeTextTranslateView>();
        presenter = std::make_unique<TextTranslatePresenter>(
            view.get(), TextTranslateServices{rig->settings.get(), rig->http.get(), rig->winUtils.get(),
                                              rig->config.get()});
        return true;
    }

    // The three waits are a second each; the tests shorten them once that is checked.
    void shortenWaits(int request = 20, int restart = 20, int hint = 20)
    {
        presenter->requestTimer()->setInterval(request);
        presenter->restartTimer()->setInterval(restart);
        presenter->hintTimer()->setInterval(hint);
    }

    // The window's own fill: translate, then the hint wait.
    void fill(const QString &text)
    {
        view->setTranslateSourceText(text);
        presenter->translate(text);
        presenter->startTranslatingHintTimer();
    }

private slots:
    void initTestCase() { UrlOpener::setInstance(&urls); }
    void cleanupTestCase()
    {
        UrlOpener::setInstance(nullptr);
        TranslationRig::releaseRetired();
    }
    void init() { urls.opened.clear(); }
    void cleanup()
    {
        presenter.reset();
        view.reset();
        rig.reset();
    }

    void constructionPushesTheStoredLanguages()
    {
        QVERIFY(setUp(3, 6));
        QCOMPARE(view->take(),
                 (QStringList{"setTextTranslateSrcLanguage(3)", "setTextTranslateLanguage(6)"}));
        for (QTimer *timer : {presenter->requestTimer(), presenter->restartTimer(), presenter->hintTimer()}) {
            QCOMPARE(timer->interval(), 1000);
            QVERIFY(timer->isSingleShot());
            QVERIFY(!timer->isActive());
        }
    }

    // Source 0 is automatic detection, k the table row k - 1; traditional targets are converted.
    void requestAndResult_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("shown");
        QTest::newRow("auto to Cantonese") << 0 << 2 << "auto"
                                           << "yue"
                                           << "yue:国语";
        QTest::newRow("Mandarin to traditional Mandarin") << 1 << 1 << "zh"
                                                          << "zh"
                                                          << "zh:國語";
        QTest::newRow("English to traditional Cantonese") << 5 << 3 << "en"
                                                          << "yue"
                                                          << "yue:國語";
        QTest::newRow("classical to English") << 6 << 4 << "wyw"
                                              << "en"
                                              << "en:国语";
    }
    void requestAndResult()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, shown);
        QVERIFY(setUp(source, target));
        shortenWaits();
        presenter->setTranslateType(31);
        view->take();
        // The marks that would break the address are gone before anything is sent.
        presenter->translate("国&语#+");
        QTRY_VERIFY(view->count("setTranslateTargetText") == 1);
        QCOMPARE(view->take(), QStringList{"setTranslateTargetText(" + shown + ")"});
        QCOMPARE(rig->translator.checks().size(), 1);
        const TranslateStandIn::Check check = rig->translator.checks().first();
        QVERIFY(check.signatureOk);
        QCOMPARE(check.q, QString("国语"));
        QCOMPARE(check.from, from);
        QCOMPARE(check.to, to);
        QTRY_COMPARE(rig->recordedIps(), QList<int>{31});
    }

    void burstSendsTheLastTextOnly()
    {
        QVERIFY(setUp(0, 4));
        shortenWaits(300);
        presenter->translate("first");
        QTest::qWait(80);
        presenter->translate("second");
        QVERIFY(presenter->requestTimer()->remainingTime() > 250);
        QTRY_COMPARE(view->count("setTranslateTargetText"), 1);
        QCOMPARE(rig->translator.checks().size(), 1);
        QCOMPARE(rig->translator.checks().first().q, QString("second"));
        // An empty text starts nothing.
        presenter->translate("");
        QVERIFY(!presenter->requestTimer()->isActive());
    }

    // The conversion follows the target stored when the answer comes.
    void conversionUsesTheTargetOfNow()
    {
        QVERIFY(setUp(0, 0));
        shortenWaits();
        rig->translator.setReplyDelay(200);
        presenter->translate("国语");
        QTRY_COMPARE(rig->translator.checks().size(), 1);
        rig->settings->setTextTranslateLanguage(1);
        QTRY_COMPARE(view->count("setTranslateTargetText"), 1);
        QVERIFY(view->calls.contains("setTranslateTargetText(zh:國語)"));
    }

    // Every failure is an answer: the error stays shown, the hint step that comes after it shows
    // nothing over it (offline, the window said "translating" for ever).
    void failuresShowTheErrorStatus_data()
    {
        QTest::addColumn<QString>("secretKey");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("offline");
        QTest::newRow("service error reply") << "WrongKeyWrongKey0000" << int(ScriptedReply::Normal) << false;
        QTest::newRow("time-out") << TranslationRig::SecretKey << int(ScriptedReply::NoAnswer) << false;
        QTest::newRow("connection closed")
            << TranslationRig::SecretKey << int(ScriptedReply::CloseConnection) << false;
        QTest::newRow("nothing listening") << TranslationRig::SecretKey << int(ScriptedReply::Normal) << true;
    }
    void failuresShowTheErrorStatus()
    {
        QFETCH(QString, secretKey);
        QFETCH(int, mode);
        QFETCH(bool, offline);
        QVERIFY(setUp(0, 4, secretKey));
        if (offline)
            rig->translator.server().close();
        shortenWaits(20, 20, 400);
        rig->http->setTimeouts(100, 100);
        rig->translator.setReplyMode(ScriptedReply::Mode(mode));
        view->take();
        fill("hello");
        QTRY_COMPARE(view->count("setTranslateStatus"), 1);
        QVERIFY(presenter->hintTimer()->isActive()); // the failure came first
        QCOMPARE(view->take(), (QStringList{"setTranslateSourceText(hello)", "setTranslateStatus(2)"}));
        QTRY_VERIFY(!presenter->hintTimer()->isActive());
        QCOMPARE(view->take(), QStringList());
    }

    void hintShowsOnlyWhileUnanswered()
    {
        QVERIFY(setUp(0, 4));
        shortenWaits(20, 20, 600);
        view->take();
        fill("fast");
        QTRY_VERIFY(!presenter->hintTimer()->isActive());
        QCOMPARE(view->take(),
                 (QStringList{"setTranslateSourceText(fast)", "setTranslateTargetText(en:fast)"}));

        // A slow answer: the hint shows, then the answer replaces it.
        shortenWaits(20, 20, 100);
        rig->translator.setReplyDelay(300);
        fill("slow");
        QTest::qWait(50);
        // A second fill does not prolong the hint wait.
        const int left = presenter->hintTimer()->remainingTime();
        fill("slower");
        QVERIFY(presenter->hintTimer()->remainingTime() <= left);
        QTRY_COMPARE(view->count("setTranslateTargetText"), 1);
        QCOMPARE(view->take().filter("setTranslate").mid(2),
                 (QStringList{"setTranslateStatus(1)", "setTranslateTargetText(en:slower)"}));
    }

    void restartTranslatesTheEditedText()
    {
        QVERIFY(setUp(0, 4));
        shortenWaits(20, 300);
        view->sourceText = "edited";
        presenter->restartTranslateTimer();
        QTest::qWait(50);
        presenter->restartTranslateTimer(); // every edit starts the wait anew
        QVERIFY(presenter->restartTimer()->remainingTime() > 250);
        QTRY_COMPARE(view->count("setTranslateTargetText"), 1);
        QCOMPARE(rig->translator.checks().size(), 1);
        QCOMPARE(rig->translator.checks().first().q, QString("edited"));
        // An emptied field is not sent.
        view->sourceText.clear();
        presenter->restartTranslateTimer();
        QTRY_VERIFY(!presenter->restartTimer()->isActive());
        QVERIFY(!presenter->requestTimer()->isActive());
    }

    // A change in the window is stored (the broadcast comes back to the window's list) and, while
    // the window is shown, its text is translated anew.
    void languageChanges_data()
    {
        QTest::addColumn<bool>("target");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("to");
        QTest::newRow("target English, shown")
            << true << 4 << false
            << QStringList{"setTextTranslateLanguage(4)", "setMoreTranResultVisible(true)",
                           "setTranslateStatus(1)"}
            << "en";
        QTest::newRow("target Mandarin, shown")
            << true << 0 << false
            << QStringList{"setTextTranslateLanguage(0)", "setMoreTranResultVisible(true)",
                           "setTranslateStatus(1)"}
            << "zh";
        QTest::newRow("target Japanese, shown")
            << true << 6 << false
            << QStringList{"setTextTranslateLanguage(6)", "setMoreTranResultVisible(false)",
                           "setTranslateStatus(1)"}
            << "jp";
        QTest::newRow("target Cantonese, hidden")
            << true << 2 << true
            << QStringList{"setTextTranslateLanguage(2)", "setMoreTranResultVisible(false)"} << "";
        QTest::newRow("source English, shown")
            << false << 5 << false << QStringList{"setTextTranslateSrcLanguage(5)", "setTranslateStatus(1)"}
            << "kor";
        QTest::newRow("source auto, hidden")
            << false << 0 << true << QStringList{"setTextTranslateSrcLanguage(0)"} << "";
    }
    void languageChanges()
    {
        QFETCH(bool, target);
        QFETCH(int, index);
        QFETCH(bool, hidden);
        QFETCH(QStringList, calls);
        QFETCH(QString, to);
        QVERIFY(setUp(1, 7));
        shortenWaits();
        view->sourceText = "text";
        view->hidden = hidden;
        view->take();
        if (target)
            presenter->onTextTranslateLanguageChange(index);
        else
            presenter->onTextTranslateSrcLanguageChange(index);
        QCOMPARE(view->take(), calls);
        QCOMPARE(target ? rig->settings->getTextTranslateLanguage()
                        : rig->settings->getTextTranslateSrcLanguage(),
                 index);
        if (to.isEmpty()) {
            QVERIFY(!presenter->requestTimer()->isActive());
            return;
        }
        QTRY_COMPARE(rig->translator.checks().size(), 1);
        QCOMPARE(rig->translator.checks().first().to, to);
        QCOMPARE(rig->translator.checks().first().q, QString("text"));
    }

    // Status 1 even when the shown window has no text and nothing is sent.
    void languageChangeWithEmptyText()
    {
        QVERIFY(setUp(0, 4));
        view->take();
        presenter->onTextTranslateLanguageChange(5);
        QCOMPARE(view->take(), (QStringList{"setTextTranslateLanguage(5)", "setMoreTranResultVisible(false)",
                                            "setTranslateStatus(1)"}));
        QVERIFY(!presenter->requestTimer()->isActive());
    }

    void settingsChangedElsewhereReachTheWindow()
    {
        QVERIFY(setUp(0, 4));
        view->take();
        rig->settings->setTextTranslateSrcLanguage(3);
        rig->settings->setTextTranslateLanguage(9);
        rig->settings->setVoiceTranslateTargetLanguage(2);
        QCOMPARE(view->take(),
                 (QStringList{"setTextTranslateSrcLanguage(3)", "setTextTranslateLanguage(9)"}));
    }

    void moreResults_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("opened");
        QTest::newRow("English") << Site << 4 << "a b/c&d#e" << QString(Site) + "#auto/en/a%20b%2Fc%26d%23e";
        QTest::newRow("Mandarin, Chinese text")
            << Site << 0 << "苹果" << QString(Site) + "#auto/zh/%E8%8B%B9%E6%9E%9C";
        QTest::newRow("target beyond the table") << Site << 29 << "x"
                                                 << "";
        QTest::newRow("no site configured") << "" << 4 << "x"
                                            << "";
    }
    void moreResults()
    {
        QFETCH(QString, site);
        QFETCH(int, target);
        QFETCH(QString, source);
        QFETCH(QString, opened);
        rig = std::make_unique<TranslationRig>();
        QVERIFY(rig->start({"translate/siteUrl=" + site}));
        view = std::make_unique<FakeTextTranslateView>();
        presenter = std::make_unique<TextTranslatePresenter>(
            view.get(), TextTranslateServices{rig->settings.get(), rig->http.get(), rig->winUtils.get(),
                                              rig->config.get()});
        view->sourceText = source;
        view->targetLanguage = target;
        LogCapture log;
        presenter->onMoreTranslateResult();
        if (opened.isEmpty()) {
            QVERIFY(urls.opened.isEmpty());
            return;
        }
        QCOMPARE(urls.opened.size(), 1);
        QCOMPARE(urls.opened.first().toString(QUrl::FullyEncoded), opened);
        QVERIFY(urls.opened.first().fragment(QUrl::FullyDecoded).endsWith("/" + source));
        QVERIFY(log.contains("url: " + opened));
    }

    void readingSupportAndCopyKeys()
    {
        QVERIFY(setUp(0, 4));
        for (int row : {-1, 0, 5, 6, 28}) {
            rig->settings->setTextTranslateLanguage(row);
            QCOMPARE(presenter->isReadingSupported(), row >= 0 && row <= 5);
        }
        presenter->selectAll();
        QCOMPARE(rig->keys.events, (QStringList{"down a2", "down 41", "up 41", "up a2"}));
        rig->keys.events.clear();
        presenter->copy();
        QCOMPARE(rig->keys.events, (QStringList{"down a2", "down 43", "up 43", "up a2"}));
    }

    void supersededReplyIsIgnored()
    {
        QVERIFY(setUp(0, 4));
        shortenWaits(20, 20, 5000);
        rig->translator.setReplyDelay(300);
        presenter->translate("old");
        QTRY_COMPARE(rig->translator.checks().size(), 1);
        rig->translator.setReplyDelay(0);
        presenter->translate("new");
        QTRY_COMPARE(rig->recordedIps().size(), 2);
        QTest::qWait(20);
        QCOMPARE(view->calls.filter("setTranslateTargetText"), QStringList{"setTranslateTargetText(en:new)"});
    }

    void missingLanguageRowSendsNothing_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("source beyond the table") << 30 << 4;
        QTest::newRow("negative source") << -1 << 4;
        QTest::newRow("target beyond the table") << 0 << 29;
    }
    void missingLanguageRowSendsNothing()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        QVERIFY(setUp(source, target));
        shortenWaits(20, 20, 100);
        view->take();
        fill("x");
        QTRY_VERIFY(!presenter->hintTimer()->isActive());
        QCOMPARE(view->take(), (QStringList{"setTranslateSourceText(x)", "setTranslateStatus(2)"}));
        QVERIFY(rig->translator.checks().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTextTranslatePresenter)
#include "tst_texttranslatepresenter.moc"
