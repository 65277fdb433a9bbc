// The text area of the result and translation windows: Return and Space go to its owner instead
// of the text, key and left-button releases are reported, and other widgets' events are untouched.
#include "widgets/TextEdit.h"

#include "LogCapture.h"

#include <QSignalSpy>
#include <QTest>

class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressSignal");
        QTest::addColumn<QString>("releaseSignal");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<bool>("logged");
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << "signalEditSpaceKey"
                               << "signalSystemSpaceKey"
                               << "ab" << true;
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << "signalEditEnterKey"
                                << "signalSystemEnterKey"
                                << "ab" << true;
        QTest::newRow("shift+return") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "signalEditEnterKey"
                                      << "signalSystemEnterKey"
                                      << "ab" << true;
        QTest::newRow("enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "signalEditEnterKey"
                               << "signalSystemEnterKey"
                               << "ab" << true;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << ""
                                   << "signalSystemBackspaceKey"
                                   << "a" << true;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 0 << ""
                                    << ""
                                    << "ab" << false;
        QTest::newRow("letter") << int(Qt::Key_X) << 0 << ""
                                << ""
                                << "abx" << true;
    }

    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressSignal);
        QFETCH(QString, releaseSignal);
        QFETCH(QString, textAfter);
        QFETCH(bool, logged);

        TextEdit edit;
        edit.setPlainText(QStringLiteral("ab"));
        edit.moveCursor(QTextCursor::End);
        SignalRecorderList signals_(edit);
        LogCapture log;
        const QString text = key == Qt::Key_X ? QStringLiteral("x") : QString();
        QTest::sendKeyEvent(QTest::Press, &edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(signals_.names(), pressSignal.isEmpty() ? QStringList() : QStringList{pressSignal});
        QTest::sendKeyEvent(QTest::Release, &edit, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QStringList expected;
        if (!pressSignal.isEmpty())
            expected << pressSignal;
        if (!releaseSignal.isEmpty())
            expected << releaseSignal;
        QCOMPARE(signals_.names(), expected);
        QCOMPARE(edit.toPlainText(), textAfter);
        QCOMPARE(log.contains(QStringLiteral("&&&: %1").arg(key)), logged);
    }

    void leftReleaseReportsTheCursorBeforeTheRelease()
    {
        TextEdit edit;
        edit.resize(200, 80);
        edit.setPlainText(QStringLiteral("hello"));
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(3);
        edit.setTextCursor(cursor);
        SignalRecorderList signals_(edit);
        QSignalSpy position(&edit, &TextEdit::signalMouseLeftbuttonRelease);
        QTest::mouseRelease(edit.viewport(), Qt::RightButton, {}, QPoint(5, 5));
        QVERIFY(signals_.names().isEmpty());
        QTest::mouseRelease(edit.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(signals_.names(),
                 (QStringList{"signalEditMouseButtonRelease", "signalMouseLeftbuttonRelease"}));
        QCOMPARE(position.at(0).at(0).toInt(), 3);
    }

    void otherWidgetsKeysPassThrough()
    {
        TextEdit edit;
        QTextEdit other;
        other.installEventFilter(&edit);
        SignalRecorderList signals_(edit);
        QTest::keyClick(&other, Qt::Key_Space);
        QCOMPARE(other.toPlainText(), QStringLiteral(" "));
        QVERIFY(signals_.names().isEmpty());
    }

private:
    // The names of the edit's signals in the order they came.
    class SignalRecorderList
    {
    public:
        explicit SignalRecorderList(TextEdit &edit)
        {
            const auto record = [this](const char *name) { return [this, name] { m_names << name; }; };
            QObject::connect(&edit, &TextEdit::signalEditSpaceKey, record("signalEditSpaceKey"));
            QObject::connect(&edit, &TextEdit::signalEditEnterKey, record("signalEditEnterKey"));
            QObject::connect(&edit, &TextEdit::signalSystemBackspaceKey, record("signalSystemBackspaceKey"));
            QObject::connect(&edit, &TextEdit::signalSystemEnterKey, record("signalSystemEnterKey"));
            QObject::connect(&edit, &TextEdit::signalSystemSpaceKey, record("signalSystemSpaceKey"));
            QObject::connect(&edit, &TextEdit::signalEditMouseButtonRelease,
                             record("signalEditMouseButtonRelease"));
            QObject::connect(&edit, &TextEdit::signalMouseLeftbuttonRelease,
                             record("signalMouseLeftbuttonRelease"));
        }
        QStringList names() const { return m_names; }

    private:
        QStringList m_names;
    };
};

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
