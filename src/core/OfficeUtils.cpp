#include "core/OfficeUtils.h"

#include "common/ProcessInstance.h"
#include "platform/DesktopApplications.h"
#include "platform/ProgramLauncher.h"

#include <QDebug>
#include <QFileInfo>

namespace {

const QString WriterSwitch = QStringLiteral("--writer");
const QString CalcSwitch = QStringLiteral("--calc");
const QString ImpressSwitch = QStringLiteral("--impress");

QString programName(const DesktopApplication &app)
{
    return QFileInfo(app.executable).fileName();
}

// Distributions name the launcher "libreoffice", TDF's own packages "libreoffice7.6" and so on.
bool isLibreOffice(const DesktopApplication &app)
{
    const QString name = programName(app);
    return name.startsWith(QLatin1String("libreoffice")) || name == QLatin1String("soffice");
}

} // namespace

OfficeUtils *OfficeUtils::getInstance()
{
    return processInstance<OfficeUtils>([]() { return new OfficeUtils(); });
}

OfficeUtils::OfficeUtils(DesktopApplications *applications, ProgramLauncher *launcher)
    : m_applications(applications)
    , m_launcher(launcher)
{}

void OfficeUtils::detect()
{
    if (m_detected)
        return;
    m_detected = true;
    const QList<DesktopApplication> apps =
        (m_applications ? *m_applications : DesktopApplications::instance()).applications();
    checkExistKingsoftOffice(apps);
    checkExistMicrosoftOffice(apps);
}

bool OfficeUtils::isExistOffice()
{
    detect();
    return mHasKingsoftOffice || mHasMicrosoftOffice;
}

bool OfficeUtils::hasMicrosoftOffice()
{
    detect();
    return mHasMicrosoftOffice;
}

bool OfficeUtils::hasKingsoftOffice()
{
    detect();
    return mHasKingsoftOffice;
}

const OfficeAppPaths &OfficeUtils::wordPaths()
{
    detect();
    return mWordPaths;
}

const OfficeAppPaths &OfficeUtils::excelPaths()
{
    detect();
    return mExcelPaths;
}

const OfficeAppPaths &OfficeUtils::powerpntPaths()
{
    detect();
    return mPowerpntPaths;
}

void OfficeUtils::checkExistKingsoftOffice(const QList<DesktopApplication> &apps)
{
    // WPS Office's entries run its three programs by name: wps, et and wpp.
    int found = 0;
    for (const DesktopApplication &app : apps) {
        const QString name = programName(app);
        QString *path = name == QLatin1String("wps")   ? &mWordPaths.kingsoftPath
                        : name == QLatin1String("et")  ? &mExcelPaths.kingsoftPath
                        : name == QLatin1String("wpp") ? &mPowerpntPaths.kingsoftPath
                                                       : nullptr;
        if (!path || app.program.isEmpty())
            continue;
        *path = app.program;
        ++found;
    }
    qDebug() << "checkExistKingsoftOffice: " << found;
    mHasKingsoftOffice = found > 0;
}

void OfficeUtils::checkExistMicrosoftOffice(const QList<DesktopApplication> &apps)
{
    // One LibreOffice launcher serves all three; each component's entry runs it with its switch,
    // and only the installed components have an entry.
    int found = 0;
    for (const DesktopApplication &app : apps) {
        if (!isLibreOffice(app) || app.program.isEmpty())
            continue;
        QString *path = app.arguments.contains(WriterSwitch)    ? &mWordPaths.microsoftPath
                        : app.arguments.contains(CalcSwitch)    ? &mExcelPaths.microsoftPath
                        : app.arguments.contains(ImpressSwitch) ? &mPowerpntPaths.microsoftPath
                                                                : nullptr;
        if (!path)
            continue;
        qDebug() << "l: " << app.id;
        *path = app.program;
        ++found;
    }
    qDebug() << "checkExistMicrosoftOffice: " << found;
    mHasMicrosoftOffice = found > 0;
}

bool OfficeUtils::open(const OfficeAppPaths &paths, const QString &microsoftSwitch, const char *endLog)
{
    detect();
    // LibreOffice first, but only a suite that has this program.
    QString program;
    QStringList arguments;
    if (mHasMicrosoftOffice && !paths.microsoftPath.isEmpty()) {
        program = paths.microsoftPath;
        arguments << microsoftSwitch;
    } else if (mHasKingsoftOffice && !paths.kingsoftPath.isEmpty()) {
        program = paths.kingsoftPath;
    }
    if (program.isEmpty())
        return false;

    const bool started =
        (m_launcher ? *m_launcher : ProgramLauncher::instance()).startDetached(program, arguments);
    qDebug() << endLog << program << arguments << (started ? "" : "(not started)");
    return started;
}

bool OfficeUtils::openWord()
{
    detect();
    qDebug() << "openWord start: " << (mHasKingsoftOffice ? "true" : "false")
             << (mHasMicrosoftOffice ? "true" : "false");
    return open(mWordPaths, WriterSwitch, "openWord end: ");
}

bool OfficeUtils::openExcel()
{
    return open(mExcelPaths, CalcSwitch, "Excel: ");
}

bool OfficeUtils::openPowerpnt()
{
    return open(mPowerpntPaths, ImpressSwitch, "Powerpnt: ");
}
