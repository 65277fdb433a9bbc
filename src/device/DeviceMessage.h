#pragma once

#include <QString>
#include <QtGlobal>

// One message to or from the receiver or the mouse: 32 bytes, no padding, numbers little-endian.
struct ST_SMALL_BASE_COM_MSG
{
    quint8 msgType; // bits 0-4: ComMsgType
    quint8 reserved[3];
    quint8 eventCode; // notice event (type 11)
    quint8 mainType;  // bits 0-3: class; first argument byte of a notice
    quint8 subType;   // command; second argument byte of a notice
    quint8 msgFlags;
    quint8 payload[24];
};
static_assert(sizeof(ST_SMALL_BASE_COM_MSG) == 32, "the device speaks 32-byte messages");

enum ComMsgType {
    COM_MSG_CFG = 1,
    COM_MSG_USB_CFG = 6,
    COM_MSG_NOTICE = 11,
};

namespace DeviceMsg {

constexpr int MessageSize = 32;
constexpr int ReportSize = MessageSize + 1; // report id 0 in front

constexpr quint8 FLAG_READ = 0x01;
constexpr quint8 FLAG_SHUTDOWN = 0x04;
constexpr quint8 FLAG_PLUGGED = 0x08;
constexpr quint8 FLAG_VALID = 0x10;

// Type 1: the mouse.
constexpr int CFG_MAIN_TYPE_FUC_FEATURE_CFG = 3;
constexpr int CFG_FUC_FEATURE_MIC_ALC_VOL = 24;
constexpr int CFG_MAIN_TYPE_COPYRIGHT_VERSION = 4;
constexpr int CFG_REMOTE_VERSION = 4;
constexpr int CFG_REMOTE_VERSION_MODULE = 10;
constexpr int CFG_REMOTE_FLASH_ID = 11;
constexpr int CFG_MAIN_TYPE_SET_REMOTE_CFG = 6;
constexpr int CFG_SET_REMOTE_MOUSE_DPI = 2;
constexpr int CFG_SET_REMOTE_MOUSE_LOWBAT_REPORT = 3;
constexpr int CFG_SET_REMOTE_MOUSE_SHAKE = 4;
constexpr int CFG_SET_REMOTE_MOUSE_LAMPLIGHT = 5;
constexpr int CFG_SET_REMOTE_MOUSE_SOUND_EFFECT = 6;
constexpr int CFG_SET_REMOTE_ACK = 7;
constexpr int CFG_SET_REMOTE_OPTICAL_MOUSE_RESOLITION = 9;
constexpr int CFG_SET_REMOTE_DPI_LEVEL_RESOLUTION_READ_ALL = 10;
constexpr int CFG_SET_REMOTE_MIC_PACKET_TYPE_FORCE = 11;
constexpr int CFG_SET_REMOTE_KEY_HID_CONFIG = 12;

// Type 6: the receiver.
constexpr int USB_CFG_MAIN_TYPE_COPYRIGHT_VERSION = 2;
constexpr int USB_CFG_DONGLE_VERSION = 3;
constexpr int USB_CFG_READ_DONGLE_FLASH_ID = 11;
constexpr int USB_CFG_MAIN_TYPE_MESSAGE_REPORT = 3;
constexpr int USB_CFG_MSG_RF_LINK_STATUS = 10;
constexpr int USB_CFG_MAIN_PC_DRIVER_CFG = 8;
constexpr int USB_CFG_POWER_PLUG_IN = 2;
constexpr int USB_CFG_MIC_APP_ENCRYPTION = 4;
constexpr int USB_CFG_BLE_MIC_APP_ENCRYPTION = 6;

// Type 11: notices, by event code.
constexpr int TYPE_PC_REMOTE_ACTIVE_NOTICE = 11;
constexpr int TYPE_PC_KEY_PASSTHROUGH = 16;
constexpr int TYPE_USB_PLUG_IN_MSG = 111;
constexpr int TYPE_REMOTE_SET_MSG = 120;
constexpr int TYPE_TEST_BAT_VOL_REPORT_MSG = 123;
constexpr int TYPE_LOW_BAT_LEVEL_REPORT_MSG = 124;
constexpr int REMOTE_SET_DPI = 1;
constexpr int REMOTE_SET_LAMPLIGHT = 3;

inline int msgType(const ST_SMALL_BASE_COM_MSG &m)
{
    return m.msgType & 0x1F;
}
inline int mainType(const ST_SMALL_BASE_COM_MSG &m)
{
    return m.mainType & 0x0F;
}
inline bool isValid(const ST_SMALL_BASE_COM_MSG &m)
{
    return m.msgFlags & FLAG_VALID;
}
// Bytes 5-6 read as one number in notices 123 and 124, byte 5 low.
inline int noticeWord(const ST_SMALL_BASE_COM_MSG &m)
{
    return m.mainType | (m.subType << 8);
}

// A zeroed message with the first min(length, 32) bytes of data: longer input is cut, shorter is
// zero-filled, so nothing past the data is ever read.
ST_SMALL_BASE_COM_MSG fromBytes(const void *data, int length);

// Upper-case hexadecimal, two digits per byte, no separator.
QString hexText(const quint8 *bytes, int count);

} // namespace DeviceMsg
