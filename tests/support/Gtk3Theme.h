#pragma once

// Qt's GTK 3 theme, as GNOME, Xfce, MATE and Cinnamon sessions have it loaded.

// Takes `option` out of the program's arguments; whether it was there.
bool takeOption(int &argc, char **argv, const char *option);
// Sets what such a session sets, and what makes Qt pick the theme; before the application exists.
void useGtk3Theme();
// Whether Qt loaded the theme into this process.
bool gtk3ThemeLoaded();
