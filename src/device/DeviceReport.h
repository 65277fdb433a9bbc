#pragma once

#include <QString>

// Fields of the mouse's module reply.
struct ModuleInfo
{
    int shakeModule = 0;
    int lamplightModule = 0;
    int soundEffectModule = 0;
    bool volumeAdjustable = false;
    int wiredType = 0;
    int keyHidModule = 0;
    int keyType = 0;
    int volumeMin = 0;
    int volumeMax = 0;
    QString customerCode;
};

// What one received message means, before any link decides which signal it becomes.
struct DeviceReport
{
    enum Kind {
        None, // unknown, or lacking the valid flag where it is needed
        Dpi,
        LowbatReport,
        Shake,
        Lamplight,
        SoundEffect,
        Cpi,
        DpiThreeLevelFunction,
        KeyHidMode,
        MicPacketType,
        RemoteVersion,
        Module,
        RemoteFlashID,
        AudioVolume,
        DongleVersion,
        DongleFlashID,
        MouseActive,
        AudioEnable,
        KeyPassthrough, // value = key, arg = status
        PowerPlugIn,
        RemoteSet, // value = sub-code, arg = new value
        BatteryValue,
        Lowbat,
        MinLowbat,
        MouseShutdown,
    };

    Kind kind = None;
    int value = 0;
    int arg = 0;
    QString text;
    ModuleInfo module;
};
