#include "platform/GioDesktopApplications.h"

#include "platform/GioIncludes.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const char *const EntryGroup = "Desktop Entry";

QString fromUtf8(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

// The voice commands name programs in Chinese: prefer that name wherever the entry has one.
QString chineseName(GDesktopAppInfo *info)
{
    const char *file = g_desktop_app_info_get_filename(info);
    if (!file)
        return QString();
    GKeyFile *keys = g_key_file_new();
    QString name;
    if (g_key_file_load_from_file(keys, file, G_KEY_FILE_KEEP_TRANSLATIONS, nullptr)) {
        gchar *locale = g_key_file_get_locale_for_key(keys, EntryGroup, "Name", "zh_CN");
        if (locale) {
            gchar *text = g_key_file_get_locale_string(keys, EntryGroup, "Name", locale, nullptr);
            name = fromUtf8(text);
            g_free(text);
            g_free(locale);
        }
    }
    g_key_file_free(keys);
    return name;
}

// Exec lines quote as the shell does inside double quotes; GIO parses them the same way.
QStringList execArguments(const char *exec)
{
    QStringList arguments;
    gchar **argv = nullptr;
    if (exec && g_shell_parse_argv(exec, nullptr, &argv, nullptr)) {
        for (gchar **arg = argv; *arg; ++arg)
            arguments << QString::fromUtf8(*arg);
        g_strfreev(argv);
    }
    return arguments;
}

QString programOnPath(const QString &executable)
{
    if (executable.isEmpty())
        return QString();
    gchar *found = g_find_program_in_path(executable.toUtf8().constData());
    const QString program = found ? QFileInfo(QString::fromUtf8(found)).absoluteFilePath() : QString();
    g_free(found);
    return program;
}

} // namespace

std::unique_ptr<DesktopApplications> DesktopApplications::createDefault()
{
    return std::make_unique<GioDesktopApplications>();
}

QStringList GioDesktopApplications::withoutFieldCodes(const QStringList &arguments)
{
    QStringList kept;
    for (const QString &argument : arguments) {
        QString text;
        bool coded = false;
        for (int i = 0; i < argument.size(); ++i) {
            if (argument.at(i) != QLatin1Char('%') || i + 1 == argument.size()) {
                text += argument.at(i);
                continue;
            }
            const QChar code = argument.at(++i);
            if (code == QLatin1Char('%'))
                text += code;
            else
                coded = true;
        }
        // An argument that was nothing but a field code is dropped, not passed on empty.
        if (!(coded && text.isEmpty()))
            kept << text;
    }
    return kept;
}

QList<DesktopApplication> GioDesktopApplications::applications()
{
    QMutexLocker lock(&m_mutex);
    if (!m_scanned) {
        m_applications = scan();
        m_scanned = true;
    }
    return m_applications;
}

QList<DesktopApplication> GioDesktopApplications::scan()
{
    QList<DesktopApplication> found;
    GList *all = g_app_info_get_all();
    for (GList *item = all; item; item = item->next) {
        GAppInfo *info = G_APP_INFO(item->data);
        if (!G_IS_DESKTOP_APP_INFO(info) || !g_app_info_should_show(info))
            continue;
        DesktopApplication app;
        app.id = fromUtf8(g_app_info_get_id(info));
        app.name = chineseName(G_DESKTOP_APP_INFO(info));
        if (app.name.isEmpty())
            app.name = fromUtf8(g_app_info_get_name(info));
        QStringList command = execArguments(g_app_info_get_commandline(info));
        if (!command.isEmpty()) {
            app.executable = command.takeFirst();
            app.program = programOnPath(app.executable);
            app.arguments = withoutFieldCodes(command);
        }
        found << app;
    }
    g_list_free_full(all, g_object_unref);
    // GIO's order follows its hash tables; a stable order keeps the first of two same names.
    std::sort(found.begin(), found.end(),
              [](const DesktopApplication &a, const DesktopApplication &b) { return a.id < b.id; });
    return found;
}
