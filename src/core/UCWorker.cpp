#include "core/UCWorker.h"

#include "core/UserConfigUtils.h"
#include "platform/DataProtection.h"
#include "platform/IniFileCheck.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

UCWorker::UCWorker(const QString &iniPath, CurrentValue current)
    : m_iniPath(iniPath)
    , m_current(std::move(current))
{}

void UCWorker::onUpdate(const QString &key, QVariant value)
{
    if (m_keepFile) {
        qWarning() << "UCWorker::onUpdate cannot write" << key << "to" << m_iniPath
                   << "- the file could not be read and no copy of it could be kept, so it is left as it is";
        return;
    }
    // Two threads may broadcast their changes of one key in the other order than they stored
    // them; writing what memory holds now leaves the file at the value the program uses.
    if (m_current) {
        const QVariant now = m_current(key);
        if (now.isValid())
            value = now;
    }
    bool protectFailed = false;
    if (UserConfigUtils::kindOf(key) == PreferenceKind::ProtectedText) {
        const QString clear = value.toString();
        if (!clear.isEmpty()) {
            const auto blob = DataProtection::instance().protect(clear.toUtf8());
            // Never fall back to the clear text on disk.
            protectFailed = !blob;
            if (blob)
                value = QString::fromLatin1(blob->toBase64());
        }
    }

    if (protectFailed) {
        // Whatever is stored stays: an empty value would replace a good protected one.
        qWarning() << "UCWorker::onUpdate cannot protect" << key << "- the stored value is kept";
        return;
    }
    QSettings::Status status;
    bool written;
    {
        QMutexLocker lock(&m_mutex);
        QSettings settings(m_iniPath, QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("config"));
        settings.setValue(key, value);
        settings.endGroup();
        settings.sync();
        status = settings.status();
        // The status keeps the first error, and a FormatError comes from reading: it cannot tell
        // how the write went. The file can: written, it parses now.
        written = status == QSettings::NoError ||
                  (status == QSettings::FormatError && QFileInfo(m_iniPath).isFile() &&
                   IniFileCheck::isIntact(m_iniPath));
    }
    // Logged outside the lock: the log handler may itself change a setting.
    if (!written) {
        qWarning() << "UCWorker::onUpdate cannot write" << key << "to" << m_iniPath << "status" << status;
    } else if (status != QSettings::NoError || !m_unreadableKeptAs.isEmpty()) {
        qWarning().noquote() << "UCWorker::onUpdate wrote" << key << "to" << m_iniPath
                             << "in place of a file that could not be read"
                             << (m_unreadableKeptAs.isEmpty()
                                     ? QString()
                                     : QStringLiteral("(kept as %1)").arg(m_unreadableKeptAs));
        m_unreadableKeptAs.clear();
    }
}
