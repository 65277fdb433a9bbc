// What the voice input windows add to the program's start-up: the bar (with its presenter) and
// the two language pickers, built once as the settings main window builds them.
#include "PresenterRig.h"
#include "views/ChangeSearchLanguageDialog1920.h"
#include "views/ChangeTranLanguageDialog1920.h"
#include "views/InputDialog1920.h"

#include <QTest>

class BenchVoiceInputWindows : public QObject
{
    Q_OBJECT

private slots:
    void buildOnce()
    {
        PresenterRig rig;
        const InputPresenterServices services = rig.services();
        std::unique_ptr<InputDialog1920> bar;
        std::unique_ptr<ChangeSearchLanguageDialog1920> search;
        std::unique_ptr<ChangeTranLanguageDialog1920> tran;
        QBENCHMARK_ONCE
        {
            search = std::make_unique<ChangeSearchLanguageDialog1920>();
            tran = std::make_unique<ChangeTranLanguageDialog1920>();
            bar = std::make_unique<InputDialog1920>(nullptr, services);
        }
    }
};

QTEST_MAIN(BenchVoiceInputWindows)
#include "bench_voiceinputwindows.moc"
