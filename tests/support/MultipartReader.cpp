#include "MultipartReader.h"

QByteArray MultipartPart::header(const QByteArray &name) const
{
    for (const auto &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return {};
}

QList<MultipartPart> readMultipart(const QByteArray &contentType, const QByteArray &body)
{
    const int at = contentType.indexOf("boundary=");
    if (at < 0)
        return {};
    QByteArray boundary = contentType.mid(at + 9).split(';').value(0).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;

    QList<MultipartPart> parts;
    int pos = body.indexOf(delimiter);
    if (pos != 0)
        return {};
    for (;;) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            return parts; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return {};
        pos += 2;
        const int next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0)
            return {};
        const QByteArray raw = body.mid(pos, next - pos);
        const int headerEnd = raw.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return {};
        MultipartPart part;
        for (const QByteArray &line : raw.left(headerEnd).split('\n')) {
            const int colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
        part.body = raw.mid(headerEnd + 4);
        parts.append(part);
        pos = next + 2;
    }
}
