#pragma once

#include <QObject>
#include <QStringList>

class ProgramLauncher;
class Registry;

// The two places one office program may live.
struct OfficeAppPaths
{
    QString microsoftPath;
    QString kingsoftPath;
};

// Finds Microsoft Office and WPS Office once, at construction, and starts their word processor,
// spreadsheet and presentation programs on request.
class OfficeUtils : public QObject
{
    Q_OBJECT
public:
    static OfficeUtils *getInstance();

    // fallbackFolders: where an unregistered Office 2007 may sit (each ends with a backslash).
    // registry, launcher: null for the platform's own, looked up at each use.
    OfficeUtils(Registry *registry, ProgramLauncher *launcher,
                const QStringList &fallbackFolders = defaultFallbackFolders());

    bool isExistOffice() const;
    // False when no suite has the program or it could not be started, so the caller can go on.
    bool openWord();
    bool openExcel();
    bool openPowerpnt();

    const OfficeAppPaths &wordPaths() const { return mWordPaths; }
    const OfficeAppPaths &excelPaths() const { return mExcelPaths; }
    const OfficeAppPaths &powerpntPaths() const { return mPowerpntPaths; }
    bool hasMicrosoftOffice() const { return mHasMicrosoftOffice; }
    bool hasKingsoftOffice() const { return mHasKingsoftOffice; }

    static QStringList defaultFallbackFolders();

private:
    void checkExistKingsoftOffice();
    void checkExistMicrosoftOffice();
    void checkMicrosoftAppPaths();
    bool open(const OfficeAppPaths &paths, const char *endLog);

    Registry &registry() const;

    Registry *m_registry;
    ProgramLauncher *m_launcher;
    QStringList m_fallbackFolders;

    bool mHasMicrosoftOffice = false;
    bool mHasKingsoftOffice = false;
    OfficeAppPaths mWordPaths;
    OfficeAppPaths mExcelPaths;
    OfficeAppPaths mPowerpntPaths;
};
