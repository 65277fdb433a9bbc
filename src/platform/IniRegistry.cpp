#include "platform/IniRegistry.h"

#include "platform/AppPaths.h"
#include "platform/IniFileCheck.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

namespace {

QString groupOf(const QString &keyPath)
{
    QString group = keyPath;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

QString valueKey(const QString &keyPath, const QString &name)
{
    return groupOf(keyPath) + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral(".") : name);
}

// One argument of a desktop entry's Exec line: quoted, with the characters that are special
// inside quotes escaped, then the value-level escaping of backslashes and percent signs.
QString execArgument(const QString &program)
{
    QString quoted;
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The first argument of an Exec value: undoes the value-level escapes, then the quoting.
QString firstExecArgument(const QString &exec)
{
    QString value;
    for (int i = 0; i < exec.size(); ++i) {
        QChar c = exec.at(i);
        if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
            const QChar next = exec.at(++i);
            c = next == QLatin1Char('s')   ? QLatin1Char(' ')
                : next == QLatin1Char('n') ? QLatin1Char('\n')
                : next == QLatin1Char('t') ? QLatin1Char('\t')
                : next == QLatin1Char('r') ? QLatin1Char('\r')
                                           : next;
        }
        value += c;
    }
    value.replace(QStringLiteral("%%"), QStringLiteral("%"));
    value = value.trimmed();
    if (!value.startsWith(QLatin1Char('"')))
        return value.section(QLatin1Char(' '), 0, 0);
    QString argument;
    for (int i = 1; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('"'))
            return argument;
        if (c == QLatin1Char('\\') && i + 1 < value.size())
            argument += value.at(++i);
        else
            argument += c;
    }
    return QString(); // no closing quote
}

} // namespace

std::unique_ptr<Registry> Registry::createDefault()
{
    return std::make_unique<IniRegistry>(IniRegistry::defaultStorePath(), IniRegistry::defaultAutostartDir());
}

IniRegistry::IniRegistry(const QString &storePath, const QString &autostartDir)
    : m_storePath(storePath)
    , m_autostartDir(autostartDir)
{}

QString IniRegistry::defaultStorePath()
{
    return AppPaths::dataDir() + QStringLiteral("/registry.ini");
}

QString IniRegistry::defaultAutostartDir()
{
    QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config + QStringLiteral("/autostart"));
}

QString IniRegistry::autostartEntryPath(const QString &name) const
{
    return m_autostartDir + QLatin1Char('/') + name + QStringLiteral(".desktop");
}

void IniRegistry::warnIfDamaged() const
{
    // Once per store: reads are many and the check parses a copy of the file.
    if (m_checked)
        return;
    m_checked = true;
    if (!IniFileCheck::isIntact(m_storePath))
        qWarning() << "IniRegistry: store unreadable or damaged, reading what can be read:" << m_storePath;
}

QString IniRegistry::value(const QString &keyPath, const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    warnIfDamaged();
    return QSettings(m_storePath, QSettings::IniFormat).value(valueKey(keyPath, name)).toString();
}

QStringList IniRegistry::childKeys(const QString &keyPath) const
{
    QMutexLocker lock(&m_mutex);
    warnIfDamaged();
    QSettings settings(m_storePath, QSettings::IniFormat);
    settings.beginGroup(groupOf(keyPath));
    return settings.childGroups();
}

QString IniRegistry::programAtLogOn(const QString &name) const
{
    QFile file(autostartEntryPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString program;
    bool inEntry = false;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry)
            continue;
        const int eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (eq < 0)
            continue;
        // Either tells the session to skip the entry.
        if ((key == QLatin1String("Hidden") && value == QLatin1String("true")) ||
            (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false")))
            return QString();
        if (key == QLatin1String("Exec"))
            program = firstExecArgument(value);
    }
    return program;
}

bool IniRegistry::setValue(const QString &keyPath, const QString &name, const QString &data)
{
    QMutexLocker lock(&m_mutex);
    if (!IniFileCheck::isIntact(m_storePath)) {
        qWarning() << "IniRegistry::setValue: store unreadable or damaged, left unchanged:" << m_storePath;
        return false;
    }
    // The autostart entry is what really starts the program: change it first, so the stored
    // value never claims a registration the session would not carry out.
    const bool runKey = groupOf(keyPath).compare(groupOf(QLatin1String(kRunKey)), Qt::CaseInsensitive) == 0;
    QString previous;
    if (runKey) {
        previous = QSettings(m_storePath, QSettings::IniFormat).value(valueKey(keyPath, name)).toString();
        if (!mirrorRunValue(name, data))
            return false;
    }
    AppPaths::ensureDir(QFileInfo(m_storePath).absolutePath());
    QSettings settings(m_storePath, QSettings::IniFormat);
    settings.setValue(valueKey(keyPath, name), data);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning() << "IniRegistry::setValue: cannot write" << m_storePath;
        if (runKey)
            mirrorRunValue(name, previous);
        return false;
    }
    return true;
}

bool IniRegistry::mirrorRunValue(const QString &name, const QString &data) const
{
    const QString entry = autostartEntryPath(name);
    const QString program = programOfRunValue(data);
    if (program.isEmpty()) {
        if (QFileInfo::exists(entry) && !QFile::remove(entry)) {
            qWarning() << "IniRegistry: cannot remove autostart entry" << entry;
            return false;
        }
        return true;
    }
    for (const QChar c : program) {
        if (c.category() == QChar::Other_Control) {
            qWarning() << "IniRegistry: program path not usable in an autostart entry";
            return false;
        }
    }
    AppPaths::ensureDir(m_autostartDir);
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "IniRegistry: cannot write autostart entry" << entry;
        return false;
    }
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "X-GNOME-Autostart-enabled=true\n")
                             .arg(name, execArgument(program));
    file.write(text.toUtf8());
    if (!file.commit()) {
        qWarning() << "IniRegistry: cannot write autostart entry" << entry;
        return false;
    }
    return true;
}
