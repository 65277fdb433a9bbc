#include "common/ProcessInstance.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <vector>

namespace {

std::atomic<int> s_made{0};

struct Slow
{
    Slow()
    {
        ++s_made;
        // Keeps the first maker inside the lock while the other threads arrive.
        QThread::msleep(20);
    }
};

Slow *slowInstance()
{
    return processInstance<Slow>([]() { return new Slow; });
}

struct Other
{
};

} // namespace

class TestProcessInstance : public QObject
{
    Q_OBJECT
private slots:
    void concurrentFirstCallsMakeOneObject()
    {
        std::vector<std::unique_ptr<QThread>> threads;
        std::vector<Slow *> seen(8, nullptr);
        for (int i = 0; i < 8; ++i)
            threads.emplace_back(QThread::create([&seen, i] { seen[i] = slowInstance(); }));
        for (auto &thread : threads)
            thread->start();
        for (auto &thread : threads)
            QVERIFY(thread->wait(5000));
        QCOMPARE(s_made.load(), 1);
        for (Slow *instance : seen)
            QCOMPARE(instance, seen.front());
        QCOMPARE(slowInstance(), seen.front());
        QCOMPARE(s_made.load(), 1);
    }

    void eachTypeHasItsOwnObject()
    {
        Other *other = processInstance<Other>([]() { return new Other; });
        QVERIFY(other);
        QCOMPARE(processInstance<Other>([]() { return new Other; }), other);
        QVERIFY(static_cast<void *>(other) != static_cast<void *>(slowInstance()));
    }
};

QTEST_GUILESS_MAIN(TestProcessInstance)
#include "tst_processinstance.moc"
