#include "app/SingleApplication.h"
#include "platform/AppPaths.h"
#include "views/mainwindow/MainWindowLeaves.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QtTest>

// Runs inside a SingleApplication, as the program does.
class TestSingleApplication : public QObject
{
    Q_OBJECT
private:
    static SingleApplication *app() { return static_cast<SingleApplication *>(qApp); }

    static void knock(const QByteArray &text)
    {
        QLocalSocket socket;
        socket.connectToServer(AppPaths::localServerName("Vorlix_Standard"));
        QVERIFY(socket.waitForConnected(1000));
        if (!text.isEmpty()) {
            socket.write(text);
            QVERIFY(socket.waitForBytesWritten(1000));
        }
        socket.disconnectFromServer();
    }

private slots:
    void servesThePerUserName()
    {
        QVERIFY(!app()->isRunning());
        QCOMPARE(app()->serverName(), AppPaths::localServerName("Vorlix_Standard"));
        const QFileInfo socket(app()->serverName());
        QVERIFY(socket.exists());
        QCOMPARE(socket.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
                 QFile::Permissions());
    }

    void aConnectionBeforeTheWindowExistsChangesNothing()
    {
        knock("");
        QTest::qWait(100); // the server handles it; nothing to show, nothing to crash
    }

    void aConnectionBringsTheMainWindowForward()
    {
        MainWindowBase *window = MainWindow1920::getInstance(nullptr);
        app()->setMainWindow(window);
        window->showMinimized();
        window->hide();
        knock("whatever");
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 3000);
        QVERIFY(!(window->windowState() & Qt::WindowMinimized));
    }

    void eachSetHasOneNeverDestroyedMainWindow()
    {
        auto *w1366 = MainWindow1366::getInstance(nullptr);
        QCOMPARE(MainWindow1366::getInstance(w1366), w1366);
        QCOMPARE(w1366->resolutionSet(), ResolutionSet::R1366);
        QCOMPARE(MainWindow1600::getInstance(nullptr)->resolutionSet(), ResolutionSet::R1600);
        QCOMPARE(MainWindow1920::getInstance(nullptr)->resolutionSet(), ResolutionSet::R1920);
        QCOMPARE(MainWindow4096::getInstance(nullptr)->resolutionSet(), ResolutionSet::R4096);
        QCOMPARE(QString(MainWindow4096::getInstance(nullptr)->metaObject()->className()),
                 QStringLiteral("MainWindow4096"));
        QVERIFY(w1366->isWindow());
    }

    void chooseSetByAvailableWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("set");
        for (auto [w, s] : {std::pair{3000, 4096},
                            {2999, 1920},
                            {1920, 1920},
                            {1919, 1600},
                            {1600, 1600},
                            {1599, 1366},
                            {1366, 1366},
                            {800, 1366}})
            QTest::addRow("%d", w) << w << s;
    }
    void chooseSetByAvailableWidth()
    {
        QFETCH(int, width);
        QFETCH(int, set);
        QCOMPARE(int(chooseResolutionSet(width)), set);
    }
};

int main(int argc, char **argv)
{
    SingleApplication app(argc, argv);
    TestSingleApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_singleapplication.moc"
