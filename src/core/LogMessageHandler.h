#pragma once

#include <QtGlobal>

// The program's message handler: every message goes to the daily log file in the log folder,
// then on to the handler it replaced.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

// Installs logMessageHandler, keeping the handler it replaces.
void installLogMessageHandler();
