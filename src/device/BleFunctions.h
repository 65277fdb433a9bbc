#pragma once

// The six operations of the Bluetooth LE transport library, as C functions. Any of them may be
// missing (null): the channel then skips what needs it.
extern "C" {
// Called by the library, on a thread of its own, for every packet the mouse sends.
typedef void (*BleReceiveFunction)(unsigned char *data, int length);

typedef bool (*InitBleDeviceFunction)();                         // a device is there
typedef bool (*OpenBleDeviceFunction)();                         // the link is open
typedef void (*RegisterBleCallbackFunction)(BleReceiveFunction); // installs the receive function
typedef void (*CloseBleDeviceFunction)();
typedef bool (*WriteBleDataFunction)(unsigned char *data, int length); // true when sent
typedef void (*UnregisterBleCallbackFunction)();
}

struct BleFunctions
{
    InitBleDeviceFunction initBleDevice = nullptr;
    OpenBleDeviceFunction openBleDevice = nullptr;
    RegisterBleCallbackFunction registerBleCallback = nullptr;
    CloseBleDeviceFunction closeBleDevice = nullptr;
    WriteBleDataFunction writeBleData = nullptr;
    UnregisterBleCallbackFunction unregisterBleCallback = nullptr;
};
