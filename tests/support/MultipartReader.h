#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// One part of a multipart/form-data body as a client sent it.
struct MultipartPart
{
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray &name) const; // case-insensitive, empty when absent
};

// Splits a multipart body by the boundary named in its Content-Type header value
// ("multipart/form-data; boundary=..."). Empty when the boundary is missing or the body is
// not framed by it.
QList<MultipartPart> readMultipart(const QByteArray &contentType, const QByteArray &body);
