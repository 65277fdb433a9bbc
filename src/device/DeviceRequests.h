#pragma once

#include "device/DeviceMessage.h"

// Builders of every request sent to the mouse or the receiver. Both links send the same bytes,
// so they live apart from any transport.
namespace DeviceRequests {

ST_SMALL_BASE_COM_MSG make(int type, int mainType, int subType, bool read);

ST_SMALL_BASE_COM_MSG getDpi();
ST_SMALL_BASE_COM_MSG setDpi(int level);
ST_SMALL_BASE_COM_MSG getLowbatReport();
ST_SMALL_BASE_COM_MSG setLowbatReport(bool enable);
// Shake, lamplight and sound effect are switched on with bit 0 clear: the device wants them inverted.
ST_SMALL_BASE_COM_MSG getShake();
ST_SMALL_BASE_COM_MSG setShake(bool enable);
ST_SMALL_BASE_COM_MSG getLamplight();
ST_SMALL_BASE_COM_MSG setLamplight(bool enable);
ST_SMALL_BASE_COM_MSG getSoundEffect();
ST_SMALL_BASE_COM_MSG setSoundEffect(bool enable);
ST_SMALL_BASE_COM_MSG responseAck(int code);
ST_SMALL_BASE_COM_MSG getCpi();
ST_SMALL_BASE_COM_MSG setCpi(int value);
ST_SMALL_BASE_COM_MSG getDPILevelValue();
ST_SMALL_BASE_COM_MSG getMouseKeyHidType();
ST_SMALL_BASE_COM_MSG setMouseKeyHidType(int mode);
ST_SMALL_BASE_COM_MSG getRemoteVersion();
ST_SMALL_BASE_COM_MSG getModule();
ST_SMALL_BASE_COM_MSG getRemoteFlashID();
ST_SMALL_BASE_COM_MSG getAudioVolume();
ST_SMALL_BASE_COM_MSG setAudioVolume(int volume);
ST_SMALL_BASE_COM_MSG getDongleVersion();
ST_SMALL_BASE_COM_MSG getDongleFlashID();
ST_SMALL_BASE_COM_MSG getActive();
ST_SMALL_BASE_COM_MSG getDevicePowerPlugIn();
ST_SMALL_BASE_COM_MSG getAudioEnable();
ST_SMALL_BASE_COM_MSG sendAudioEnable(bool enable);

// Bluetooth LE only.
// The mouse's microphone packets: size 1 long, anything else short.
ST_SMALL_BASE_COM_MSG setBleDataSize(int size);
ST_SMALL_BASE_COM_MSG sendBleAudioEnable(bool enable);

} // namespace DeviceRequests
