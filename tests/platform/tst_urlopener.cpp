#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class TestUrlOpener : public QObject
{
    Q_OBJECT
public slots:
    // Stands in for the browser: the desktop hands http/https addresses here.
    void browse(const QUrl &url) { m_browsed.append(url); }

private slots:
    void initTestCase()
    {
        QDesktopServices::setUrlHandler("http", this, "browse");
        QDesktopServices::setUrlHandler("https", this, "browse");
        QDesktopServices::setUrlHandler("file", this, "browse");
        QDesktopServices::setUrlHandler("ftp", this, "browse");
    }

    void init() { m_browsed.clear(); }

    void onlyWebAddressesReachTheDesktop_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://example.org/a?q=%E4%BD%A0" << true;
        QTest::newRow("https, upper case scheme") << "HTTPS://example.org/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://example.org/" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "http:///path" << false;
        QTest::newRow("relative") << "example.org/page" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyWebAddressesReachTheDesktop()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        const QUrl url(address);
        QCOMPARE(UrlOpener::instance().openUrl(url), opened);
        QCOMPARE(m_browsed, opened ? QList<QUrl>{url} : QList<QUrl>{});
    }

    void localPathsThatExistReachTheDesktop()
    {
        QTemporaryDir dir;
        QVERIFY(UrlOpener::instance().openLocalPath(dir.path()));
        QCOMPARE(m_browsed, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
        m_browsed.clear();
        QVERIFY(!UrlOpener::instance().openLocalPath(dir.filePath("missing.txt")));
        QVERIFY(!UrlOpener::instance().openLocalPath(QString()));
        QVERIFY(m_browsed.isEmpty());
    }

private:
    QList<QUrl> m_browsed;
};

QTEST_GUILESS_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
