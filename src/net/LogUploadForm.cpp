#include "net/LogUploadForm.h"

#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkRequest>

namespace {

QHttpPart textPart(const QByteArray &disposition)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    return part;
}

} // namespace

QHttpMultiPart *LogUploadForm::create(QFile *openLog, const Fields &fields)
{
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart logPart = textPart(QByteArrayLiteral("form-data; name=\"log\"; filename=\"") +
                                 openLog->fileName().toUtf8() + QByteArrayLiteral("\""));
    logPart.setBodyDevice(openLog);
    openLog->setParent(body);
    body->append(logPart);
    for (const auto &field : fields) {
        QHttpPart part =
            textPart(QByteArrayLiteral("form-data; name=\"") + field.first + QByteArrayLiteral("\""));
        part.setBody(field.second.toUtf8());
        body->append(part);
    }
    return body;
}
