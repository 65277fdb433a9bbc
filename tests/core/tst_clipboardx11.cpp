#include "core/ClipboardUtils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QtTest>

#include <cstdio>

// The clipboard between separate programs on a real X server (run under Xvfb). The same
// program plays the other programs: "--own" keeps a clipboard of its own until it is ended,
// "--print" prints what it finds on the clipboard.
namespace {

const QString kPrivate = QStringLiteral("application/x-vorlix-test-private");
const QByteArray kPrivateBytes("\x01\x00\xfe bytes", 9);

int ownClipboard(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("from another program 你好"));
    mime->setData(kPrivate, kPrivateBytes);
    QGuiApplication::clipboard()->setMimeData(mime);
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

int printClipboard(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    std::printf("%s\n%s\n", mime->text().toUtf8().toHex().constData(),
                mime->data(kPrivate).toHex().constData());
    return 0;
}

QStringList readByAnotherProgram()
{
    QProcess reader;
    // Wait in the event loop: when this program owns the clipboard it has to answer the reader.
    QSignalSpy finished(&reader, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    reader.start(QCoreApplication::applicationFilePath(), {"--print"});
    if (!finished.wait(10000))
        return {};
    return QString::fromLatin1(reader.readAllStandardOutput()).split('\n');
}

} // namespace

class TestClipboardX11 : public QObject
{
    Q_OBJECT
private slots:
    void savesAnotherProgramsClipboardAndGivesItBack()
    {
        QProcess owner;
        owner.start(QCoreApplication::applicationFilePath(), {"--own"});
        QVERIFY(owner.waitForReadyRead(10000));
        QCOMPARE(owner.readLine().trimmed(), QByteArray("ready"));

        ClipboardUtils utils;
        QVERIFY(!utils.isClipboardNull());
        QSignalSpy result(&utils, &ClipboardUtils::signalCacheClipboardResult);
        emit utils.cacheClipboard();
        QTRY_COMPARE(result.count(), 1);
        QVERIFY(result.at(0).at(0).toBool());
        QVERIFY(utils.isClipboardNull());
        QCOMPARE(readByAnotherProgram().value(0), QString());

        // The foreground program copies the selection, which is read, then the old content comes back.
        QGuiApplication::clipboard()->setText(QStringLiteral("selection"));
        QVERIFY(!utils.isClipboardNull());
        emit utils.revertClipboard();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("from another program 你好"));

        const QStringList seen = readByAnotherProgram();
        QCOMPARE(QString::fromUtf8(QByteArray::fromHex(seen.value(0).toLatin1())),
                 QStringLiteral("from another program 你好"));
        QCOMPARE(QByteArray::fromHex(seen.value(1).toLatin1()), kPrivateBytes);

        owner.terminate();
        QVERIFY(owner.waitForFinished(5000));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--own") == 0)
        return ownClipboard(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--print") == 0)
        return printClipboard(argc, argv);
    QGuiApplication app(argc, argv);
    TestClipboardX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_clipboardx11.moc"
