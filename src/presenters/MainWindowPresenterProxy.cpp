// The network proxy setting of the main window presenter.
#include "presenters/MainWindowPresenter.h"

#include "common/JsonUtils.h"
#include "core/UserConfigUtils.h"
#include "presenters/MainWindowView.h"

#include <QDebug>
#include <QNetworkProxy>

#include <algorithm>

namespace {

enum ProxyType { NoProxyType = 0, HttpProxyType = 1, Socks5ProxyType = 2, DefaultProxyType = 3 };

} // namespace

void MainWindowPresenter::setNetworkProxy(int type, QString address, QString port, QString realm,
                                          QString userName, QString password)
{
    Q_UNUSED(realm) // shown on the page, never applied
    // Never the user name or the password.
    qDebug() << "NetworkProxy:" << type << address << port;

    QNetworkProxy proxy;
    const bool explicitProxy = type == HttpProxyType || type == Socks5ProxyType;
    if (explicitProxy) {
        bool ok = false;
        const quint16 number = port.toUShort(&ok, 10);
        proxy.setType(type == HttpProxyType ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy);
        proxy.setHostName(address);
        proxy.setPort(ok ? number : 0);
        proxy.setUser(userName);
        proxy.setPassword(password);
    } else {
        proxy.setType(type == NoProxyType ? QNetworkProxy::NoProxy : QNetworkProxy::DefaultProxy);
    }
    const bool enable = type != NoProxyType;

    setEngineProxy(explicitProxy, explicitProxy ? address : QString(), explicitProxy ? port : QString());
    loadHotWords();
    mHttpRequest->setNetworkProxy(enable, proxy);
    setRelayProxy(enable, proxy);
}

void MainWindowPresenter::saveNetworkProxySetting(int type, QString address, QString port, QString realm,
                                                  QString userName, QString password)
{
    mConfig->setPType(type);
    if (type == HttpProxyType) {
        mConfig->setHttpHost(address);
        mConfig->setHttpPort(port);
        mConfig->setHttpRealm(realm);
        mConfig->setHttpUn(JsonUtils::toBase64(userName));
        // The settings service stores it protected for the current user.
        mConfig->setHttpPw(password);
    } else if (type == Socks5ProxyType) {
        mConfig->setSocks5Host(address);
        mConfig->setSocks5Port(port);
        mConfig->setSocks5Un(JsonUtils::toBase64(userName));
        mConfig->setSocks5Pw(password);
    }
}

QString MainWindowPresenter::proxyHostProblem(const QString &host)
{
    // A port typed into the address, or stray blanks, would name no host at all.
    const bool bad = std::any_of(host.cbegin(), host.cend(), [](QChar c) {
        return c.isSpace() || c == QLatin1Char(':') || c == QChar(0xFF1A); // full-width colon too
    });
    return bad ? QStringLiteral("含空格或冒号") : QString();
}

QString MainWindowPresenter::proxyPortProblem(const QString &port)
{
    const bool digits = !port.isEmpty() && std::all_of(port.cbegin(), port.cend(),
                                                       [](QChar c) { return c.isDigit() && c < 0x80; });
    bool ok = false;
    const uint number = digits ? port.toUInt(&ok, 10) : 0;
    return ok && number >= 1 && number <= 65535 ? QString() : QStringLiteral("端口应为1-65535");
}

void MainWindowPresenter::showNetworkProxySetting()
{
    view->setProxyType(mConfig->getPType());
    onChangeProxyType(mConfig->getPType());
}

void MainWindowPresenter::onChangeProxyType(int type)
{
    QString port, host, user, password, realm;
    if (type == HttpProxyType) {
        port = mConfig->getHttpPort();
        host = mConfig->getHttpHost();
        user = JsonUtils::fromBase64(mConfig->getHttpUn());
        password = mConfig->getHttpPw();
        realm = mConfig->getHttpRealm();
    } else if (type == Socks5ProxyType) {
        port = mConfig->getSocks5Port();
        host = mConfig->getSocks5Host();
        user = JsonUtils::fromBase64(mConfig->getSocks5Un());
        password = mConfig->getSocks5Pw();
    }
    view->setProxyPort(port);
    view->setProxyHost(host);
    view->setProxyUserName(user);
    view->setProxyPassword(password);
    view->setProxyRealm(realm);
}

// The stored proxy, applied at start-up.
void MainWindowPresenter::applyStoredProxySetting()
{
    const int type = mConfig->getPType();
    switch (type) {
    case NoProxyType:
    case DefaultProxyType:
        setNetworkProxy(type, QString(), QString(), QString(), QString(), QString());
        break;
    case HttpProxyType:
        setNetworkProxy(type, mConfig->getHttpHost(), mConfig->getHttpPort(), mConfig->getHttpRealm(),
                        JsonUtils::fromBase64(mConfig->getHttpUn()), mConfig->getHttpPw());
        break;
    case Socks5ProxyType:
        setNetworkProxy(type, mConfig->getSocks5Host(), mConfig->getSocks5Port(), QString(),
                        JsonUtils::fromBase64(mConfig->getSocks5Un()), mConfig->getSocks5Pw());
        break;
    default:
        break;
    }
    showNetworkProxySetting();
}

void MainWindowPresenter::loadHotWords()
{
    const QString stored = mConfig->getHotWord();
    if (stored.isEmpty())
        return;
    mHotWords = readHotWords(stored);
    uploadHotWords();
    view->setHotWords(mHotWords);
}
