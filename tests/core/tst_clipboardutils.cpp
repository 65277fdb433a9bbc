#include "core/ClipboardUtils.h"

#include "FakeClipboardBackend.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtTest>

namespace {

const QString kPrivate = QStringLiteral("application/x-vorlix-test-private");

QImage sampleImage()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgba(10, 200, 30, 255));
    image.setPixel(1, 2, qRgba(250, 1, 2, 128));
    return image;
}

void putOnClipboard(const QString &text, bool withImage, const QByteArray &privateBytes)
{
    auto *mime = new QMimeData;
    if (!text.isNull())
        mime->setText(text);
    if (withImage)
        mime->setImageData(sampleImage());
    if (!privateBytes.isNull())
        mime->setData(kPrivate, privateBytes);
    QGuiApplication::clipboard()->setMimeData(mime);
}

QStringList clipboardFormats()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->formats() : QStringList();
}

} // namespace

// Runs on the offscreen platform's clipboard; the fake stands in where the clipboard has to be busy.
class TestClipboardUtils : public QObject
{
    Q_OBJECT
private:
    // Each command is queued to the worker; this lets them all run.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

private slots:
    void init() { ClipboardBackend::setInstance(nullptr); }

    void saveEmptiesAndRestoreGivesBackEveryFormatInOrder()
    {
        QByteArray privateBytes("\x00\x01\xff private", 12);
        putOnClipboard(QStringLiteral("hello 世界"), true, privateBytes);
        const QStringList before = clipboardFormats();
        QVERIFY(before.contains(kPrivate));

        ClipboardUtils utils;
        QSignalSpy result(&utils, &ClipboardUtils::signalCacheClipboardResult);
        QTest::ignoreMessage(QtDebugMsg, "cacheClipboard...");
        emit utils.cacheClipboard();
        QVERIFY(result.isEmpty()); // queued, the emitter is not held up
        QTRY_COMPARE(result.count(), 1);
        QCOMPARE(result.at(0).at(0).toBool(), true);
        QCOMPARE(clipboardFormats(), QStringList());
        QVERIFY(utils.isClipboardNull());

        QTest::ignoreMessage(QtDebugMsg, "revertClipboard...");
        emit utils.revertClipboard();
        QTRY_COMPARE(clipboardFormats(), before);
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(mime->text(), QStringLiteral("hello 世界"));
        QCOMPARE(mime->data(kPrivate), privateBytes);
        QCOMPARE(qvariant_cast<QImage>(mime->imageData()).convertToFormat(QImage::Format_ARGB32),
                 sampleImage());
        QVERIFY(!utils.isClipboardNull());
    }

    void saveWhilePendingIsIgnoredAndRestoreNeedsASave()
    {
        ClipboardUtils utils;
        QSignalSpy result(&utils, &ClipboardUtils::signalCacheClipboardResult);

        putOnClipboard(QStringLiteral("untouched"), false, QByteArray());
        emit utils.revertClipboard();
        settle();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));

        putOnClipboard(QStringLiteral("first"), false, QByteArray());
        emit utils.cacheClipboard();
        QTRY_COMPARE(result.count(), 1);
        putOnClipboard(QStringLiteral("copied selection"), false, QByteArray());
        emit utils.cacheClipboard();
        settle();
        QCOMPARE(result.count(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("copied selection"));

        emit utils.revertClipboard();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("first"));
    }

    void emptyClipboardAndSecondSaveAfterRestore()
    {
        ClipboardUtils utils;
        QSignalSpy result(&utils, &ClipboardUtils::signalCacheClipboardResult);
        QGuiApplication::clipboard()->clear();
        emit utils.cacheClipboard();
        emit utils.revertClipboard();
        QTRY_COMPARE(result.count(), 1);
        QVERIFY(result.at(0).at(0).toBool());
        settle();
        QCOMPARE(clipboardFormats(), QStringList());

        putOnClipboard(QStringLiteral("second"), false, QByteArray("p"));
        emit utils.cacheClipboard();
        QTRY_COMPARE(result.count(), 2);
        putOnClipboard(QStringLiteral("selection"), true, QByteArray());
        emit utils.revertClipboard();
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("second"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->data(kPrivate), QByteArray("p"));
    }

    void blankText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNull");
        QTest::newRow("no text") << QString() << true;
        QTest::newRow("empty") << QString("") << true;
        QTest::newRow("spaces and line breaks") << QStringLiteral(" \r\n\t \x0b\x0c") << true;
        QTest::newRow("no-break space and next line") << QStringLiteral("\u00a0\u0085 ") << true;
        QTest::newRow("one visible character") << QStringLiteral("\n x \n") << false;
        QTest::newRow("ideographic space is text") << QStringLiteral("\u3000") << false;
        QTest::newRow("blank up to a zero") << QString(" ") + QChar(0) + "x" << true;
    }

    void blankText()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNull);
        if (text.isNull())
            putOnClipboard(QString(), true, QByteArray());
        else
            putOnClipboard(text, false, QByteArray());
        ClipboardUtils utils;
        QCOMPARE(utils.isClipboardNull(), isNull);
    }

    // Steps: "start" makes the utils, "select TEXT" (or "select" alone: no text) is another
    // program selecting, "take" takes the selection.
    void selectionCountsWhenSelectedAnew_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("taken"); // null: nothing new
        QTest::newRow("nothing selected") << QStringList{"start"} << QString();
        QTest::newRow("selected before the start") << QStringList{"select a", "start"} << QString();
        QTest::newRow("selected after the start") << QStringList{"start", "select a"} << QString("a");
        QTest::newRow("taken, nothing since") << QStringList{"start", "select a", "take"} << QString();
        QTest::newRow("taken, the same words selected anew")
            << QStringList{"start", "select a", "take", "select a"} << QString("a");
        QTest::newRow("selected twice, taken once")
            << QStringList{"start", "select a", "select b", "take"} << QString();
        QTest::newRow("blank") << QStringList{"start", "select  \n\u00a0"} << QString();
        QTest::newRow("no text") << QStringList{"start", "select"} << QString();
        QTest::newRow("words, then no text") << QStringList{"start", "select a", "select"} << QString();
    }

    void selectionCountsWhenSelectedAnew()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, taken);
        FakeClipboardBackend fake;
        fake.items = {{"text/plain", "the user's own"}};
        ClipboardBackend::setInstance(&fake);
        std::unique_ptr<ClipboardUtils> utils;
        for (const QString &step : steps) {
            if (step == "start")
                utils = std::make_unique<ClipboardUtils>();
            else if (step == "take")
                utils->takeSelection();
            else if (step == "select")
                fake.select(std::nullopt);
            else
                fake.select(step.mid(7));
        }
        QCOMPARE(utils->isSelectionNull(), taken.isNull());
        if (!taken.isNull()) {
            QCOMPARE(utils->takeSelection(), taken);
            QVERIFY(utils->isSelectionNull());
        }
        // The clipboard is neither opened nor written.
        QCOMPARE(fake.openAttempts, 0);
        QCOMPARE(fake.writes, 0);
        ClipboardBackend::setInstance(nullptr);
    }

    // The server's clock at the start; the press as ms after the cutoff that the first taken
    // selection left (negative: before it); whether another program selects after the press.
    void aPressIsThePresent_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<qint64>("pressAfter");
        QTest::addColumn<bool>("selectedAfter");
        QTest::addColumn<QString>("taken"); // null: nothing new
        const qint64 past31Bits = (qint64(1) << 31) + 1000;
        const quint32 nearWrap = 0xffffffffu - (1u << 30);
        QTest::newRow("a second later") << 1000u << qint64(1000) << true << QString("new");
        QTest::newRow("2^31 ms and a second later") << 1000u << past31Bits << true << QString("new");
        QTest::newRow("a second later, across the wrap")
            << 0xffffff00u << qint64(1000) << true << QString("new");
        QTest::newRow("2^31 ms and a second later, across the wrap")
            << nearWrap << past31Bits << true << QString("new");
        // The same gesture once more, after its selection was taken.
        QTest::newRow("the same press again") << 100000u << qint64(-3000) << false << QString();
        QTest::newRow("the same press again, across the wrap")
            << 0xffffffffu << qint64(-3000) << false << QString();
    }

    void aPressIsThePresent()
    {
        QFETCH(quint32, start);
        QFETCH(qint64, pressAfter);
        QFETCH(bool, selectedAfter);
        QFETCH(QString, taken);
        FakeClipboardBackend fake;
        fake.serverTime = start;
        ClipboardBackend::setInstance(&fake);
        ClipboardUtils utils;
        fake.select(QStringLiteral("old"));
        QCOMPARE(utils.takeSelection(), QStringLiteral("old"));
        const quint32 cutoff = *fake.selectionSince + 1;

        const quint32 press = cutoff + quint32(pressAfter);
        utils.ignoreSelectionsBefore(press);
        if (selectedAfter) {
            fake.serverTime = press;
            fake.select(QStringLiteral("new"));
        }
        QCOMPARE(utils.isSelectionNull(), taken.isNull());
        if (!taken.isNull())
            QCOMPARE(utils.takeSelection(), taken);
        ClipboardBackend::setInstance(nullptr);
    }

    void busyClipboardDuringSave()
    {
        FakeClipboardBackend fake;
        fake.items = {{"text/plain", "mine"}};
        fake.busyOpens = -1;
        ClipboardBackend::setInstance(&fake);
        ClipboardUtils utils;
        QSignalSpy result(&utils, &ClipboardUtils::signalCacheClipboardResult);
        QElapsedTimer clock;
        clock.start();
        QTest::ignoreMessage(QtDebugMsg, "OpenClipboard Failed!");
        emit utils.cacheClipboard();
        QVERIFY(result.wait(2000));
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(result.at(0).at(0).toBool(), false);
        QCOMPARE(fake.openAttempts, 35);
        QVERIFY2(elapsed >= 34 * 5 - 10 && elapsed < 1500, QByteArray::number(elapsed));
        QCOMPARE(fake.items.size(), 1);

        // Nothing is pending after a failed save: a restore leaves the clipboard alone.
        fake.busyOpens = 0;
        emit utils.revertClipboard();
        settle();
        QCOMPARE(fake.writes, 0);
        ClipboardBackend::setInstance(nullptr);
    }

    void busyClipboardDuringRestoreKeepsTheSave()
    {
        FakeClipboardBackend fake;
        fake.items = {{"text/plain", "mine"}, {"image/png", "png"}, {kPrivate, "x"}};
        fake.unreadable = QStringList{"image/png"};
        ClipboardBackend::setInstance(&fake);
        ClipboardUtils utils;
        QSignalSpy result(&utils, &ClipboardUtils::signalCacheClipboardResult);
        emit utils.cacheClipboard();
        QTRY_COMPARE(result.count(), 1);
        QVERIFY(fake.items.isEmpty());

        fake.busyOpens = -1;
        fake.openAttempts = 0;
        QTest::ignoreMessage(QtDebugMsg, "OpenClipboard Failed!");
        emit utils.revertClipboard();
        QTRY_COMPARE_WITH_TIMEOUT(fake.openAttempts, 100, 3000);
        settle();
        QCOMPARE(fake.writes, 0);

        // The save is still pending, so a later restore succeeds; the unreadable format was skipped.
        fake.busyOpens = 0;
        emit utils.revertClipboard();
        QTRY_COMPARE(fake.writes, 1);
        const QVector<ClipboardBackend::Item> expected{{"text/plain", "mine"}, {kPrivate, "x"}};
        QCOMPARE(fake.items, expected);
        ClipboardBackend::setInstance(nullptr);
    }

    void commandsRunInOrderWhileRetrying()
    {
        FakeClipboardBackend fake;
        fake.items = {{"text/plain", "mine"}};
        fake.busyOpens = 3;
        ClipboardBackend::setInstance(&fake);
        ClipboardUtils utils;
        QSignalSpy result(&utils, &ClipboardUtils::signalCacheClipboardResult);
        emit utils.cacheClipboard();
        emit utils.revertClipboard();
        QTRY_COMPARE(fake.writes, 1);
        QCOMPARE(result.count(), 1);
        QVERIFY(result.at(0).at(0).toBool());
        QCOMPARE(fake.items, (QVector<ClipboardBackend::Item>{{"text/plain", "mine"}}));

        fake.busyOpens = -1;
        QVERIFY(utils.isClipboardNull()); // text present but the clipboard never opens
        ClipboardBackend::setInstance(nullptr);
    }
};

QTEST_MAIN(TestClipboardUtils)
#include "tst_clipboardutils.moc"
