// A window of another program that takes typed text: one line edit with the keyboard focus.
// Prints "ready" once it holds the focus, then the whole text after every change, one line each.
#include <QApplication>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>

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
