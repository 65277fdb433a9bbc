#include "platform/LinuxInputMethodProbe.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QtTest>

#include <csignal>

// What a program that types through fcitx5's D-Bus front end tells it about itself.
struct ClientProperty
{
    QString name, value;
};
Q_DECLARE_METATYPE(ClientProperty)
QDBusArgument &operator<<(QDBusArgument &arg, const ClientProperty &p)
{
    arg.beginStructure();
    arg << p.name << p.value;
    arg.endStructure();
    return arg;
}
const QDBusArgument &operator>>(const QDBusArgument &arg, ClientProperty &p)
{
    arg.beginStructure();
    arg >> p.name >> p.value;
    arg.endStructure();
    return arg;
}

// The probe against real fcitx5 and ibus-daemon processes, each on a private session bus and
// in a private home with an input-method profile of its own.
class TestLinuxInputMethodProbe : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_fcitx;
    QProcess m_ibus;
    QString m_inputContext; // object path of our input field in fcitx5

    static QDBusConnection bus() { return QDBusConnection::sessionBus(); }

    static bool registered(const QString &service)
    {
        return bus().interface()->isServiceRegistered(service).value();
    }

    static QDBusMessage call(const QString &service, const QString &path, const QString &interface,
                             const QString &method, const QVariantList &args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method);
        m.setArguments(args);
        return bus().call(m, QDBus::Block, 5000);
    }

    static QDBusMessage fcitx(const QString &method)
    {
        return call("org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1", method);
    }

    static void stop(QProcess &p)
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(5000)) {
            p.kill();
            p.waitForFinished(2000);
        }
    }

    // Far above what IBus needs on a loaded machine: the first switch to pinyin starts its
    // engine, which loads a dictionary.
    static constexpr int kIbusLimitMs = 60000;

    static QString ibusEngine()
    {
        QProcess ibus;
        ibus.start("ibus", {"engine"});
        if (!ibus.waitForFinished(kIbusLimitMs)) {
            ibus.kill();
            ibus.waitForFinished();
        }
        return QString::fromUtf8(ibus.readAllStandardOutput()).trimmed();
    }

    // Switches IBus to an engine and waits until IBus names it.
    static bool useIbusEngine(const QString &engine)
    {
        QProcess ibus;
        ibus.start("ibus", {"engine", engine});
        if (!ibus.waitForFinished(kIbusLimitMs)) {
            ibus.kill();
            ibus.waitForFinished();
            return false;
        }
        return QTest::qWaitFor([&] { return ibusEngine() == engine; }, kIbusLimitMs);
    }

    void writeFile(const QString &relative, const QByteArray &text)
    {
        const QString path = m_home.filePath(relative);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    static InputMethodInfo probe()
    {
        LinuxInputMethodProbe probe;
        return probe.foregroundInputMethod();
    }

    // fcitx5 with the plain keyboard and pinyin; with its IBus front end it also serves IBus
    // programs and writes the IBus address file, naming the session bus.
    void startFcitx(bool ibusFrontEnd)
    {
        m_fcitx.setProcessChannelMode(QProcess::ForwardedChannels);
        m_fcitx.start("fcitx5", {"--disable=all",
                                 QString("--enable=dbus,dbusfrontend,keyboard,pinyin") +
                                     (ibusFrontEnd ? ",ibusfrontend" : ""),
                                 "-u", "testui"});
        QVERIFY(m_fcitx.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(registered("org.fcitx.Fcitx5"), 15000);
        if (ibusFrontEnd)
            QTRY_VERIFY_WITH_TIMEOUT(!LinuxInputMethodProbe::ibusAddress().isEmpty(), 15000);
    }

    // An input field of ours in fcitx5, with the focus.
    void focusFcitxField()
    {
        const QList<ClientProperty> client{{"program", "tst_linuxinputmethodprobe"}};
        const QDBusMessage created =
            call("org.fcitx.Fcitx5", "/org/freedesktop/portal/inputmethod", "org.fcitx.Fcitx.InputMethod1",
                 "CreateInputContext", {QVariant::fromValue(client)});
        QVERIFY2(created.type() == QDBusMessage::ReplyMessage, qPrintable(created.errorMessage()));
        m_inputContext = created.arguments().constFirst().value<QDBusObjectPath>().path();
        QVERIFY(!m_inputContext.isEmpty());
        call("org.fcitx.Fcitx5", m_inputContext, "org.fcitx.Fcitx.InputContext1", "FocusIn");
        QTRY_COMPARE(fcitx("State").arguments().value(0).toInt(), 1);
    }

    void startIbus()
    {
        m_ibus.setProcessChannelMode(QProcess::ForwardedChannels);
        m_ibus.start("ibus-daemon", {"--panel=disable", "--emoji-extension=disable"});
        QVERIFY(m_ibus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(!LinuxInputMethodProbe::ibusAddress().isEmpty(), 15000);
    }

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        qDBusRegisterMetaType<ClientProperty>();
        qDBusRegisterMetaType<QList<ClientProperty>>();
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            qputenv(name, m_home.path().toUtf8());
        qunsetenv("IBUS_ADDRESS");
        // The group offers the plain US keyboard and pinyin; fcitx5 starts on the keyboard.
        writeFile("fcitx5/profile", "[Groups/0]\nName=Default\nDefault Layout=us\nDefaultIM=pinyin\n\n"
                                    "[Groups/0/Items/0]\nName=keyboard-us\nLayout=\n\n"
                                    "[Groups/0/Items/1]\nName=pinyin\nLayout=\n\n"
                                    "[GroupOrder]\n0=Default\n");

        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(5000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(bus().isConnected());
    }

    // A case that failed half-way leaves nothing running for the next one.
    void cleanup()
    {
        stop(m_ibus);
        stop(m_fcitx);
    }

    void cleanupTestCase()
    {
        stop(m_ibus);
        stop(m_fcitx);
        QDBusConnection::disconnectFromBus(bus().name());
        stop(m_bus);
    }

    // Neither framework runs: text goes through, at once, and asking did not start fcitx5 through
    // its D-Bus activation file.
    void withoutAFrameworkTextGoesThrough()
    {
        QElapsedTimer clock;
        clock.start();
        const InputMethodInfo info = probe();
        QVERIFY(info.acceptsUnicode);
        QVERIFY(info.description.isEmpty());
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(300);
        QVERIFY(!registered("org.fcitx.Fcitx5"));
    }

    // fcitx5 with our input field focused: pinyin composing is in the way, by its name; the plain
    // keyboard and a framework that has gone are not.
    void fcitxInTheWayOnlyWhileComposing()
    {
        startFcitx(false);
        // Before any field has the focus, fcitx5 has no state to tell.
        QVERIFY(probe().acceptsUnicode);
        focusFcitxField();

        QVERIFY(probe().acceptsUnicode); // the plain keyboard

        fcitx("Activate");
        QTRY_COMPARE(fcitx("State").arguments().value(0).toInt(), 2);
        QCOMPARE(fcitx("CurrentInputMethod").arguments().value(0).toString(), QString("pinyin"));
        InputMethodInfo info = probe();
        QVERIFY(!info.acceptsUnicode);
        QCOMPARE(info.description, QString("Pinyin"));

        fcitx("Deactivate");
        QTRY_COMPARE(fcitx("State").arguments().value(0).toInt(), 1);
        QVERIFY(probe().acceptsUnicode);

        fcitx("Activate");
        QTRY_COMPARE(fcitx("State").arguments().value(0).toInt(), 2);
        fcitx("Exit");
        QVERIFY(m_fcitx.waitForFinished(10000));
        QTRY_VERIFY(!registered("org.fcitx.Fcitx5"));
        QVERIFY(probe().acceptsUnicode);
    }

    // IBus on its own bus, found through the address file it writes for this display: a pinyin
    // engine is in the way, by its long name; the US layout engine and a daemon that has ended are
    // not.
    void ibusInTheWayWithAPinyinEngine()
    {
        startIbus();

        LinuxInputMethodProbe probe; // one probe keeps its IBus connection from check to check
        QVERIFY(probe.foregroundInputMethod().acceptsUnicode); // no engine chosen yet

        QVERIFY(useIbusEngine("libpinyin"));
        InputMethodInfo info = probe.foregroundInputMethod();
        QVERIFY(!info.acceptsUnicode);
        QCOMPARE(info.description, QString("Intelligent Pinyin"));

        QVERIFY(useIbusEngine("xkb:us::eng"));
        QVERIFY(probe.foregroundInputMethod().acceptsUnicode);

        QVERIFY(useIbusEngine("libpinyin"));
        QVERIFY(!probe.foregroundInputMethod().acceptsUnicode);
        stop(m_ibus);
        // Its address file stays behind, naming a bus nobody answers on.
        QVERIFY(!QDir(m_home.filePath("ibus/bus")).isEmpty());
        QVERIFY(LinuxInputMethodProbe::ibusAddress().isEmpty());
        QVERIFY(probe.foregroundInputMethod().acceptsUnicode);
    }

    // Both frameworks at once: whichever composes is found.
    void withBothRunningEachIsFound()
    {
        startFcitx(false);
        startIbus();
        focusFcitxField();
        LinuxInputMethodProbe probe;

        fcitx("Activate");
        QTRY_COMPARE(fcitx("State").arguments().value(0).toInt(), 2);
        QCOMPARE(probe.foregroundInputMethod().description, QString("Pinyin"));

        fcitx("Deactivate");
        QTRY_COMPARE(fcitx("State").arguments().value(0).toInt(), 1);
        QVERIFY(useIbusEngine("libpinyin"));
        QCOMPARE(probe.foregroundInputMethod().description, QString("Intelligent Pinyin"));
        stop(m_ibus);
        stop(m_fcitx);
    }

    // A framework that hangs (here: stopped) holds the check up once, and never past its time:
    // fcitx5 with its IBus front end, whose address file names the same hung process, an
    // ibus-daemon that still accepts connections on its socket, and both at once.
    void aHungFrameworkHoldsTheCheckUpOnce_data()
    {
        QTest::addColumn<bool>("withFcitx");
        QTest::addColumn<bool>("withIbus");
        QTest::newRow("fcitx5 serving IBus too") << true << false;
        QTest::newRow("ibus-daemon") << false << true;
        QTest::newRow("fcitx5 and ibus-daemon") << true << true;
    }
    void aHungFrameworkHoldsTheCheckUpOnce()
    {
        QFETCH(bool, withFcitx);
        QFETCH(bool, withIbus);
        QList<QProcess *> hung;
        if (withFcitx) {
            startFcitx(!withIbus); // one IBus address file at a time
            hung << &m_fcitx;
        }
        if (withIbus) {
            startIbus();
            hung << &m_ibus;
        }
        if (QTest::currentTestFailed())
            return;
        const auto wake = qScopeGuard([&] {
            for (QProcess *p : hung)
                ::kill(pid_t(p->processId()), SIGCONT);
            stop(m_ibus);
            stop(m_fcitx);
        });
        for (QProcess *p : hung)
            QCOMPARE(::kill(pid_t(p->processId()), SIGSTOP), 0);

        // A check that asked past its time would take twice it at least; the half in between
        // leaves room for a loaded machine to wake the waiting thread late.
        constexpr int kCheckMs = 600;
        LinuxInputMethodProbe probe(kCheckMs);
        for (int check = 0; check < 2; ++check) {
            QElapsedTimer clock;
            clock.start();
            QVERIFY(probe.foregroundInputMethod().acceptsUnicode);
            QVERIFY2(clock.elapsed() < kCheckMs * 3 / 2,
                     qPrintable(QString("check %1: %2 ms").arg(check).arg(clock.elapsed())));
        }
    }
};

QTEST_GUILESS_MAIN(TestLinuxInputMethodProbe)
#include "tst_linuxinputmethodprobe.moc"
