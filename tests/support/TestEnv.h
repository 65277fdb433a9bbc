#pragma once

#include <QString>

// Helpers shared by the test programs.
namespace TestEnv {

// Folder of the built programs (Vorlix_Standard, VorlixStandardDaemon, service.ini, test helpers).
QString binDir();
// Writes <data folder>/service.ini with the given "group/key=value" lines.
void writeServiceIni(const QStringList &lines);
// For a child process that must meet file permissions as the desktop user does: root becomes
// "nobody" for good (root passes every permission). False when that fails.
bool becomeOrdinaryUser();

} // namespace TestEnv
