#include "Gtk3Theme.h"

#include <QByteArray>
#include <QFile>

bool takeOption(int &argc, char **argv, const char *option)
{
    bool found = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], option) == 0)
            found = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return found;
}

void useGtk3Theme()
{
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
}

bool gtk3ThemeLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqgtk3.so");
}
