#include "presenters/TextRules.h"

#include "core/HeaderConstants.h"

#include <QRegularExpression>

QString TextRules::removePunctuation(QString text)
{
    static const QString marks = QStringLiteral("。.!！？?,，");
    for (const QChar mark : marks)
        text.remove(mark);
    return text;
}

QString TextRules::applyNumberRule(const QString &text)
{
    static const QRegularExpression once(QStringLiteral("(?<![0-9.])1度"));
    QString result = text;
    return result.replace(once, QStringLiteral("一度"));
}

bool TextRules::isTraditionalTarget(int row)
{
    if (row < 0 || row >= TRANSLATE_LANGUAGE_LIST.size())
        return false;
    const QString &name = TRANSLATE_LANGUAGE_LIST.at(row).name;
    return name == QStringLiteral("普通话繁体") || name == QStringLiteral("粤语繁体");
}
