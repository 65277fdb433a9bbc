#include "core/UserConfigUtils.h"
#include "presenters/HelpPresenter.h"

#include "FakeHelpView.h"
#include "HttpStandIn.h"
#include "MultipartReader.h"

#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The problem report against the HTTP stand-in: the multipart body part by part, and the rules
// for empty, busy and repeated reports.
class TestHelpPresenter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<HttpStandIn> mServer;
    std::unique_ptr<UserConfigUtils> mConfig;

    QString logPath() const { return mDir->filePath(QStringLiteral("Log/VorlixStandardLog.txt")); }

    void writeLog(const QByteArray &content)
    {
        QDir().mkpath(mDir->filePath(QStringLiteral("Log")));
        QFile log(logPath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(content);
    }

    HelpServices services(int timeoutMs = 120000)
    {
        return HelpServices{mConfig.get(),
                            QString::fromLatin1(mServer->baseUrl()) + "/Vorlix/clientCrash/upload", logPath(),
                            timeoutMs};
    }

    // Sends and waits until the stand-in has seen the request.
    void sendAndWaitForRequest(HelpPresenter &presenter, const QString &text)
    {
        const int before = mServer->requests().size();
        presenter.uploadProblem(text);
        QTRY_COMPARE(mServer->requests().size(), before + 1);
    }

private slots:
    void cleanup()
    {
        // The settings writer goes before its folder.
        mConfig.reset();
        mServer.reset();
        mDir.reset();
    }

    void init()
    {
        mDir = std::make_unique<QTemporaryDir>();
        mServer = std::make_unique<HttpStandIn>();
        QVERIFY(mServer->listen());
        mServer->setDefaultReply(ScriptedReply::json("{\"code\":1}"));
        mConfig = std::make_unique<UserConfigUtils>(mDir->filePath(QStringLiteral("preferences.ini")));
        mConfig->setSaveCustomerCode(QStringLiteral("C-042"));
        mConfig->setSaveDongleID(QStringLiteral("D0N61E"));
        mConfig->setSaveRemoteID(QStringLiteral("R3M07E"));
        writeLog("line one\nline two 日志\n");
    }

    void bodyPartByPart()
    {
        FakeHelpView view;
        HelpPresenter presenter(&view, services());
        sendAndWaitForRequest(presenter, QStringLiteral("  鼠 标 没有反应\t了 "));
        QTRY_COMPARE(view.calls, QStringList{"toShowMessage(问题上传成功)"});
        view.take();

        const RecordedRequest request = mServer->requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/Vorlix/clientCrash/upload"));
        QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
        const QList<MultipartPart> parts = readMultipart(request.header("Content-Type"), request.body);
        QCOMPARE(parts.size(), 7);

        QCOMPARE(parts[0].headers.size(), 2);
        QCOMPARE(parts[0].headers[0].first.toLower(), QByteArray("content-type"));
        QCOMPARE(parts[0].header("Content-Type"), QByteArray("text/plain"));
        QCOMPARE(parts[0].header("Content-Disposition"),
                 "form-data; name=\"log\"; filename=\"" + logPath().toUtf8() + "\"");
        QCOMPARE(parts[0].body, QByteArray("line one\nline two 日志\n"));

        const QList<QPair<QByteArray, QString>> fields = {
            {"clientVersion", QStringLiteral(VORLIX_PROJECT_VERSION)},
            {"customerCode", QStringLiteral("C-042")},
            {"dongleID", QStringLiteral("D0N61E")},
            {"osVersion", QSysInfo::prettyProductName() + '(' + QSysInfo::kernelVersion() + ')'},
            {"remarks", QStringLiteral("用户上传鼠标没有反应\t了")}, // spaces go, other white space stays
            {"remoteID", QStringLiteral("R3M07E")},
        };
        for (int i = 0; i < fields.size(); ++i) {
            const MultipartPart &part = parts[i + 1];
            QCOMPARE(part.headers.size(), 2);
            QCOMPARE(part.header("Content-Type"), QByteArray("text/plain"));
            QCOMPARE(part.header("Content-Disposition"), "form-data; name=\"" + fields[i].first + "\"");
            QCOMPARE(QString::fromUtf8(part.body), fields[i].second);
        }
    }

    void emptyDescriptionIsRefused()
    {
        FakeHelpView view;
        HelpPresenter presenter(&view, services());
        presenter.uploadProblem(QStringLiteral("    "));
        presenter.uploadProblem(QString());
        QCOMPARE(view.take(),
                 (QStringList{"toShowMessage(内容不能为空...)", "toShowMessage(内容不能为空...)"}));
        QTest::qWait(50);
        QVERIFY(mServer->requests().isEmpty());
    }

    void busyThenDuplicateThenChanged()
    {
        ScriptedReply slow = ScriptedReply::json("{\"code\":1}");
        slow.delayMs = 200;
        mServer->setDefaultReply(slow);
        FakeHelpView view;
        HelpPresenter presenter(&view, services());
        presenter.uploadProblem(QStringLiteral("broken"));
        presenter.uploadProblem(QStringLiteral("broken"));
        presenter.uploadProblem(QStringLiteral("something else"));
        QCOMPARE(view.take(), (QStringList{"toShowMessage(问题上传中...)", "toShowMessage(问题上传中...)"}));
        QTRY_COMPARE(view.calls, QStringList{"toShowMessage(问题上传成功)"});
        view.take();

        // The same description again (its spaces do not count), then a changed one.
        presenter.uploadProblem(QStringLiteral("bro ken"));
        QCOMPARE(view.take(), QStringList{"toShowMessage(请不要重复上传...)"});
        sendAndWaitForRequest(presenter, QStringLiteral("broken again"));
        QCOMPARE(mServer->requests().size(), 2);
    }

    // A report that did not arrive says so (offline it showed nothing) and can be sent again.
    void failedUploadSaysSoAndCanBeRetried_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << int(ScriptedReply::Normal) << 500;
        QTest::newRow("connection closed") << int(ScriptedReply::CloseConnection) << 200;
        QTest::newRow("nothing listening") << -1 << 200;
    }
    void failedUploadSaysSoAndCanBeRetried()
    {
        QFETCH(int, mode);
        QFETCH(int, status);
        HelpServices edges = services();
        std::unique_ptr<HttpStandIn> closed;
        if (mode < 0) {
            closed = std::make_unique<HttpStandIn>();
            QVERIFY(closed->listen());
            edges.uploadUrl = QString::fromLatin1(closed->baseUrl()) + "/Vorlix/clientCrash/upload";
            closed->close();
        } else {
            ScriptedReply reply = ScriptedReply::json("{}", status);
            reply.mode = ScriptedReply::Mode(mode);
            mServer->setDefaultReply(reply);
        }
        FakeHelpView view;
        HelpPresenter presenter(&view, edges);
        const QString failed = QStringLiteral("toShowMessage(问题上传失败，请稍后重试)");
        presenter.uploadProblem(QStringLiteral("broken"));
        QTRY_COMPARE(view.calls, QStringList{failed});
        view.take();

        // The same text goes out again (neither "under way" nor "repeated").
        mServer->setDefaultReply(ScriptedReply::json("{\"code\":1}"));
        const int sent = mServer->requests().size();
        presenter.uploadProblem(QStringLiteral("broken"));
        QTRY_COMPARE(view.calls,
                     QStringList{mode < 0 ? failed : QStringLiteral("toShowMessage(问题上传成功)")});
        view.take();
        QCOMPARE(mServer->requests().size() > sent, mode >= 0);
    }

    void unreadableLogSendsNothingAndCanBeRetried()
    {
        QFile::remove(logPath());
        FakeHelpView view;
        HelpPresenter presenter(&view, services());
        presenter.uploadProblem(QStringLiteral("broken"));
        QCOMPARE(view.take(), QStringList{"toShowMessage(问题上传失败，请稍后重试)"});
        QVERIFY(mServer->requests().isEmpty());

        writeLog("back");
        sendAndWaitForRequest(presenter, QStringLiteral("broken"));
        QTRY_COMPARE(view.calls, QStringList{"toShowMessage(问题上传成功)"});
        view.take();
    }

    void hungUploadIsAbandonedAfterItsTimeOut()
    {
        ScriptedReply hang;
        hang.mode = ScriptedReply::NoAnswer;
        mServer->setDefaultReply(hang);
        FakeHelpView view;
        HelpPresenter presenter(&view, services(150));
        sendAndWaitForRequest(presenter, QStringLiteral("first"));
        presenter.uploadProblem(QStringLiteral("second"));
        QCOMPARE(view.take(), QStringList{"toShowMessage(问题上传中...)"});

        // After the time-out the presenter is free again; the abandoned text was not taken.
        mServer->setDefaultReply(ScriptedReply::json("{\"code\":1}"));
        QTRY_COMPARE(view.calls, QStringList{"toShowMessage(问题上传失败，请稍后重试)"});
        view.take();
        sendAndWaitForRequest(presenter, QStringLiteral("first"));
        QTRY_COMPARE(view.calls, QStringList{"toShowMessage(问题上传成功)"});
        view.take();
    }
};

QTEST_GUILESS_MAIN(TestHelpPresenter)
#include "tst_helppresenter.moc"
