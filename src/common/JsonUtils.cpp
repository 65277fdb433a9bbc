#include "common/JsonUtils.h"

#include "common/JsonValue.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

enum class Envelope { Broken, Failed, NoData, Data };

struct EnvelopeReply
{
    Envelope state = Envelope::Broken;
    bool topIsArray = false;
    QString msg;
    QJsonValue data;
};

// The steps every reader of the maker's server shares: parse, check "code", find "data".
EnvelopeReply readEnvelope(const QByteArray &body)
{
    EnvelopeReply reply;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return reply;
    reply.topIsArray = doc.isArray();
    const QJsonObject envelope = doc.object(); // an array reads as an object without members
    reply.msg = JsonValue::toText(envelope.value(QLatin1String("msg")));
    if (JsonValue::toInt(envelope.value(QLatin1String("code"))) != 1) {
        reply.state = Envelope::Failed;
        return reply;
    }
    const auto data = envelope.constFind(QLatin1String("data"));
    if (data == envelope.constEnd()) {
        reply.state = Envelope::NoData;
        return reply;
    }
    reply.state = Envelope::Data;
    reply.data = *data;
    return reply;
}

// Field setters that touch the field only when the key is present.
template <typename Field, typename Convert>
void readPresent(const QJsonObject &o, const char *key, Field &field, Convert convert)
{
    const auto it = o.constFind(QLatin1String(key));
    if (it != o.constEnd())
        field = convert(*it);
}
void readInt(const QJsonObject &o, const char *key, int &field)
{
    readPresent(o, key, field, [](const QJsonValue &v) { return JsonValue::toInt(v); });
}
void readFlag(const QJsonObject &o, const char *key, bool &field)
{
    readPresent(o, key, field, JsonValue::toFlag);
}
void readBool(const QJsonObject &o, const char *key, bool &field)
{
    readPresent(o, key, field, JsonValue::toBool);
}
void readText(const QJsonObject &o, const char *key, QString &field)
{
    readPresent(o, key, field, JsonValue::toText);
}

// The envelope of a list reply; fill() makes one record of each "data" element.
template <typename Record>
bool readList(const QByteArray &body, QList<Record> *out, void (*fill)(const QJsonObject &, Record &))
{
    const EnvelopeReply reply = readEnvelope(body);
    if (reply.state == Envelope::Broken || reply.state == Envelope::Failed)
        return false;
    const QJsonArray elements = JsonValue::toArray(reply.data);
    for (const QJsonValue &element : elements) {
        Record record;
        fill(JsonValue::toObject(element), record);
        out->append(record);
    }
    return true;
}

// The single-record readers that also accept a top-level array and a reply without "data":
// both leave the record as it was and say true.
template <typename Record>
bool readLenientRecord(const QByteArray &body, Record *out, void (*fill)(const QJsonObject &, Record &))
{
    const EnvelopeReply reply = readEnvelope(body);
    if (reply.state == Envelope::Broken)
        return false;
    if (reply.topIsArray)
        return true;
    if (reply.state == Envelope::Failed)
        return false;
    if (reply.state == Envelope::Data)
        fill(JsonValue::toObject(reply.data), *out);
    return true;
}

void fillVersionInfo(const QJsonObject &o, VersionInfo &r)
{
    readInt(o, "id", r.id);
    readText(o, "version", r.version);
    readText(o, "description", r.description);
    readText(o, "file", r.file);
    readText(o, "date", r.date);
    // Kept as one character: the low eight bits of the server's integer.
    readPresent(o, "enable", r.enable,
                [](const QJsonValue &v) { return QString(QChar(ushort(JsonValue::toInt(v) & 0xff))); });
    readText(o, "user", r.user);
    readText(o, "url", r.url);
}

void fillIpInfo(const QJsonObject &o, IpInfo &r)
{
    readInt(o, "id", r.id);
    readText(o, "ip", r.ip);
    readText(o, "country", r.country);
    readText(o, "country_id", r.country_id);
    readText(o, "area", r.area);
    readText(o, "area_id", r.area_id);
    readText(o, "region", r.region);
    readText(o, "region_id", r.region_id);
    readText(o, "city", r.city);
    readText(o, "city_id", r.city_id);
    readText(o, "county", r.county);
    readText(o, "county_id", r.county_id);
    readText(o, "isp", r.isp);
    readText(o, "isp_id", r.isp_id);
}

void fillSystemConfig(const QJsonObject &o, SystemConfig &r)
{
    readInt(o, "id", r.id);
    readText(o, "name", r.name);
    readBool(o, "active", r.active);
    readText(o, "params", r.params);
}

void fillDeviceInfo(const QJsonObject &o, DeviceInfo &r)
{
    readInt(o, "id", r.id);
    readText(o, "vid", r.vid);
    readText(o, "pid", r.pid);
    readText(o, "customerName", r.customerName);
    readText(o, "customerCode", r.customerCode);
    readText(o, "homeImage", r.homeImage);
    readText(o, "explainImage", r.explainImage);
    readText(o, "navImage", r.navImage);
    readText(o, "url", r.url);
    readInt(o, "enable", r.enable);
    readInt(o, "isIFlySpeech", r.isIFlySpeech);
}

JsonUtils::FieldUnscrambler &fieldUnscrambler()
{
    static JsonUtils::FieldUnscrambler unscrambler;
    return unscrambler;
}

void readAccountField(const QJsonObject &o, const char *key, QString &field)
{
    readPresent(o, key, field, [](const QJsonValue &v) {
        const QString sent = JsonValue::toText(v);
        const JsonUtils::FieldUnscrambler &unscramble = fieldUnscrambler();
        if (unscramble)
            return unscramble(sent);
        static bool warned = false;
        if (!warned)
            qWarning() << "JsonUtils: no field unscrambler registered; account fields kept as sent";
        warned = true;
        return sent;
    });
}

void fillRecogLanguge(const QJsonObject &o, RecogLanguge &r)
{
    readInt(o, "id", r.id);
    readText(o, "language", r.language);
    readText(o, "accent", r.accent);
    readText(o, "name", r.name);
    readText(o, "shortName", r.shortName);
    readAccountField(o, "apiSecret", r.apiSecret);
    readAccountField(o, "apiKey", r.apiKey);
    readAccountField(o, "appId", r.appId);
    readFlag(o, "isWinSDK", r.isWinSDK);
    readFlag(o, "active", r.active);
}

// A text that ends before its first U+0000.
QString textBeforeZero(const QJsonObject &o, const char *key)
{
    const QString text = JsonValue::toText(o.value(QLatin1String(key)));
    const int zero = text.indexOf(QChar(0));
    return zero < 0 ? text : text.left(zero);
}

} // namespace

void JsonUtils::setFieldUnscrambler(FieldUnscrambler unscrambler)
{
    fieldUnscrambler() = std::move(unscrambler);
}

bool JsonUtils::getVersionInfo(const QByteArray &body, VersionInfo *out)
{
    return readLenientRecord(body, out, fillVersionInfo);
}

bool JsonUtils::getDevice(const QByteArray &body, Device *out)
{
    const EnvelopeReply reply = readEnvelope(body);
    if (reply.state == Envelope::NoData)
        qWarning().noquote() << "error:" << reply.msg;
    if (reply.state != Envelope::Data)
        return false;
    const QJsonObject o = JsonValue::toObject(reply.data);
    readInt(o, "id", out->id);
    readText(o, "dongleFlashID", out->dongleFlashID);
    readText(o, "remoteFlashID", out->remoteFlashID);
    readText(o, "customerCode", out->customerCode);
    return true;
}

bool JsonUtils::getDeviceInfoList(const QByteArray &body, QList<DeviceInfo> *out)
{
    return readList(body, out, fillDeviceInfo);
}

bool JsonUtils::getSystemConfigList(const QByteArray &body, QList<SystemConfig> *out)
{
    return readList(body, out, fillSystemConfig);
}

bool JsonUtils::getIFlyLanguageList(const QByteArray &body, QList<RecogLanguge> *out)
{
    return readList(body, out, fillRecogLanguge);
}

bool JsonUtils::getIpInfo(const QByteArray &body, IpInfo *out)
{
    return readLenientRecord(body, out, fillIpInfo);
}

bool JsonUtils::getLocationIpInfo(const QByteArray &body, IpInfo *out)
{
    // The service's own reply form, not the envelope. Line feeds and spaces go before parsing,
    // also inside values: the names it sends have none.
    QByteArray compact = body;
    compact.replace('\n', QByteArray()).replace(' ', QByteArray());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(compact, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    const QJsonObject top = doc.object();
    if (top.contains(QLatin1String("status")) && JsonValue::toInt(top.value(QLatin1String("status"))) == 0 &&
        top.contains(QLatin1String("result"))) {
        const QJsonObject result = JsonValue::toObject(top.value(QLatin1String("result")));
        readText(result, "ip", out->ip);
        if (result.contains(QLatin1String("ad_info"))) {
            const QJsonObject ad = JsonValue::toObject(result.value(QLatin1String("ad_info")));
            readText(ad, "nation", out->country);
            readText(ad, "province", out->region);
            readText(ad, "city", out->city);
            readText(ad, "district", out->county);
            if (ad.contains(QLatin1String("adcode")))
                out->county_id = QString::number(JsonValue::toInt(ad.value(QLatin1String("adcode"))));
        }
    }
    const QString unknown = QStringLiteral("xx");
    out->country_id = unknown;
    out->area_id = unknown;
    out->area = unknown;
    out->isp = unknown;
    out->isp_id = unknown;
    out->region_id = out->county_id.left(2) + QLatin1String("0000");
    out->city_id = out->county_id.left(4) + QLatin1String("00");
    return true;
}

bool JsonUtils::getSemanticParsingResult(const QByteArray &body, SemanticParsingResult *out)
{
    // No intent may survive a failed reading.
    out->serviceCategory = 0;
    out->serviceModel = 0;
    out->isSearch = 0;
    const EnvelopeReply reply = readEnvelope(body);
    if (reply.state != Envelope::Data)
        return false;
    const QJsonObject o = JsonValue::toObject(reply.data);
    readText(o, "structure", out->structure);
    readInt(o, "serviceCategory", out->serviceCategory);
    readInt(o, "serviceModel", out->serviceModel);
    readInt(o, "saveService", out->saveService);
    readInt(o, "isSearch", out->isSearch);
    readInt(o, "enableUrl", out->enableUrl);
    readText(o, "website", out->website);
    readText(o, "searchUrl", out->searchUrl);
    readText(o, "searchWord", out->searchWord);
    readText(o, "hintContent", out->hintContent);
    return true;
}

bool JsonUtils::getBaiduTranslateMessage(const QByteArray &body, BaiduTranslateMessage *out)
{
    // Every reply is accepted; users tell an error by isError and an empty result list.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return true;
    const QJsonObject top = doc.object();
    const auto readString = [&top](const char *key, QString &field) {
        const QJsonValue v = top.value(QLatin1String(key));
        if (!v.isString())
            return false;
        field = v.toString();
        return true;
    };
    if (readString("error_code", out->error_code))
        out->isError = true;
    if (readString("error_msg", out->error_msg))
        out->isError = true;
    readString("from", out->from);
    readString("to", out->to);
    const QJsonValue results = top.value(QLatin1String("trans_result"));
    if (results.isArray()) {
        const QJsonArray elements = results.toArray();
        for (const QJsonValue &element : elements) {
            if (!element.isObject())
                continue;
            const QJsonObject o = element.toObject();
            out->trans_result.append(TransResult{textBeforeZero(o, "src"), textBeforeZero(o, "dst")});
        }
    }
    return true;
}

CodeMessage JsonUtils::getCodeMessage(const QByteArray &body)
{
    CodeMessage result;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return result;
    const QJsonObject envelope = doc.object();
    result.code = JsonValue::toInt(envelope.value(QLatin1String("code")));
    result.msg = JsonValue::toText(envelope.value(QLatin1String("msg")));
    return result;
}

bool JsonUtils::isEmpty(const QString &text)
{
    return text.isEmpty();
}

bool JsonUtils::isEqual(const QString &a, const QString &b)
{
    return a == b;
}

QString JsonUtils::toBase64(const QString &text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString JsonUtils::fromBase64(const QString &text)
{
    // Qt's decoder skips characters outside the alphabet, padding included.
    const QByteArray bytes = QByteArray::fromBase64(text.toUtf8());
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}
