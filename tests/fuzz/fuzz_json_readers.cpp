// libFuzzer target: every JSON reply reader over the same outside bytes. A reader may reject
// anything, but must not crash, hang or break the promises its callers rely on.
#include "common/JsonUtils.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool setUp = [] {
        // The readers' log lines would only slow the run down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        JsonUtils::setFieldUnscrambler([](const QString &text) {
            QByteArray bytes = text.toUtf8();
            for (char &c : bytes)
                c ^= 0x5a;
            const int zero = bytes.indexOf('\0');
            return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
        });
        return true;
    }();
    (void)setUp;

    const QByteArray body(reinterpret_cast<const char *>(data), int(size));

    VersionInfo version;
    JsonUtils::getVersionInfo(body, &version);
    check(version.enable.size() <= 1);

    Device device;
    JsonUtils::getDevice(body, &device);
    check(device.createDate.isEmpty() && device.online == 0);

    QList<DeviceInfo> devices;
    const bool devicesOk = JsonUtils::getDeviceInfoList(body, &devices);
    check(devicesOk || devices.isEmpty());

    QList<SystemConfig> configs;
    const bool configsOk = JsonUtils::getSystemConfigList(body, &configs);
    check(configsOk || configs.isEmpty());
    check(devices.size() == configs.size());

    QList<RecogLanguge> languages;
    const bool languagesOk = JsonUtils::getIFlyLanguageList(body, &languages);
    check(languagesOk == configsOk && languages.size() == configs.size());

    IpInfo server;
    JsonUtils::getIpInfo(body, &server);

    IpInfo location;
    if (JsonUtils::getLocationIpInfo(body, &location)) {
        check(location.area == QLatin1String("xx") && location.isp_id == QLatin1String("xx"));
        check(location.region_id.endsWith(QLatin1String("0000")) &&
              location.city_id.endsWith(QLatin1String("00")));
    }

    SemanticParsingResult parsing;
    parsing.serviceCategory = 9;
    if (!JsonUtils::getSemanticParsingResult(body, &parsing))
        check(parsing.serviceCategory == 0 && parsing.serviceModel == 0 && parsing.isSearch == 0);

    BaiduTranslateMessage message;
    check(JsonUtils::getBaiduTranslateMessage(body, &message));
    for (const TransResult &segment : message.trans_result)
        check(!segment.src.contains(QChar(0)) && !segment.dst.contains(QChar(0)));

    const CodeMessage envelope = JsonUtils::getCodeMessage(body);
    (void)envelope;
    return 0;
}
