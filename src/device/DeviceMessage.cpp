#include "device/DeviceMessage.h"

#include <cstring>

namespace DeviceMsg {

ST_SMALL_BASE_COM_MSG fromBytes(const void *data, int length)
{
    ST_SMALL_BASE_COM_MSG msg;
    std::memset(&msg, 0, sizeof msg);
    if (data && length > 0)
        std::memcpy(&msg, data, qMin<size_t>(size_t(length), sizeof msg));
    return msg;
}

QString hexText(const quint8 *bytes, int count)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text(count * 2, Qt::Uninitialized);
    QChar *out = text.data();
    for (int i = 0; i < count; ++i) {
        *out++ = QLatin1Char(digits[bytes[i] >> 4]);
        *out++ = QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    return text;
}

} // namespace DeviceMsg
