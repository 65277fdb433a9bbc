#pragma once

#include "platform/DesktopApplications.h"

#include <QObject>

class ProgramLauncher;

// The two programs that may serve one office task: LibreOffice's (in the Microsoft suite's
// place) and WPS Office's. Paths are absolute; empty until found.
struct OfficeAppPaths
{
    QString microsoftPath;
    QString kingsoftPath;
};

// Finds LibreOffice and WPS Office among the desktop's applications, once, and starts a new
// document of their word processor, spreadsheet or presentation program on request.
class OfficeUtils : public QObject
{
    Q_OBJECT
public:
    static OfficeUtils *getInstance();

    // applications, launcher: null for the platform's own, looked up at each use. The suites
    // are looked for at the first question, not here: the service is made while the program
    // starts, and the application list may not be read yet.
    explicit OfficeUtils(DesktopApplications *applications = nullptr, ProgramLauncher *launcher = nullptr);

    bool isExistOffice();
    // False when no suite has the program or it could not be started, so the caller can go on.
    bool openWord();
    bool openExcel();
    bool openPowerpnt();

    const OfficeAppPaths &wordPaths();
    const OfficeAppPaths &excelPaths();
    const OfficeAppPaths &powerpntPaths();
    bool hasMicrosoftOffice();
    bool hasKingsoftOffice();

private:
    void detect();
    void checkExistKingsoftOffice(const QList<DesktopApplication> &apps);
    void checkExistMicrosoftOffice(const QList<DesktopApplication> &apps);
    bool open(const OfficeAppPaths &paths, const QString &microsoftSwitch, const char *endLog);

    DesktopApplications *m_applications;
    ProgramLauncher *m_launcher;
    bool m_detected = false;

    bool mHasMicrosoftOffice = false;
    bool mHasKingsoftOffice = false;
    OfficeAppPaths mWordPaths;
    OfficeAppPaths mExcelPaths;
    OfficeAppPaths mPowerpntPaths;
};
