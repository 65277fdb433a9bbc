#include "core/ServiceConfig.h"
#include "net/HttpManager.h"
#include "net/HttpRequest.h"
#include "net/OpenSslSignatureVerifier.h"
#include "presenters/UpdatePresenter.h"

#include "FakeSignatureVerifier.h"
#include "FakeUpdateView.h"
#include "HttpStandIn.h"
#include "LogCapture.h"
#include "TestSigning.h"
#include "TrickleServer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

ScriptedReply reply(int status, const QByteArray &body)
{
    ScriptedReply scripted;
    scripted.status = status;
    scripted.body = body;
    return scripted;
}

} // namespace

// The update dialog's presenter against the HTTP stand-in: version pages, the installer
// download with progress, cancel and failure, and the signature check before the start.
class TestUpdatePresenter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<HttpStandIn> mServer;
    std::unique_ptr<ServiceConfig> mConfig;
    std::unique_ptr<HttpRequest> mRequest;
    std::unique_ptr<HttpManager> mHttp;
    FakeSignatureVerifier mFakeVerifier;
    QList<QUrl> mOpened;
    int mQuits = 0;

    QString downloadDir() const { return mDir->filePath(QStringLiteral("Download")); }
    QString installer() const { return downloadDir() + QStringLiteral("/VorlixStandardInstaller.exe"); }

    UpdateServices services(SignatureVerifier *verifier)
    {
        return UpdateServices{mHttp.get(),
                              verifier,
                              [this](const QUrl &url) {
                                  mOpened.append(url);
                                  return true;
                              },
                              [this] { ++mQuits; },
                              downloadDir(),
                              30,
                              400};
    }

    static VersionInfo version(const QString &number, const QString &url = QString())
    {
        VersionInfo info;
        info.version = number;
        info.description = QStringLiteral("first#second");
        info.url = url;
        return info;
    }

    static QByteArray installerBytes() { return QByteArray(300 * 1024, 'i'); }

private slots:
    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mServer = std::make_unique<HttpStandIn>();
        QVERIFY(mServer->listen());
        const QString ini = mDir->filePath(QStringLiteral("service.ini"));
        QSettings(ini, QSettings::IniFormat)
            .setValue("server/host", QStringLiteral("127.0.0.1:%1").arg(mServer->port()));
        mConfig = std::make_unique<ServiceConfig>(ini, QString());
        mRequest = std::make_unique<HttpRequest>();
        mRequest->setDownloadFolder(downloadDir());
        mHttp = std::make_unique<HttpManager>(mRequest.get(), mConfig.get(), nullptr);
        mFakeVerifier.checks.clear();
        mFakeVerifier.trusted = true;
        mOpened.clear();
        mQuits = 0;
    }

    void constructionMakesTheDownloadFolder()
    {
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        QVERIFY(QDir(downloadDir()).exists());
        QVERIFY(view.calls.isEmpty());
    }

    void versionPages()
    {
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        presenter.onVersion(version(QStringLiteral(VORLIX_PROJECT_VERSION)));
        QCOMPARE(view.take(),
                 (QStringList{"setNewestVersion(版本号：" VORLIX_PROJECT_VERSION ")", "setCurrentPage(0)"}));

        VersionInfo newer = version(QStringLiteral("1.0.0.7"));
        newer.description = QStringLiteral("a##b");
        presenter.onVersion(newer);
        QCOMPARE(view.take(), (QStringList{"setCurrentPage(1)",
                                           "setUpdateDescription(发现新版本:1.0.0.7\r\na\r\n\r\nb)"}));

        // Another spelling of the same number is another version.
        presenter.onVersion(version(QStringLiteral("1.0.0.06")));
        QCOMPARE(view.page, 1);
    }

    void downloadWithProgressVerifyOpenThenQuit()
    {
        mServer->setReply("/Vorlix/version/appDownload", reply(200, installerBytes()));
        QDir().mkpath(downloadDir());
        {
            QFile old(installer());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("left over from an earlier attempt");
        }
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        presenter.onVersion(version(QStringLiteral("1.0.0.7")));
        view.take();

        LogCapture log;
        bool checkedBeforeHiding = true;
        view.onHide = [&] { checkedBeforeHiding = !mFakeVerifier.checks.isEmpty(); };
        presenter.onButtonUpdate();
        QCOMPARE(view.calls.mid(0, 4), (QStringList{"closeAppAutoRunView()", "setProgressValue(0)",
                                                    "setProgressMaximum(100)", "setCurrentPage(2)"}));
        QVERIFY(log.contains(QStringLiteral("remove the TessorInstaller.exe")));

        QTRY_VERIFY(view.calls.contains("toHide()"));
        QCOMPARE(mServer->requests().size(), 1);
        QCOMPARE(mServer->requests()[0].query, QByteArray("version=1.0.0.7"));
        QCOMPARE(view.progressMaximum, installerBytes().size());
        QCOMPARE(view.progressValue, installerBytes().size());
        const QStringList after = view.calls.mid(view.calls.indexOf("toHide()"));
        QCOMPARE(after, (QStringList{"toHide()", "closeAppAutoRunView()"}));

        // Not checked as the dialog hides: the check comes right before the start, after the open delay.
        QVERIFY(!checkedBeforeHiding);
        QTRY_COMPARE(mOpened.size(), 1);
        QCOMPARE(mFakeVerifier.checks.size(), 1);
        QCOMPARE(mFakeVerifier.checks[0].filePath, installer());
        QCOMPARE(mFakeVerifier.checks[0].content, installerBytes());
        QCOMPARE(mOpened[0], QUrl::fromLocalFile(installer()));
        QCOMPARE(mQuits, 0); // the quit waits its own delay
        QTRY_COMPARE(mQuits, 1);
    }

    void defaultAddressCarriesTheVersionPercentEncoded()
    {
        mServer->setReply("/Vorlix/version/appDownload", reply(200, QByteArray("x")));
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        presenter.onVersion(version(QStringLiteral("1.0.0.7 beta&x=1")));
        presenter.onUpdate();
        QTRY_COMPARE(mServer->requests().size(), 1);
        QCOMPARE(mServer->requests()[0].query, QByteArray("version=1.0.0.7%20beta%26x%3D1"));
    }

    void recordAddressIsUsedWhenGiven()
    {
        mServer->setReply("/files/setup.exe", reply(200, QByteArray("setup")));
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        const QString url = QString::fromLatin1(mServer->baseUrl()) + QStringLiteral("/files/setup.exe");
        presenter.onVersion(version(QStringLiteral("1.0.0.7"), url));
        presenter.onUpdate();
        QTRY_COMPARE(mOpened.size(), 1);
        QCOMPARE(mServer->requests()[0].path, QByteArray("/files/setup.exe"));
        QCOMPARE(mFakeVerifier.checks[0].sourceUrl, url);
    }

    void onlyHttpAddressesAreDownloaded_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("ftp") << "ftp://127.0.0.1/setup.exe";
        QTest::newRow("no scheme") << "setup.exe";
    }
    void onlyHttpAddressesAreDownloaded()
    {
        QFETCH(QString, url);
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        presenter.onVersion(version(QStringLiteral("1.0.0.7"), url));
        view.take();
        presenter.onUpdate();
        QCOMPARE(view.page, 1);
        QTest::qWait(50);
        QVERIFY(!QFile::exists(installer()));
        QVERIFY(mFakeVerifier.checks.isEmpty());
        QVERIFY(mOpened.isEmpty());
    }

    void failedDownloadReturnsToTheNewVersionPage()
    {
        mServer->setReply("/Vorlix/version/appDownload", reply(404, QByteArray("gone")));
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        presenter.onVersion(version(QStringLiteral("1.0.0.7")));
        presenter.onUpdate();
        QCOMPARE(view.page, 2);
        QTRY_COMPARE(view.page, 1);
        QVERIFY(!view.calls.contains("toHide()"));
        QTest::qWait(60);
        QVERIFY(mFakeVerifier.checks.isEmpty());
        QVERIFY(mOpened.isEmpty());
        QCOMPARE(mQuits, 0);
    }

    // Caught half-way: the bar keeps what had arrived, not the aborted reply's last report.
    void cancelReturnsToTheNewVersionPageWithTheProgressLeft()
    {
        const QByteArray body = installerBytes();
        TrickleServer trickle(body, 3, true, true);
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        presenter.onVersion(version(QStringLiteral("1.0.0.7"), trickle.url(QStringLiteral("/installer"))));
        presenter.onUpdate();
        QTRY_VERIFY(view.progressValue >= body.size() / 3);
        QCOMPARE(view.progressMaximum, body.size());
        const int shown = view.progressValue;
        view.take();
        presenter.onButtonCancel();
        QTRY_COMPARE(view.page, 1);
        QCOMPARE(view.take(), QStringList{"setCurrentPage(1)"});
        QCOMPARE(view.progressValue, shown);
        QCOMPARE(view.progressMaximum, body.size());
        QTest::qWait(60);
        QVERIFY(view.calls.isEmpty());
        QVERIFY(mOpened.isEmpty());
    }

    void refusedInstallerIsDeletedAndNeverStarted()
    {
        mServer->setReply("/Vorlix/version/appDownload", reply(200, installerBytes()));
        mFakeVerifier.trusted = false;
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&mFakeVerifier));
        presenter.onVersion(version(QStringLiteral("1.0.0.7")));
        presenter.onUpdate();
        QTRY_COMPARE(mFakeVerifier.checks.size(), 1);
        QTRY_VERIFY(view.calls.contains("toShow()"));
        QCOMPARE(view.page, 1);
        QVERIFY(!QFile::exists(installer()));
        QTest::qWait(200);
        QVERIFY(mOpened.isEmpty());
        QCOMPARE(mQuits, 0);
    }

    // With the real check: the publisher's signature lies beside the installer.
    void realCheckAcceptsTheSignedInstallerAndRefusesOneChangedAfterTheDownload_data()
    {
        QTest::addColumn<bool>("tamper");
        QTest::newRow("as downloaded") << false;
        QTest::newRow("changed before the start") << true;
    }
    void realCheckAcceptsTheSignedInstallerAndRefusesOneChangedAfterTheDownload()
    {
        QFETCH(bool, tamper);
        const TestSigning::KeyPair keys = TestSigning::makeRsaKeyPair();
        mServer->setReply("/Vorlix/version/appDownload", reply(200, installerBytes()));
        // The signature's address is the installer's with ".sig" appended, so it ends the query.
        mServer->setHandler([&](const RecordedRequest &request) {
            if (request.query == "version=1.0.0.7.sig")
                return reply(200, TestSigning::sign(keys, installerBytes()));
            return reply(200, installerBytes());
        });
        OpenSslSignatureVerifier verifier(mRequest.get(), keys.publicPem);
        FakeUpdateView view;
        UpdatePresenter presenter(&view, services(&verifier));
        presenter.onVersion(version(QStringLiteral("1.0.0.7")));
        // Changed as the dialog hides after the download, before the check can run.
        bool changed = false;
        if (tamper) {
            view.onHide = [&] {
                QFile file(installer());
                changed = file.open(QIODevice::WriteOnly) && file.write("something else") > 0;
            };
        }
        presenter.onUpdate();
        QTRY_VERIFY(view.calls.contains("toHide()"));
        QCOMPARE(changed, tamper);
        if (tamper) {
            QTRY_VERIFY(view.calls.contains("toShow()"));
            QCOMPARE(view.page, 1);
            QVERIFY(!QFile::exists(installer()));
            QTest::qWait(200);
            QVERIFY(mOpened.isEmpty());
            QCOMPARE(mQuits, 0);
        } else {
            QTRY_COMPARE(mOpened.size(), 1);
            QTRY_COMPARE(mQuits, 1);
            QVERIFY(!view.calls.contains("toShow()"));
        }
        QCOMPARE(mServer->requests().size(), 2);
        QVERIFY(!QFile::exists(installer() + QStringLiteral(".sig")));
    }
};

QTEST_GUILESS_MAIN(TestUpdatePresenter)
#include "tst_updatepresenter.moc"
