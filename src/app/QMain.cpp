#include "app/QMain.h"

#include "app/SingleApplication.h"
#include "core/CrashReportFilter.h"
#include "core/DaemonQuitMessage.h"
#include "core/LogMessageHandler.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"
#include "platform/ForegroundWindow.h"
#include "platform/LocalInstance.h"
#include "platform/QuitSignals.h"
#include "platform/SingleInstanceLock.h"
#include "views/mainwindow/MainWindowLeaves.h"
#include "widgets/PolishOnShow.h"

#include <QDebug>
#include <QFontDatabase>
#include <QPixmapCache>
#include <QProcess>
#include <QScreen>
#include <QTimer>

namespace {

MainWindowBase *mainWindowFor(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R4096:
        return MainWindow4096::getInstance(nullptr);
    case ResolutionSet::R1920:
        return MainWindow1920::getInstance(nullptr);
    case ResolutionSet::R1600:
        return MainWindow1600::getInstance(nullptr);
    case ResolutionSet::R1366:
        break;
    }
    return MainWindow1366::getInstance(nullptr);
}

} // namespace

bool singleInstanceMutex()
{
    return SingleInstanceLock::acquire(QStringLiteral("Vorlix_Standard"));
}

int qMain(int argc, char **argv)
{
    if (!singleInstanceMutex()) {
        // This user's program runs already: its window comes forward, nothing else starts here.
        LocalInstance::knock(AppPaths::localServerName(QStringLiteral("Vorlix_Standard")), QString());
        return 0;
    }

    // No window here draws with OpenGL: plain raster windows keep the X11 platform from loading
    // its GL integration (and the driver behind it) with the first window shown.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    auto *app = new SingleApplication(argc, argv);

    // The daemon outlives us; a copy started while one runs ends by itself.
    QProcess::startDetached(AppPaths::daemonProgramPath(), {});

    if (app->isRunning()) {
        delete app;
        return 0;
    }

    // The settings first: what they log while reading their file goes to stderr, and the log
    // handler then finds them made.
    UserConfigUtils *settings = UserConfigUtils::getInstance();
    installLogMessageHandler();
    CrashReportFilter::install(settings);
    // A quit signal (log-out, `kill`) is an orderly end like the quit dialog's: the daemon goes too.
    QObject::connect(QuitSignals::install(), &QuitSignals::quitRequested, app, [] {
        DaemonQuitMessage::send();
        QCoreApplication::quit();
    });

    // Missing or unreadable fonts are ignored: the system's fonts stand in.
    const QString res = AppPaths::programDir() + QStringLiteral("/res/");
    for (const QString &font :
         {QStringLiteral("NotoSansHans-Medium.otf"), QStringLiteral("NotoSansHans-DemiLight.otf"),
          QStringLiteral("锐字锐线俏皮简1.0.TTF")})
        QFontDatabase::addApplicationFont(res + font);

    app->setQuitOnLastWindowClosed(false);
    // The windows made at start hold more pictures than the default 10 MB cache: with it, style
    // sheets polished after the form was built decoded many of them a second time.
    QPixmapCache::setCacheLimit(32 * 1024);
    // The windows made below are polished when they first show, not all when the loop starts.
    PolishOnShow::install(app);

    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    qDebug() << "current deskRect: " << desk.width() << desk.height();

    MainWindowBase *window = mainWindowFor(chooseResolutionSet(desk.width()));
    app->setMainWindow(window);
    window->showAtStart();
    // The accessibility bus (where other programs publish their caret) is joined from its own
    // thread once the event loop runs.
    QTimer::singleShot(0, app, [] { ForegroundWindow::instance().watchCaret(); });
    // Start-up timing (bench/bench_startup): end as soon as the event loop runs with the main
    // window made and hidden, so that the wall time and peak memory of a start can be read.
    if (qEnvironmentVariableIsSet("VORLIX_QUIT_WHEN_STARTED"))
        QTimer::singleShot(0, app, &QCoreApplication::quit);
    return app->exec();
}
