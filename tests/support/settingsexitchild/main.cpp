// Changes settings from the GUI thread, from a thread-backed timer and from a plain worker thread
// that nobody stops, then quits as the program does. Tests run it many times: every run must end
// cleanly. The first argument is how long it runs before it quits, the second the pause of the
// worker thread between two changes, both in milliseconds.
#include "core/CrashReportFilter.h"
#include "core/CustomTimer.h"
#include "core/LogMessageHandler.h"
#include "core/UserConfigUtils.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <thread>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runMs = argc > 1 ? QByteArray(argv[1]).toInt() : 20;
    const int pauseMs = argc > 2 ? QByteArray(argv[2]).toInt() : 3;
    UserConfigUtils *settings = UserConfigUtils::getInstance();
    installLogMessageHandler();
    CrashReportFilter::install(settings);

    // As the device sequencer does on its timer.
    int step = 0;
    CustomTimer timer(3, [settings, &step] {
        ++step;
        settings->setDeviceModeType(step % 3);
        settings->setSaveDongleID(QStringLiteral("dongle %1").arg(step));
    });
    timer.start();
    std::thread([settings, pauseMs] {
        for (int i = 0;; ++i) {
            settings->setKeyType(i % 5);
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        }
    }).detach();

    for (int i = 0; i < 20; ++i)
        settings->setHotWord(QString::number(i));
    QTimer::singleShot(runMs, &app, [settings] {
        settings->setAudioOnOff(1);
        QCoreApplication::quit();
    });
    const int code = app.exec();
    // After the final flush, on the application's thread: written at once.
    settings->setIsClickMode(1);
    return code;
}
