#pragma once

// Looks at a window's pictures as its user does: whether a picture stands out from the ground
// it is drawn on, and which words a vector picture writes.

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <cstdlib>

// The share of the pixels of `picture`, drawn at `size` over a plain `ground`, that differ
// clearly from the ground (by a quarter of the range in some channel); -1 when it cannot be read.
inline double shareStandingOut(const QString &picture, const QSize &size, const QColor &ground)
{
    QImageReader reader(picture);
    reader.setScaledSize(size);
    const QImage drawn = reader.read();
    if (drawn.isNull())
        return -1;
    QImage canvas(size, QImage::Format_ARGB32);
    canvas.fill(ground);
    QPainter(&canvas).drawImage(0, 0, drawn);
    int standing = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const QColor c = canvas.pixelColor(x, y);
            const int difference =
                qMax(std::abs(c.red() - ground.red()),
                     qMax(std::abs(c.green() - ground.green()), std::abs(c.blue() - ground.blue())));
            if (difference >= 64)
                ++standing;
        }
    }
    return double(standing) / double(size.width() * size.height());
}

// The words drawn in a vector picture, in drawing order: they are outlines that carry them in
// aria-label.
inline QStringList pictureWords(const QString &picture)
{
    QFile file(picture);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(cannot read %1)").arg(picture)};
    static const QRegularExpression text(QStringLiteral("<path [^>]*aria-label=\"([^\"]*)\""));
    QStringList words;
    auto it = text.globalMatch(QString::fromUtf8(file.readAll()));
    while (it.hasNext())
        words << it.next().captured(1);
    return words;
}
