#include "platform/ProgramLauncher.h"

#include "DesktopEntryFolders.h"

#include <QtTest>

#include <memory>

class TestProgramLauncher : public QObject
{
    Q_OBJECT

    std::unique_ptr<DesktopEntryFolders> folders;
    QString program;

private slots:
    void initTestCase()
    {
        folders = std::make_unique<DesktopEntryFolders>();
        program = folders->writeRecorder("bin/notes app");
        folders->writeEntry(folders->userApplications(), "org.example.Notes.desktop",
                            {"Name=Notes", "Exec=\"" + program + "\" --new \"two words\" %U $(id) %i"});
    }

    void applicationStartsThroughItsEntry()
    {
        QVERIFY(ProgramLauncher::instance().startApplication("org.example.Notes.desktop"));
        // The entry's own arguments, nothing for its field codes, nothing run by a shell.
        QTRY_COMPARE_WITH_TIMEOUT(DesktopEntryFolders::recorded(program),
                                  (QStringList{"ran", "--new", "two words", "$(id)"}), 5000);
    }

    void unknownEntriesAreRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("no such entry") << "org.example.Absent.desktop";
        QTest::newRow("a path") << "../applications/org.example.Notes.desktop";
        QTest::newRow("a program") << program;
        QTest::newRow("empty") << "";
    }
    void unknownEntriesAreRefused()
    {
        QFETCH(QString, id);
        QVERIFY(!ProgramLauncher::instance().startApplication(id));
    }

    void argumentsReachTheProgramUnchanged()
    {
        QTemporaryDir dir;
        // Would be split or run by a shell; as one argument it is just a file name.
        const QString path = dir.filePath("a b; touch pwned $(id) `x`");
        QVERIFY(ProgramLauncher::instance().startDetached("/usr/bin/touch", {path}));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path), 5000);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    void failuresReportFalse()
    {
        QVERIFY(!ProgramLauncher::instance().startDetached(QString(), {}));
        QVERIFY(!ProgramLauncher::instance().startDetached("/nonexistent/program", {}));
    }
};

QTEST_GUILESS_MAIN(TestProgramLauncher)
#include "tst_programlauncher.moc"
