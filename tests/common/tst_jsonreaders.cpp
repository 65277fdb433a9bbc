#include "common/JsonUtils.h"

#include <QtTest>

namespace {

VersionInfo versionSentinel()
{
    VersionInfo v;
    v.id = 7;
    v.version = "1.0.0.1";
    v.url = "kept";
    return v;
}
IpInfo ipSentinel()
{
    IpInfo i;
    i.id = 9;
    i.ip = "1.2.3.4";
    i.county_id = "110105";
    return i;
}
Device deviceSentinel()
{
    Device d;
    d.id = 3;
    d.dongleFlashID = "D1";
    d.createDate = "2020";
    d.online = 1;
    return d;
}
SemanticParsingResult parsingSentinel()
{
    SemanticParsingResult s;
    s.serviceCategory = 5;
    s.serviceModel = 6;
    s.isSearch = 1;
    s.saveService = 2;
    s.enableUrl = 3;
    s.website = "kept";
    return s;
}

bool same(const VersionInfo &a, const VersionInfo &b)
{
    return a.id == b.id && a.version == b.version && a.description == b.description && a.file == b.file &&
           a.date == b.date && a.enable == b.enable && a.user == b.user && a.url == b.url;
}
bool same(const IpInfo &a, const IpInfo &b)
{
    return a.id == b.id && a.ip == b.ip && a.country == b.country && a.country_id == b.country_id &&
           a.area == b.area && a.area_id == b.area_id && a.region == b.region && a.region_id == b.region_id &&
           a.city == b.city && a.city_id == b.city_id && a.county == b.county && a.county_id == b.county_id &&
           a.isp == b.isp && a.isp_id == b.isp_id;
}
bool same(const Device &a, const Device &b)
{
    return a.id == b.id && a.dongleFlashID == b.dongleFlashID && a.remoteFlashID == b.remoteFlashID &&
           a.customerCode == b.customerCode && a.createDate == b.createDate && a.online == b.online;
}

} // namespace

class TestJsonReaders : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    // Verdicts of the envelope readers, in the order: version, ip info, device, device list,
    // configuration list, language list, semantic parsing. None of these bodies carries a
    // known key, so every single record stays as it was and list readers append `appended`.
    void envelopeVerdicts_data();
    void envelopeVerdicts();
    void getDeviceLogsMessageWhenDataMissing();
    void deviceCatalogue();
    void systemConfigActiveIsJsonTrueOnly();
    void versionInfo();
    void deviceRegistration();
    void languageList();
    void ipInfoFromServer();
    void location_data();
    void location();
    void locationBrokenBodyLeavesRecord();
    void semanticParsing();
    void translation_data();
    void translation();
    void translationAcceptsAnyBodyUntouched();
};

// moc cannot read raw string literals.
#ifndef Q_MOC_RUN

void TestJsonReaders::cleanup()
{
    JsonUtils::setFieldUnscrambler(nullptr);
}

void TestJsonReaders::envelopeVerdicts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("verdicts");
    QTest::addColumn<int>("appended");
    QTest::newRow("empty body") << QByteArray() << "-------" << 0;
    QTest::newRow("not json") << QByteArray("<html>502</html>") << "-------" << 0;
    QTest::newRow("truncated") << QByteArray(R"({"code":1,"data":[)") << "-------" << 0;
    QTest::newRow("top array") << QByteArray("[]") << "++-----" << 0;
    QTest::newRow("top array of envelope") << QByteArray(R"([{"code":1,"data":[{}]}])") << "++-----" << 0;
    QTest::newRow("code as string") << QByteArray(R"({"code":"1","data":{}})") << "-------" << 0;
    QTest::newRow("code 1.0 no data") << QByteArray(R"({"code":1.0})") << "++-+++-" << 0;
    QTest::newRow("code 1.5") << QByteArray(R"({"code":1.5,"data":[{}]})") << "-------" << 0;
    QTest::newRow("code true") << QByteArray(R"({"code":true,"data":[{}]})") << "-------" << 0;
    QTest::newRow("code 1 no data") << QByteArray(R"({"code":1,"msg":"gone"})") << "++-+++-" << 0;
    QTest::newRow("code 0 with data") << QByteArray(R"({"code":0,"data":[{},{}]})") << "-------" << 0;
    QTest::newRow("code 1 empty object") << QByteArray(R"({"code":1,"data":{}})") << "+++++++" << 0;
    QTest::newRow("code 1 empty array") << QByteArray(R"({"code":1,"data":[]})") << "+++++++" << 0;
    QTest::newRow("code 1 data null") << QByteArray(R"({"code":1,"data":null})") << "+++++++" << 0;
    QTest::newRow("code 1 two elements") << QByteArray(R"({"code":1,"data":[1,"x"]})") << "+++++++" << 2;
}

void TestJsonReaders::envelopeVerdicts()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, verdicts);
    QFETCH(int, appended);

    VersionInfo version = versionSentinel();
    IpInfo ip = ipSentinel();
    Device device = deviceSentinel();
    QList<DeviceInfo> devices{DeviceInfo()};
    QList<SystemConfig> configs{SystemConfig()};
    QList<RecogLanguge> languages{RecogLanguge()};
    SemanticParsingResult parsing = parsingSentinel();

    const QString got = QString() + (JsonUtils::getVersionInfo(body, &version) ? '+' : '-') +
                        (JsonUtils::getIpInfo(body, &ip) ? '+' : '-') +
                        (JsonUtils::getDevice(body, &device) ? '+' : '-') +
                        (JsonUtils::getDeviceInfoList(body, &devices) ? '+' : '-') +
                        (JsonUtils::getSystemConfigList(body, &configs) ? '+' : '-') +
                        (JsonUtils::getIFlyLanguageList(body, &languages) ? '+' : '-') +
                        (JsonUtils::getSemanticParsingResult(body, &parsing) ? '+' : '-');
    QCOMPARE(got, verdicts);
    QVERIFY(same(version, versionSentinel()));
    QVERIFY(same(ip, ipSentinel()));
    QVERIFY(same(device, deviceSentinel()));
    QCOMPARE(devices.size(), 1 + appended);
    QCOMPARE(configs.size(), 1 + appended);
    QCOMPARE(languages.size(), 1 + appended);
    // The parsing reader clears the intent first, whatever the outcome, and nothing else.
    QCOMPARE(parsing.serviceCategory, 0);
    QCOMPARE(parsing.serviceModel, 0);
    QCOMPARE(parsing.isSearch, 0);
    QCOMPARE(parsing.saveService, 2);
    QCOMPARE(parsing.enableUrl, 3);
    QCOMPARE(parsing.website, QString("kept"));
    // A list element that is no object still becomes a default record, in place.
    for (int i = 1; i < devices.size(); ++i)
        QVERIFY(devices[i].vid.isEmpty() && devices[i].id == 0);
}

void TestJsonReaders::getDeviceLogsMessageWhenDataMissing()
{
    Device device;
    QTest::ignoreMessage(QtWarningMsg, "error: not registered");
    QVERIFY(!JsonUtils::getDevice(R"({"code":1,"msg":"not registered"})", &device));
}

void TestJsonReaders::deviceCatalogue()
{
    QList<DeviceInfo> list;
    const QByteArray body = R"({"code":1,"msg":"","data":[
        {"vid":"1A86","pid":"e0ff","customerCode":"0x3C"},
        {"id":"4","vid":4660,"enable":1,"isIFlySpeech":1.0,"explainImage":"m.png","url":"http://a"},
        {"id":2,"customerName":"Acme","homeImage":"h","navImage":"n","enable":true}]})";
    QVERIFY(JsonUtils::getDeviceInfoList(body, &list));
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].vid, QString("1A86"));
    QCOMPARE(list[0].pid, QString("e0ff"));
    QCOMPARE(list[0].customerCode, QString("0x3C"));
    QCOMPARE(list[0].vid.toInt(nullptr, 16), 0x1a86);
    QCOMPARE(list[0].id, 0);
    QVERIFY(list[0].customerName.isEmpty() && list[0].url.isEmpty());
    // Mistyped members take their rule's default, the rest of the element still counts.
    QCOMPARE(list[1].id, 0);
    QVERIFY(list[1].vid.isEmpty());
    QCOMPARE(list[1].enable, 1);
    QCOMPARE(list[1].isIFlySpeech, 1);
    QCOMPARE(list[1].explainImage, QString("m.png"));
    QCOMPARE(list[1].url, QString("http://a"));
    QCOMPARE(list[2].id, 2);
    QCOMPARE(list[2].customerName, QString("Acme"));
    QCOMPARE(list[2].homeImage, QString("h"));
    QCOMPARE(list[2].navImage, QString("n"));
    QCOMPARE(list[2].enable, 0);

    // Reading the same body again appends, never clears.
    QVERIFY(JsonUtils::getDeviceInfoList(body, &list));
    QCOMPARE(list.size(), 6);
    QCOMPARE(list[3].vid, QString("1A86"));
}

void TestJsonReaders::systemConfigActiveIsJsonTrueOnly()
{
    QList<SystemConfig> list;
    QVERIFY(JsonUtils::getSystemConfigList(
        R"({"code":1,"data":[{"id":1,"name":"delay_open_time","active":1,"params":"3000"},
                             {"id":2,"name":"ifly_shunt","active":true,"params":5}]})",
        &list));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list[0].name, QString("delay_open_time"));
    QCOMPARE(list[0].params, QString("3000"));
    QVERIFY(!list[0].active);
    QCOMPARE(list[1].id, 2);
    QVERIFY(list[1].active);
    QVERIFY(list[1].params.isEmpty());
}

void TestJsonReaders::versionInfo()
{
    VersionInfo v;
    QVERIFY(JsonUtils::getVersionInfo(
        R"({"code":1,"data":{"id":12,"version":"1.0.0.7","description":"a#b","file":"setup.exe",
            "date":"2020-01-02","enable":1,"user":"u","url":"http://dl/x"}})",
        &v));
    QCOMPARE(v.id, 12);
    QCOMPARE(v.version, QString("1.0.0.7"));
    QCOMPARE(v.description, QString("a#b"));
    QCOMPARE(v.file, QString("setup.exe"));
    QCOMPARE(v.date, QString("2020-01-02"));
    QCOMPARE(v.enable, QString(QChar(1)));
    QCOMPARE(v.user, QString("u"));
    QCOMPARE(v.url, QString("http://dl/x"));

    // Only present keys are written; enable keeps its low eight bits.
    QVERIFY(JsonUtils::getVersionInfo(R"({"code":1,"data":{"enable":321,"version":2}})", &v));
    QCOMPARE(v.enable, QString(QChar(321 & 0xff)));
    QVERIFY(v.version.isEmpty());
    QCOMPARE(v.file, QString("setup.exe"));
}

void TestJsonReaders::deviceRegistration()
{
    Device d = deviceSentinel();
    QVERIFY(JsonUtils::getDevice(
        R"({"code":1,"data":{"id":44,"dongleFlashID":"AA","remoteFlashID":"BB","customerCode":"C",
            "createDate":"2021","online":0}})",
        &d));
    QCOMPARE(d.id, 44);
    QCOMPARE(d.dongleFlashID, QString("AA"));
    QCOMPARE(d.remoteFlashID, QString("BB"));
    QCOMPARE(d.customerCode, QString("C"));
    // Sent in requests only.
    QCOMPARE(d.createDate, QString("2020"));
    QCOMPARE(d.online, 1);
}

void TestJsonReaders::languageList()
{
    JsonUtils::setFieldUnscrambler([](const QString &s) {
        QByteArray b = s.toUtf8();
        for (char &c : b)
            c ^= 0x05;
        return QString::fromUtf8(b);
    });
    QList<RecogLanguge> list{RecogLanguge()};
    QVERIFY(JsonUtils::getIFlyLanguageList(
        R"({"code":1,"data":[42,
            {"id":2,"language":"en_us","accent":"mandarin","name":"英语","shortName":"en",
             "apiSecret":"v`fw`q","apiKey":"n`|","appId":"duula","isWinSDK":1,"active":1},
            {"id":3,"isWinSDK":true,"active":0,"apiKey":7}]})",
        &list));
    QCOMPARE(list.size(), 4);
    // A malformed first element keeps its place, so the next one stays at its index.
    QCOMPARE(list[1].id, 0);
    QVERIFY(list[1].name.isEmpty());
    const RecogLanguge &en = list[2];
    QCOMPARE(en.id, 2);
    QCOMPARE(en.language, QString("en_us"));
    QCOMPARE(en.accent, QString("mandarin"));
    QCOMPARE(en.name, QString("英语"));
    QCOMPARE(en.shortName, QString("en"));
    QCOMPARE(en.apiSecret, QString("secret"));
    QCOMPARE(en.apiKey, QString("key"));
    QCOMPARE(en.appId, QString("appid"));
    QVERIFY(en.isWinSDK);
    QVERIFY(en.active);
    QVERIFY(!list[3].isWinSDK); // JSON true is not a flag
    QVERIFY(!list[3].active);
    QVERIFY(list[3].apiKey.isEmpty());
    QVERIFY(list[3].appId.isEmpty());
}

void TestJsonReaders::ipInfoFromServer()
{
    IpInfo info = ipSentinel();
    QVERIFY(JsonUtils::getIpInfo(
        R"({"code":1,"data":{"id":5,"ip":"8.8.8.8","country":"中国","city":"北京","city_id":"110100",
            "isp":"xx","region_id":110000}})",
        &info));
    QCOMPARE(info.id, 5);
    QCOMPARE(info.ip, QString("8.8.8.8"));
    QCOMPARE(info.country, QString("中国"));
    QCOMPARE(info.city, QString("北京"));
    QCOMPARE(info.city_id, QString("110100"));
    QCOMPARE(info.isp, QString("xx"));
    QVERIFY(info.region_id.isEmpty());           // a number where text belongs
    QCOMPARE(info.county_id, QString("110105")); // absent: kept
}

void TestJsonReaders::location_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>(
        "expected"); // ip, country, region, city, county, county_id, region_id, city_id
    const QStringList failed{"", "", "", "", "", "", "0000", "00"};
    QTest::newRow("good")
        << QByteArray(
               R"({"status":0,"message":"query ok","result":{"ip":"111.206.145.41","location":{"lat":39.9},
            "ad_info":{"nation":"中国","province":"北京市","city":"北京市","district":"朝阳区","adcode":110105}}})")
        << QStringList{"111.206.145.41", "中国", "北京市", "北京市", "朝阳区", "110105", "110000", "110100"};
    QTest::newRow("indented over lines")
        << QByteArray("{\n  \"status\" : 0,\n  \"result\" : {\n    \"ip\" : "
                      "\"1.2.3.4\",\n    \"ad_info\" : { \"adcode\" : 440300 "
                      "}\n  }\n}\n")
        << QStringList{"1.2.3.4", "", "", "", "", "440300", "440000", "440300"};
    QTest::newRow("spaces inside names are dropped")
        << QByteArray(R"({"status":0,"result":{"ad_info":{"nation":"New Zealand","adcode":"440300"}}})")
        << QStringList{"", "NewZealand", "", "", "", "0", "00000", "000"};
    QTest::newRow("error status") << QByteArray(
                                         R"({"status":311,"message":"key invalid","result":{"ip":"x"}})")
                                  << failed;
    // The integer rule reads a string as 0, which is the success status.
    QTest::newRow("status as string") << QByteArray(R"({"status":"0","result":{"ip":"x"}})")
                                      << QStringList{"x", "", "", "", "", "", "0000", "00"};
    QTest::newRow("no status") << QByteArray(R"({"result":{"ip":"x"}})") << failed;
    QTest::newRow("no result") << QByteArray(R"({"status":0})") << failed;
    QTest::newRow("top array") << QByteArray(R"([{"status":0}])") << failed;
    QTest::newRow("short adcode") << QByteArray(R"({"status":0,"result":{"ad_info":{"adcode":11}}})")
                                  << QStringList{"", "", "", "", "", "11", "110000", "1100"};
}

void TestJsonReaders::location()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, expected);
    IpInfo info;
    QVERIFY(JsonUtils::getLocationIpInfo(body, &info));
    const QStringList got{info.ip,     info.country,   info.region,    info.city,
                          info.county, info.county_id, info.region_id, info.city_id};
    QCOMPARE(got, expected);
    for (const QString &placeholder : {info.country_id, info.area, info.area_id, info.isp, info.isp_id})
        QCOMPARE(placeholder, QString("xx"));
    QCOMPARE(info.id, 0);
}

void TestJsonReaders::locationBrokenBodyLeavesRecord()
{
    for (const QByteArray &body : {QByteArray(), QByteArray("not json"), QByteArray(R"({"status":0,)")}) {
        IpInfo info = ipSentinel();
        QVERIFY(!JsonUtils::getLocationIpInfo(body, &info));
        QVERIFY(same(info, ipSentinel()));
    }
}

void TestJsonReaders::semanticParsing()
{
    SemanticParsingResult r;
    QVERIFY(JsonUtils::getSemanticParsingResult(R"({"code":1,"data":{"serviceCategory":3}})", &r));
    QCOMPARE(r.serviceCategory, 3);
    QCOMPARE(r.serviceModel + r.saveService + r.isSearch + r.enableUrl, 0);
    QVERIFY(r.structure.isEmpty() && r.website.isEmpty() && r.searchUrl.isEmpty() && r.searchWord.isEmpty() &&
            r.hintContent.isEmpty());

    QVERIFY(JsonUtils::getSemanticParsingResult(
        R"({"code":1,"data":{"structure":"s","serviceCategory":1,"serviceModel":2,"saveService":1,
            "isSearch":1,"enableUrl":1,"website":"http://w","searchUrl":"http://s?q=*","searchWord":"猫",
            "hintContent":"h"}})",
        &r));
    QCOMPARE(r.structure, QString("s"));
    QCOMPARE(r.serviceCategory, 1);
    QCOMPARE(r.serviceModel, 2);
    QCOMPARE(r.saveService, 1);
    QCOMPARE(r.isSearch, 1);
    QCOMPARE(r.enableUrl, 1);
    QCOMPARE(r.website, QString("http://w"));
    QCOMPARE(r.searchUrl, QString("http://s?q=*"));
    QCOMPARE(r.searchWord, QString("猫"));
    QCOMPARE(r.hintContent, QString("h"));
}

void TestJsonReaders::translation_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("isError");
    QTest::addColumn<QStringList>("texts");    // error_code, error_msg, from, to
    QTest::addColumn<QStringList>("segments"); // src/dst pairs joined with '|'
    QTest::newRow("two results") << QByteArray(R"({"from":"en","to":"zh","trans_result":[
                                        {"src":"a","dst":"b"},{"src":"c","dst":"d"}]})")
                                 << false << QStringList{"", "", "en", "zh"} << QStringList{"a|b", "c|d"};
    QTest::newRow("error as strings")
        << QByteArray(R"({"error_code":"54001","error_msg":"Invalid Sign"})") << true
        << QStringList{"54001", "Invalid Sign", "", ""} << QStringList();
    QTest::newRow("error code as number") << QByteArray(R"({"error_code":54001,"error_msg":"Invalid Sign"})")
                                          << true << QStringList{"", "Invalid Sign", "", ""} << QStringList();
    QTest::newRow("error code number only")
        << QByteArray(R"({"error_code":52003})") << false << QStringList{"", "", "", ""} << QStringList();
    QTest::newRow("results not an array")
        << QByteArray(R"({"from":"en","to":5,"trans_result":{"src":"a","dst":"b"}})") << false
        << QStringList{"", "", "en", ""} << QStringList();
    QTest::newRow("odd elements skipped")
        << QByteArray(R"({"trans_result":["x",{"src":"a","dst":7},null,{"dst":"z"}]})") << false
        << QStringList{"", "", "", ""} << QStringList{"a|", "|z"};
    QTest::newRow("zero ends a segment")
        << QByteArray(R"({"trans_result":[{"src":"ab\u0000cd","dst":"\u0000x"}]})") << false
        << QStringList{"", "", "", ""} << QStringList{"ab|"};
}

void TestJsonReaders::translation()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, isError);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, segments);
    BaiduTranslateMessage m;
    QVERIFY(JsonUtils::getBaiduTranslateMessage(body, &m));
    QCOMPARE(m.isError, isError);
    QCOMPARE((QStringList{m.error_code, m.error_msg, m.from, m.to}), texts);
    QStringList got;
    for (const TransResult &t : m.trans_result)
        got << t.src + '|' + t.dst;
    QCOMPARE(got, segments);
}

void TestJsonReaders::translationAcceptsAnyBodyUntouched()
{
    for (const QByteArray &body : {QByteArray(), QByteArray("oops"), QByteArray("[1,2]")}) {
        BaiduTranslateMessage m;
        m.from = "kept";
        m.trans_result.append(TransResult{"s", "d"});
        QVERIFY(JsonUtils::getBaiduTranslateMessage(body, &m));
        QCOMPARE(m.from, QString("kept"));
        QCOMPARE(m.trans_result.size(), 1);
        QVERIFY(!m.isError);
    }
}

#endif

QTEST_APPLESS_MAIN(TestJsonReaders)
#include "tst_jsonreaders.moc"
