#include "TranslationRig.h"

#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "net/BaiduTranslate.h"
#include "net/HttpManager.h"
#include "net/HttpRequest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <vector>

TranslationRig::TranslationRig()
{
    KeyInjector::setInstance(&keys);
}

namespace {

struct Retired
{
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<BaiduTranslate> baidu;
    std::unique_ptr<HttpRequest> request;
    std::unique_ptr<HttpManager> http;
};

std::vector<Retired> &retired()
{
    static std::vector<Retired> rigs;
    return rigs;
}

} // namespace

TranslationRig::~TranslationRig()
{
    KeyInjector::setInstance(nullptr);
    retired().push_back({std::move(config), std::move(baidu), std::move(request), std::move(http)});
}

void TranslationRig::releaseRetired()
{
    // The manager first: it points at the rest.
    for (Retired &rig : retired())
        rig.http.reset();
    retired().clear();
}

bool TranslationRig::start(const QStringList &serviceIni, const QString &secretKey)
{
    if (!dir.isValid() || !server.listen() || !translator.listen())
        return false;
    server.setReply("/Vorlix/textrecord/upload", ScriptedReply::json("{\"code\":1}"));
    const QString ini = dir.filePath("service.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("server/host", QStringLiteral("127.0.0.1:%1").arg(server.port()));
        s.setValue("translate/host", translator.host());
        s.setValue("translate/appId", AppId);
        s.setValue("translate/secretKey", secretKey);
        for (const QString &line : serviceIni)
            s.setValue(line.section('=', 0, 0), line.section('=', 1));
    }
    config = std::make_unique<ServiceConfig>(ini, QString());
    baidu = std::make_unique<BaiduTranslate>(config.get());
    request = std::make_unique<HttpRequest>();
    http = std::make_unique<HttpManager>(request.get(), config.get(), baidu.get());
    settings = std::make_unique<UserConfigUtils>(dir.filePath("preferences.ini"));
    winUtils = std::make_unique<WinUtils>([](int) {});
    return true;
}

QString TranslationRig::takeTyped()
{
    QString typed;
    for (const QString &event : qAsConst(keys.events)) {
        if (event.startsWith(QLatin1String("unit ")))
            typed += QChar(event.mid(5).toUShort(nullptr, 16));
    }
    keys.events.clear();
    return typed;
}

QList<int> TranslationRig::recordedIps() const
{
    QList<int> ips;
    for (const RecordedRequest &r : server.requests()) {
        if (r.path == "/Vorlix/textrecord/upload")
            ips << QJsonDocument::fromJson(r.body).object().value("ip").toInt();
    }
    return ips;
}
