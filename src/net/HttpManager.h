#pragma once

#include "common/DeviceRecords.h"
#include "common/IpInfo.h"
#include "common/RecogLanguge.h"
#include "common/TextRecord.h"
#include "common/VoiceReplies.h"
#include "net/HttpRequest.h"

#include <QList>
#include <QOperatingSystemVersion>
#include <QString>

#include <functional>

class BaiduTranslate;
class ServiceConfig;

// One typed call per endpoint of the maker's server, plus the location and translation
// services. Results come as (verdict, record) once a body has arrived; time-outs and transport
// errors reach the caller's TimeoutFunc and ErrorFunc as HttpRequest delivers them.
class HttpManager
{
public:
    using TimeoutFunc = HttpRequest::TimeoutFunc;
    using ErrorFunc = HttpRequest::ErrorFunc;
    using FeedbackCallback = std::function<void(bool)>;

    static constexpr int DefaultTimeoutMs = 5000;
    static constexpr int IpAddressTimeoutMs = 1000;

    static HttpManager *getInstance();

    // The process-wide edges: HttpRequest, ServiceConfig and BaiduTranslate singletons.
    HttpManager();
    HttpManager(HttpRequest *request, const ServiceConfig *config, BaiduTranslate *translate);

    void setTimeouts(int timeoutMs, int ipAddressTimeoutMs);

    // "http://<server host>/Vorlix/"
    QString baseUrl() const;
    static QString appVersionPath(const QOperatingSystemVersion &os);

    void queryAllSystemConfig(std::function<void(bool, QList<SystemConfig>)> onResult, TimeoutFunc onTimeout,
                              ErrorFunc onError);
    void getDeviceInfoList(std::function<void(bool, QList<DeviceInfo>)> onResult, TimeoutFunc onTimeout,
                           ErrorFunc onError);
    void getIFlyLanguageList(std::function<void(bool, QList<RecogLanguge>)> onResult, TimeoutFunc onTimeout,
                             ErrorFunc onError);
    void getIpAddress(std::function<void(bool, QString)> onResult, TimeoutFunc onTimeout, ErrorFunc onError);
    void getIpInfo(const QString &ip, std::function<void(bool, IpInfo)> onResult, TimeoutFunc onTimeout,
                   ErrorFunc onError);
    void getAppVersion(std::function<void(bool, VersionInfo)> onResult, TimeoutFunc onTimeout,
                       ErrorFunc onError);
    void feedback(const QString &title, const QString &content, int interval, FeedbackCallback onResult,
                  TimeoutFunc onTimeout, ErrorFunc onError);

    void uploadIpInfo(const IpInfo &info, std::function<void(bool, IpInfo)> onResult, TimeoutFunc onTimeout,
                      ErrorFunc onError);
    void registerDevice(const Device &device, std::function<void(bool, Device)> onResult,
                        TimeoutFunc onTimeout, ErrorFunc onError);

    void downloadApp(const QString &url, const QString &filePath, std::function<void(int, int)> progress,
                     std::function<void(bool, QString)> onResult, ErrorFunc onError);
    void cancelDownload();

    void analyzeWord(const QString &content, int serviceCategory, int ip, const QString &version,
                     std::function<void(bool, SemanticParsingResult)> onResult, TimeoutFunc onTimeout,
                     ErrorFunc onError);
    void uploadRecoed(const TextRecord &record, std::function<void(bool)> onResult, TimeoutFunc onTimeout,
                      ErrorFunc onError);
    // On a reply, onResult first, then the translation goes to the server as a text record.
    void baiduTranslate(int ip, const QString &from, const QString &to, const QString &text,
                        std::function<void(bool, BaiduTranslateMessage)> onResult, TimeoutFunc onTimeout,
                        ErrorFunc onError);

private:
    HttpRequest *mHttpRequest;
    int mTimeout = DefaultTimeoutMs;
    int mIpAddressTimeout = IpAddressTimeoutMs;
    const ServiceConfig *mConfig;
    BaiduTranslate *mTranslate;
};
