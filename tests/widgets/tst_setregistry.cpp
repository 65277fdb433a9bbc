#include "widgets/SetRegistry.h"

#include <QtTest>

namespace {
struct Window
{
    ResolutionSet set;
};
} // namespace

class TestSetRegistry : public QObject
{
    Q_OBJECT
private slots:
    void oneWindowPerSetMadeOnFirstUse()
    {
        int made = 0;
        const auto make = [&made](ResolutionSet set) {
            return [&made, set] {
                ++made;
                return new Window{set};
            };
        };
        QVERIFY(!SetRegistry<Window>::find(ResolutionSet::R1920));
        Window *w1920 = SetRegistry<Window>::instance(ResolutionSet::R1920, make(ResolutionSet::R1920));
        QCOMPARE(SetRegistry<Window>::instance(ResolutionSet::R1920, make(ResolutionSet::R1920)), w1920);
        Window *w1366 = SetRegistry<Window>::instance(ResolutionSet::R1366, make(ResolutionSet::R1366));
        QCOMPARE(made, 2);
        QCOMPARE(w1366->set, ResolutionSet::R1366);
        QCOMPARE(SetRegistry<Window>::find(ResolutionSet::R1920), w1920);
        delete w1920;
        delete w1366;
        SetRegistry<Window>::replace(ResolutionSet::R1920, nullptr);
        SetRegistry<Window>::replace(ResolutionSet::R1366, nullptr);
    }

    void aFakeTakesANeighboursPlace()
    {
        Window fake{ResolutionSet::R4096};
        SetRegistry<Window>::replace(ResolutionSet::R4096, &fake);
        bool made = false;
        QCOMPARE(SetRegistry<Window>::instance(ResolutionSet::R4096,
                                               [&made] {
                                                   made = true;
                                                   return new Window{ResolutionSet::R4096};
                                               }),
                 &fake);
        QVERIFY(!made);
        SetRegistry<Window>::replace(ResolutionSet::R4096, nullptr);
        QVERIFY(!SetRegistry<Window>::find(ResolutionSet::R4096));
    }
};

QTEST_GUILESS_MAIN(TestSetRegistry)
#include "tst_setregistry.moc"
