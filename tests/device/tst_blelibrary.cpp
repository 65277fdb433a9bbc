#include "LogCapture.h"
#include "TestEnv.h"
#include "device/BLEManager.h"
#include "platform/AppPaths.h"

#include <QLibrary>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kChildVariable[] = "VORLIX_BLE_LINK_AS_USER";

// What the fake library offers the test to play the mouse's side.
struct FakeBleSteering
{
    QLibrary library{QStringLiteral(FAKE_BLE_PATH)};
    bool (*deliver)(const unsigned char *, int) =
        reinterpret_cast<bool (*)(const unsigned char *, int)>(library.resolve("fakeBleDeliver"));
    int (*writes)(unsigned char *,
                  int) = reinterpret_cast<int (*)(unsigned char *, int)>(library.resolve("fakeBleWrites"));
    bool send(const QByteArray &packet)
    {
        return deliver(reinterpret_cast<const unsigned char *>(packet.constData()), packet.size());
    }
};

// An ADPCM audio packet: 40 samples once decoded.
QByteArray audioPacket(int seed)
{
    QByteArray p(25, '\0');
    p[0] = char(0x07);
    for (int i = 2; i < p.size(); ++i)
        p[i] = char((seed * 37 + i * 11) & 0xFF);
    return p;
}

// The child's side, an ordinary user run from a copy of this program: the process's channel
// opens and carries a few audio packets; it prints what came of them.
int linkAsUser(int argc, char **argv)
{
    if (!TestEnv::becomeOrdinaryUser())
        return 2;
    QCoreApplication app(argc, argv);
    LogCapture log;
    BLEManager *ble = BLEManager::getInstance();
    if (!ble->devExist() || !ble->open())
        return 3;
    QSignalSpy audio(ble, &BLEManager::signalAudioData);
    FakeBleSteering mouse;
    for (int i = 0; i < BLEManager::GatherBlocks; ++i) {
        if (!mouse.send(audioPacket(i)))
            return 4;
    }
    std::printf("program folder writable %d\n",
                ::access(QFile::encodeName(AppPaths::programDir()), W_OK) == 0);
    std::printf("audio %d\n", int(audio.count()));
    std::printf("refusals %d\n", int(log.messages().filter(QStringLiteral("no audio copy")).count()));
    return 0;
}

} // namespace

// The channel's transport bound from a library, as service.ini names it.
class TestBLELibrary : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheSixOperations();
    void processChannelBindsTheConfiguredLibrary();
    void audioCopyGoesToTheDataTree_data();
    void audioCopyGoesToTheDataTree();
};

void TestBLELibrary::loadsTheSixOperations()
{
    QLibrary library(QStringLiteral(FAKE_BLE_PATH));
    const BleFunctions f = BLEManager::loadFunctions(library);
    QVERIFY(f.initBleDevice && f.openBleDevice && f.registerBleCallback && f.closeBleDevice &&
            f.writeBleData && f.unregisterBleCallback);

    LogCapture log;
    QLibrary missing(QStringLiteral("/nonexistent/libble.so"));
    const BleFunctions none = BLEManager::loadFunctions(missing);
    QVERIFY(!none.initBleDevice && !none.writeBleData && !none.registerBleCallback);
    QVERIFY(log.contains("the BLE library cannot be loaded"));
}

void TestBLELibrary::processChannelBindsTheConfiguredLibrary()
{
    TestEnv::writeServiceIni({QStringLiteral("ble/library=") + QStringLiteral(FAKE_BLE_PATH)});
    LogCapture log;
    BLEManager *ble = BLEManager::getInstance();
    QCOMPARE(BLEManager::getInstance(), ble);
    QCOMPARE(ble->thread(), QCoreApplication::instance()->thread());
    QVERIFY(!log.contains("Currrent windows not support ble"));
    QVERIFY(ble->devExist());
    QVERIFY(ble->open());

    FakeBleSteering mouse;
    QVERIFY(mouse.deliver && mouse.writes);

    // The library calls the plain receive function on its thread; it reaches the process's channel.
    QSignalSpy battery(ble, &BLEManager::signalBatteryValue);
    QVERIFY(mouse.send(QByteArray::fromHex("0B0000007B6400") + QByteArray(13, '\0')));
    QCOMPARE(battery.count(), 1);
    QCOMPARE(battery.at(0).at(0).toInt(), 100);

    QVERIFY(ble->getDpi());
    unsigned char last[20] = {};
    QCOMPARE(mouse.writes(last, 20), 1);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(last), 20),
             QByteArray::fromHex("0100000000060201") + QByteArray(12, '\0'));
}

void TestBLELibrary::audioCopyGoesToTheDataTree_data()
{
    QTest::addColumn<bool>("logFolderWritable");
    QTest::newRow("read-only program folder") << true;
    QTest::newRow("and no log folder to be had") << false;
}

// An installed program's folder is not the user's to write: the raw audio copy goes into the
// data tree, and a copy that cannot be written anywhere costs the link nothing.
void TestBLELibrary::audioCopyGoesToTheDataTree()
{
    QFETCH(bool, logFolderWritable);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QVERIFY(QFile::setPermissions(scratch.path(), QFile::Permissions(0x7755)));
    const QString program = scratch.filePath("program");
    const QString home = scratch.filePath("home");
    QVERIFY(QDir().mkpath(program) && QDir().mkpath(home + "/data"));
    const QString copy = program + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QVERIFY(QFile::setPermissions(copy, QFile::Permissions(0x7555)));
    QVERIFY(QFile::setPermissions(program, QFile::Permissions(0x5555)));
    // The child's home is its own; a file stands where the log folder would be made.
    QVERIFY(::chmod(QFile::encodeName(home).constData(), 0777) == 0);
    {
        QSettings ini(home + "/data/service.ini", QSettings::IniFormat);
        ini.setValue("ble/library", QStringLiteral(FAKE_BLE_PATH));
    }
    if (!logFolderWritable) {
        QFile blocker(home + "/Log");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildVariable, "1");
    env.insert("VORLIX_HOME", home);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(copy, QStringList());
    const bool finished = child.waitForFinished(60000);
    QFile::setPermissions(program, QFile::Permissions(0x7755)); // so the scratch folder can go
    QVERIFY(finished);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(said, (QStringList{"program folder writable 0", "audio 1",
                                QStringLiteral("refusals %1").arg(logFolderWritable ? 0 : 1)}));

    QVERIFY(!QFileInfo::exists(program + "/audio.pcm"));
    if (logFolderWritable)
        QCOMPARE(QFileInfo(home + "/Log/audio.pcm").size(), qint64(BLEManager::GatherBlocks * 80));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return linkAsUser(argc, argv);
    QCoreApplication app(argc, argv);
    TestBLELibrary test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_blelibrary.moc"
