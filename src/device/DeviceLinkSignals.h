#pragma once

#include "device/DeviceMessage.h"
#include "device/DeviceReport.h"
#include "device/KeyGestureTracker.h"
#include "device/VolumeRange.h"

#include <QTimer>
#include <QVector>

#include <atomic>

// What both links (DeviceManager over the receiver, BLEManager over Bluetooth LE) do alike with
// a decoded report or a found key gesture. Link is either class: they declare the same signals.
namespace DeviceLinkSignals {

// Emits the signal of a report both links handle the same way, answering true; false for the
// kinds each link handles itself (key notices, the volume reply, the receiver version, the
// microphone packet type).
template <class Link> bool emitSharedReport(Link *link, VolumeRange &volume, const DeviceReport &r)
{
    switch (r.kind) {
    case DeviceReport::Module: {
        const ModuleInfo &m = r.module;
        emit link->signalModule(m.lamplightModule, m.shakeModule, m.soundEffectModule, m.keyType,
                                m.customerCode, m.wiredType, m.keyHidModule);
        volume.update(m.volumeAdjustable, m.volumeMin, m.volumeMax);
        emit link->signalVolumeAdjust(m.volumeAdjustable, m.volumeMax, m.volumeMin);
        return true;
    }
    case DeviceReport::RemoteFlashID:
        emit link->signalRemoteFlashID(r.text);
        return true;
    case DeviceReport::RemoteVersion:
        emit link->signalRemoteVersion(r.text);
        return true;
    case DeviceReport::Dpi:
        emit link->signalDpi(r.value);
        return true;
    case DeviceReport::LowbatReport:
        emit link->signalLowbatReport(r.value != 0);
        return true;
    case DeviceReport::Shake:
        emit link->signalShake(r.value != 0);
        return true;
    case DeviceReport::Lamplight:
        emit link->signalLamplight(r.value);
        return true;
    case DeviceReport::SoundEffect:
        emit link->signalSoundEffect(r.value != 0);
        return true;
    case DeviceReport::Cpi:
        emit link->signalCpi(r.value);
        return true;
    case DeviceReport::DpiThreeLevelFunction:
        emit link->signalDpiThreeLevelFunction();
        return true;
    case DeviceReport::KeyHidMode:
        emit link->signalKeyHidMode(r.value);
        return true;
    case DeviceReport::DongleFlashID:
        emit link->signalDongleFlashID(r.text);
        return true;
    case DeviceReport::MouseActive:
        emit link->signalMouseActive(r.value != 0);
        return true;
    case DeviceReport::AudioEnable:
        emit link->signalAudioEnable(r.value != 0);
        return true;
    case DeviceReport::PowerPlugIn:
        emit link->signalDevicePowerPlugIn(r.value != 0);
        return true;
    case DeviceReport::RemoteSet:
        if (r.value == DeviceMsg::REMOTE_SET_DPI)
            emit link->signalChangeMouseDpiKey(r.arg);
        else if (r.value == DeviceMsg::REMOTE_SET_LAMPLIGHT)
            emit link->signalLamplight(r.arg); // as the mouse sends it: not inverted, not masked
        // The mouse waits for every change it made itself to be acknowledged.
        link->responseAck(r.value);
        return true;
    case DeviceReport::BatteryValue:
        emit link->signalBatteryValue(r.value);
        return true;
    case DeviceReport::Lowbat:
        emit link->signalLowbat();
        return true;
    case DeviceReport::MinLowbat:
        emit link->signalMinLowbat();
        return true;
    case DeviceReport::MouseShutdown:
        emit link->signalMouseShutdown();
        return true;
    default:
        return false;
    }
}

// The gestures of one key-table check, in table order.
template <class Link> void emitGestures(Link *link, const QVector<KeyGesture> &gestures)
{
    for (const KeyGesture &g : gestures) {
        switch (g.kind) {
        case KeyGesture::Click:
            emit link->signalClickListener(g.key);
            break;
        case KeyGesture::LongClick:
            emit link->signalLongClickListener(g.key, g.status);
            break;
        case KeyGesture::DoubleClick:
            emit link->signalDoubleClickListener(g.key, g.status);
            break;
        }
    }
}

// A key notice: gesture keys are timed (arm starts the check timer), the plain key passes as it
// is, other codes end what a foreground key started.
template <class Link, class Arm>
void routeKey(Link *link, KeyGestureTracker &keys, int key, int status, Arm arm)
{
    switch (KeyGestureTracker::route(key)) {
    case KeyGestureTracker::Route::Plain:
        emit link->signalKeyEvent(key, status);
        break;
    case KeyGestureTracker::Route::Gesture:
        keys.updateKeyState(key, status);
        arm();
        emit link->signalKeyEvent(key, status);
        break;
    case KeyGestureTracker::Route::Foreign:
        emit link->signalForeFinishKeyEvent(key, status);
        break;
    }
}

// A link's key timer runs only while a key gesture is open, so an idle link costs nothing.
// Keys arrive on the reading thread: the timer is started on its own thread.
inline void armKeyTimer(QTimer *timer, std::atomic<bool> &armed)
{
    if (!armed.exchange(true))
        QMetaObject::invokeMethod(
            timer, [timer] { timer->start(); }, Qt::QueuedConnection);
}

// After a check: the timer stops once no gesture is open.
inline void disarmKeyTimerWhenIdle(QTimer *timer, std::atomic<bool> &armed, const KeyGestureTracker &keys)
{
    if (!keys.isEmpty())
        return;
    // Disarm before the second look: a down recorded in between either sees the flag clear and
    // restarts the timer, or is seen here and keeps it running.
    armed = false;
    if (keys.isEmpty())
        timer->stop();
    else
        armed = true;
}

} // namespace DeviceLinkSignals
