#pragma once

#include "device/DeviceMessage.h"
#include "device/DeviceReport.h"

// Turns one received message into a report. Pure: no state, no signals, safe on any thread, and
// shared by both links (each picks the reports it handles).
namespace DeviceMessageDecoder {

DeviceReport decode(const ST_SMALL_BASE_COM_MSG &msg);

} // namespace DeviceMessageDecoder
