// The soft keyboard typing into a line edit of another program on a real X server (Xvfb), with
// the pointer driven by XTest; the line edit keeps the focus throughout.
#include "LineEditHost.h"
#include "SelectionTestKit.h"
#include "XServerInput.h"
#include "widgets/PushButton.h"

#include <QCheckBox>
#include <QtTest>

using XServerInput::clickAt;
using XServerInput::focusedWindow;

class TestSoftKeyboardX11 : public QObject
{
    Q_OBJECT

    LineEditHost host;

    void click(QWidget *widget)
    {
        clickAt(widget->mapToGlobal(widget->rect().center()));
        // Let the keyboard see the press and the release before the next click.
        QTest::qWait(80);
    }

private slots:
    void cleanup()
    {
        host.stop();
    }

    void typesIntoTheFocusedProgram()
    {
        QVERIFY2(host.start(), host.output().constData());
        const unsigned long hostFocus = focusedWindow();

        auto keyboard = makeKeyboard(ResolutionSet::R1920, nullptr);
        keyboard->move(0, 300);
        keyboard->show();
        QVERIFY(QTest::qWaitForWindowExposed(keyboard.get()));
        QCOMPARE(focusedWindow(), hostFocus);

        click(keyboard->findChild<PushButton *>("mButton01"));
        QVERIFY2(host.shows(QStringLiteral("text:。")), host.output().constData());
        QVERIFY(keyboard->noActivateSet()); // the pointer came in before the click

        click(keyboard->form().mCheckChangeSignOnOff);
        QVERIFY(keyboard->isEnglish());
        click(keyboard->findChild<PushButton *>("mButton03"));
        QVERIFY2(host.shows(QStringLiteral("text:。?")), host.output().constData());
        click(keyboard->findChild<PushButton *>("mButton24"));
        QVERIFY2(host.shows(QStringLiteral("text:。?^")), host.output().constData());
        click(keyboard->findChild<PushButton *>("mButtonBackspace"));
        QVERIFY2(host.shows(QStringLiteral("text:。?")), host.output().constData());

        // The keyboard never took the focus from the line edit.
        QCOMPARE(focusedWindow(), hostFocus);
        QVERIFY(focusedWindow() != static_cast<unsigned long>(keyboard->winId()));
        QVERIFY(!keyboard->isActiveWindow());
    }
};

QTEST_MAIN(TestSoftKeyboardX11)
#include "tst_softkeyboardx11.moc"
