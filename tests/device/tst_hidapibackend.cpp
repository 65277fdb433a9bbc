#include "TestEnv.h"
#include "device/HidapiBackend.h"

#include <QtTest>

#include <cstdio>

namespace {

// The child's side: open the node as an ordinary user and say how that went.
int openAsUser(const QByteArray &path)
{
    // Root opens every node; "nobody" stands for the desktop user.
    if (!TestEnv::becomeOrdinaryUser())
        return 2;
    HidapiBackend backend;
    if (!backend.init())
        return 3;
    HidOpenFailure failure;
    const std::unique_ptr<HidDevice> device = backend.open(path, &failure);
    std::printf("%s\n", device ? "opened" : failure.permissionDenied ? "denied" : "failed");
    return 0;
}

} // namespace

// hidapi's hidraw backend on nodes that cannot be opened, in a child process of an ordinary user:
// a node that belongs to root is told apart from one that is not there.
class TestHidapiBackend : public QObject
{
    Q_OBJECT

    QTemporaryDir mDir;

private slots:
    void initTestCase()
    {
        // The user of the child must reach the folder, but not open the node in it.
        QVERIFY(QFile::setPermissions(mDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                       QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                       QFile::ExeGroup));
        QFile node(mDir.filePath("hidraw0"));
        QVERIFY(node.open(QIODevice::WriteOnly));
        node.close();
        QVERIFY(node.setPermissions(QFile::Permissions()));
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("node of another user") << "hidraw0"
                                              << "denied";
        QTest::newRow("node not there") << "hidraw1"
                                        << "failed";
    }
    void openFailures()
    {
        QFETCH(QString, node);
        QFETCH(QString, outcome);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VORLIX_HID_OPEN_AS_USER", mDir.filePath(node));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), outcome);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("VORLIX_HID_OPEN_AS_USER"))
        return openAsUser(qgetenv("VORLIX_HID_OPEN_AS_USER"));
    QCoreApplication app(argc, argv);
    TestHidapiBackend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidapibackend.moc"
