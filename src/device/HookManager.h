#pragma once

#include "platform/InputHookBackend.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <optional>
#include <type_traits>

// One mouse button's presses and releases since its first press.
struct HookKeyRecord
{
    int key = 0; // button: 1 left, 2 right
    int state = 0;
    int pressCount = 0;
    int releaseCount = 0;
    int ticks = 0; // tick-timer periods since the first press
};

// Watches the whole desktop's keyboard and mouse for what the text-selection features need:
// button transitions, drags, double clicks, the mouse's on-line and off-line keys (F23, F24)
// and the W+F11+F12 combination. It never holds an event back.
// Everything here runs on the thread that owns it (the GUI thread): the backend calls the
// procedures there, and the tick timer fires there while a button record is in the table.
// A reaction to the mouse (connectReaction) is queued, so that it never runs inside the
// procedure, and delivered as soon as the procedure returns: where the backend calls the
// procedure before the program's windows see the press, the reaction comes before them too.
// Reactions are queued to a receiver of their own, a child of the receiver named, so that other
// calls queued in the meantime, to the receiver named too (the device's keys, from the HID and
// BLE threads), wait for the event loop. A reaction must not open a modal dialog or run an event
// loop of its own: it may run in the middle of the backend's handling of the event.
class HookManager : public QObject
{
    Q_OBJECT

public:
    enum RecordState { Plain = 0, LongPress = 2, DoubleClick = 3 };
    enum VirtualKey { VkW = 87, VkF11 = 122, VkF12 = 123, VkF23 = 134, VkF24 = 135, VkPacket = 231 };

    static constexpr int TickMs = 10;
    // In tick periods.
    static constexpr int DoubleClickTicks = 44;
    static constexpr int ClickTicks = 46;
    static constexpr int LongPressTicks = 50;
    // In pixels; a release farther than this from its press on either axis ends a drag.
    static constexpr int DragThreshold = 9;

    static HookManager *getInstance();

    explicit HookManager(InputHookBackend *backend, QObject *parent = nullptr);
    ~HookManager() override;

    void startHook();
    void stopHook();
    void startMouseHook();
    void startKeyboardHook();
    void stopMouseHook();
    void stopKeyboardHook();

    // Connects one of the signals to a receiver's slot (or a functor in the receiver's context)
    // as a reaction: see above. A receiver on another thread gets a plain queued call.
    template <typename Signal, typename Receiver, typename Slot>
    QMetaObject::Connection connectReaction(Signal signal, const Receiver *receiver, Slot slot)
    {
        QObject *queue = reactionQueue(receiver);
        if (!queue)
            return connect(this, signal, receiver, slot, Qt::QueuedConnection);
        if constexpr (std::is_member_function_pointer_v<Slot>)
            return connect(this, signal, queue, bound(const_cast<Receiver *>(receiver), slot),
                           Qt::QueuedConnection);
        else
            return connect(this, signal, queue, std::move(slot), Qt::QueuedConnection);
    }

    bool isMouseHookInstalled() const { return mMouseHook != 0; }
    bool isKeyboardHookInstalled() const { return mKeyboardHook != 0; }
    QTimer *tickTimer() { return &mTickTimer; }

    // What the backend calls for every event (public for the benchmarks).
    void keyboardProc(int code, int message, int vk);
    void mouseProc(int code, int message, int x, int y, quint32 time);

    // When the left button last went down, on the X server's clock; nothing before the first
    // press.
    std::optional<quint32> leftPressTime() const { return mLeftPressTime; }

signals:
    void signalMouseEvent(int key, int status);
    void signalKeyboardEvent(int key, int status);
    void signalShowTrayPowerValue();
    void signalClickListener(int key);
    void signalLongClickListener(int key, int status);
    void signalDoubleClickListener(int key, int status);
    void signalPaddleWords(int status);
    void signalMouseOnlineMes(bool isOnline);

public slots:
    void onKeyCheck();

private:
    void installMouseHook();
    void installKeyboardHook();
    void removeMouseHook();
    void removeKeyboardHook();
    void updateKeyState(int key, int status);
    void stopTicksWhenIdle();
    // The receiver of the reactions for `receiver`, made on first use; null when `receiver`
    // lives on another thread.
    QObject *reactionQueue(const QObject *receiver);
    void deliverReactions();
    template <typename Object, typename Class, typename Result, typename... Args>
    static auto bound(Object *receiver, Result (Class::*slot)(Args...))
    {
        return [receiver, slot](Args... args) { (receiver->*slot)(args...); };
    }

    InputHookBackend *mBackend;
    InputHookBackend::Handle mMouseHook = 0;
    InputHookBackend::Handle mKeyboardHook = 0;
    QVector<QPointer<QObject>> mReactionQueues;
    QHash<int, HookKeyRecord> mButtons;
    QTimer mTickTimer;
    bool mDragged = false;
    int mDownX = -10;
    int mDownY = -10;
    std::optional<quint32> mLeftPressTime;
    int mF11 = 0;
    int mF12 = 0;
    int mW = 0;
};
