#pragma once

// One process-wide lock per user; false when another copy holds it.
bool singleInstanceMutex();

// The program: one copy per user, the daemon started, the log and crash report installed,
// the main window of the screen's resolution set created hidden, then the event loop.
int qMain(int argc, char **argv);
