// Any bytes on the daemon's socket: classifying, parsing, masking for the log and choosing a
// proxy must neither crash nor leak a password into the log text.
#include "daemon/CrashMessage.h"
#include "daemon/CrashUploader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    classifyMessage(text);
    messageForLog(text);
    CrashMessage report;
    if (parseCrashMessage(text, report))
        CrashUploader::proxyFor(report);

    // A report that carries a password is logged with the password masked.
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (doc.isObject() && doc.object().contains(QLatin1String("passWord"))) {
        const QJsonDocument logged = QJsonDocument::fromJson(messageForLog(text).toUtf8());
        if (logged.object().value(QLatin1String("passWord")).toString() != QLatin1String("******"))
            std::abort();
    }
    return 0;
}
