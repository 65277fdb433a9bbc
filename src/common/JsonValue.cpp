#include "common/JsonValue.h"

#include <cmath>
#include <limits>

namespace JsonValue {

int toInt(const QJsonValue &v, int fallback)
{
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(d);
}

bool toFlag(const QJsonValue &v)
{
    return toInt(v) != 0;
}

bool toBool(const QJsonValue &v)
{
    return v.isBool() && v.toBool();
}

QString toText(const QJsonValue &v)
{
    return v.isString() ? v.toString() : QString();
}

QJsonObject toObject(const QJsonValue &v)
{
    return v.isObject() ? v.toObject() : QJsonObject();
}

QJsonArray toArray(const QJsonValue &v)
{
    return v.isArray() ? v.toArray() : QJsonArray();
}

} // namespace JsonValue
