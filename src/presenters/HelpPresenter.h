#pragma once

#include "core/ClientVersion.h"
#include "core/UserConfigUtils.h"
#include "net/HttpManager.h"
#include "platform/AppPaths.h"

#include <QObject>
#include <QString>

class HelpView;

struct HelpServices
{
    UserConfigUtils *config = UserConfigUtils::getInstance();
    QString uploadUrl = HttpManager::getInstance()->baseUrl() + QStringLiteral("clientCrash/upload");
    QString logFilePath = AppPaths::logFilePath();
    // With nothing sent or received for this long the upload is given up, so one hung upload
    // does not block every later one.
    int timeoutMs = 120000;
};

// Sends the user's problem description with the log file and the device identifiers to the
// maker's server: one upload at a time, never an empty one, never the same one twice.
class HelpPresenter : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *kClientVersion = BuildInfo::ClientVersion;

    explicit HelpPresenter(HelpView *view, HelpServices services = {});

    void uploadProblem(QString remarks);
    void showMessage(QString text);

private:
    HelpView *mView;
    HelpServices mServices;
    bool mUploadAllowed = true;
    QString mLastRemarks; // the last description the server took
};
