// The voice path inside the program, from the receiver's key notice to the typed text: the
// voice input presenter on a real device manager (a fake receiver behind the HID backend), the
// real SDK engine (its SDK accepting everything at once) on the real capture (a fake audio
// device), recording fakes of the window and of the key injector.
//
//   keyNotice      notice delivered to the receiver → capture started on the capture thread, and
//                  → the presenter's show call on the window (the median is the result)
//   finalText      the engine's final text → the first key event given to the injector (the
//                  pause between typed units is the rig's no-op sleeper)
//   audioCpu       one minute of capture blocks during dictation, block by block: the CPU time
//                  of all threads per block and the share of one core at 32000 bytes a second
//   audioBlock     one 8192-byte capture block from the device to the engine during dictation:
//                  read, level, engine hand-over, level shown (wall time, thread hand-offs
//                  included)
#include "AcceptingMsc.h"
#include "FakeVoiceInputWindows.h"
#include "PresenterRig.h"
#include "core/UserConfigUtils.h"
#include "device/DeviceManager.h"
#include "speech/FakeAudioInput.h"
#include "speech/IFlySpeech.h"
#include "speech/RecordManager.h"
#include "speech/VolumeManager.h"
#include "views/voicebar/InputDialogLeaves.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>

#include <sys/resource.h>

using namespace bench;

namespace {

constexpr int Samples = 30;
constexpr int KeyDictation = 6;
constexpr int KeySearch = 5;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QByteArray keyNoticeFrame(int key, int status)
{
    QByteArray f(32, '\0');
    f[0] = 11;
    f[4] = 16;
    f[5] = char(key);
    f[6] = char(status);
    return f;
}

// The opened device, passed through, with the moment its capture started.
class TimedStream : public AudioInputStream
{
public:
    TimedStream(std::unique_ptr<AudioInputStream> inner, std::atomic<qint64> *started)
        : m(std::move(inner))
        , mStarted(started)
    {
        connect(m.get(), &AudioInputStream::stateChanged, this, &AudioInputStream::stateChanged);
    }
    QAudioFormat format() const override { return m->format(); }
    QAudio::State state() const override { return m->state(); }
    QAudio::Error error() const override { return m->error(); }
    QIODevice *start() override
    {
        QIODevice *device = m->start();
        mStarted->store(nowNs());
        return device;
    }
    void stop() override { m->stop(); }
    qint64 bytesReady() const override { return m->bytesReady(); }

private:
    std::unique_ptr<AudioInputStream> m;
    std::atomic<qint64> *mStarted;
};

class TimedAudioBackend : public FakeAudioBackend
{
public:
    std::unique_ptr<AudioInputStream> open(const QString &device, const QAudioFormat &format) override
    {
        std::unique_ptr<AudioInputStream> s = FakeAudioBackend::open(device, format);
        if (!s)
            return s;
        return std::make_unique<TimedStream>(std::move(s), &started);
    }
    std::atomic<qint64> started{0};
};

class TimedKeys : public FakeKeyInjector
{
public:
    bool keyEvent(quint8 virtualKey, bool release) override
    {
        stamp();
        return FakeKeyInjector::keyEvent(virtualKey, release);
    }
    bool typeUnit(char16_t unit) override
    {
        stamp();
        return FakeKeyInjector::typeUnit(unit);
    }
    void stamp()
    {
        if (!first)
            first = nowNs();
    }
    qint64 first = 0;
};

// One presenter on the real SDK engine and capture; made fresh for every sample.
struct VoiceRig
{
    std::shared_ptr<TimedAudioBackend> audio = std::make_shared<TimedAudioBackend>();
    std::unique_ptr<RecordManager> capture;
    VolumeManager volume;
    std::unique_ptr<IFlySpeech> engine;
    TimedKeys keys;
    std::unique_ptr<PresenterRig> rig;
    qint64 shown = 0;
    QString shownBy;

    // withFakeView: the presenter is built on the recording window; otherwise the caller makes
    // a real window on rig->services().
    explicit VoiceRig(bool withFakeView = true)
    {
        audio->setDevices({QStringLiteral("default")});
        capture = std::make_unique<RecordManager>(audio);
        engine =
            std::make_unique<IFlySpeech>(capture.get(), &volume, acceptingMsc(), QStringLiteral("00000000"));
        rig = std::make_unique<PresenterRig>();
        KeyInjector::setInstance(&keys);
        rig->settings->setRecognitionLanguage(0); // the SDK engine
        rig->sdkEngine = engine.get();
        if (!withFakeView)
            return;
        rig->build();
        rig->view.onCall = [this](const QString &call) {
            if (!shown &&
                (call.startsWith("toShow(") || call.startsWith("toShowNoFocusDictationView(") ||
                 call.startsWith("toShowFocusDictationView(") || call.startsWith("toShowSpeakView("))) {
                shown = nowNs();
                shownBy = call;
            }
        };
    }
    ~VoiceRig()
    {
        rig.reset();
        engine.reset();
        capture.reset();
    }
};

// Sleeps in the event loop until done. Stamps set on another thread post nothing here: `poll`
// wakes the loop every millisecond for them; without it only events wake it, so that the
// waiting costs no CPU time of its own.
bool waitFor(const std::function<bool()> &done, bool poll = false)
{
    QTimer wake;
    wake.start(poll ? 1 : 3000);
    QDeadlineTimer deadline(3000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The moment a widget is first shown.
class ShowStamp : public QObject
{
public:
    qint64 shown = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !shown)
            shown = nowNs();
        return false;
    }
};

struct Figures
{
    double median, max;
};

Figures figures(QVector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.at(ms.size() / 2), ms.last()};
}

} // namespace

class BenchVoicePath : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

    // A dictation run whose capture delivers; `arrived` counts the blocks the engine is done with.
    void startDictation(VoiceRig &v, int *arrived)
    {
        // After the engine's own connection, so it runs once the engine has the block.
        connect(v.capture.get(), &RecordManager::signalAudioData, this, [arrived] { ++*arrived; });
        v.rig->press(KeyDictation);
        QVERIFY(waitFor([&v] { return v.audio->started.load() != 0; }, true));
        emit v.engine->signalBegin();
        // A first result arms the quiet detector, as in a real run.
        v.engine->onReceiver(QStringLiteral("bench-1"), QStringLiteral(R"({"ls":false,"ws":[]})"), 2);
    }

private slots:
    void initTestCase()
    {
        qputenv("VORLIX_HOME", home.path().toLocal8Bit());
        // The program's own chatter would drown the figures (printed on stdout).
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    }

    void keyNotice_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("toCapture");
        QTest::newRow("dictation key, to capture started") << KeyDictation << true;
        QTest::newRow("dictation key, to window shown") << KeyDictation << false;
        QTest::newRow("search key, to capture started") << KeySearch << true;
        QTest::newRow("search key, to window shown") << KeySearch << false;
    }
    void keyNotice()
    {
        QFETCH(int, key);
        QFETCH(bool, toCapture);
        QVector<double> ms;
        QString shownBy;
        for (int i = 0; i < Samples; ++i) {
            VoiceRig v;
            const qint64 sent = nowNs();
            v.rig->receiver->deliver(keyNoticeFrame(key, 1));
            QVERIFY2(waitFor([&v] { return v.audio->started.load() && v.shown; }, true),
                     qPrintable(QStringLiteral("capture started: %1; window calls: %2")
                                    .arg(v.audio->started.load() != 0)
                                    .arg(v.rig->view.calls.join(QStringLiteral(", ")))));
            ms << ((toCapture ? v.audio->started.load() : v.shown) - sent) / 1e6;
            shownBy = v.shownBy;
        }
        const Figures f = figures(ms);
        std::printf("%s: median %.3f ms, max %.3f ms over %d samples%s\n", QTest::currentDataTag(), f.median,
                    f.max, Samples, toCapture ? "" : qPrintable(" (" + shownBy + ")"));
        QTest::setBenchmarkResult(f.median, QTest::WalltimeMilliseconds);
    }

    // The real voice bar (1920 set) with its own presenter; result windows and neighbours are
    // recording fakes. Its show waits its 30 ms delay, as in the program.
    void searchKeyToRealBarShown()
    {
        QVector<double> ms;
        for (int i = 0; i < Samples; ++i) {
            VoiceRig v(false);
            FakeVoiceInputNeighbours neighbours;
            FakeFocusResultWindow focus;
            FakeFixedResultWindow fixed;
            focus.hidden = fixed.hidden = true;
            SetRegistry<VoiceInputNeighbours>::replace(ResolutionSet::R1920, &neighbours);
            SetRegistry<FocusResultWindow>::replace(ResolutionSet::R1920, &focus);
            SetRegistry<FixedResultWindow>::replace(ResolutionSet::R1920, &fixed);
            {
                InputDialog1920 bar(nullptr, v.rig->services());
                bar.setLanguages(PresenterRig::languages());
                ShowStamp stamp;
                bar.installEventFilter(&stamp);
                const qint64 sent = nowNs();
                v.rig->receiver->deliver(keyNoticeFrame(KeySearch, 1));
                QVERIFY(waitFor([&stamp] { return stamp.shown != 0; }, true));
                ms << (stamp.shown - sent) / 1e6;
            }
            SetRegistry<VoiceInputNeighbours>::replace(ResolutionSet::R1920, nullptr);
            SetRegistry<FocusResultWindow>::replace(ResolutionSet::R1920, nullptr);
            SetRegistry<FixedResultWindow>::replace(ResolutionSet::R1920, nullptr);
        }
        const Figures f = figures(ms);
        std::printf("search key to the real bar shown: median %.3f ms, max %.3f ms over %d samples\n",
                    f.median, f.max, Samples);
        QTest::setBenchmarkResult(f.median, QTest::WalltimeMilliseconds);
    }

    void finalText()
    {
        QVector<double> ms;
        for (int i = 0; i < Samples; ++i) {
            VoiceRig v;
            v.rig->press(KeyDictation);
            QVERIFY(waitFor([&v] { return v.audio->started.load() != 0; }, true));
            emit v.engine->signalBegin();
            QVERIFY(v.keys.first == 0);
            const qint64 sent = nowNs();
            emit v.engine->signalResult(QStringLiteral("今天天气很好。"));
            QVERIFY(waitFor([&v] { return v.keys.first != 0; }));
            ms << (v.keys.first - sent) / 1e6;
        }
        const Figures f = figures(ms);
        std::printf("final text to first key: median %.3f ms, max %.3f ms over %d samples\n", f.median, f.max,
                    Samples);
        QTest::setBenchmarkResult(f.median, QTest::WalltimeMilliseconds);
    }

    void audioCpu()
    {
        VoiceRig v;
        int arrived = 0;
        startDictation(v, &arrived);
        if (QTest::currentTestFailed())
            return;
        const QList<QByteArray> blocks = minuteOfSpeech();

        // CPU time of every thread for one minute of audio, block by block.
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        for (const QByteArray &block : blocks) {
            const int expected = arrived + 1;
            v.audio->feed(block);
            QVERIFY(waitFor([&] { return arrived >= expected; }));
        }
        getrusage(RUSAGE_SELF, &after);
        const auto us = [](const timeval &t) { return t.tv_sec * 1e6 + t.tv_usec; };
        const double cpuUs =
            (us(after.ru_utime) - us(before.ru_utime)) + (us(after.ru_stime) - us(before.ru_stime));
        const double perBlockUs = cpuUs / blocks.size();
        const double blocksPerSecond = 32000.0 / BlockBytes;
        std::printf("audio path: %.1f us CPU per block (all threads), %.2f blocks/s: %.3f %% of one core\n",
                    perBlockUs, blocksPerSecond, perBlockUs * blocksPerSecond / 1e4);
        QVERIFY(v.engine->isRunning());
    }

    void audioBlock()
    {
        VoiceRig v;
        int arrived = 0;
        startDictation(v, &arrived);
        if (QTest::currentTestFailed())
            return;
        const QList<QByteArray> blocks = minuteOfSpeech();

        int i = 0;
        QBENCHMARK
        {
            const int expected = arrived + 1;
            v.audio->feed(blocks.at(i++ % BlocksPerMinute));
            QVERIFY(waitFor([&] { return arrived >= expected; }));
        }
    }
};

int main(int argc, char **argv)
{
    // As the program starts: raster-only windows, so that the first window shown does not load
    // the GL integration (the first key press would pay for it).
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    BenchVoicePath bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_voicepath.moc"
