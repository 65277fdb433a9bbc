#include "platform/GioDesktopApplications.h"

#include "DesktopEntryFolders.h"

#include <QtTest>

#include <memory>

// Entries as a desktop has them, read by GIO from folders of the test's own.
class TestGioDesktopApplications : public QObject
{
    Q_OBJECT

    std::unique_ptr<DesktopEntryFolders> folders;
    QByteArray oldPath;
    QString wechat;
    QString editor;
    QMap<QString, DesktopApplication> byId;

private slots:
    void initTestCase()
    {
        folders = std::make_unique<DesktopEntryFolders>();
        wechat = folders->writeRecorder("opt/We Chat/wechat");
        editor = folders->writeRecorder("bin/editor");
        oldPath = qgetenv("PATH");
        qputenv("PATH", folders->path("bin").toUtf8() + ':' + oldPath);
        const QString user = folders->userApplications();
        const QString system = folders->systemApplications();

        folders->writeEntry(user, "wechat.desktop",
                            {"Name=WeChat", "Name[zh_CN]=微信", "Exec=\"" + wechat + "\" %U"});
        folders->writeEntry(system, "editor.desktop",
                            {"Name=Editor", "Name[zh_TW]=編輯器", "Exec=editor --new-window %F --rate=50%%"});
        folders->writeEntry(system, "viewer.desktop", {"Name=Viewer", "Name[zh]=查看器", "Exec=editor"});
        folders->writeEntry(system, "hidden.desktop", {"Name=Hidden", "Hidden=true", "Exec=editor"});
        folders->writeEntry(system, "helper.desktop", {"Name=Helper", "NoDisplay=true", "Exec=editor"});
        folders->writeEntry(system, "tryexec.desktop",
                            {"Name=Try", "TryExec=" + folders->path("bin/absent"), "Exec=editor"});
        folders->writeEntry(system, "gone.desktop", {"Name=Gone", "Exec=" + folders->path("bin/absent")});
        // The user's folder hides the system's entry of the same id.
        folders->writeEntry(system, "removed.desktop", {"Name=Removed", "Exec=editor"});
        folders->writeEntry(user, "removed.desktop", {"Name=Removed", "Hidden=true", "Exec=editor"});

        GioDesktopApplications gio;
        for (const DesktopApplication &app : gio.applications())
            byId.insert(app.id, app);
    }

    void cleanupTestCase()
    {
        qputenv("PATH", oldPath);
        folders.reset();
    }

    void onlyVisibleStartableEntriesAreListed()
    {
        QCOMPARE(byId.keys(), (QStringList{"editor.desktop", "viewer.desktop", "wechat.desktop"}));
    }

    void entries_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("simplified Chinese name, quoted path with a space")
            << "wechat.desktop"
            << "微信" << wechat << wechat << QStringList();
        QTest::newRow("plain name, found on PATH, field codes dropped")
            << "editor.desktop"
            << "Editor"
            << "editor" << editor << QStringList{"--new-window", "--rate=50%"};
        QTest::newRow("Chinese name without region") << "viewer.desktop"
                                                     << "查看器"
                                                     << "editor" << editor << QStringList();
    }
    void entries()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, executable);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        const DesktopApplication app = byId.value(id);
        QCOMPARE(app.id, id);
        QCOMPARE(app.name, name);
        QCOMPARE(app.executable, executable);
        QCOMPARE(app.program, program);
        QCOMPARE(app.arguments, arguments);
    }
};

QTEST_GUILESS_MAIN(TestGioDesktopApplications)
#include "tst_giodesktopapplications.moc"
