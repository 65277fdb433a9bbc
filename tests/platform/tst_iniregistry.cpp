#include "platform/IniRegistry.h"

#include "LogCapture.h"

#include <QtTest>

namespace {
const QString kRun = QLatin1String(Registry::kRunKey);
const QString kAppPaths =
    QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestIniRegistry : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString storePath() const { return m_dir->filePath("data/registry.ini"); }
    QString autostartDir() const { return m_dir->filePath("config/autostart"); }

private slots:
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void valuesAndSubkeysRoundTrip()
    {
        IniRegistry reg(storePath(), autostartDir());
        QCOMPARE(reg.value(kAppPaths + "excel.exe", "Path"), QString());
        QVERIFY(reg.childKeys(kAppPaths).isEmpty());

        QVERIFY(reg.setValue(kAppPaths + "excel.exe", ".", "C:\\Office\\EXCEL.EXE"));
        QVERIFY(reg.setValue(kAppPaths + "WINWORD.EXE", "Path", "C:\\Office\\"));
        QVERIFY(reg.setValue("HKEY_CURRENT_USER\\Software\\kingsoft\\Office\\9.0\\common", "InstallRoot",
                             "C:\\WPS"));

        // A second store object on the same file sees everything.
        IniRegistry again(storePath(), autostartDir());
        QCOMPARE(again.childKeys(kAppPaths), (QStringList{"WINWORD.EXE", "excel.exe"}));
        QCOMPARE(again.value(kAppPaths + "excel.exe", "."), QStringLiteral("C:\\Office\\EXCEL.EXE"));
        QCOMPARE(again.value(kAppPaths + "excel.exe\\", ""), QStringLiteral("C:\\Office\\EXCEL.EXE"));
        QCOMPARE(again.value(kAppPaths + "WINWORD.EXE", "Path"), QStringLiteral("C:\\Office\\"));
        QCOMPARE(again.childKeys("HKEY_CURRENT_USER\\Software\\kingsoft\\Office\\"), QStringList{"9.0"});
        QCOMPARE(again.childKeys("HKEY_CURRENT_USER\\Software\\kingsoft\\Office\\9.0\\common"),
                 QStringList());

        // One section per hive, readable by hand.
        const QByteArray text = readAll(storePath());
        QVERIFY(text.contains("[HKEY_LOCAL_MACHINE]"));
        QVERIFY(text.contains("[HKEY_CURRENT_USER]"));
        // Nothing under the Run key, so no autostart entry.
        QVERIFY(!QFileInfo::exists(autostartDir()));
    }

    void runValueIsMirroredToAutostart()
    {
        IniRegistry reg(storePath(), autostartDir());
        const QString program = "/opt/my apps/\"odd\" $HOME 100%/back\\slash/Vorlix_Standard";
        QVERIFY(reg.setValue(kRun, "Vorlix_Standard", '"' + program + '"'));
        const QString entry = reg.autostartEntryPath("Vorlix_Standard");
        QCOMPARE(entry, autostartDir() + "/Vorlix_Standard.desktop");
        const QByteArray desktop = readAll(entry);
        QVERIFY(desktop.startsWith("[Desktop Entry]\n"));
        QVERIFY(desktop.contains("\nType=Application\n"));
        QVERIFY2(desktop.contains("\nExec=\"/opt/my apps/\\\\\"odd\\\\\" \\\\$HOME "
                                  "100%%/back\\\\\\\\slash/Vorlix_Standard\"\n"),
                 desktop.constData());

        // The bare form older versions wrote is mirrored the same way.
        QVERIFY(reg.setValue(kRun, "Vorlix_Standard", "/usr/bin/Vorlix_Standard"));
        QVERIFY(readAll(entry).contains("\nExec=\"/usr/bin/Vorlix_Standard\"\n"));

        // Switching off empties the value and removes the entry; the value stays in the key.
        QVERIFY(reg.setValue(kRun, "Vorlix_Standard", QString()));
        QVERIFY(!QFileInfo::exists(entry));
        QVERIFY(readAll(storePath()).contains("Run\\Vorlix_Standard="));
        QVERIFY(reg.setValue(kRun, "Vorlix_Standard", QString()));
    }

    void damagedStoreIsReadButNeverRewritten()
    {
        QVERIFY(QDir().mkpath(QFileInfo(storePath()).absolutePath()));
        const QByteArray damaged = "[HKEY_CURRENT_USER]\nSOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run\\"
                                   "Vorlix_Standard=/usr/bin/x\n[broken\n";
        {
            QFile f(storePath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(damaged);
        }
        IniRegistry reg(storePath(), autostartDir());
        LogCapture log;
        QCOMPARE(reg.value(kRun, "Vorlix_Standard"), QStringLiteral("/usr/bin/x"));
        QVERIFY(log.contains("damaged"));
        QVERIFY(!reg.setValue(kRun, "Vorlix_Standard", QString()));
        QCOMPARE(readAll(storePath()), damaged);
        QVERIFY(!QFileInfo::exists(autostartDir()));

        // A folder where the file should be reads as empty and takes no writes.
        QVERIFY(QFile::remove(storePath()));
        QVERIFY(QDir().mkpath(storePath()));
        QCOMPARE(reg.value(kRun, "Vorlix_Standard"), QString());
        QVERIFY(!reg.setValue(kRun, "Vorlix_Standard", "x"));
        QVERIFY(QFileInfo(storePath()).isDir());
    }

    void unwritableAutostartFails()
    {
        // A file where the autostart folder should be.
        QVERIFY(QDir().mkpath(m_dir->filePath("config")));
        {
            QFile f(autostartDir());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        IniRegistry reg(storePath(), autostartDir());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write autostart entry"));
        QVERIFY(!reg.setValue(kRun, "Vorlix_Standard", "\"/usr/bin/Vorlix_Standard\""));
        // The store does not claim a registration the session will not carry out.
        QCOMPARE(reg.value(kRun, "Vorlix_Standard"), QString());
    }

    void unwritableStoreLeavesNoAutostartEntry()
    {
        // A file where the store's folder should be.
        QFile blocker(m_dir->filePath("data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IniRegistry reg(storePath(), autostartDir());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot write"));
        QVERIFY(!reg.setValue(kRun, "Vorlix_Standard", "\"/usr/bin/Vorlix_Standard\""));
        QVERIFY(!QFileInfo::exists(reg.autostartEntryPath("Vorlix_Standard")));
    }

    void autostartEntryThatCannotBeRemovedKeepsTheValue()
    {
        IniRegistry reg(storePath(), autostartDir());
        QVERIFY(reg.setValue(kRun, "Vorlix_Standard", "\"/usr/bin/Vorlix_Standard\""));
        // A folder in place of the entry cannot be removed as a file.
        const QString entry = reg.autostartEntryPath("Vorlix_Standard");
        QVERIFY(QFile::remove(entry));
        QVERIFY(QDir().mkpath(entry));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot remove autostart entry"));
        QVERIFY(!reg.setValue(kRun, "Vorlix_Standard", QString()));
        QCOMPARE(reg.value(kRun, "Vorlix_Standard"), QStringLiteral("\"/usr/bin/Vorlix_Standard\""));
    }

    void defaultAutostartFolderFollowsXdg()
    {
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/tmp/somewhere/config");
        QCOMPARE(IniRegistry::defaultAutostartDir(), QStringLiteral("/tmp/somewhere/config/autostart"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(IniRegistry::defaultAutostartDir(), QDir::homePath() + "/.config/autostart");
        if (!saved.isNull())
            qputenv("XDG_CONFIG_HOME", saved);
    }
};

QTEST_GUILESS_MAIN(TestIniRegistry)
#include "tst_iniregistry.moc"
