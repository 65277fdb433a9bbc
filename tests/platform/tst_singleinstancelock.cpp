#include "platform/AppPaths.h"
#include "platform/SingleInstanceLock.h"

#include <QLockFile>
#include <QtTest>

class TestSingleInstanceLock : public QObject
{
    Q_OBJECT
private slots:
    void aLockHeldElsewhereIsRefusedAndOursIsKept()
    {
        QLockFile other(AppPaths::runtimeDir() + "/HeldElsewhere.lock");
        QVERIFY(other.tryLock(0));
        QVERIFY(!SingleInstanceLock::acquire("HeldElsewhere"));

        QVERIFY(SingleInstanceLock::acquire("Ours"));
        QVERIFY(SingleInstanceLock::acquire("Ours")); // held already
        QLockFile second(AppPaths::runtimeDir() + "/Ours.lock");
        QVERIFY(!second.tryLock(0));
    }

    void aLockThatCannotBeMadeDoesNotStopTheProgram()
    {
        // No one holds it: a runtime folder that cannot be created must not read as
        // "another copy runs", or the program would never start.
        QTemporaryDir tmp;
        QFile blocker(tmp.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.filePath("file/run")));
        const bool acquired = SingleInstanceLock::acquire("Unmakeable");
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(acquired);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstanceLock)
#include "tst_singleinstancelock.moc"
