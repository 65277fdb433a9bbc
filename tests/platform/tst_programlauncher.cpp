#include "platform/ProgramLauncher.h"

#include <QtTest>

class TestProgramLauncher : public QObject
{
    Q_OBJECT
private slots:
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
