#pragma once

class BLEManager;
class DeviceManager;
class HttpManager;
class UserConfigUtils;
class WinUtils;

// Where a result-window presenter reaches the rest of the program. A null member stands for the
// process-wide instance (X::getInstance()), looked up when first needed; tests hand in their own.
struct ResultWindowServices
{
    UserConfigUtils *settings = nullptr;
    HttpManager *http = nullptr;
    WinUtils *winUtils = nullptr;
    DeviceManager *device = nullptr;
    BLEManager *ble = nullptr;
};
