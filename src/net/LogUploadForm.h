#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QFile;
class QHttpMultiPart;

// The multipart/form-data body of a log upload, shared by the crash upload and the problem
// report: the log file first (part "log", streamed from the open file, which the body takes
// over), then one text part per field in the order given. Every part is "text/plain".
class LogUploadForm
{
public:
    using Fields = QList<QPair<QByteArray, QString>>; // name, value (sent as UTF-8)

    static QHttpMultiPart *create(QFile *openLog, const Fields &fields);
};
