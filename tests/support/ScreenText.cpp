#include "ScreenText.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

// After the Qt headers: Xlib's macros clash with them.
#include <X11/Xlib.h>

QRect firstTextLine(const QRect &area)
{
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                            .toImage();
    auto dark = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 96; };
    int top = -1;
    for (int y = 0; y < shot.height() && top < 0; ++y)
        for (int x = 0; x < shot.width() && top < 0; ++x)
            if (dark(x, y))
                top = y;
    if (top < 0)
        return QRect();
    // Any font's line is taller than this, so these rows hold nothing of the next line.
    const int rows = 6;
    int right = -1;
    for (int y = top; y < qMin(top + rows, shot.height()); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (dark(x, y))
                right = qMax(right, x);
    return QRect(area.x(), area.y() + top, right + 1, rows);
}

bool TextTerminal::start(const QString &geometry, const QString &text)
{
    stop();
    // The shell tells which window is the terminal's; the text is printed after it did.
    const QString windowFile = m_dir.filePath(QStringLiteral("window"));
    QFile::remove(windowFile);
    m_process.start(
        QStringLiteral("xterm"),
        {QStringLiteral("-geometry"), geometry, QStringLiteral("-bw"), QStringLiteral("0"),
         QStringLiteral("-fg"), QStringLiteral("black"), QStringLiteral("-bg"), QStringLiteral("white"),
         QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral("echo $WINDOWID > '%1'; printf '%s\\n' \"$0\"; exec sleep 100000").arg(windowFile),
         text});
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return false;
    }
    return true;
}

QRect TextTerminal::geometry()
{
    QFile file(m_dir.filePath(QStringLiteral("window")));
    if (!file.open(QIODevice::ReadOnly))
        return QRect();
    const ulong window = file.readAll().trimmed().toULong();
    Display *display = XOpenDisplay(nullptr);
    if (!window || !display)
        return QRect();
    QRect rect;
    XWindowAttributes attributes;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        rect = QRect(x, y, attributes.width, attributes.height);
    XCloseDisplay(display);
    return rect;
}

QRect TextTerminal::textLine()
{
    // A loaded terminal draws its line in pieces: the line counts once two looks 100 ms apart
    // agree.
    QRect line;
    QRect before;
    (void)QTest::qWaitFor(
        [&] {
            const QRect window = geometry().intersected(QGuiApplication::primaryScreen()->geometry());
            before = line;
            line = window.isEmpty() ? QRect() : firstTextLine(window);
            if (!line.isNull() && line == before)
                return true;
            QTest::qWait(100);
            return false;
        },
        10000);
    return line == before ? line : QRect();
}

void TextTerminal::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
