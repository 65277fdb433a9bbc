#include "core/AppAutoRunUtils.h"
#include "core/UserConfigUtils.h"
#include "platform/Registry.h"
#include "presenters/AppAutoRunPresenter.h"
#include "presenters/ChangeTranLanguagePresenter.h"
#include "presenters/DeletePopupPresenter.h"
#include "presenters/InputMenu1Presenter.h"
#include "presenters/UserGuidancePresenter.h"

#include "FakeAppAutoRunView.h"
#include "FakeChangeTranLanguageView.h"
#include "FakeDeletePopupView.h"
#include "FakeInputMenu1View.h"
#include "FakeRegistry.h"
#include "FakeUserGuidanceView.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The guidance, input-menu, language-pair, auto-run and delete-question presenters, each on a
// settings file of its own.
class TestSmallPanelPresenters : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;
    int mFiles = 0;

    // A settings service on a fresh file holding `config` lines of group "config".
    std::unique_ptr<UserConfigUtils> settings(const QStringList &config = {})
    {
        const QString path = mDir.filePath(QStringLiteral("preferences%1.ini").arg(++mFiles));
        {
            QSettings ini(path, QSettings::IniFormat);
            ini.beginGroup(QStringLiteral("config"));
            for (const QString &line : config)
                ini.setValue(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
        return std::make_unique<UserConfigUtils>(path);
    }

private slots:
    void guidanceFlagsReadZeroOnAFreshFileAndStoreEachChoice()
    {
        auto config = settings();
        FakeUserGuidanceView view;
        UserGuidancePresenter presenter(&view, {config.get()});
        QCOMPARE(presenter.isRemindNoDevice(), 0);
        QCOMPARE(presenter.isRemindOpenAudioFail(), 0);
        QCOMPARE(presenter.isRemindKillSoft(), 0);
        QCOMPARE(presenter.isRemindInputMethod(), 0);

        QSignalSpy updates(config.get(), &UserConfigUtils::signalUpdate);
        presenter.setRemindKillSoft(true);
        presenter.setRemindKillSoft(true);
        QCOMPARE(updates.size(), 2); // stored and broadcast every time
        QCOMPARE(updates[0][0].toString(), QStringLiteral("isRemindKillSoft"));
        QCOMPARE(updates[0][1].toInt(), 1);
        QCOMPARE(presenter.isRemindKillSoft(), 1);
        QCOMPARE(presenter.isRemindNoDevice(), 0);

        presenter.setRemindNoDevice(true);
        presenter.setRemindOpenAudioFail(true);
        presenter.setRemindInputMethod(true);
        QCOMPARE(config->getIsRemindNoDevice(), 1);
        QCOMPARE(config->getIsRemindOpenAudioFail(), 1);
        QCOMPARE(config->getIsRemindInputMethod(), 1);
        presenter.setRemindInputMethod(false);
        QCOMPARE(presenter.isRemindInputMethod(), 0);
    }

    void guidanceFlagReadsAnyStoredNumber()
    {
        auto config = settings({QStringLiteral("isRemindOpenAudioFail=3")});
        FakeUserGuidanceView view;
        UserGuidancePresenter presenter(&view, {config.get()});
        QCOMPARE(presenter.isRemindOpenAudioFail(), 3);
    }

    void inputMenuStartUp_data()
    {
        QTest::addColumn<int>("keyType");
        QTest::addColumn<int>("clickMode");
        QTest::addColumn<int>("delAllSign");
        QTest::addColumn<int>("storedClickMode");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("single-key mouse loses click mode")
            << 1 << 1 << 1 << 0 << QStringList{"setDeleteSignChecked(true)", "setClickModeChecked(false)"};
        QTest::newRow("two-key mouse keeps it")
            << 0 << 1 << 0 << 1 << QStringList{"setDeleteSignChecked(false)", "setClickModeChecked(true)"};
        QTest::newRow("any other layout keeps it")
            << 3 << 1 << 0 << 1 << QStringList{"setDeleteSignChecked(false)", "setClickModeChecked(true)"};
    }
    void inputMenuStartUp()
    {
        QFETCH(int, keyType);
        QFETCH(int, clickMode);
        QFETCH(int, delAllSign);
        QFETCH(int, storedClickMode);
        QFETCH(QStringList, calls);
        auto config = settings({QStringLiteral("keyType=%1").arg(keyType),
                                QStringLiteral("isClickMode=%1").arg(clickMode),
                                QStringLiteral("isDelAllSign=%1").arg(delAllSign)});
        FakeInputMenu1View view;
        InputMenu1Presenter presenter(&view, {config.get()});
        QCOMPARE(config->getIsClickMode(), storedClickMode);
        QCOMPARE(view.take(), calls);
        QCOMPARE(presenter.getKeyType(), keyType);
    }

    void inputMenuFollowsItsTwoSettingsOnly()
    {
        auto config = settings();
        FakeInputMenu1View view;
        InputMenu1Presenter presenter(&view, {config.get()});
        view.take();

        config->setIsClickMode(2); // any nonzero value is on
        config->setKeyType(1);     // not the menu's business
        config->setIsDelAllSign(1);
        config->setIsDelAllSign(0);
        QCOMPARE(view.take(), (QStringList{"setClickModeChecked(true)", "setDeleteSignChecked(true)",
                                           "setDeleteSignChecked(false)"}));

        // The boxes write 1 or 0 and the broadcast ticks them.
        presenter.setClickMode(true);
        presenter.setDelAllSign(true);
        QCOMPARE(config->getIsClickMode(), 1);
        QCOMPARE(config->getIsDelAllSign(), 1);
        QCOMPARE(view.take(), (QStringList{"setClickModeChecked(true)", "setDeleteSignChecked(true)"}));
        presenter.setClickMode(false);
        QCOMPARE(config->getIsClickMode(), 0);
        QCOMPARE(view.take(), QStringList{"setClickModeChecked(false)"});
    }

    void languagePair_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("target changes, source at its default")
            << "lastVoiceTranslateTargetLanguage" << 4
            << QStringList{"setTranLanguageShort(中-英)", "setTranLanguageName(普通话-英语)"};
        QTest::newRow("source changes, target at its default")
            << "lastVoiceTranslateSourceLanguage" << 1
            << QStringList{"setTranLanguageShort(粤-韩)", "setTranLanguageName(粤语-韩语)"};
        QTest::newRow("source outside the dialects")
            << "lastVoiceTranslateSourceLanguage" << 4 << QStringList{};
        QTest::newRow("negative source") << "lastVoiceTranslateSourceLanguage" << -1 << QStringList{};
        QTest::newRow("target outside the languages")
            << "lastVoiceTranslateTargetLanguage" << 29 << QStringList{};
        QTest::newRow("another key") << "voiceTranslateTargetLanguage" << 4 << QStringList{};
    }
    void languagePair()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QStringList, calls);
        auto config = settings();
        FakeChangeTranLanguageView view;
        ChangeTranLanguagePresenter presenter(&view, {config.get()});
        QVERIFY(view.calls.isEmpty()); // nothing pushed at construction
        if (key == QLatin1String("lastVoiceTranslateSourceLanguage"))
            config->setLastVoiceTranslateSourceLanguage(value);
        else if (key == QLatin1String("lastVoiceTranslateTargetLanguage"))
            config->setLastVoiceTranslateTargetLanguage(value);
        else
            config->setVoiceTranslateTargetLanguage(value);
        QCOMPARE(view.take(), calls);
    }

    void languagePairWithAStoredRowOutsideTheTable()
    {
        // A hand-edited file: the other half of the pair is out of range.
        auto config = settings({QStringLiteral("lastVoiceTranslateTargetLanguage=99")});
        FakeChangeTranLanguageView view;
        ChangeTranLanguagePresenter presenter(&view, {config.get()});
        config->setLastVoiceTranslateSourceLanguage(0);
        QVERIFY(view.calls.isEmpty());
        config->setLastVoiceTranslateTargetLanguage(7);
        QCOMPARE(view.take(),
                 (QStringList{"setTranLanguageShort(中-韩)", "setTranLanguageName(普通话-韩语)"}));
    }

    void autoRunAskedOnlyWhenTheSettingIsExactlyOne_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("asked");
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("1") << "1" << true;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("not a number") << "yes" << false;
    }
    void autoRunAskedOnlyWhenTheSettingIsExactlyOne()
    {
        QFETCH(QString, stored);
        QFETCH(bool, asked);
        auto config = stored.isNull() ? settings() : settings({QStringLiteral("checkAppAutoRun=") + stored});
        QCOMPARE(AppAutoRunPresenter::isAutoRun(config.get()), asked);
    }

    void autoRunSwitchesTheRunValueWithoutTheSetting()
    {
        auto config = settings();
        FakeRegistry registry;
        const QString program = QStringLiteral("/opt/Vorlix Standard/Vorlix_Standard");
        AppAutoRunUtils autoRun(&registry, program);
        FakeAppAutoRunView view;
        AppAutoRunPresenter presenter(&view);
        QSignalSpy changes(&autoRun, &AppAutoRunUtils::signalChangeAutoRun);
        QSignalSpy updates(config.get(), &UserConfigUtils::signalUpdate);

        AppAutoRunPresenter::setAutoRun(true, &autoRun);
        QCOMPARE(registry.value(QLatin1String(Registry::kRunKey), QStringLiteral("Vorlix_Standard")),
                 '"' + program + '"');
        QCOMPARE(changes.size(), 1);

        // Already registered: nothing written, nothing announced.
        AppAutoRunPresenter::setAutoRun(true, &autoRun);
        QCOMPARE(registry.writes.size(), 1);
        QCOMPARE(changes.size(), 1);

        // Off empties the value rather than removing it.
        AppAutoRunPresenter::setAutoRun(false, &autoRun);
        QCOMPARE(registry.writes.size(), 2);
        QCOMPARE(registry.writes.last().data, QString());
        QCOMPARE(changes.size(), 2);
        QVERIFY(updates.isEmpty());
        QCOMPARE(config->getCheckAppAutoRun(), 0);
    }

    void deleteQuestionEndsAsTheButtonSays()
    {
        FakeDeletePopupView view;
        DeletePopupPresenter presenter(&view);
        presenter.submit();
        presenter.cancel();
        QCOMPARE(view.take(), (QStringList{"toSubmit()", "toCancel()"}));
        // Reachable through the meta-object, as the dialog's buttons may call them.
        QVERIFY(QMetaObject::invokeMethod(&presenter, "submit"));
        QCOMPARE(view.take(), QStringList{"toSubmit()"});
    }
};

QTEST_GUILESS_MAIN(TestSmallPanelPresenters)
#include "tst_smallpanelpresenters.moc"
