#include "FakeUrlOpener.h"
#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QtTest>

// Stands in for the browser: the desktop services hand http and https addresses to it.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> received;
public slots:
    void openUrl(const QUrl &url) { received << url; }
};

class TestUrlOpener : public QObject
{
    Q_OBJECT
private slots:
    void onlyWebAddressesAreOpened_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/a#auto/en/x" << true;
        QTest::newRow("http upper case scheme") << "HTTP://example.org/" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("no scheme") << "example.org/a" << false;
        QTest::newRow("other scheme") << "javascript:alert(1)" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesAreOpened()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        FakeUrlOpener opener;
        QCOMPARE(opener.open(QUrl(address, QUrl::TolerantMode)), opened);
        QCOMPARE(opener.opened.size(), opened ? 1 : 0);
    }

    // The real opener goes through the desktop services, which a registered handler answers.
    void desktopOpenerReachesTheDesktopServices()
    {
        BrowserStandIn browser;
        QDesktopServices::setUrlHandler("https", &browser, "openUrl");
        DesktopUrlOpener opener;
        const QUrl url("https://example.org/#auto/en/a%20b");
        QVERIFY(opener.open(url));
        QVERIFY(!opener.open(QUrl("file:///tmp")));
        QCOMPARE(browser.received, QList<QUrl>{url});
        QDesktopServices::unsetUrlHandler("https");
    }
};

QTEST_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
