#pragma once

#include "FakeKeyInjector.h"
#include "HttpStandIn.h"
#include "TranslateStandIn.h"

#include <QTemporaryDir>

#include <memory>

class BaiduTranslate;
class HttpManager;
class HttpRequest;
class ServiceConfig;
class UserConfigUtils;
class WinUtils;

// The real services a translating presenter uses, on loopback stand-ins: the translation service
// (signature checked), the maker's server that files the text records, settings in a file of
// their own, and typing through a recording key injector.
class TranslationRig
{
public:
    static constexpr const char *AppId = "20000000000000002";
    static constexpr const char *SecretKey = "PresenterSecretKey02";

    TranslationRig();
    // The HTTP side is kept (see releaseRetired): a request still under way when a test ends
    // answers into it later, as it would into the process-wide services of the program.
    ~TranslationRig();
    // Frees the HTTP side of every rig gone so far; from cleanupTestCase, with nothing running.
    static void releaseRetired();

    // Starts the stand-ins and makes the services; extra "group/key=value" service.ini lines.
    // Signed with another key than the stand-in's, every request gets the service's error reply.
    bool start(const QStringList &serviceIni = {}, const QString &secretKey = SecretKey);
    // Text typed through the key injector since the last call, units joined back together.
    QString takeTyped();
    // ip of each text record the server received, in order.
    QList<int> recordedIps() const;

    QTemporaryDir dir;
    HttpStandIn server;
    TranslateStandIn translator{AppId, SecretKey};
    FakeKeyInjector keys;
    std::unique_ptr<ServiceConfig> config;
    std::unique_ptr<BaiduTranslate> baidu;
    std::unique_ptr<HttpRequest> request;
    std::unique_ptr<HttpManager> http;
    std::unique_ptr<UserConfigUtils> settings;
    std::unique_ptr<WinUtils> winUtils;
};
