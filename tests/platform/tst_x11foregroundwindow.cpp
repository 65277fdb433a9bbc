#include "platform/X11ForegroundWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

// Asks the real X server (run under Xvfb, no window manager) about windows of our own.
class TestX11ForegroundWindow : public QObject
{
    Q_OBJECT
private:
    static bool activate(QWidget &window)
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void classNameOfTheActiveWindow()
    {
        QWidget window;
        window.resize(200, 100);
        QVERIFY(activate(window));
        X11ForegroundWindow foreground;
        // Qt names the window class after the program.
        QTRY_COMPARE(foreground.className(), QStringLiteral("tst_x11foregroundwindow"));
        QCOMPARE(foreground.caretPosition(), std::nullopt);
        QCOMPARE(foreground.focusCaretPosition(), std::nullopt);
    }

    void fullScreenOnlyForAWindowCoveringTheScreen()
    {
        X11ForegroundWindow foreground;
        QWidget small;
        small.setGeometry(10, 10, 300, 200);
        QVERIFY(activate(small));
        QTRY_VERIFY(!foreground.coversScreen());

        QWidget cover(nullptr, Qt::FramelessWindowHint);
        cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
        QVERIFY(activate(cover));
        QTRY_VERIFY(foreground.coversScreen());

        // The same size but shifted: one edge no longer covered.
        cover.move(5, 0);
        QTRY_VERIFY(!foreground.coversScreen());
    }

    void nothingInFront()
    {
        {
            QWidget window;
            QVERIFY(activate(window));
        }
        X11ForegroundWindow foreground;
        QTRY_COMPARE(foreground.className(), QString());
        QVERIFY(!foreground.coversScreen());
    }
};

QTEST_MAIN(TestX11ForegroundWindow)
#include "tst_x11foregroundwindow.moc"
