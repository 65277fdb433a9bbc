#include "net/HttpManager.h"

#include "common/JsonUtils.h"
#include "common/ProcessInstance.h"
#include "core/FieldUnscrambler.h"
#include "core/ServiceConfig.h"
#include "net/BaiduTranslate.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A reply handler that reads the body into a fresh record and hands on (verdict, record).
template <typename Record>
HttpRequest::HandleFunc readInto(bool (*reader)(const QByteArray &, Record *),
                                 std::function<void(bool, Record)> onResult)
{
    return [reader, onResult](QByteArray body) {
        Record record;
        const bool ok = reader(body, &record);
        if (onResult)
            onResult(ok, record);
    };
}

// Qt's indented layout, members in ascending key order.
QByteArray body(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

HttpManager *HttpManager::getInstance()
{
    return processInstance<HttpManager>([]() { return new HttpManager; });
}

HttpManager::HttpManager()
    : HttpManager(HttpRequest::getInstance(), ServiceConfig::getInstance(), BaiduTranslate::getInstance())
{}

HttpManager::HttpManager(HttpRequest *request, const ServiceConfig *config, BaiduTranslate *translate)
    : mHttpRequest(request)
    , mConfig(config)
    , mTranslate(translate)
{
    // The language list carries the engine accounts scrambled; its reader sits below core.
    JsonUtils::setFieldUnscrambler([](const QString &text) { return unscrambleString(text); });
}

void HttpManager::setTimeouts(int timeoutMs, int ipAddressTimeoutMs)
{
    mTimeout = timeoutMs;
    mIpAddressTimeout = ipAddressTimeoutMs;
}

QString HttpManager::baseUrl() const
{
    return QStringLiteral("http://") + mConfig->value(QStringLiteral("server/host")) +
           QStringLiteral("/Vorlix/");
}

QString HttpManager::appVersionPath(const QOperatingSystemVersion &os)
{
    const bool xp =
        os.type() == QOperatingSystemVersion::Windows && os.majorVersion() == 5 && os.minorVersion() == 1;
    return xp ? QStringLiteral("version/appVersionXP") : QStringLiteral("version/appVersion");
}

void HttpManager::queryAllSystemConfig(std::function<void(bool, QList<SystemConfig>)> onResult,
                                       TimeoutFunc onTimeout, ErrorFunc onError)
{
    mHttpRequest->get(baseUrl() + QStringLiteral("systemConfig/queryAll"),
                      readInto(&JsonUtils::getSystemConfigList, std::move(onResult)), mTimeout,
                      std::move(onTimeout), std::move(onError));
}

void HttpManager::getDeviceInfoList(std::function<void(bool, QList<DeviceInfo>)> onResult,
                                    TimeoutFunc onTimeout, ErrorFunc onError)
{
    mHttpRequest->get(baseUrl() + QStringLiteral("deviceInfo/query"),
                      readInto(&JsonUtils::getDeviceInfoList, std::move(onResult)), mTimeout,
                      std::move(onTimeout), std::move(onError));
}

void HttpManager::getIFlyLanguageList(std::function<void(bool, QList<RecogLanguge>)> onResult,
                                      TimeoutFunc onTimeout, ErrorFunc onError)
{
    mHttpRequest->get(baseUrl() + QStringLiteral("iFlyLanguage/findByActive"),
                      readInto(&JsonUtils::getIFlyLanguageList, std::move(onResult)), mTimeout,
                      std::move(onTimeout), std::move(onError));
}

void HttpManager::getIpAddress(std::function<void(bool, QString)> onResult, TimeoutFunc onTimeout,
                               ErrorFunc onError)
{
    mHttpRequest->get(
        baseUrl() + QStringLiteral("server/ipAddress"),
        [onResult](QByteArray body) {
            const int zero = body.indexOf('\0');
            QString address = QString::fromUtf8(zero < 0 ? body : body.left(zero));
            address.remove(QLatin1Char('\n'));
            if (onResult)
                onResult(true, address);
        },
        mIpAddressTimeout, std::move(onTimeout), std::move(onError));
}

void HttpManager::getIpInfo(const QString &ip, std::function<void(bool, IpInfo)> onResult,
                            TimeoutFunc onTimeout, ErrorFunc onError)
{
    // Holds the access key: never logged.
    const QString url = QStringLiteral("http://%1/ws/location/v1/ip?ip=%2&key=%3")
                            .arg(mConfig->value(QStringLiteral("location/host")), BaiduTranslate::encode(ip),
                                 BaiduTranslate::encode(mConfig->value(QStringLiteral("location/key"))));
    mHttpRequest->get(url, readInto(&JsonUtils::getLocationIpInfo, std::move(onResult)), mTimeout,
                      std::move(onTimeout), std::move(onError));
}

void HttpManager::getAppVersion(std::function<void(bool, VersionInfo)> onResult, TimeoutFunc onTimeout,
                                ErrorFunc onError)
{
    mHttpRequest->get(baseUrl() + appVersionPath(QOperatingSystemVersion::current()),
                      readInto(&JsonUtils::getVersionInfo, std::move(onResult)), mTimeout,
                      std::move(onTimeout), std::move(onError));
}

void HttpManager::feedback(const QString &title, const QString &content, int interval,
                           FeedbackCallback onResult, TimeoutFunc onTimeout, ErrorFunc onError)
{
    const QString url = baseUrl() + QStringLiteral("feedback/upload?title=%1&content=%2")
                                        .arg(BaiduTranslate::encode(title), BaiduTranslate::encode(content));
    mHttpRequest->get(
        url,
        [onResult](QByteArray body) {
            qInfo().noquote() << "feedback:" << QString::fromUtf8(body);
            if (onResult)
                onResult(body.contains(QStringLiteral("反馈成功").toUtf8()));
        },
        interval, std::move(onTimeout), std::move(onError));
}

void HttpManager::uploadIpInfo(const IpInfo &info, std::function<void(bool, IpInfo)> onResult,
                               TimeoutFunc onTimeout, ErrorFunc onError)
{
    const QJsonObject object{
        {QStringLiteral("ip"), info.ip},
        {QStringLiteral("country"), info.country},
        {QStringLiteral("country_id"), info.country_id},
        {QStringLiteral("area"), info.area},
        {QStringLiteral("area_id"), info.area_id},
        {QStringLiteral("region"), info.region},
        {QStringLiteral("region_id"), info.region_id},
        {QStringLiteral("city"), info.city},
        {QStringLiteral("city_id"), info.city_id},
        {QStringLiteral("county"), info.county},
        {QStringLiteral("county_id"), info.county_id},
        {QStringLiteral("isp"), info.isp},
        {QStringLiteral("isp_id"), info.isp_id},
    };
    mHttpRequest->post(baseUrl() + QStringLiteral("ipinfo/upload"), body(object),
                       readInto(&JsonUtils::getIpInfo, std::move(onResult)), mTimeout, std::move(onTimeout),
                       std::move(onError));
}

void HttpManager::registerDevice(const Device &device, std::function<void(bool, Device)> onResult,
                                 TimeoutFunc onTimeout, ErrorFunc onError)
{
    const QJsonObject object{
        {QStringLiteral("dongleFlashID"), device.dongleFlashID},
        {QStringLiteral("remoteFlashID"), device.remoteFlashID},
        {QStringLiteral("customerCode"), device.customerCode},
        {QStringLiteral("createDate"), device.createDate},
        {QStringLiteral("online"), device.online},
    };
    mHttpRequest->post(baseUrl() + QStringLiteral("device/register"), body(object),
                       readInto(&JsonUtils::getDevice, std::move(onResult)), mTimeout, std::move(onTimeout),
                       std::move(onError));
}

void HttpManager::downloadApp(const QString &url, const QString &filePath,
                              std::function<void(int, int)> progress,
                              std::function<void(bool, QString)> onResult, ErrorFunc onError)
{
    mHttpRequest->downloadFile(url, filePath, std::move(progress), std::move(onResult), std::move(onError));
}

void HttpManager::cancelDownload()
{
    mHttpRequest->cancelDownload();
}

void HttpManager::analyzeWord(const QString &content, int serviceCategory, int ip, const QString &version,
                              std::function<void(bool, SemanticParsingResult)> onResult,
                              TimeoutFunc onTimeout, ErrorFunc onError)
{
    const QJsonObject object{
        {QStringLiteral("content"), content},
        {QStringLiteral("serviceCategory"), serviceCategory},
        {QStringLiteral("ip"), ip},
        {QStringLiteral("version"), version},
    };
    mHttpRequest->post(baseUrl() + QStringLiteral("semanticParsing/semanticParsing"), body(object),
                       readInto(&JsonUtils::getSemanticParsingResult, std::move(onResult)), mTimeout,
                       std::move(onTimeout), std::move(onError));
}

void HttpManager::uploadRecoed(const TextRecord &record, std::function<void(bool)> onResult,
                               TimeoutFunc onTimeout, ErrorFunc onError)
{
    const QJsonObject object{
        {QStringLiteral("ip"), record.ip},   {QStringLiteral("from"), record.from},
        {QStringLiteral("to"), record.to},   {QStringLiteral("src"), record.src},
        {QStringLiteral("dst"), record.dst}, {QStringLiteral("type"), record.type},
    };
    mHttpRequest->post(
        baseUrl() + QStringLiteral("textrecord/upload"), body(object),
        [onResult](QByteArray reply) {
            if (onResult)
                onResult(JsonUtils::getCodeMessage(reply).code == 1);
        },
        mTimeout, std::move(onTimeout), std::move(onError));
}

void HttpManager::baiduTranslate(int ip, const QString &from, const QString &to, const QString &text,
                                 std::function<void(bool, BaiduTranslateMessage)> onResult,
                                 TimeoutFunc onTimeout, ErrorFunc onError)
{
    // Holds the signature: never logged.
    const QString url = mTranslate->getUrl(from, to, text);
    mHttpRequest->get(
        url,
        [this, ip, text, onResult](QByteArray body) {
            BaiduTranslateMessage message;
            const bool ok = JsonUtils::getBaiduTranslateMessage(body, &message);
            if (onResult)
                onResult(ok, message);
            if (!ok)
                return;
            TextRecord record;
            record.ip = ip;
            record.from = message.from;
            record.to = message.to;
            record.src = text;
            QStringList translations;
            for (const TransResult &segment : qAsConst(message.trans_result))
                translations << segment.dst;
            record.dst = translations.join(QLatin1Char('\n'));
            record.type = TextRecordTranslation;
            // The outcome of the record does not matter to anyone.
            uploadRecoed(record, nullptr, nullptr, nullptr);
        },
        mTimeout, std::move(onTimeout), std::move(onError));
}
