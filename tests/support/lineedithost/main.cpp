// A window of another program that takes typed text: one line edit with the keyboard focus.
// Prints "ready" once it holds the focus, then the whole text after every change, one line each.
// Lines on standard input: "set:TEXT" replaces the text, so a test can start from a known one
// ("set" is printed once it is done); "move:X,Y" moves the window ("at:X,Y" is printed once the
// server has it there); "caret" prints "caret:X,Y,W,H", the caret rectangle in screen
// coordinates, and then "caret-end".
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

namespace {

// Prints where the window is whenever it has moved.
class MoveReporter : public QObject
{
public:
    explicit MoveReporter(QTextStream &out)
        : m_out(out)
    {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Move) {
            const QPoint at = static_cast<QWidget *>(watched)->pos();
            m_out << "at:" << at.x() << ',' << at.y() << '\n';
            m_out.flush();
        }
        return false;
    }

private:
    QTextStream &m_out;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLineEdit edit;
    edit.setWindowTitle(QStringLiteral("line edit host"));
    edit.resize(400, 40);
    QTextStream out(stdout);
    out.setCodec("UTF-8");
    QObject::connect(&edit, &QLineEdit::textChanged, [&out](const QString &text) {
        out << "text:" << text << '\n';
        out.flush();
    });

    MoveReporter reporter(out);
    edit.installEventFilter(&reporter);

    QByteArray pending;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            commands.setEnabled(false); // the test closed it, or none was given
            return;
        }
        pending.append(buffer, int(n));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.startsWith(QLatin1String("set:"))) {
                edit.setText(line.mid(4));
                out << "set\n";
                out.flush();
            } else if (line == QLatin1String("caret")) {
                QRect caret = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect();
                caret.moveTopLeft(edit.mapToGlobal(caret.topLeft()));
                out << "caret:" << caret.x() << ',' << caret.y() << ',' << caret.width() << ','
                    << caret.height() << "\ncaret-end\n";
                out.flush();
            } else if (line.startsWith(QLatin1String("move:"))) {
                const QStringList xy = line.mid(5).split(QLatin1Char(','));
                if (xy.size() == 2)
                    edit.move(xy.at(0).toInt(), xy.at(1).toInt());
            }
        }
    });

    edit.show();
    edit.activateWindow();
    edit.setFocus();
    // Without a window manager the focus must be asked for until the server grants it.
    auto *poll = new QTimer(&edit);
    QObject::connect(poll, &QTimer::timeout, [&] {
        if (edit.hasFocus() && QApplication::focusWindow()) {
            out << "ready\n";
            out.flush();
            poll->stop();
        } else {
            edit.activateWindow();
            edit.setFocus();
        }
    });
    poll->start(20);
    return app.exec();
}
