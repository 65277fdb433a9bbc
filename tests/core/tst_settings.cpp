#include "FakeDataProtection.h"
#include "LogCapture.h"
#include "core/UserConfigUtils.h"
#include "platform/AppPaths.h"

#include <QtTest>

#include <memory>

namespace {

QString iniText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

QVariant storedValue(const QString &path, const QString &key)
{
    QSettings s(path, QSettings::IniFormat);
    return s.value(QStringLiteral("config/") + key);
}

// The in-memory value of a setting by its ini key.
QVariant valueOf(const UserPreferences &p, const QString &key)
{
#define VORLIX_VALUE_OF(kind, type, field, Name, def)                                                        \
    if (key == QLatin1String(#field))                                                                        \
        return QVariant(p.field);
    VORLIX_USER_PREFERENCES(VORLIX_VALUE_OF)
#undef VORLIX_VALUE_OF
#define VORLIX_MEMORY_VALUE_OF(field, Name)                                                                  \
    if (key == QLatin1String(#field))                                                                        \
        return QVariant(p.field);
    VORLIX_MEMORY_PREFERENCES(VORLIX_MEMORY_VALUE_OF)
#undef VORLIX_MEMORY_VALUE_OF
    return QVariant();
}

void writeIni(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_ini;
    int m_run = 0;

private slots:
    void init()
    {
        // A fresh path each time: QSettings caches files by path, size and time.
        m_ini = m_dir.filePath(QStringLiteral("%1/data/preferences.ini").arg(++m_run));
    }

    void defaultsWithoutFileAndNoFileUntilFirstChange()
    {
        UserConfigUtils settings(m_ini);
        QCOMPARE(settings.getDpiValue(), 3);
        QCOMPARE(settings.getWorkTime(), 7200000);
        QCOMPARE(settings.getDelayOpenDeviceTime(), 2000);
        QCOMPARE(settings.getTextTranslateLanguage(), 2);
        QCOMPARE(settings.getLastVoiceTranslateTargetLanguage(), 7);
        for (int v : {settings.getCheckUpdate(), settings.getIsAutoSendMode(), settings.getIsEnterSend(),
                      settings.getIsSpaceSend(), settings.getCalendarPhrases(), settings.getRestRemind(),
                      settings.getBleDataSize()})
            QCOMPARE(v, 1);
        QCOMPARE(settings.getRecognitionLanguage(), 0);
        QCOMPARE(settings.getIsIFlySpeech(), 0);
        QCOMPARE(settings.getPType(), 0);
        QVERIFY(settings.getHotWord().isEmpty());
        QVERIFY(settings.getSocks5Pw().isNull() || settings.getSocks5Pw().isEmpty());
        settings.stopWriter();
        QVERIFY(QFileInfo(QFileInfo(m_ini).path()).isDir());
        QVERIFY(!QFile::exists(m_ini));

        settings.setKeyType(2);
        QCOMPARE(storedValue(m_ini, "keyType").toInt(), 2);
    }

    void storedValuesAreConverted_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("number") << QByteArray("dpiValue=1") << "dpiValue" << QVariant(1);
        QTest::newRow("not a number") << QByteArray("dpiValue=abc") << "dpiValue" << QVariant(0);
        QTest::newRow("number with list") << QByteArray("workTime=1,2") << "workTime" << QVariant(0);
        QTest::newRow("empty number")
            << QByteArray("delayOpenDeviceTime=") << "delayOpenDeviceTime" << QVariant(0);
        QTest::newRow("truth true") << QByteArray("isIFlySpeech=true") << "isIFlySpeech" << QVariant(1);
        QTest::newRow("truth 0") << QByteArray("isIFlySpeech=0") << "isIFlySpeech" << QVariant(0);
        QTest::newRow("truth FALSE") << QByteArray("setTranKey=FALSE") << "setTranKey" << QVariant(0);
        QTest::newRow("truth empty") << QByteArray("setTranKey=") << "setTranKey" << QVariant(0);
        QTest::newRow("truth other text") << QByteArray("setTranKey=yes") << "setTranKey" << QVariant(1);
        QTest::newRow("truth 2") << QByteArray("setTranKey=2") << "setTranKey" << QVariant(1);
        QTest::newRow("text") << QByteArray("httpHost=proxy.local") << "httpHost" << QVariant("proxy.local");
        QTest::newRow("text with comma") << QByteArray("hotWord=a, b") << "hotWord" << QVariant("a, b");
        QTest::newRow("clear password") << QByteArray("httpPw=plain") << "httpPw" << QVariant("plain");
        QTest::newRow("clear password that is Base64 of no text")
            << QByteArray("httpPw=abcd") << "httpPw" << QVariant("abcd");
        QTest::newRow("Base64-only password")
            << QByteArray("httpPw=cGEgc3Mh") << "httpPw" << QVariant("pa ss!");
        QTest::newRow("protected password")
            << "httpPw=" + QByteArray("fake-protected:pw").toBase64() << "httpPw" << QVariant("pw");
        QTest::newRow("memory-only key ignored") << QByteArray("hostName=h") << "hostName" << QVariant("");
    }
    void storedValuesAreConverted()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        QDir().mkpath(QFileInfo(m_ini).path());
        writeIni(m_ini, "[config]\n" + line + "\n");
        FakeDataProtection fake;
        DataProtection::setInstance(&fake);
        {
            UserConfigUtils settings(m_ini);
            const QVariant actual = valueOf(settings.snapshot(), key);
            QVERIFY(actual.isValid());
            QCOMPARE(actual.toString(), expected.toString());
            settings.stopWriter();
        }
        DataProtection::setInstance(nullptr);
        // Reading never writes, but for a password that was not stored protected: that is
        // stored protected at once.
        const bool inClear = key.endsWith("Pw") && !line.contains(QByteArray("fake-protected:").toBase64());
        if (inClear) {
            QCOMPARE(fake.protectedTexts(), QByteArrayList{expected.toByteArray()});
            QCOMPARE(storedValue(m_ini, key).toString(),
                     QString::fromLatin1(("fake-protected:" + expected.toByteArray()).toBase64()));
        } else {
            QCOMPARE(iniText(m_ini), QString::fromLatin1("[config]\n" + line + "\n"));
        }
    }

    void changesBroadcastAndUnchangedValueRules()
    {
        UserConfigUtils settings(m_ini);
        QSignalSpy change(&settings, &UserConfigUtils::signalChange);
        QSignalSpy update(&settings, &UserConfigUtils::signalUpdate);
        // Every listener sees signalChange first.
        QStringList order;
        connect(&settings, &UserConfigUtils::signalChange, this, [&] { order << "change"; });
        connect(&settings, &UserConfigUtils::signalUpdate, this, [&] { order << "update"; });

        settings.setRecognitionLanguage(0); // unchanged: nothing at all
        settings.stopWriter();
        QCOMPARE(change.count(), 0);
        QCOMPARE(update.count(), 0);
        QVERIFY(!QFile::exists(m_ini));

        settings.setRecognitionLanguage(4);
        settings.setDpiValue(3); // unchanged, still broadcast and written
        settings.setSaveDongleID(QStringLiteral("D-1"));
        QCOMPARE(order, QStringList({"change", "update", "change", "update", "change", "update"}));
        QCOMPARE(update.at(0), QVariantList({"recognitionLanguage", QVariant(4)}));
        QCOMPARE(update.at(1), QVariantList({"dpiValue", QVariant(3)}));
        QCOMPARE(update.at(1).at(1).userType(), int(QMetaType::Int));
        QCOMPARE(update.at(2).at(1).userType(), int(QMetaType::QString));
        QCOMPARE(storedValue(m_ini, "dpiValue").toString(), QStringLiteral("3"));
        QCOMPARE(storedValue(m_ini, "recognitionLanguage").toInt(), 4);

        QFile::remove(m_ini);
        settings.setRecognitionLanguage(4);
        QVERIFY(!QFile::exists(m_ini));
        settings.setDpiValue(3);
        QVERIFY(QFile::exists(m_ini));
    }

    void writesFollowTheOrderOfChangesOnTheWriterThread()
    {
        UserConfigUtils settings(m_ini);
        QSignalSpy spy(&settings, &UserConfigUtils::signalUpdate);
        for (int i = 0; i < 50; ++i)
            settings.setWorkTime(i);
        settings.setPType(2);
        // A change made on another thread is broadcast there and still written.
        std::unique_ptr<QThread> other(QThread::create([&] { settings.setSaveRemoteID("R-9"); }));
        other->start();
        QVERIFY(other->wait(5000));
        settings.stopWriter();
        QCOMPARE(storedValue(m_ini, "workTime").toInt(), 49);
        QCOMPARE(storedValue(m_ini, "pType").toInt(), 2);
        QCOMPARE(storedValue(m_ini, "saveRemoteID").toString(), QStringLiteral("R-9"));
        QCOMPARE(settings.getWorkTime(), 49);
    }

    void aChangeOvertakenByAnotherThreadStillLeavesTheNewestValueInTheFile()
    {
        UserConfigUtils settings(m_ini);
        // This thread has stored 1 but not yet broadcast it when another thread stores and
        // broadcasts 2: memory holds 2, and so must the file.
        connect(
            &settings, &UserConfigUtils::signalChange, &settings,
            [&settings] {
                if (settings.getDpiValue() != 1)
                    return;
                std::unique_ptr<QThread> other(QThread::create([&settings] { settings.setDpiValue(2); }));
                other->start();
                other->wait();
            },
            Qt::DirectConnection);
        settings.setDpiValue(1);
        settings.stopWriter();
        QCOMPARE(settings.getDpiValue(), 2);
        QCOMPARE(storedValue(m_ini, "dpiValue").toInt(), 2);
    }

    void textAndMemoryOnlyFieldsRoundTrip()
    {
        const QString hot = QStringLiteral("你好世界\n第二行, with comma\n\"quoted\" = x");
        {
            UserConfigUtils settings(m_ini);
            settings.setHotWord(hot);
            QVERIFY(settings.getHostName().isEmpty());
        }
        UserConfigUtils again(m_ini);
        QCOMPARE(again.getHotWord(), hot);
        for (const QString &text : {again.getHostName(), again.getPort(), again.getUn(), again.getPw()})
            QVERIFY(text.isEmpty());
        const QString file = iniText(m_ini);
        for (const char *key : {"hostName", "port=", "un=", "pw="})
            QVERIFY2(!file.contains(QLatin1String(key)), key);
    }

    void passwordsAreStoredProtected()
    {
        QDir().mkpath(QFileInfo(m_ini).path());
        writeIni(m_ini, "[config]\nhttpPw=clear-one\nsocks5Pw=clear-two\n");
        {
            // One start leaves no password in clear, though none was changed.
            UserConfigUtils settings(m_ini);
            QCOMPARE(settings.getHttpPw(), QStringLiteral("clear-one"));
            QCOMPARE(settings.getSocks5Pw(), QStringLiteral("clear-two"));
            settings.stopWriter();
            QVERIFY(!iniText(m_ini).contains(QLatin1String("clear-")));
        }
        {
            UserConfigUtils settings(m_ini);
            QCOMPARE(settings.getHttpPw(), QStringLiteral("clear-one"));
            QSignalSpy update(&settings, &UserConfigUtils::signalUpdate);
            settings.setHttpPw(QStringLiteral("new-secret"));
            QCOMPARE(update.at(0).at(1).toString(), QStringLiteral("new-secret"));
        }
        const QString file = iniText(m_ini);
        QVERIFY(!file.contains(QLatin1String("new-secret")));
        QVERIFY(!storedValue(m_ini, "httpPw").toString().isEmpty());
        UserConfigUtils again(m_ini);
        QCOMPARE(again.getHttpPw(), QStringLiteral("new-secret"));
        QCOMPARE(again.getSocks5Pw(), QStringLiteral("clear-two"));
    }

    void passwordIsNeverWrittenInClearWhenProtectionFails()
    {
        FakeDataProtection fake;
        fake.available = false;
        DataProtection::setInstance(&fake);
        {
            UserConfigUtils settings(m_ini);
            settings.setSocks5Pw(QStringLiteral("topsecret"));
            settings.stopWriter();
            QCOMPARE(settings.getSocks5Pw(), QStringLiteral("topsecret"));
        }
        DataProtection::setInstance(nullptr);
        QCOMPARE(fake.protectedTexts(), QByteArrayList({"topsecret"}));
        QVERIFY(!iniText(m_ini).contains(QLatin1String("topsecret")));
        QCOMPARE(storedValue(m_ini, "socks5Pw").toString(), QString());
    }

    // Protected, but its key is gone now: kept as it is, it may open again once the key is back.
    void aPasswordThatCannotBeOpenedIsKept()
    {
        QDir().mkpath(QFileInfo(m_ini).path());
        const QByteArray content =
            "[config]\nsocks5Pw=" + QByteArray("fake-protected:good").toBase64() + "\n";
        writeIni(m_ini, content);
        FakeDataProtection fake;
        fake.available = false;
        DataProtection::setInstance(&fake);
        {
            UserConfigUtils settings(m_ini);
            settings.stopWriter();
        }
        DataProtection::setInstance(nullptr);
        QCOMPARE(iniText(m_ini), QString::fromLatin1(content));
        QVERIFY(fake.protectedTexts().isEmpty());
    }

    void aProtectionFailureNeverOverwritesTheStoredPassword()
    {
        QDir().mkpath(QFileInfo(m_ini).path());
        const QByteArray stored = QByteArray("fake-protected:good-one").toBase64();
        writeIni(m_ini, "[config]\nhttpPw=" + stored + "\n");
        FakeDataProtection fake;
        DataProtection::setInstance(&fake);
        {
            UserConfigUtils settings(m_ini);
            QCOMPARE(settings.getHttpPw(), QStringLiteral("good-one"));
            fake.available = false;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot protect.*httpPw"));
            settings.setHttpPw(QStringLiteral("good-one"));
            settings.stopWriter();
        }
        DataProtection::setInstance(nullptr);
        QCOMPARE(storedValue(m_ini, "httpPw").toByteArray(), stored);
    }

    void nothingIsLostAtQuit()
    {
        auto *settings = new UserConfigUtils(m_ini);
        QSignalSpy stopping(settings, &UserConfigUtils::aboutToStopWriter);
        for (int i = 0; i <= 200; ++i)
            settings->setHotWord(QString::number(i));
        settings->setAudioOnOff(1);
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec(); // aboutToQuit flushes and stops the writer
        QCOMPARE(stopping.count(), 1);
        QCOMPARE(storedValue(m_ini, "hotWord").toString(), QStringLiteral("200"));
        QCOMPARE(storedValue(m_ini, "audioOnOff").toInt(), 1);
        // After quit a change is written at once on the calling thread.
        settings->setDpiValue(0);
        QCOMPARE(storedValue(m_ini, "dpiValue").toInt(), 0);
        // A change made on another thread now is refused with a log line: the threads that
        // change settings were told to stop before the final flush.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("change of deviceModeType refused"));
        std::unique_ptr<QThread> other(QThread::create([settings] { settings->setDeviceModeType(2); }));
        other->start();
        QVERIFY(other->wait(5000));
        QCOMPARE(settings->getDeviceModeType(), 0);
        QVERIFY(!storedValue(m_ini, "deviceModeType").isValid());
        delete settings;
    }

    void unusableFileDoesNotStopTheService()
    {
        // A folder where the file should be: nothing can be read or written, as for a file
        // without permissions (which would not stop a test run as root).
        QVERIFY(QDir().mkpath(m_ini));
        UserConfigUtils settings(m_ini);
        QCOMPARE(settings.getDpiValue(), 3);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("UCWorker::onUpdate cannot write.*pType"));
        settings.setPType(1);
        settings.stopWriter();
        QCOMPARE(settings.getPType(), 1);
        QVERIFY(QFileInfo(m_ini).isDir());
        QDir(m_ini).removeRecursively();
    }

    // A file Qt cannot parse is copied aside before the first write rewrites it from the little
    // that could be read, and the write's log line says what happened.
    void unreadableFileIsKeptBeforeItIsRewritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QString text = QStringLiteral("[config]\r\ndpiValue=1\r\nhotWord=你好\r\n");
        QByteArray utf16("\xff\xfe");
        for (const QChar c : text)
            utf16 += QByteArray(1, char(c.unicode() & 0xff)) + QByteArray(1, char(c.unicode() >> 8));
        QTest::newRow("UTF-16") << utf16;
        QTest::newRow("section line without ]") << QByteArray("[config\ndpiValue=1\nhotWord=x\n");
    }
    void unreadableFileIsKeptBeforeItIsRewritten()
    {
        QFETCH(QByteArray, content);
        QDir().mkpath(QFileInfo(m_ini).path());
        writeIni(m_ini, content);
        const auto startAndWrite = [this](int value) {
            LogCapture log;
            UserConfigUtils settings(m_ini);
            settings.setDataLog(QString::number(value));
            settings.stopWriter();
            return log.messages().join(QLatin1Char('\n'));
        };
        QString log = startAndWrite(1);
        QVERIFY2(log.contains("cannot be read as a settings file"), qPrintable(log));
        QVERIFY(log.contains(m_ini + ".bad"));
        QVERIFY2(!log.contains("cannot write"), qPrintable(log));
        QVERIFY2(log.contains("UCWorker::onUpdate wrote"), qPrintable(log));
        QFile kept(m_ini + ".bad");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        QCOMPARE(storedValue(m_ini, "dataLog").toString(), QStringLiteral("1"));

        // Sound again: nothing more is kept, and writes log nothing.
        log = startAndWrite(2);
        QVERIFY2(!log.contains("settings file") && !log.contains("UCWorker"), qPrintable(log));
        QVERIFY(!QFile::exists(m_ini + ".bad.1"));

        // Damaged again another way: the earlier copy stays, the new one goes beside it.
        writeIni(m_ini, "[config\n" + content);
        startAndWrite(3);
        QVERIFY(kept.seek(0));
        QCOMPARE(kept.readAll(), content);
        QFile second(m_ini + ".bad.1");
        QVERIFY(second.open(QIODevice::ReadOnly));
        QCOMPARE(second.readAll(), "[config\n" + content);
    }

    void binaryGarbageReadsAsDefaultsAndIsReplacedOnWrite()
    {
        QDir().mkpath(QFileInfo(m_ini).path());
        QByteArray junk;
        for (int i = 0; i < 512; ++i)
            junk.append(char((i * 37) & 0xff));
        writeIni(m_ini, junk);
        UserConfigUtils settings(m_ini);
        QCOMPARE(settings.getBleDataSize(), 1);
        settings.setBleDataSize(0);
        settings.stopWriter();
        UserConfigUtils again(m_ini);
        QCOMPARE(again.getBleDataSize(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
