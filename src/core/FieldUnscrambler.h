#pragma once

#include <QString>

// The server sends the engine account fields XOR-ed byte by byte (UTF-8) with a one-byte key.
// The key comes from service.ini ("account/fieldKey"); the result ends at the first zero byte,
// which is where an input byte equalled the key.
QString unscrambleString(QString text);
QString unscrambleString(const QString &text, quint8 key);
