// The symbol soft keyboard's typing: pages, editing keys, repetition, never taking the focus.
#include "FakeKeyInjector.h"
#include "SelectionTestKit.h"
#include "core/WinUtils.h"
#include "widgets/PushButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QtTest>

class TestSoftKeyboard : public QObject
{
    Q_OBJECT

    FakeKeyInjector keys;
    QList<int> pauses;
    std::unique_ptr<WinUtils> winUtils;
    std::unique_ptr<SoftKeyboardDialog> keyboard;

    void click(const char *name)
    {
        auto *key = keyboard->findChild<PushButton *>(QLatin1String(name));
        QVERIFY2(key, name);
        QTest::mouseClick(key, Qt::LeftButton);
    }

private slots:
    void init()
    {
        KeyInjector::setInstance(&keys);
        keys.events.clear();
        pauses.clear();
        winUtils = std::make_unique<WinUtils>([this](int ms) { pauses << ms; });
        keyboard = makeKeyboard(ResolutionSet::R1920, winUtils.get());
        keyboard->show();
    }
    void cleanup()
    {
        keyboard.reset();
        winUtils.reset();
        KeyInjector::setInstance(nullptr);
    }

    void symbolKeys_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("full stop, Chinese") << QByteArray("mButton01") << false << QStringList{"unit 3002"};
        QTest::newRow("full stop, English") << QByteArray("mButton01") << true << QStringList{"unit 002e"};
        QTest::newRow("ellipsis, Chinese")
            << QByteArray("mButton24") << false << QStringList{"unit 2026", "unit 2026"};
        QTest::newRow("caret, English") << QByteArray("mButton24") << true << QStringList{"unit 005e"};
        QTest::newRow("opening quote, English")
            << QByteArray("mButton08") << true << QStringList{"unit 0022"};
        QTest::newRow("closing quote, English")
            << QByteArray("mButton09") << true << QStringList{"unit 0022"};
        QTest::newRow("apostrophe, English") << QByteArray("mButton11") << true << QStringList{"unit 0027"};
        QTest::newRow("closing quote, Chinese")
            << QByteArray("mButton09") << false << QStringList{"unit 201d"};
        QTest::newRow("backslash, English") << QByteArray("mButton05") << true << QStringList{"unit 005c"};
        QTest::newRow("yen sign, Chinese") << QByteArray("mButton23") << false << QStringList{"unit ffe5"};
        QTest::newRow("dashes, Chinese")
            << QByteArray("mButton26") << false << QStringList{"unit 2014", "unit 2014"};
        QTest::newRow("brace, both pages") << QByteArray("mButton14") << false << QStringList{"unit 007b"};
        QTest::newRow("at sign, English") << QByteArray("mButton29") << true << QStringList{"unit 0040"};
        QTest::newRow("slash, Chinese") << QByteArray("mButton34") << false << QStringList{"unit 002f"};
    }
    void symbolKeys()
    {
        QFETCH(QByteArray, key);
        QFETCH(bool, english);
        QFETCH(QStringList, typed);
        if (english)
            keyboard->form().mCheckChangeSignOnOff->click();
        click(key.constData());
        QCOMPARE(keys.events, typed);
        QCOMPARE(pauses.size(), typed.size()); // the send interval after each unit
    }

    void editingKeys_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("undo") << QByteArray("mButtonReturnLast")
                              << QStringList{"down a2", "down 5a", "up 5a", "up a2"};
        QTest::newRow("left") << QByteArray("mButtonPreviousSign") << QStringList{"down 25", "up 25"};
        QTest::newRow("up") << QByteArray("mButtonUpSign") << QStringList{"down 26", "up 26"};
        QTest::newRow("down") << QByteArray("mButtonDownSign") << QStringList{"down 28", "up 28"};
        QTest::newRow("right") << QByteArray("mButtonNextSign") << QStringList{"down 27", "up 27"};
        QTest::newRow("backspace") << QByteArray("mButtonBackspace") << QStringList{"down 08", "up 08"};
        QTest::newRow("space") << QByteArray("mButtonSpace") << QStringList{"down 20", "up 20"};
        QTest::newRow("delete") << QByteArray("mButtonDelete") << QStringList{"down 2e", "up 2e"};
        QTest::newRow("enter") << QByteArray("mButtonEnter") << QStringList{"down 0d", "up 0d"};
    }
    void editingKeys()
    {
        QFETCH(QByteArray, key);
        QFETCH(QStringList, sent);
        click(key.constData());
        QCOMPARE(keys.events, sent);
    }

    // A short press types once at the release; a held key repeats after the long-press wait;
    // the release after repetition adds nothing.
    void pressAndHold()
    {
        auto *key = keyboard->findChild<PushButton *>(QStringLiteral("mButton02"));
        QTest::mousePress(key, Qt::LeftButton);
        QVERIFY(keys.events.isEmpty());
        QVERIFY(keyboard->longPressTimer()->isActive());
        QTest::mouseRelease(key, Qt::LeftButton);
        QCOMPARE(keys.events, QStringList{"unit ff0c"});
        QVERIFY(!keyboard->longPressTimer()->isActive());

        keys.events.clear();
        keyboard->longPressTimer()->setInterval(20);
        keyboard->repeatTimer()->setInterval(5);
        QTest::mousePress(key, Qt::LeftButton);
        QTRY_VERIFY(keys.events.size() >= 3);
        QTest::mouseRelease(key, Qt::LeftButton);
        const int typed = keys.events.size();
        QVERIFY(!keyboard->repeatTimer()->isActive());
        QTest::qWait(30);
        QCOMPARE(keys.events.size(), typed);
        QCOMPARE(QSet<QString>(keys.events.cbegin(), keys.events.cend()), QSet<QString>{"unit ff0c"});
    }

    // Hiding keeps the page; the close button hides.
    void pageAndClose()
    {
        keyboard->form().mCheckChangeSignOnOff->click();
        QTest::mouseClick(keyboard->form().mButtonClose, Qt::LeftButton);
        QVERIFY(keyboard->isHidden());
        keyboard->show();
        QVERIFY(keyboard->isEnglish());
        click("mButton03");
        QCOMPARE(keys.events, QStringList{"unit 003f"});
    }

    // The first time the pointer comes in, the keyboard's own window is marked as never taking
    // the focus; the event is taken.
    void enterMarksTheWindowOnce()
    {
        QVERIFY(!keyboard->noActivateSet());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(keyboard.get(), &enter);
        QVERIFY(keyboard->noActivateSet());
        QVERIFY(keyboard->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(keyboard->testAttribute(Qt::WA_ShowWithoutActivating));
    }

    // Dragging by the background moves the window by the pointer's travel, with any button.
    void dragging()
    {
        keyboard->move(100, 100);
        QWidget *frame = keyboard->form().bgFrame;
        const QPoint local(5, 150);
        const auto send = [frame](QEvent::Type type, const QPoint &global, Qt::MouseButton button) {
            QMouseEvent event(type, frame->mapFromGlobal(global), global, button,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                              Qt::NoModifier);
            QApplication::sendEvent(frame, &event);
        };
        const QPoint start = frame->mapToGlobal(local);
        send(QEvent::MouseButtonPress, start, Qt::RightButton);
        send(QEvent::MouseMove, start + QPoint(30, 10), Qt::RightButton);
        send(QEvent::MouseButtonRelease, start + QPoint(40, 20), Qt::RightButton);
        QCOMPARE(keyboard->pos(), QPoint(140, 120));
        QVERIFY(keys.events.isEmpty());
    }
};

QTEST_MAIN(TestSoftKeyboard)
#include "tst_softkeyboard.moc"
