#include "core/OfficeUtils.h"

#include "common/ProcessInstance.h"
#include "platform/ProgramLauncher.h"
#include "platform/Registry.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kKingsoftKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\kingsoft\\Office\\");
const QString kMicrosoftKey = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Office\\");
const QString kAppPathsKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

// App Paths entries spell the folder in several ways; build the executable's full path.
QString executableOf(const QString &name, const QString &defaultValue, const QString &folder)
{
    if (defaultValue.contains(folder))
        return defaultValue;
    if (folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    if (folder.endsWith(QLatin1Char(';')))
        return QString(folder).remove(QLatin1Char(';')) + QLatin1Char('\\') + name;
    if (folder.endsWith(QLatin1Char('"')) && folder.startsWith(QLatin1Char('"')))
        return QString(folder).remove(QLatin1Char('"')) + name;
    return folder + QLatin1Char('\\') + name;
}

} // namespace

OfficeUtils *OfficeUtils::getInstance()
{
    return processInstance<OfficeUtils>([]() { return new OfficeUtils(nullptr, nullptr); });
}

QStringList OfficeUtils::defaultFallbackFolders()
{
    return {QStringLiteral("C:\\Program Files (x86)\\MS2007SP3\\Office12\\"),
            QStringLiteral("C:\\Program Files\\MS2007SP3\\Office12\\")};
}

Registry &OfficeUtils::registry() const
{
    return m_registry ? *m_registry : Registry::instance();
}

OfficeUtils::OfficeUtils(Registry *registry, ProgramLauncher *launcher, const QStringList &fallbackFolders)
    : m_registry(registry)
    , m_launcher(launcher)
    , m_fallbackFolders(fallbackFolders)
{
    checkExistKingsoftOffice();
    checkExistMicrosoftOffice();
}

bool OfficeUtils::isExistOffice() const
{
    return mHasKingsoftOffice || mHasMicrosoftOffice;
}

void OfficeUtils::checkExistKingsoftOffice()
{
    const QStringList groups = registry().childKeys(kKingsoftKey);
    qDebug() << "checkExistKingsoftOffice: " << groups.size();
    mHasKingsoftOffice = !groups.isEmpty();
    for (const QString &group : groups) {
        for (int version = 5; version <= 11; ++version) {
            if (group != QStringLiteral("%1.0").arg(version))
                continue;
            const QString root = registry().value(kKingsoftKey + group + QStringLiteral("\\common"),
                                                  QStringLiteral("InstallRoot"));
            const QString base = root + QStringLiteral("\\office") + QString::number(version);
            qDebug() << "installRoot: " << root;
            mExcelPaths.kingsoftPath = base + QStringLiteral("\\et.exe");
            mWordPaths.kingsoftPath = base + QStringLiteral("\\wps.exe");
            mPowerpntPaths.kingsoftPath = base + QStringLiteral("\\wpp.exe");
            break;
        }
    }
}

void OfficeUtils::checkExistMicrosoftOffice()
{
    const QStringList groups = registry().childKeys(kMicrosoftKey);
    qDebug() << "checkExistMicrosoftOffice: " << groups.size();
    for (const QString &group : groups)
        qDebug() << "l: " << group;
    mHasMicrosoftOffice = !groups.isEmpty();
    checkMicrosoftAppPaths();
}

void OfficeUtils::checkMicrosoftAppPaths()
{
    const QStringList entries = registry().childKeys(kAppPathsKey);
    if (entries.isEmpty())
        return;

    bool found = false;
    for (const QString &name : entries) {
        const QString key = kAppPathsKey + name;
        const QString exe = executableOf(name, registry().value(key, QStringLiteral(".")),
                                         registry().value(key, QStringLiteral("Path")));
        if (name.startsWith(QLatin1String("excel.exe"), Qt::CaseInsensitive)) {
            mExcelPaths.microsoftPath = exe;
            found = true;
        } else if (name.startsWith(QLatin1String("powerpnt.exe"), Qt::CaseInsensitive)) {
            mPowerpntPaths.microsoftPath = exe;
            found = true;
        } else if (name.startsWith(QLatin1String("winword.exe"), Qt::CaseInsensitive)) {
            mWordPaths.microsoftPath = exe;
            found = true;
        }
    }
    if (found) {
        mHasMicrosoftOffice = true;
        return;
    }
    if (mHasKingsoftOffice) {
        mHasMicrosoftOffice = false;
        return;
    }
    mHasMicrosoftOffice = false;
    for (const QString &folder : m_fallbackFolders) {
        if (QFileInfo(folder).isDir()) {
            mWordPaths.microsoftPath = folder + QStringLiteral("winword.exe");
            mPowerpntPaths.microsoftPath = folder + QStringLiteral("powerpnt.exe");
            mExcelPaths.microsoftPath = folder + QStringLiteral("excel.exe");
            mHasMicrosoftOffice = true;
            return;
        }
    }
}

bool OfficeUtils::open(const OfficeAppPaths &paths, const char *endLog)
{
    // Microsoft first, but only a suite that has this program.
    QString path;
    if (mHasMicrosoftOffice && !paths.microsoftPath.isEmpty())
        path = paths.microsoftPath;
    else if (mHasKingsoftOffice && !paths.kingsoftPath.isEmpty())
        path = paths.kingsoftPath;
    if (path.isEmpty())
        return false;

    // Registry data spells folders the Windows way.
    const QString program = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const bool started = (m_launcher ? *m_launcher : ProgramLauncher::instance()).startDetached(program, {});
    qDebug() << endLog << path << (started ? "" : "(not started)");
    return started;
}

bool OfficeUtils::openWord()
{
    qDebug() << "openWord start: " << (mHasKingsoftOffice ? "true" : "false")
             << (mHasMicrosoftOffice ? "true" : "false");
    return open(mWordPaths, "openWord end: ");
}

bool OfficeUtils::openExcel()
{
    return open(mExcelPaths, "Excel: ");
}

bool OfficeUtils::openPowerpnt()
{
    return open(mPowerpntPaths, "Powerpnt: ");
}
