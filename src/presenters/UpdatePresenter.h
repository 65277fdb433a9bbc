#pragma once

#include "common/DeviceRecords.h"
#include "core/ClientVersion.h"
#include "net/HttpManager.h"
#include "platform/AppPaths.h"
#include "platform/SignatureVerifier.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <functional>

class UpdateView;

struct UpdateServices
{
    HttpManager *http = HttpManager::getInstance();
    SignatureVerifier *verifier = &SignatureVerifier::instance();
    // Starts the installer with the system's handler.
    std::function<bool(const QUrl &)> openUrl = [](const QUrl &url) {
        return QDesktopServices::openUrl(url);
    };
    // Ends the program once the installer runs.
    std::function<void()> quit = [] { QCoreApplication::quit(); };
    QString downloadDir = AppPaths::downloadDir();
    int openDelayMs = 1000; // end of the download to the start of the installer
    int quitDelayMs = 2000; // start of the installer to the end of the program
};

// The update dialog's presenter: shows whether a newer version exists, downloads its installer
// with progress, and starts it once its signature holds, then quits.
class UpdatePresenter : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kClientVersion = BuildInfo::ClientVersion;
    static constexpr const char *kInstallerName = "VorlixStandardInstaller.exe";

    explicit UpdatePresenter(UpdateView *view, UpdateServices services = {});

    void onUpdate();
    QString installerPath() const;
    // The address the installer of `info` is fetched from.
    QString downloadUrl(const VersionInfo &info) const;

public slots:
    void onVersion(VersionInfo vi);
    void onButtonUpdate();
    void onButtonCancel();
    void onButtonOk();
    void onButtonOnVerra();

private:
    void onDownloaded(const QString &filePath, const QString &url);
    void refuseInstaller(const QString &filePath, const QString &reason);

    UpdateView *mView;
    UpdateServices mServices;
    HttpManager *mHttpManager;
    VersionInfo mVersionInfo;
    bool mCancelled = false; // the running download was cancelled: its last progress is not shown
};
