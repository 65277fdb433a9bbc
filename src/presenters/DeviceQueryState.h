#pragma once

// Progress of the device query phase: what the mouse has reported and the value each setting
// should have. Cleared as a whole by every receiver insertion or removal.
struct DeviceQueryState
{
    int hidIndex = 0; // next present interface the sequencer examines
    bool dongleFlashIdReceived = false;
    bool dongleVersionReceived = false;
    bool remoteFlashIdReceived = false;
    bool remoteVersionReceived = false;
    bool mouseActive = false;
    bool moduleReceived = false;
    bool activeReceived = false;
    bool cpiLevelsKnown = false;
    int bestCpi = 0;
    int deviceDpi = 0;
    bool dpiReceived = false;
    int wantedDpi = 0; // a level 0 to 2, or a CPI value above 2
    bool lowbatReportReceived = false;
    bool deviceLowbatReport = false;
    bool wantedLowbatReport = false;
    bool shakeModule = false;
    bool shakeReceived = false;
    bool deviceShake = false;
    bool wantedShake = false;
    bool lamplightModule = false;
    bool lamplightReceived = false;
    bool deviceLamplight = false;
    bool wantedLamplight = false;
    bool soundEffectModule = false;
    bool soundEffectReceived = false;
    bool deviceSoundEffect = false;
    bool wantedSoundEffect = false;
    bool keyHidModule = false;
    bool keyHidModeReceived = false;
    int deviceKeyHidMode = 0;
    bool wantedKeyHidMode = false;
    int keyType = 0;
    int wiredType = 0;
    bool volumeReceived = false;
    int deviceVolume = 0;
    int wantedVolume = 0;
    bool volumeAdjustReceived = false;
    bool volumeAdjustEnabled = false;
    int volumeMin = 0;
    int volumeMax = 0;
    bool deviceReady = false;
};
