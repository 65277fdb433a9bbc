#include "core/UserConfigUtils.h"
#include "device/HookManager.h"
#include "presenters/DictationLanguageRule.h"
#include "presenters/MenuPresenter.h"

#include "FakeInputHookBackend.h"
#include "FakeMenuView.h"
#include "FakeUrlOpener.h"
#include "LogCapture.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

RecogLanguge language(const QString &shortName)
{
    RecogLanguge entry;
    entry.shortName = shortName;
    entry.name = shortName;
    return entry;
}

// Mandarin, English, Cantonese, Sichuanese (not one of the three words the rule knows).
const QList<RecogLanguge> kLanguages = {language("zh"), language("en"), language("yue"), language("sc")};

} // namespace

// The tray panel's presenter and the dictation-language rule it shares with the main window.
class TestMenuPresenter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<UserConfigUtils> mConfig;
    FakeInputHookBackend mBackend;
    std::unique_ptr<HookManager> mHooks;
    FakeUrlOpener mOpener;

    void settings(const QStringList &config)
    {
        const QString path = mDir->filePath(QStringLiteral("preferences.ini"));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("config"));
            for (const QString &line : config)
                ini.setValue(line.section('=', 0, 0), line.section('=', 1));
        }
        mConfig = std::make_unique<UserConfigUtils>(path);
    }

    MenuServices services(const QString &host = QStringLiteral("www.vorlix.example"))
    {
        return MenuServices{mConfig.get(), mHooks.get(), &mOpener, host};
    }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        settings({});
        mHooks = std::make_unique<HookManager>(&mBackend);
        mOpener.opened.clear();
    }
    void cleanup()
    {
        mHooks.reset();
        mConfig.reset();
    }

    // The dictation language among them, before any list of languages has arrived; once the
    // panel lists the server's languages it is shown again, and nothing is stored.
    void startUpPushesTheStoredChoices()
    {
        settings({"voiceTranslateTargetLanguage=6", "textTranslateSrcLanguage=3", "textTranslateLanguage=5",
                  "textTranslateMode=1", "recognitionLanguage=2"});
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        QCOMPARE(view.take(), (QStringList{"setRecognitionLanguage(2)", "setVoiceTranslateTargetLanguage(6)",
                                           "setTextTranslateSrcLanguage(3)", "setTextTranslateLanguage(5)",
                                           "setTextTranslateMode(true)"}));
        QSignalSpy updates(mConfig.get(), &UserConfigUtils::signalUpdate);
        presenter.setLanguages(kLanguages);
        QCOMPARE(view.take(), QStringList{"setRecognitionLanguage(2)"});
        QCOMPARE(updates.size(), 0);
    }

    void followsTheSixSettingsOnly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("recognition") << "recognitionLanguage" << 2
                                     << QStringList{"setRecognitionLanguage(2)"};
        QTest::newRow("voice source")
            << "voiceTranslateSourceLanguage" << 1 << QStringList{"setVoiceTranslateSourceLanguage(1)"};
        QTest::newRow("voice target")
            << "voiceTranslateTargetLanguage" << 9 << QStringList{"setVoiceTranslateTargetLanguage(9)"};
        QTest::newRow("text source") << "textTranslateSrcLanguage" << 4
                                     << QStringList{"setTextTranslateSrcLanguage(4)"};
        QTest::newRow("text target") << "textTranslateLanguage" << 8
                                     << QStringList{"setTextTranslateLanguage(8)"};
        QTest::newRow("mode on") << "textTranslateMode" << 2 << QStringList{"setTextTranslateMode(true)"};
        QTest::newRow("mode off") << "textTranslateMode" << 0 << QStringList{"setTextTranslateMode(false)"};
        QTest::newRow("reader") << "pronPerson" << 1 << QStringList{};
        QTest::newRow("other case") << "RecognitionLanguage" << 1 << QStringList{};
    }
    void followsTheSixSettingsOnly()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QStringList, calls);
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        view.take();
        emit mConfig->signalUpdate(key, value);
        QCOMPARE(view.take(), calls);
    }

    void pickersStoreTheIndexAsItIs()
    {
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        QSignalSpy updates(mConfig.get(), &UserConfigUtils::signalUpdate);
        presenter.onTranslateTarLanguageChange(12);
        presenter.onTextTranslateSrcLanguageChange(0);
        presenter.onTextTranslateLanguageChange(28);
        QCOMPARE(mConfig->getVoiceTranslateTargetLanguage(), 12);
        QCOMPARE(mConfig->getTextTranslateSrcLanguage(), 0);
        QCOMPARE(mConfig->getTextTranslateLanguage(), 28);
        QCOMPARE(updates.size(), 3);
    }

    void modeSwitchStoresAndSwitchesTheHooks()
    {
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        view.take();
        presenter.onTextTranslateModeHintOnOff(1);
        QCOMPARE(mConfig->getTextTranslateMode(), 1);
        QVERIFY(mHooks->isMouseHookInstalled());
        QVERIFY(mHooks->isKeyboardHookInstalled());
        QCOMPARE(view.take(), QStringList{"setTextTranslateMode(true)"}); // the echo of the stored value
        presenter.onTextTranslateModeHintOnOff(0);
        QCOMPARE(mConfig->getTextTranslateMode(), 0);
        QVERIFY(!mHooks->isMouseHookInstalled());
        QVERIFY(!mHooks->isKeyboardHookInstalled());
    }

    void dictationRule_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("newTarget");
        QTest::newRow("zh to en, no translation") << 0 << 0 << 1 << 4;
        QTest::newRow("zh to en, into Japanese") << 0 << 6 << 1 << 6;
        QTest::newRow("zh to yue, traditional Chinese row counts too") << 0 << 1 << 2 << 2;
        QTest::newRow("en to zh") << 1 << 4 << 0 << 0;
        QTest::newRow("to a language the rule does not know") << 0 << 0 << 3 << 0;
        QTest::newRow("old index beyond the list") << 7 << 0 << 1 << 0;
        QTest::newRow("new index beyond the list") << 0 << 0 << 9 << 0;
        QTest::newRow("target outside the table") << 0 << 40 << 1 << 40;
        QTest::newRow("negative target") << 0 << -1 << 1 << -1;
    }
    void dictationRule()
    {
        QFETCH(int, old);
        QFETCH(int, target);
        QFETCH(int, index);
        QFETCH(int, newTarget);
        settings({QStringLiteral("recognitionLanguage=%1").arg(old),
                  QStringLiteral("voiceTranslateTargetLanguage=%1").arg(target)});
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        presenter.setLanguages(kLanguages);
        presenter.onDictationLanguageChange(index);
        QCOMPARE(mConfig->getRecognitionLanguage(), index);
        QCOMPARE(mConfig->getVoiceTranslateSourceLanguage(), index);
        QCOMPARE(mConfig->getVoiceTranslateTargetLanguage(), newTarget);
    }

    void dictationChoiceWritesOnceAndIsEchoedOnce()
    {
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        presenter.setLanguages(kLanguages);
        view.take();
        QSignalSpy updates(mConfig.get(), &UserConfigUtils::signalUpdate);
        presenter.onDictationLanguageChange(1);
        // English dictation: the target that meant no translation follows to English.
        QCOMPARE(view.take(), (QStringList{"setRecognitionLanguage(1)", "setVoiceTranslateSourceLanguage(1)",
                                           "setVoiceTranslateTargetLanguage(4)"}));
        QCOMPARE(updates.size(), 3);

        presenter.onDictationLanguageChange(-1); // a cleared combo
        QCOMPARE(updates.size(), 3);
        // The same language again: the recognition setting does not repeat itself.
        presenter.onDictationLanguageChange(1);
        QCOMPARE(view.take(),
                 (QStringList{"setVoiceTranslateSourceLanguage(1)", "setVoiceTranslateTargetLanguage(4)"}));
    }

    void dictationBeforeAnyList()
    {
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        presenter.onDictationLanguageChange(2);
        QCOMPARE(mConfig->getRecognitionLanguage(), 2);
        QCOMPARE(mConfig->getVoiceTranslateTargetLanguage(), 0);
    }

    void ruleOnTheSettingsAlone()
    {
        // The main window's picker calls the same rule.
        settings({"recognitionLanguage=1", "voiceTranslateTargetLanguage=4"});
        DictationLanguageRule::apply(mConfig.get(), kLanguages, 2);
        QCOMPARE(mConfig->getVoiceTranslateTargetLanguage(), 2);
    }

    void webSite()
    {
        FakeMenuView view;
        MenuPresenter presenter(&view, services());
        presenter.openWebsite();
        QCOMPARE(mOpener.opened, QList<QUrl>{QUrl("http://www.vorlix.example/index.html")});

        // The log names the cause: the configuration, or the missing browser.
        LogCapture log;
        MenuPresenter unset(&view, services(QString()));
        unset.openWebsite();
        QCOMPARE(mOpener.opened.size(), 1);
        QVERIFY(log.contains("the web site cannot be opened (website/host in service.ini)"));

        mOpener.browserFound = false;
        const auto restore = qScopeGuard([this] { mOpener.browserFound = true; });
        const int before = log.messages().size();
        presenter.openWebsite();
        const QStringList said = log.messages().mid(before);
        QCOMPARE(said.filter("cannot be opened").size(), 1);
        QVERIFY2(said.filter("no browser was found").size() == 1, qPrintable(said.join('\n')));
        QVERIFY(said.filter("service.ini").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMenuPresenter)
#include "tst_menupresenter.moc"
