#pragma once

#include <QString>

// The fixed rules recognised text passes before it is shown or typed.
class TextRules
{
public:
    // Deletes the eight marks 。 . ! ！ ？ ? , ，; other punctuation stays.
    static QString removePunctuation(QString text);
    // "1度" spoken as a word ("一度", once) rather than a temperature: replaced only where no
    // digit or decimal point comes before it, so "11度" and "0.1度" keep their number.
    static QString applyNumberRule(const QString &text);
    // True when translation row `row` asks for traditional characters; false for a row that
    // does not exist.
    static bool isTraditionalTarget(int row);
};
