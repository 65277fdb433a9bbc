#include "FakeInputView.h"
#include "FakeMouseButtonInjector.h"
#include "FakeProgramLauncher.h"
#include "FakeUrlOpener.h"
#include "common/JsonUtils.h"
#include "core/PreferencesUtils.h"
#include "presenters/IntentRunner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString Host = QStringLiteral("search.example");

SemanticParsingResult reply(int category, int model = 0)
{
    SemanticParsingResult r;
    r.serviceCategory = category;
    r.serviceModel = model;
    return r;
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

class TestIntentRunner : public QObject
{
    Q_OBJECT

    FakeInputView view;
    FakeUrlOpener opener;
    FakeProgramLauncher launcher;
    FakeMouseButtonInjector mouse;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PreferencesUtils> preferences;
    std::unique_ptr<IntentRunner> runner;

    QString installDir() const { return dir->filePath("apps/notes"); }

private slots:
    void init()
    {
        view.calls.clear();
        opener.opened.clear();
        opener.refused.clear();
        launcher.launches.clear();
        mouse.clicks = 0;
        UrlOpener::setInstance(&opener);
        ProgramLauncher::setInstance(&launcher);
        MouseButtonInjector::setInstance(&mouse);
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(installDir()));
        QFile tool(installDir() + "/tool.exe");
        QVERIFY(tool.open(QIODevice::WriteOnly));
        QFile outside(dir->filePath("apps/outside.exe"));
        QVERIFY(outside.open(QIODevice::WriteOnly));
        preferences = std::make_unique<PreferencesUtils>(dir->filePath("user_habit_ini"), Host);
        runner = std::make_unique<IntentRunner>(&view, preferences.get(), Host);
        runner->setRegeditApps({RegeditApp{"记事工具", QString(), installDir()}});
    }
    void cleanup()
    {
        UrlOpener::setInstance(nullptr);
        ProgramLauncher::setInstance(nullptr);
        MouseButtonInjector::setInstance(nullptr);
    }

    void defaultSearchKeepsTheSentence()
    {
        runner->toDefaultSearch("今天天气怎么样？");
        QCOMPARE(opener.openedAddresses(),
                 QStringList{"https://search.example/s?wd=" + encoded("今天天气怎么样？")});
        opener.opened.clear();
        runner->toDefaultSearch("a&b=c#d");
        QCOMPARE(opener.openedAddresses(), QStringList{"https://search.example/s?wd=a%26b%3Dc%23d"});
    }

    void tickets_data()
    {
        QTest::addColumn<QString>("searchWord");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("message");
        const QString pattern = "https://t.example/q?from=*from*&to=*to*&date=*date*";
        QTest::newRow("three pieces") << "深圳#,#北京#,#2018-05-01"
                                      << QStringList{"https://t.example/q?from=" + encoded("深圳") +
                                                     "&to=" + encoded("北京") + "&date=2018-05-01"}
                                      << "setInputText(正在查询：从深圳到北京的票)";
        QTest::newRow("pieces are query values")
            << "a&x=1#,#b#,#c" << QStringList{"https://t.example/q?from=a%26x%3D1&to=b&date=c"}
            << "setInputText(正在查询：从a&x=1到b的票)";
        QTest::newRow("one piece") << "深圳" << QStringList() << "setInputText(正在查询：从深圳到的票)";
        Q_UNUSED(pattern)
    }
    void tickets()
    {
        QFETCH(QString, searchWord);
        QFETCH(QStringList, opened);
        QFETCH(QString, message);
        SemanticParsingResult r = reply(23);
        r.searchWord = searchWord;
        r.searchUrl = "https://t.example/q?from=*from*&to=*to*&date=*date*";
        runner->handleIntent(r, "买票");
        QCOMPARE(opener.openedAddresses(), opened);
        QCOMPARE(view.calls, QStringList{message});
    }

    // Categories 19 and 21 start only what the scan knows, never with words of the reply as
    // arguments; 21 also opens web addresses. Anything else falls back to the search.
    // "@" stands for the test's folder, made anew for each row.
    void onlyInstalledProgramsStart_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QString>("opened");
        const QString search = "https://search.example/s?ie=UTF-8&wd=" + encoded("打开笔记");
        for (int category : {19, 21}) {
            const QByteArray c = QByteArray::number(category);
            QTest::newRow(c + " shell") << category << "sh -c \"id > OUT\""
                                        << "" << search;
            QTest::newRow(c + " path outside every folder") << category << "/bin/sh"
                                                            << "" << search;
            QTest::newRow(c + " path beside the folder") << category << "@/apps/outside.exe"
                                                         << "" << search;
            QTest::newRow(c + " link out of the folder") << category << "@/apps/notes/link"
                                                         << "" << search;
            QTest::newRow(c + " name with arguments") << category << "Writer --evil"
                                                      << "" << search;
            QTest::newRow(c + " path with arguments") << category << "@/apps/notes/tool.exe -x"
                                                      << "" << search;
            QTest::newRow(c + " relative path") << category << "tool.exe"
                                                << "" << search;
            QTest::newRow(c + " file URL") << category << "file://@/apps/notes/tool.exe"
                                           << "" << search;
            QTest::newRow(c + " installed by name") << category << "Writer"
                                                    << "@/apps/writer/writer"
                                                    << "";
            QTest::newRow(c + " installed by path") << category << "@/apps/notes/tool.exe"
                                                    << "@/apps/notes/tool.exe"
                                                    << "";
        }
        QTest::newRow("19 https") << 19 << "https://notes.example/"
                                  << "" << search;
        QTest::newRow("21 https") << 21 << "https://notes.example/a?b=c"
                                  << ""
                                  << "https://notes.example/a?b=c";
    }
    void onlyInstalledProgramsStart()
    {
        QFETCH(int, category);
        QFETCH(QString, website);
        QFETCH(QString, started);
        QFETCH(QString, opened);
        website.replace("@", dir->path());
        started.replace("@", dir->path());
        const QString writer = dir->filePath("apps/writer/writer");
        QVERIFY(QDir().mkpath(QFileInfo(writer).path()));
        QFile program(writer);
        QVERIFY(program.open(QIODevice::WriteOnly));
        QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
        QVERIFY(QFile::link("/bin/sh", installDir() + "/link"));
        runner->setRegeditApps({RegeditApp{"记事工具", QString(), installDir()},
                                RegeditApp{"Writer", QString(), QFileInfo(writer).path()}});

        const QJsonObject data{{"serviceCategory", category}, {"website", website}};
        SemanticParsingResult r;
        QVERIFY(JsonUtils::getSemanticParsingResult(
            QJsonDocument(QJsonObject{{"code", 1}, {"data", data}}).toJson(), &r));
        runner->handleIntent(r, "打开笔记");

        QCOMPARE(mouse.clicks, 1);
        QCOMPARE(view.calls, QStringList{"setInputText(正在打开...)"});
        QCOMPARE(launcher.launches.size(), started.isEmpty() ? 0 : 1);
        if (!started.isEmpty()) {
            QCOMPARE(launcher.launches[0].program, started);
            QVERIFY(launcher.launches[0].arguments.isEmpty());
        }
        QCOMPARE(opener.openedAddresses(), opened.isEmpty() ? QStringList() : QStringList{opened});
        QVERIFY(opener.refused.isEmpty());
    }

    // A desktop application starts through its own entry, named by its display name or by its
    // program; a file beside that program is not the application.
    void desktopApplicationsStartThroughTheirEntry_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("entry");
        QTest::newRow("by name") << "编辑器"
                                 << "org.example.Editor.desktop";
        QTest::newRow("by its program") << "@/apps/editor/editor"
                                        << "org.example.Editor.desktop";
        QTest::newRow("another program beside it") << "@/apps/editor/other" << "";
    }
    void desktopApplicationsStartThroughTheirEntry()
    {
        QFETCH(QString, website);
        QFETCH(QString, entry);
        website.replace("@", dir->path());
        for (const char *name : {"editor", "other"}) {
            const QString path = dir->filePath(QStringLiteral("apps/editor/") + name);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile program(path);
            QVERIFY(program.open(QIODevice::WriteOnly));
            QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
        }
        const QString editor = QFileInfo(dir->filePath("apps/editor/editor")).canonicalFilePath();
        runner->setRegeditApps({RegeditApp{"编辑器", QString(), QFileInfo(editor).path(),
                                           "org.example.Editor.desktop", editor}});
        for (int category : {19, 21}) {
            launcher.applications.clear();
            SemanticParsingResult r = reply(category);
            r.website = website;
            runner->handleIntent(r, "打开编辑器");
            QCOMPARE(launcher.applications, entry.isEmpty() ? QStringList() : QStringList{entry});
            QVERIFY(launcher.launches.isEmpty());
        }
    }

    void installedFile_data()
    {
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("searchUrl");
        QTest::addColumn<bool>("started");
        QTest::addColumn<QStringList>("opened");
        const QString habitSearch = "https://search.example/s?ie=UTF-8&wd=" + encoded("打开 记事");
        QTest::newRow("file in the install folder") << "记事工具#,#tool.exe"
                                                    << "" << true << QStringList();
        QTest::newRow("file missing: reply's search")
            << "记事工具#,#none.exe"
            << "https://s.example/?q=x" << false << QStringList{"https://s.example/?q=x"};
        QTest::newRow("no such application: habit search") << "别的#,#tool.exe"
                                                           << "" << false << QStringList{habitSearch};
        QTest::newRow("one piece") << "记事工具"
                                   << "" << false << QStringList{habitSearch};
        QTest::newRow("leaves the folder") << "记事工具#,#../outside.exe"
                                           << "" << false << QStringList{habitSearch};
        QTest::newRow("not a web address") << "别的#,#x"
                                           << "file:///etc/passwd" << false << QStringList();
    }
    void installedFile()
    {
        QFETCH(QString, website);
        QFETCH(QString, searchUrl);
        QFETCH(bool, started);
        QFETCH(QStringList, opened);
        SemanticParsingResult r = reply(20);
        r.website = website;
        r.searchUrl = searchUrl;
        runner->handleIntent(r, "打开 记事");
        QCOMPARE(mouse.clicks, 1);
        QCOMPARE(view.calls.value(0), "setInputText(正在打开：" + website.split("#,#").value(0) + ")");
        QCOMPARE(launcher.launches.size(), started ? 1 : 0);
        if (started) {
            const QString path = installDir() + "/tool.exe";
            QCOMPARE(launcher.launches[0].program, path);
            QCOMPARE(launcher.launches[0].arguments, QStringList{path});
        }
        QCOMPARE(opener.openedAddresses(), opened);
    }

    void categoryZeroShowsTheFace()
    {
        runner->handleIntent(reply(0, 1), "x");
        QCOMPARE(view.calls, (QStringList{"setInputText()", "setTextStyle(1)", "showFace(0)"}));
        QVERIFY(opener.opened.isEmpty());
    }

    void models_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("isSearch");
        QTest::addColumn<int>("enableUrl");
        QTest::addColumn<bool>("habit");
        QTest::addColumn<QString>("searchWord");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        const QString s = "正在搜索:";
        const QString o = "正在打开网站...";
        const QString word = encoded("周杰伦");
        QTest::newRow("1 search, habit") << 1 << 1 << 0 << true << "周杰伦"
                                         << "https://habit.example/s?w=" + word << s + "周杰伦";
        QTest::newRow("1 search, no habit") << 1 << 1 << 0 << false << "周杰伦"
                                            << "https://reply.example/s?w=" + word << s + "周杰伦";
        QTest::newRow("1 site, habit") << 1 << 0 << 0 << true << ""
                                       << "https://habit.example/" << o;
        QTest::newRow("1 site, no habit") << 1 << 0 << 0 << false << ""
                                          << "https://reply.example/" << o;
        QTest::newRow("2 search, own address") << 2 << 1 << 1 << true << "周杰伦"
                                               << "https://reply.example/s?w=" + word << s + "周杰伦";
        QTest::newRow("2 search, habit") << 2 << 1 << 0 << true << "周杰伦"
                                         << "https://habit.example/s?w=" + word << s + "周杰伦";
        QTest::newRow("2 site, own address") << 2 << 0 << 1 << true << ""
                                             << "https://reply.example/" << o;
        QTest::newRow("2 site, habit") << 2 << 0 << 0 << true << ""
                                       << "https://habit.example/" << o;
        QTest::newRow("3 search, no word") << 3 << 1 << 0 << true << ""
                                           << "https://reply.example/" << s;
        QTest::newRow("3 search, habit") << 3 << 1 << 0 << true << "周杰伦"
                                         << "https://habit.example/s?w=" + word << s + "周杰伦";
        QTest::newRow("3 search, no habit") << 3 << 1 << 0 << false << "周杰伦"
                                            << "" << s + "周杰伦";
        QTest::newRow("3 site") << 3 << 0 << 0 << false << ""
                                << "https://reply.example/" << o;
        QTest::newRow("other model") << 4 << 1 << 0 << true << "周杰伦"
                                     << ""
                                     << "";
    }
    void models()
    {
        QFETCH(int, model);
        QFETCH(int, isSearch);
        QFETCH(int, enableUrl);
        QFETCH(bool, habit);
        QFETCH(QString, searchWord);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        if (habit)
            preferences->addUserHabit(UserHabit{5, "https://habit.example/", "https://habit.example/s?w=*"});
        runner = std::make_unique<IntentRunner>(&view, preferences.get(), Host);
        SemanticParsingResult r = reply(5, model);
        r.isSearch = isSearch;
        r.enableUrl = enableUrl;
        r.searchWord = searchWord;
        r.website = "https://reply.example/";
        r.searchUrl = "https://reply.example/s?w=*";
        runner->handleIntent(r, "sentence");
        QCOMPARE(opener.openedAddresses(), opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(view.calls,
                 message.isEmpty() ? QStringList() : QStringList{"setInputText(" + message + ")"});
        QCOMPARE(runner->serviceCategory(), model == 2 ? 5 : IntentRunner::DefaultServiceCategory);
    }

    void savedHabitServesTheNextSearch()
    {
        SemanticParsingResult r = reply(7, 3);
        r.saveService = 1;
        r.isSearch = 1;
        r.searchWord = "歌";
        r.website = "https://music.example/";
        r.searchUrl = "https://music.example/find?k=*";
        runner->handleIntent(r, "歌");
        QCOMPARE(opener.openedAddresses(), QStringList{"https://music.example/find?k=" + encoded("歌")});
        QCOMPARE(runner->userHabits().value(7).searchUrl, QString("https://music.example/find?k=*"));
        // Written to the habit file, so a new runner knows it too.
        IntentRunner again(&view, preferences.get(), Host);
        QCOMPARE(again.userHabits().value(7).website, QString("https://music.example/"));
    }

    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("website");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("no scheme") << "/usr/bin/xterm";
        QTest::newRow("smb") << "smb://host/share";
    }
    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, website);
        SemanticParsingResult r = reply(5, 1);
        r.website = website;
        runner->handleIntent(r, "x");
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(opener.refused.isEmpty()); // not even asked
        QVERIFY(launcher.launches.isEmpty());
    }
};

QTEST_MAIN(TestIntentRunner)
#include "tst_intentrunner.moc"
