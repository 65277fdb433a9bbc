#pragma once

class RecognitionEngine;

// Readies the process-wide instance of an engine, whichever thread made it: its sockets and
// timers move to the GUI thread, and the mouse's audio over Bluetooth LE comes in beside the
// capture's (queued: the BLE library emits it on a thread of its own).
void adoptProcessEngine(RecognitionEngine *engine);
