#include "device/DeviceMessageDecoder.h"

using namespace DeviceMsg;

namespace {

using Kind = DeviceReport::Kind;

DeviceReport report(Kind kind, int value = 0)
{
    DeviceReport r;
    r.kind = kind;
    r.value = value;
    return r;
}

DeviceReport textReport(Kind kind, const ST_SMALL_BASE_COM_MSG &msg, int count)
{
    DeviceReport r = report(kind);
    r.text = hexText(msg.payload, count);
    return r;
}

DeviceReport decodeModule(const ST_SMALL_BASE_COM_MSG &msg)
{
    DeviceReport r = report(DeviceReport::Module);
    const quint8 bits = msg.payload[3];
    ModuleInfo &m = r.module;
    m.customerCode = hexText(msg.payload, 3);
    m.shakeModule = bits & 0x01;
    m.lamplightModule = (bits >> 1) & 1;
    m.soundEffectModule = (bits >> 2) & 1;
    m.volumeAdjustable = (bits >> 3) & 1;
    m.wiredType = (bits >> 5) & 1;
    m.keyHidModule = (bits >> 6) & 1;
    m.keyType = msg.payload[4];
    m.volumeMin = msg.payload[5];
    m.volumeMax = msg.payload[6];
    return r;
}

DeviceReport decodeMouseReply(const ST_SMALL_BASE_COM_MSG &msg)
{
    const bool valid = isValid(msg);
    const int bit0 = msg.payload[0] & 1;
    switch (mainType(msg)) {
    case CFG_MAIN_TYPE_SET_REMOTE_CFG:
        if (msg.subType == CFG_SET_REMOTE_DPI_LEVEL_RESOLUTION_READ_ALL)
            return valid ? DeviceReport() : report(DeviceReport::DpiThreeLevelFunction);
        if (!valid)
            return {};
        switch (msg.subType) {
        case CFG_SET_REMOTE_MOUSE_DPI:
            return report(DeviceReport::Dpi, msg.payload[0]);
        case CFG_SET_REMOTE_MOUSE_LOWBAT_REPORT:
            return report(DeviceReport::LowbatReport, bit0);
        // Shake and sound effect are read back as they stand; only lamplight reads inverted.
        case CFG_SET_REMOTE_MOUSE_SHAKE:
            return report(DeviceReport::Shake, bit0);
        case CFG_SET_REMOTE_MOUSE_LAMPLIGHT:
            return report(DeviceReport::Lamplight, bit0 ? 0 : 1);
        case CFG_SET_REMOTE_MOUSE_SOUND_EFFECT:
            return report(DeviceReport::SoundEffect, bit0);
        case CFG_SET_REMOTE_OPTICAL_MOUSE_RESOLITION:
            return report(DeviceReport::Cpi, msg.payload[0] | (msg.payload[1] << 8));
        case CFG_SET_REMOTE_MIC_PACKET_TYPE_FORCE:
            return report(DeviceReport::MicPacketType, msg.payload[0]);
        case CFG_SET_REMOTE_KEY_HID_CONFIG:
            return report(DeviceReport::KeyHidMode, bit0);
        }
        return {};
    case CFG_MAIN_TYPE_COPYRIGHT_VERSION:
        if (!valid)
            return {};
        switch (msg.subType) {
        case CFG_REMOTE_VERSION:
            return textReport(DeviceReport::RemoteVersion, msg, 16);
        case CFG_REMOTE_VERSION_MODULE:
            return decodeModule(msg);
        case CFG_REMOTE_FLASH_ID:
            return textReport(DeviceReport::RemoteFlashID, msg, 16);
        }
        return {};
    case CFG_MAIN_TYPE_FUC_FEATURE_CFG:
        if (valid && msg.subType == CFG_FUC_FEATURE_MIC_ALC_VOL)
            return report(DeviceReport::AudioVolume, msg.payload[0]);
        return {};
    }
    return {};
}

DeviceReport decodeReceiverReply(const ST_SMALL_BASE_COM_MSG &msg)
{
    const bool valid = isValid(msg);
    switch (mainType(msg)) {
    case USB_CFG_MAIN_TYPE_COPYRIGHT_VERSION:
        // The receiver never sets the valid flag on its version reply.
        if (msg.subType == USB_CFG_DONGLE_VERSION)
            return textReport(DeviceReport::DongleVersion, msg, 16);
        if (msg.subType == USB_CFG_READ_DONGLE_FLASH_ID && valid)
            return textReport(DeviceReport::DongleFlashID, msg, 16);
        return {};
    case USB_CFG_MAIN_TYPE_MESSAGE_REPORT:
        if (msg.subType == USB_CFG_MSG_RF_LINK_STATUS)
            return report(DeviceReport::MouseActive, 1);
        return {};
    case USB_CFG_MAIN_PC_DRIVER_CFG:
        if (msg.subType == USB_CFG_MIC_APP_ENCRYPTION && valid)
            return report(DeviceReport::AudioEnable, msg.payload[0] & 1);
        return {};
    }
    return {};
}

DeviceReport decodeNotice(const ST_SMALL_BASE_COM_MSG &msg)
{
    switch (msg.eventCode) {
    case TYPE_PC_REMOTE_ACTIVE_NOTICE:
        return report(DeviceReport::MouseActive, msg.mainType & 1);
    case TYPE_PC_KEY_PASSTHROUGH: {
        DeviceReport r = report(DeviceReport::KeyPassthrough, msg.mainType);
        r.arg = msg.subType;
        return r;
    }
    case TYPE_USB_PLUG_IN_MSG:
        return report(DeviceReport::PowerPlugIn, (msg.msgFlags & FLAG_PLUGGED) ? 1 : 0);
    case TYPE_REMOTE_SET_MSG: {
        DeviceReport r = report(DeviceReport::RemoteSet, msg.mainType);
        r.arg = msg.subType;
        return r;
    }
    case TYPE_TEST_BAT_VOL_REPORT_MSG:
        return report(DeviceReport::BatteryValue, noticeWord(msg));
    case TYPE_LOW_BAT_LEVEL_REPORT_MSG:
        switch (noticeWord(msg)) {
        case 1:
            return report(DeviceReport::Lowbat);
        case 2:
            return report((msg.msgFlags & FLAG_SHUTDOWN) ? DeviceReport::MouseShutdown
                                                         : DeviceReport::MinLowbat);
        }
        return {};
    }
    return {};
}

} // namespace

namespace DeviceMessageDecoder {

DeviceReport decode(const ST_SMALL_BASE_COM_MSG &msg)
{
    switch (msgType(msg)) {
    case COM_MSG_CFG:
        return decodeMouseReply(msg);
    case COM_MSG_USB_CFG:
        return decodeReceiverReply(msg);
    case COM_MSG_NOTICE:
        return decodeNotice(msg);
    }
    return {};
}

} // namespace DeviceMessageDecoder
