#include "device/DeviceRequests.h"

#include <cstring>

using namespace DeviceMsg;

namespace DeviceRequests {

ST_SMALL_BASE_COM_MSG make(int type, int mainType, int subType, bool read)
{
    ST_SMALL_BASE_COM_MSG msg;
    std::memset(&msg, 0, sizeof msg);
    msg.msgType = quint8(type & 0x1F);
    msg.mainType = quint8(mainType & 0x0F);
    msg.subType = quint8(subType);
    if (read)
        msg.msgFlags = FLAG_READ;
    return msg;
}

namespace {

ST_SMALL_BASE_COM_MSG mouseSetting(int command, bool read)
{
    return make(COM_MSG_CFG, CFG_MAIN_TYPE_SET_REMOTE_CFG, command, read);
}

ST_SMALL_BASE_COM_MSG mouseSettingWrite(int command, quint8 value)
{
    ST_SMALL_BASE_COM_MSG msg = mouseSetting(command, false);
    msg.payload[0] = value;
    return msg;
}

} // namespace

ST_SMALL_BASE_COM_MSG getDpi()
{
    return mouseSetting(CFG_SET_REMOTE_MOUSE_DPI, true);
}
ST_SMALL_BASE_COM_MSG setDpi(int level)
{
    return mouseSettingWrite(CFG_SET_REMOTE_MOUSE_DPI, quint8(level));
}
ST_SMALL_BASE_COM_MSG getLowbatReport()
{
    return mouseSetting(CFG_SET_REMOTE_MOUSE_LOWBAT_REPORT, true);
}
ST_SMALL_BASE_COM_MSG setLowbatReport(bool enable)
{
    return mouseSettingWrite(CFG_SET_REMOTE_MOUSE_LOWBAT_REPORT, enable ? 1 : 0);
}
ST_SMALL_BASE_COM_MSG getShake()
{
    return mouseSetting(CFG_SET_REMOTE_MOUSE_SHAKE, true);
}
ST_SMALL_BASE_COM_MSG setShake(bool enable)
{
    return mouseSettingWrite(CFG_SET_REMOTE_MOUSE_SHAKE, enable ? 0 : 1);
}
ST_SMALL_BASE_COM_MSG getLamplight()
{
    return mouseSetting(CFG_SET_REMOTE_MOUSE_LAMPLIGHT, true);
}
ST_SMALL_BASE_COM_MSG setLamplight(bool enable)
{
    return mouseSettingWrite(CFG_SET_REMOTE_MOUSE_LAMPLIGHT, enable ? 0 : 1);
}
ST_SMALL_BASE_COM_MSG getSoundEffect()
{
    return mouseSetting(CFG_SET_REMOTE_MOUSE_SOUND_EFFECT, true);
}
ST_SMALL_BASE_COM_MSG setSoundEffect(bool enable)
{
    return mouseSettingWrite(CFG_SET_REMOTE_MOUSE_SOUND_EFFECT, enable ? 0 : 1);
}
ST_SMALL_BASE_COM_MSG responseAck(int code)
{
    return mouseSettingWrite(CFG_SET_REMOTE_ACK, quint8(code));
}
ST_SMALL_BASE_COM_MSG getCpi()
{
    return mouseSetting(CFG_SET_REMOTE_OPTICAL_MOUSE_RESOLITION, true);
}
ST_SMALL_BASE_COM_MSG setCpi(int value)
{
    ST_SMALL_BASE_COM_MSG msg = mouseSetting(CFG_SET_REMOTE_OPTICAL_MOUSE_RESOLITION, false);
    msg.payload[0] = quint8(value & 0xFF);
    msg.payload[1] = quint8((value >> 8) & 0xFF);
    return msg;
}
ST_SMALL_BASE_COM_MSG getDPILevelValue()
{
    return mouseSetting(CFG_SET_REMOTE_DPI_LEVEL_RESOLUTION_READ_ALL, true);
}
ST_SMALL_BASE_COM_MSG getMouseKeyHidType()
{
    return mouseSetting(CFG_SET_REMOTE_KEY_HID_CONFIG, true);
}
ST_SMALL_BASE_COM_MSG setMouseKeyHidType(int mode)
{
    return mouseSettingWrite(CFG_SET_REMOTE_KEY_HID_CONFIG, quint8(mode & 1));
}

ST_SMALL_BASE_COM_MSG getRemoteVersion()
{
    return make(COM_MSG_CFG, CFG_MAIN_TYPE_COPYRIGHT_VERSION, CFG_REMOTE_VERSION, true);
}
ST_SMALL_BASE_COM_MSG getModule()
{
    return make(COM_MSG_CFG, CFG_MAIN_TYPE_COPYRIGHT_VERSION, CFG_REMOTE_VERSION_MODULE, true);
}
ST_SMALL_BASE_COM_MSG getRemoteFlashID()
{
    return make(COM_MSG_CFG, CFG_MAIN_TYPE_COPYRIGHT_VERSION, CFG_REMOTE_FLASH_ID, true);
}
ST_SMALL_BASE_COM_MSG getAudioVolume()
{
    return make(COM_MSG_CFG, CFG_MAIN_TYPE_FUC_FEATURE_CFG, CFG_FUC_FEATURE_MIC_ALC_VOL, true);
}
ST_SMALL_BASE_COM_MSG setAudioVolume(int volume)
{
    ST_SMALL_BASE_COM_MSG msg =
        make(COM_MSG_CFG, CFG_MAIN_TYPE_FUC_FEATURE_CFG, CFG_FUC_FEATURE_MIC_ALC_VOL, false);
    msg.payload[0] = quint8(volume);
    return msg;
}

ST_SMALL_BASE_COM_MSG getDongleVersion()
{
    return make(COM_MSG_USB_CFG, USB_CFG_MAIN_TYPE_COPYRIGHT_VERSION, USB_CFG_DONGLE_VERSION, true);
}
ST_SMALL_BASE_COM_MSG getDongleFlashID()
{
    return make(COM_MSG_USB_CFG, USB_CFG_MAIN_TYPE_COPYRIGHT_VERSION, USB_CFG_READ_DONGLE_FLASH_ID, true);
}
ST_SMALL_BASE_COM_MSG getActive()
{
    return make(COM_MSG_USB_CFG, USB_CFG_MAIN_TYPE_MESSAGE_REPORT, USB_CFG_MSG_RF_LINK_STATUS, true);
}
// The receiver answers this one only through its charger notice; the read flag stays clear.
ST_SMALL_BASE_COM_MSG getDevicePowerPlugIn()
{
    return make(COM_MSG_USB_CFG, USB_CFG_MAIN_PC_DRIVER_CFG, USB_CFG_POWER_PLUG_IN, false);
}
ST_SMALL_BASE_COM_MSG getAudioEnable()
{
    return make(COM_MSG_USB_CFG, USB_CFG_MAIN_PC_DRIVER_CFG, USB_CFG_MIC_APP_ENCRYPTION, true);
}
ST_SMALL_BASE_COM_MSG sendAudioEnable(bool enable)
{
    ST_SMALL_BASE_COM_MSG msg =
        make(COM_MSG_USB_CFG, USB_CFG_MAIN_PC_DRIVER_CFG, USB_CFG_MIC_APP_ENCRYPTION, false);
    msg.payload[0] = enable ? 1 : 0;
    return msg;
}

ST_SMALL_BASE_COM_MSG setBleDataSize(int size)
{
    // Bit 0 always; bits 1 and 2 ask for long packets.
    return mouseSettingWrite(CFG_SET_REMOTE_MIC_PACKET_TYPE_FORCE, size == 1 ? 0x07 : 0x01);
}
ST_SMALL_BASE_COM_MSG sendBleAudioEnable(bool enable)
{
    ST_SMALL_BASE_COM_MSG msg =
        make(COM_MSG_USB_CFG, USB_CFG_MAIN_PC_DRIVER_CFG, USB_CFG_BLE_MIC_APP_ENCRYPTION, false);
    msg.payload[0] = enable ? 1 : 0;
    return msg;
}

} // namespace DeviceRequests
