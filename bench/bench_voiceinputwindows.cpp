// What the voice input windows add to the program's start-up: the bar (with its presenter, and
// the two result windows it makes) and the two language pickers, built once as the settings main
// window builds them. Each case times the first build in the process: run one case per process
// (bench_voiceinputwindows buildOnce; ... buildOnceWithoutResultWindows) to compare them cold.
#include "FakeVoiceInputWindows.h"
#include "PresenterRig.h"
#include "views/voicebar/ChangeSearchLanguageDialogLeaves.h"
#include "views/voicebar/ChangeTranLanguageDialogLeaves.h"
#include "views/voicebar/InputDialogLeaves.h"
#include "views/resultwindow/ResultWindowLeaves.h"
#include "widgets/SetRegistry.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

// Builds the pickers and the bar, and prints the time taken.
void buildAndReport(const InputPresenterServices &services)
{
    QElapsedTimer clock;
    clock.start();
    ChangeSearchLanguageDialog1920 search;
    ChangeTranLanguageDialog1920 tran;
    InputDialog1920 bar(nullptr, services);
    // Printed rather than handed to QTest's benchmark results, which would run the case again
    // with everything warm.
    qInfo("built in %.1f ms", clock.nsecsElapsed() / 1e6);
}

} // namespace

class BenchVoiceInputWindows : public QObject
{
    Q_OBJECT

private slots:
    void buildOnce()
    {
        PresenterRig rig;
        buildAndReport(rig.services());
        QVERIFY(dynamic_cast<FocusFollowDialog1920 *>(
            SetRegistry<FocusResultWindow>::find(ResolutionSet::R1920)));
        QVERIFY(dynamic_cast<NoFocusFollowDialog1920 *>(
            SetRegistry<FixedResultWindow>::find(ResolutionSet::R1920)));
    }

    // The same with stand-ins in the result windows' places: the difference is their share.
    void buildOnceWithoutResultWindows()
    {
        PresenterRig rig;
        FakeFocusResultWindow focus;
        FakeFixedResultWindow fixed;
        SetRegistry<FocusResultWindow>::replace(ResolutionSet::R1920, &focus);
        SetRegistry<FixedResultWindow>::replace(ResolutionSet::R1920, &fixed);
        buildAndReport(rig.services());
        SetRegistry<FocusResultWindow>::replace(ResolutionSet::R1920, nullptr);
        SetRegistry<FixedResultWindow>::replace(ResolutionSet::R1920, nullptr);
    }
};

QTEST_MAIN(BenchVoiceInputWindows)
#include "bench_voiceinputwindows.moc"
