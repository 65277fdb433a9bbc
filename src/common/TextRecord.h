#pragma once

#include <QString>

// What produced a text record.
enum TextRecordType {
    TextRecordTranslation = 1, // a translation fetched through the translation service
    TextRecordDictation = 3,   // a finished dictation
};

// A text record reported to the maker's server ("textrecord/upload").
struct TextRecord
{
    int ip = 0;
    QString from;
    QString to;
    QString src;
    QString dst;
    int type = 0;
};
