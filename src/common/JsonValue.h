#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The value rules every reply reader applies to a member. A member of another type, or one that
// is absent, yields the rule's default.
namespace JsonValue {

// A JSON number holding a whole value that fits 32 bits (1 and 1.0 alike); else fallback.
int toInt(const QJsonValue &v, int fallback = 0);
// The integer rule, then "not zero".
bool toFlag(const QJsonValue &v);
// JSON true/false only.
bool toBool(const QJsonValue &v);
// A JSON string only.
QString toText(const QJsonValue &v);
QJsonObject toObject(const QJsonValue &v);
QJsonArray toArray(const QJsonValue &v);

} // namespace JsonValue
