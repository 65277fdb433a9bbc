#include "HttpStandIn.h"
#include "TestEnv.h"
#include "TranslateStandIn.h"
#include "TrickleServer.h"
#include "core/FieldUnscrambler.h"
#include "core/ServiceConfig.h"
#include "net/BaiduTranslate.h"
#include "net/HttpManager.h"

#include <QtTest>

namespace {

// JSON written with single quotes, for readability.
QByteArray j(const char *text)
{
    return QByteArray(text).replace('\'', '"');
}

QJsonObject bodyOf(const RecordedRequest &request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// Member name -> JSON type letter (s string, n number), to compare bodies by type.
QMap<QString, QString> typesOf(const QJsonObject &object)
{
    QMap<QString, QString> types;
    for (auto it = object.begin(); it != object.end(); ++it)
        types.insert(it.key(), it->isString() ? "s" : it->isDouble() ? "n" : "?");
    return types;
}

const char *const LocationKey = "TEST1-LOCAT-IONKE-Y0000-00000-00000";
const char *const AppId = "20000000000000001";
const char *const SecretKey = "StandInSecretKey0001";

} // namespace

class TestHttpManager : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnv::writeServiceIni({"account/fieldKey=0x07"}); }

    void init()
    {
        server.reset(new HttpStandIn);
        location.reset(new HttpStandIn);
        translator.reset(new TranslateStandIn(AppId, SecretKey));
        QVERIFY(server->listen());
        QVERIFY(location->listen());
        QVERIFY(translator->listen());
        makeManager(SecretKey);
    }

    // The process-wide instance reads its hosts from service.ini in the data folder.
    void singletonUsesServiceIni()
    {
        TestEnv::writeServiceIni({QStringLiteral("server/host=127.0.0.1:%1").arg(server->port())});
        server->setReply("/Vorlix/server/ipAddress", ScriptedReply::json("198.51.100.2"));
        QString address;
        HttpManager::getInstance()->getIpAddress([&](bool, QString a) { address = a; }, nullptr, nullptr);
        QTRY_COMPARE(address, QString("198.51.100.2"));
        QCOMPARE(HttpManager::getInstance(), HttpManager::getInstance());
    }

    void appVersionPath_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("path");
        const int win = QOperatingSystemVersion::Windows;
        QTest::newRow("XP") << win << 5 << 1 << "version/appVersionXP";
        QTest::newRow("Server 2003") << win << 5 << 2 << "version/appVersion";
        QTest::newRow("Vista") << win << 6 << 0 << "version/appVersion";
        QTest::newRow("10") << win << 10 << 0 << "version/appVersion";
        QTest::newRow("Linux") << int(QOperatingSystemVersion::Unknown) << 5 << 1 << "version/appVersion";
    }
    void appVersionPath()
    {
        QFETCH(int, type);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, path);
        QCOMPARE(HttpManager::appVersionPath(
                     QOperatingSystemVersion(QOperatingSystemVersion::OSType(type), major, minor)),
                 path);
    }

    void startUpReadsReachTheirRecords()
    {
        server->setReply(
            "/Vorlix/systemConfig/queryAll",
            ScriptedReply::json(j("{'code':1,'data':[{'id':1,'name':'delay_open_time','active':true,"
                                  "'params':'3000'}]}")));
        server->setReply(
            "/Vorlix/deviceInfo/query",
            ScriptedReply::json(j("{'code':1,'data':[{'vid':'1A86','pid':'E0FF'},{'vid':'046d'}]}")));
        server->setReply("/Vorlix/iFlyLanguage/findByActive",
                         ScriptedReply::json(j("{'code':1,'data':[{'name':'中文','isWinSDK':1}]}")));
        server->setReply("/Vorlix/version/appVersion",
                         ScriptedReply::json(j("{'code':1,'data':{'version':'1.0.0.7','url':''}}")));

        QStringList got;
        manager->queryAllSystemConfig(
            [&](bool ok, QList<SystemConfig> list) {
                got << QStringLiteral("config %1 %2 %3").arg(ok).arg(list.size()).arg(list.value(0).params);
            },
            nullptr, nullptr);
        manager->getDeviceInfoList(
            [&](bool ok, QList<DeviceInfo> list) {
                got << QStringLiteral("devices %1 %2 %3").arg(ok).arg(list.size()).arg(list.value(1).vid);
            },
            nullptr, nullptr);
        manager->getIFlyLanguageList(
            [&](bool ok, QList<RecogLanguge> list) {
                got << QStringLiteral("languages %1 %2 %3")
                           .arg(ok)
                           .arg(list.value(0).name)
                           .arg(list.value(0).isWinSDK);
            },
            nullptr, nullptr);
        manager->getAppVersion(
            [&](bool ok, VersionInfo v) { got << QStringLiteral("version %1 %2").arg(ok).arg(v.version); },
            nullptr, nullptr);
        QTRY_COMPARE(got.size(), 4);
        got.sort();
        QCOMPARE(got, (QStringList{"config 1 1 3000", "devices 1 2 046d", "languages 1 中文 1",
                                   "version 1 1.0.0.7"}));

        QStringList paths;
        for (const RecordedRequest &r : server->requests()) {
            QCOMPARE(r.method, QByteArray("GET"));
            QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
            QVERIFY(r.query.isEmpty());
            paths << QString::fromLatin1(r.path);
        }
        paths.sort();
        QCOMPARE(paths, (QStringList{"/Vorlix/deviceInfo/query", "/Vorlix/iFlyLanguage/findByActive",
                                     "/Vorlix/systemConfig/queryAll", "/Vorlix/version/appVersion"}));
    }

    // A reply whose code is not 1 gives false and a default record, for every reader-backed call.
    void rejectedRepliesGiveFalseAndDefaults()
    {
        server->setDefaultReply(ScriptedReply::json(j("{'code':0,'msg':'no','data':[{'id':9}]}")));
        QStringList got;
        const auto note = [&got](const QString &what, bool ok, bool isDefault) {
            got << QStringLiteral("%1 %2 %3").arg(what).arg(ok).arg(isDefault);
        };
        manager->queryAllSystemConfig(
            [&](bool ok, QList<SystemConfig> l) { note("config", ok, l.isEmpty()); }, nullptr, nullptr);
        manager->getDeviceInfoList([&](bool ok, QList<DeviceInfo> l) { note("devices", ok, l.isEmpty()); },
                                   nullptr, nullptr);
        manager->getIFlyLanguageList(
            [&](bool ok, QList<RecogLanguge> l) { note("languages", ok, l.isEmpty()); }, nullptr, nullptr);
        manager->getAppVersion(
            [&](bool ok, VersionInfo v) { note("version", ok, v.id == 0 && v.version.isEmpty()); }, nullptr,
            nullptr);
        manager->uploadIpInfo(
            IpInfo(), [&](bool ok, IpInfo i) { note("ipinfo", ok, i.id == 0); }, nullptr, nullptr);
        manager->registerDevice(
            Device(), [&](bool ok, Device d) { note("device", ok, d.id == 0); }, nullptr, nullptr);
        manager->analyzeWord(
            "x", 0, 8, "1.0.0.6",
            [&](bool ok, SemanticParsingResult r) { note("parsing", ok, r.serviceCategory == 0); }, nullptr,
            nullptr);
        manager->uploadRecoed(
            TextRecord(), [&](bool ok) { note("record", ok, true); }, nullptr, nullptr);
        QTRY_COMPARE(got.size(), 8);
        got.sort();
        QCOMPARE(got, (QStringList{"config 0 1", "device 0 1", "devices 0 1", "ipinfo 0 1", "languages 0 1",
                                   "parsing 0 1", "record 0 1", "version 0 1"}));
    }

    void ipAddress_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("address");
        QTest::newRow("line feed") << QByteArray("203.0.113.7\n") << "203.0.113.7";
        QTest::newRow("crlf keeps cr") << QByteArray("203.0.113.7\r\n") << "203.0.113.7\r";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("zero byte ends it") << QByteArray("10.0.0.1\0junk", 13) << "10.0.0.1";
        QTest::newRow("feeds inside") << QByteArray("\n2001:db8::1\n\n") << "2001:db8::1";
    }
    void ipAddress()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, address);
        ScriptedReply r;
        r.body = body;
        server->setReply("/Vorlix/server/ipAddress", r);
        QStringList got;
        manager->getIpAddress([&](bool ok, QString a) { got << QStringLiteral("%1 [%2]").arg(ok).arg(a); },
                              nullptr, nullptr);
        QTRY_COMPARE(got, QStringList{QStringLiteral("1 [%1]").arg(address)});
        QCOMPARE(server->requests().first().method, QByteArray("GET"));
    }

    void ipLocationGoesToLocationService()
    {
        location->setReply(
            "/ws/location/v1/ip",
            ScriptedReply::json(j("{'status':0,'result':{'ip':'1.2.3.4','ad_info':{'nation':'中国',"
                                  "'province':'广东省','city':'深圳市','district':'南山区',"
                                  "'adcode':440305}}}")));
        IpInfo info;
        bool called = false;
        manager->getIpInfo(
            "1.2.3.4",
            [&](bool ok, IpInfo i) {
                called = ok;
                info = i;
            },
            nullptr, nullptr);
        QTRY_VERIFY(called);
        QCOMPARE(info.city, QString("深圳市"));
        QCOMPARE(info.region_id, QString("440000"));
        QCOMPARE(info.city_id, QString("440300"));
        QCOMPARE(info.isp, QString("xx"));
        QCOMPARE(server->requests().size(), 0);
        const RecordedRequest r = location->requests().first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.query, QByteArray("ip=1.2.3.4&key=") + LocationKey);
    }

    void uploadIpInfoSendsThirteenStrings()
    {
        server->setReply("/Vorlix/ipinfo/upload",
                         ScriptedReply::json(j("{'code':1,'data':{'id':5,'city':'x'}}")));
        IpInfo stored;
        bool ok = false;
        IpInfo empty;
        empty.id = 77; // not sent
        manager->uploadIpInfo(
            empty,
            [&](bool o, IpInfo i) {
                ok = o;
                stored = i;
            },
            nullptr, nullptr);
        QTRY_VERIFY(ok);
        QCOMPARE(stored.id, 5);
        QCOMPARE(stored.city, QString("x"));

        const RecordedRequest r = server->requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        QCOMPARE(r.header("Content-Type"), QByteArray("application/json"));
        const QJsonObject sent = bodyOf(r);
        QMap<QString, QString> expected;
        for (const char *key : {"ip", "country", "country_id", "area", "area_id", "region", "region_id",
                                "city", "city_id", "county", "county_id", "isp", "isp_id"})
            expected.insert(key, "s");
        QCOMPARE(typesOf(sent), expected);
        for (const QJsonValue &v : sent)
            QCOMPARE(v.toString(), QString());
        // Qt's indented layout, members in key order.
        QVERIFY(r.body.startsWith("{\n    \"area\": \"\",\n    \"area_id\": \"\",\n"));
    }

    void registerDeviceSendsOnlineAsNumber()
    {
        server->setReply("/Vorlix/device/register",
                         ScriptedReply::json(j("{'code':1,'data':{'id':31,'customerCode':'C1'}}")));
        Device d;
        d.dongleFlashID = "D-1";
        d.remoteFlashID = "R-2";
        d.customerCode = "C1";
        d.createDate = "2024-05-06 07:08:09";
        d.online = 1;
        Device back;
        manager->registerDevice(
            d, [&](bool, Device r) { back = r; }, nullptr, nullptr);
        QTRY_COMPARE(back.id, 31);
        const QJsonObject sent = bodyOf(server->requests().first());
        QCOMPARE(typesOf(sent), (QMap<QString, QString>{{"dongleFlashID", "s"},
                                                        {"remoteFlashID", "s"},
                                                        {"customerCode", "s"},
                                                        {"createDate", "s"},
                                                        {"online", "n"}}));
        QCOMPARE(sent.value("online").toInt(), 1);
        QCOMPARE(sent.value("createDate").toString(), d.createDate);
        QCOMPARE(sent.value("dongleFlashID").toString(), QString("D-1"));
    }

    void feedback_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QByteArray>("rawQuery");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("success");
        QTest::newRow("specials") << "a&b=c"
                                  << "#d+e%f g" << QByteArray("title=a%26b%3Dc&content=%23d%2Be%25f%20g")
                                  << QByteArray("{\"msg\":\"反馈成功\"}") << true;
        QTest::newRow("chinese and placeholders")
            << "标题(qq 123)"
            << "%1%2" << QByteArray("title=%E6%A0%87%E9%A2%98%28qq%20123%29&content=%251%252")
            << QByteArray("ok 反馈成功 ok") << true;
        QTest::newRow("unreserved stay")
            << "A-z_0.9~"
            << "" << QByteArray("title=A-z_0.9~&content=") << QByteArray("反馈失败") << false;
    }
    void feedback()
    {
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(QByteArray, rawQuery);
        QFETCH(QByteArray, reply);
        QFETCH(bool, success);
        ScriptedReply r;
        r.body = reply;
        server->setReply("/Vorlix/feedback/upload", r);
        QStringList got;
        manager->feedback(
            title, content, 999999, [&](bool ok) { got << QString::number(ok); }, nullptr, nullptr);
        QTRY_COMPARE(got, QStringList{QString::number(success)});
        const RecordedRequest req = server->requests().first();
        QCOMPARE(req.method, QByteArray("GET"));
        QCOMPARE(req.query, rawQuery);
    }

    // Time-outs and transport errors pass through unchanged: time-out, then cancel error.
    void timeoutsAndErrorsReachCaller()
    {
        ScriptedReply silent;
        silent.mode = ScriptedReply::NoAnswer;
        server->setDefaultReply(silent);
        manager->setTimeouts(1500, 100);
        QStringList events;
        const auto onTimeout = [&](QString url) { events << "timeout " + url.section('/', 4); };
        const auto onError = [&](QString url, QNetworkReply::NetworkError e) {
            events << QStringLiteral("error %1 %2").arg(url.section('/', 4)).arg(int(e));
        };
        manager->getIpAddress([&](bool, QString) { events << "result"; }, onTimeout, onError);
        manager->queryAllSystemConfig([&](bool, QList<SystemConfig>) { events << "result"; }, onTimeout,
                                      onError);
        // The address request has the short time-out of its own.
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, 1000);
        const QString cancel = QString::number(QNetworkReply::OperationCanceledError);
        QCOMPARE(events, (QStringList{"timeout server/ipAddress", "error server/ipAddress " + cancel}));
        manager->feedback(
            "t", "c", 100, [&](bool) { events << "result"; }, onTimeout, onError);
        QTRY_COMPARE(events.size(), 6);
        QCOMPARE(events.mid(2).filter("feedback").size(), 2);
        QCOMPARE(events.mid(2).filter("queryAll").size(), 2);
        QVERIFY(!events.contains("result"));

        server->setDefaultReply(ScriptedReply::json("", 404));
        events.clear();
        manager->registerDevice(
            Device(), [&](bool, Device) { events << "result"; }, onTimeout, onError);
        QTRY_COMPARE(
            events,
            QStringList{
                QStringLiteral("error device/register %1").arg(int(QNetworkReply::ContentNotFoundError))});
    }

    void downloadAppProgressAndCancel()
    {
        QTemporaryDir dir;
        http.setDownloadFolder(dir.path());
        TrickleServer whole(QByteArray(90000, 'a'), 3, true, false);
        QStringList events;
        int lastReceived = 0;
        const QString path = dir.filePath("setup.exe");
        manager->downloadApp(
            whole.url("/Vorlix/version/appDownload?version=1.0.0.7"), path,
            [&](int, int received) { lastReceived = received; },
            [&](bool ok, QString file) { events << QStringLiteral("result %1 %2").arg(ok).arg(file); },
            [&](QString, QNetworkReply::NetworkError e) {
                events << QStringLiteral("error %1").arg(int(e));
            });
        QTRY_COMPARE(events, QStringList{"result 1 " + path});
        QCOMPARE(lastReceived, 90000);

        TrickleServer half(QByteArray(90000, 'b'), 2, true, true);
        events.clear();
        manager->downloadApp(
            half.url("/setup"), path, nullptr, [&](bool, QString) { events << "result"; },
            [&](QString, QNetworkReply::NetworkError e) {
                events << QStringLiteral("error %1").arg(int(e));
            });
        QTRY_COMPARE(QFileInfo(path).size(), qint64(45000));
        manager->cancelDownload();
        QTRY_COMPARE(events,
                     QStringList{QStringLiteral("error %1").arg(int(QNetworkReply::OperationCanceledError))});
    }

    void analyzeWordBody()
    {
        server->setReply("/Vorlix/semanticParsing/semanticParsing",
                         ScriptedReply::json(j("{'code':1,'data':{'serviceCategory':2,'isSearch':1,"
                                               "'searchWord':'天气'}}")));
        SemanticParsingResult result;
        bool ok = false;
        manager->analyzeWord(
            "今天天气", 3, 8, "1.0.0.6",
            [&](bool o, SemanticParsingResult r) {
                ok = o;
                result = r;
            },
            nullptr, nullptr);
        QTRY_VERIFY(ok);
        QCOMPARE(result.serviceCategory, 2);
        QCOMPARE(result.searchWord, QString("天气"));
        const RecordedRequest r = server->requests().first();
        QCOMPARE(r.method, QByteArray("POST"));
        const QJsonObject sent = bodyOf(r);
        QCOMPARE(typesOf(sent),
                 (QMap<QString, QString>{
                     {"content", "s"}, {"serviceCategory", "n"}, {"ip", "n"}, {"version", "s"}}));
        QCOMPARE(sent.value("content").toString(), QString("今天天气"));
        QCOMPARE(sent.value("serviceCategory").toInt(), 3);
        QCOMPARE(sent.value("ip").toInt(), 8);
        QCOMPARE(sent.value("version").toString(), QString("1.0.0.6"));
    }

    void uploadRecord_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ok");
        QTest::newRow("code 1") << j("{'code':1,'msg':'ok'}") << true;
        QTest::newRow("code 0") << j("{'code':0,'msg':'no'}") << false;
        QTest::newRow("code as text") << j("{'code':'1'}") << false;
        QTest::newRow("not json") << QByteArray("<html>") << false;
    }
    void uploadRecord()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ok);
        server->setReply("/Vorlix/textrecord/upload", ScriptedReply::json(reply));
        TextRecord dictation;
        dictation.ip = 8;
        dictation.src = "一段听写";
        dictation.type = TextRecordDictation;
        QStringList got;
        manager->uploadRecoed(
            dictation, [&](bool o) { got << QString::number(o); }, nullptr, nullptr);
        QTRY_COMPARE(got, QStringList{QString::number(ok)});
        const QJsonObject sent = bodyOf(server->requests().first());
        QCOMPARE(typesOf(sent),
                 (QMap<QString, QString>{
                     {"ip", "n"}, {"from", "s"}, {"to", "s"}, {"src", "s"}, {"dst", "s"}, {"type", "n"}}));
        QCOMPARE(sent.value("type").toInt(), 3);
        QCOMPARE(sent.value("src").toString(), QString("一段听写"));
        QVERIFY(sent.value("from").toString().isEmpty() && sent.value("dst").toString().isEmpty());
    }

    // The stand-in checks the signature with its own key; the record follows the result.
    void translationIsSignedThenRecorded()
    {
        server->setReply("/Vorlix/textrecord/upload", ScriptedReply::json(j("{'code':1}")));
        QStringList events;
        connect(server.data(), &HttpStandIn::requestReceived, this,
                [&](const RecordedRequest &) { events << "upload"; });
        BaiduTranslateMessage message;
        const QString text = QStringLiteral("apple & pear=100%\n苹果 #1+/2");
        manager->baiduTranslate(
            42, "auto", "zh", text,
            [&](bool ok, BaiduTranslateMessage m) {
                events << QStringLiteral("result %1").arg(ok);
                message = m;
            },
            nullptr, nullptr);
        QTRY_COMPARE(events, (QStringList{"result 1", "upload"}));

        const TranslateStandIn::Check check = translator->checks().first();
        QVERIFY(check.signatureOk);
        QVERIFY(check.wellEncoded);
        QCOMPARE(check.keys, (QList<QByteArray>{"q", "from", "to", "appid", "salt", "sign"}));
        QCOMPARE(check.q, text);
        QCOMPARE(check.from, QString("auto"));
        QVERIFY(translator->server().requests().first().query.startsWith(
            "q=apple%20%26%20pear%3D100%25%0A%E8%8B%B9%E6%9E%9C%20%231%2B%2F2&from=auto&to=zh&appid="));

        QVERIFY(!message.isError);
        QCOMPARE(message.from, QString("en"));
        QCOMPARE(message.trans_result.size(), 2);
        const QJsonObject record = bodyOf(server->requests().first());
        QCOMPARE(record.value("ip").toInt(), 42);
        QCOMPARE(record.value("from").toString(), QString("en"));
        QCOMPARE(record.value("to").toString(), QString("zh"));
        QCOMPARE(record.value("src").toString(), text);
        QCOMPARE(record.value("dst").toString(), QString("zh:apple & pear=100%\nzh:苹果 #1+/2"));
        QCOMPARE(record.value("type").toInt(), 1);
    }

    void translationErrorIsStillRecorded()
    {
        makeManager("WrongKeyWrongKey0000");
        server->setReply("/Vorlix/textrecord/upload", ScriptedReply::json(j("{'code':0}")));
        BaiduTranslateMessage message;
        bool called = false;
        manager->baiduTranslate(
            8, "en", "zh", "hello",
            [&](bool ok, BaiduTranslateMessage m) {
                called = ok;
                message = m;
            },
            nullptr, nullptr);
        QTRY_COMPARE(server->requests().size(), 1);
        QVERIFY(called);
        QVERIFY(!translator->checks().first().signatureOk);
        QVERIFY(message.isError);
        QCOMPARE(message.error_msg, QString("Invalid Sign"));
        const QJsonObject record = bodyOf(server->requests().first());
        QCOMPARE(record.value("src").toString(), QString("hello"));
        for (const char *key : {"from", "to", "dst"})
            QVERIFY2(record.value(key).isString() && record.value(key).toString().isEmpty(), key);
    }

    void failedTranslationUploadsNothing()
    {
        translator->server().setHandler([](const RecordedRequest &) { return ScriptedReply::json("", 500); });
        QStringList events;
        manager->baiduTranslate(
            8, "en", "zh", "hello", [&](bool, BaiduTranslateMessage) { events << "result"; }, nullptr,
            [&](QString url, QNetworkReply::NetworkError e) {
                events << QStringLiteral("error %1").arg(int(e));
                QVERIFY(url.contains("/api/trans/vip/translate?q=hello&from=en&to=zh&appid="));
            });
        QTRY_COMPARE(events,
                     QStringList{QStringLiteral("error %1").arg(int(QNetworkReply::InternalServerError))});
        QTest::qWait(100);
        QCOMPARE(server->requests().size(), 0);
    }

    // The location key and the translation signature travel in URLs; no log line may hold them.
    void keysStayOutOfTheLog()
    {
        static QStringList lines;
        lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { lines << text; });
        const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        location->setDefaultReply(ScriptedReply::json("", 500));
        int ended = 0;
        const auto onError = [&](QString, QNetworkReply::NetworkError) { ++ended; };
        manager->getIpInfo("1.2.3.4", nullptr, nullptr, onError);
        manager->baiduTranslate(8, "en", "zh", "hello", nullptr, nullptr, onError);
        manager->feedback("t", "c", 2000, nullptr, nullptr, onError);
        // The location lookup and the feedback (no reply scripted: 404) fail; the translation is uploaded.
        QTRY_VERIFY(ended == 2 && translator->checks().size() == 1 && server->requests().size() == 2);
        QByteArray data;
        http.syncGet(translate->getUrl("en", "zh", "x"), &data);
        for (const QString &line : qAsConst(lines)) {
            QVERIFY2(!line.contains(LocationKey) && !line.contains("sign=") && !line.contains(SecretKey),
                     qPrintable(line));
        }
    }

    // The engine accounts come scrambled with the configured key and reach callers in clear.
    void languageAccountsArriveUnscrambled()
    {
        const QString scrambledKey = unscrambleString(QStringLiteral("key-1"), 0x07);
        const QString scrambledId = unscrambleString(QStringLiteral("5f3a"), 0x07);
        server->setReply("/Vorlix/iFlyLanguage/findByActive",
                         ScriptedReply::json(QStringLiteral("{\"code\":1,\"data\":[{\"apiKey\":\"%1\","
                                                            "\"appId\":\"%2\"}]}")
                                                 .arg(scrambledKey, scrambledId)
                                                 .toUtf8()));
        QList<RecogLanguge> languages;
        manager->getIFlyLanguageList([&](bool, QList<RecogLanguge> l) { languages = l; }, nullptr, nullptr);
        QTRY_COMPARE(languages.size(), 1);
        QCOMPARE(languages.first().apiKey, QStringLiteral("key-1"));
        QCOMPARE(languages.first().appId, QStringLiteral("5f3a"));
    }

private:
    void makeManager(const QString &secretKey)
    {
        const QString ini = dir.filePath("service.ini");
        QFile::remove(ini);
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue("server/host", QStringLiteral("127.0.0.1:%1").arg(server->port()));
            s.setValue("location/host", QStringLiteral("127.0.0.1:%1").arg(location->port()));
            s.setValue("location/key", LocationKey);
            s.setValue("translate/host", translator->host());
            s.setValue("translate/appId", AppId);
            s.setValue("translate/secretKey", secretKey);
        }
        config.reset(new ServiceConfig(ini, QString()));
        translate.reset(new BaiduTranslate(config.data()));
        manager.reset(new HttpManager(&http, config.data(), translate.data()));
    }

    QTemporaryDir dir;
    HttpRequest http;
    QScopedPointer<HttpStandIn> server;
    QScopedPointer<HttpStandIn> location;
    QScopedPointer<TranslateStandIn> translator;
    QScopedPointer<ServiceConfig> config;
    QScopedPointer<BaiduTranslate> translate;
    QScopedPointer<HttpManager> manager;
};

QTEST_GUILESS_MAIN(TestHttpManager)
#include "tst_httpmanager.moc"
