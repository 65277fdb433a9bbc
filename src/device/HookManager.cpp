#include "device/HookManager.h"

#include "common/ProcessInstance.h"

#include <QCoreApplication>
#include <QDebug>
#include <QThread>

#include <cstdlib>

HookManager *HookManager::getInstance()
{
    return processInstance<HookManager>([]() {
        auto *created = new HookManager(&InputHookBackend::instance());
        // The procedures and the tick timer belong on the GUI thread, whoever asked first.
        QCoreApplication *app = QCoreApplication::instance();
        if (app && created->thread() != app->thread())
            created->moveToThread(app->thread());
        return created;
    });
}

HookManager::HookManager(InputHookBackend *backend, QObject *parent)
    : QObject(parent)
    , mBackend(backend)
    , mTickTimer(this) // a child, so that it moves along to the GUI thread
{
    // Ticks count only for pressed buttons: the timer runs while the table holds one.
    mTickTimer.setInterval(TickMs);
    connect(&mTickTimer, &QTimer::timeout, this, &HookManager::onKeyCheck);
}

HookManager::~HookManager()
{
    stopHook();
}

void HookManager::startHook()
{
    installMouseHook();
    installKeyboardHook();
}

void HookManager::stopHook()
{
    removeMouseHook();
    removeKeyboardHook();
}

void HookManager::startMouseHook()
{
    qDebug() << "HookManager::startMouseHook()";
    installMouseHook();
}

void HookManager::startKeyboardHook()
{
    qDebug() << "HookManager::startKeyboardHook()";
    installKeyboardHook();
}

void HookManager::stopMouseHook()
{
    qDebug() << "HookManager::stopMouseHook()";
    removeMouseHook();
}

void HookManager::stopKeyboardHook()
{
    qDebug() << "HookManager::stopKeyboardHook()";
    removeKeyboardHook();
}

void HookManager::installMouseHook()
{
    if (mMouseHook)
        return;
    qDebug() << "start Mouse Monitor";
    // A refused hook stays null, so the next start tries again.
    mMouseHook = mBackend->installMouseHook([this](int code, int message, int x, int y, quint32 time) {
        mouseProc(code, message, x, y, time);
        deliverReactions();
    });
}

void HookManager::installKeyboardHook()
{
    if (mKeyboardHook)
        return;
    qDebug() << "start Keyboard Monitor";
    mKeyboardHook = mBackend->installKeyboardHook(
        [this](int code, int message, int vk) { keyboardProc(code, message, vk); });
}

void HookManager::removeMouseHook()
{
    if (!mMouseHook)
        return;
    qDebug() << "stop Mouse Monitor";
    mBackend->removeHook(mMouseHook);
    mMouseHook = 0;
}

void HookManager::removeKeyboardHook()
{
    if (!mKeyboardHook)
        return;
    qDebug() << "stop Keyboard Monitor";
    mBackend->removeHook(mKeyboardHook);
    mKeyboardHook = 0;
}

QObject *HookManager::reactionQueue(const QObject *receiver)
{
    mReactionQueues.removeAll(nullptr);
    if (!receiver || receiver->thread() != QThread::currentThread())
        return nullptr;
    for (const QPointer<QObject> &queue : qAsConst(mReactionQueues)) {
        if (queue->parent() == receiver)
            return queue;
    }
    // A child, so that it goes with the receiver, and its queued reactions with it.
    auto *queue = new QObject(const_cast<QObject *>(receiver));
    queue->setObjectName(QStringLiteral("hookReactions"));
    mReactionQueues.append(queue);
    return queue;
}

// The reactions, and no other queued calls: a call someone else queued may open a modal dialog,
// whose event loop must not run inside the backend's event handling.
void HookManager::deliverReactions()
{
    // A reaction may connect or destroy receivers, or stop the hooks.
    const QVector<QPointer<QObject>> queues = mReactionQueues;
    for (const QPointer<QObject> &queue : queues) {
        if (queue && queue->thread() == QThread::currentThread())
            QCoreApplication::sendPostedEvents(queue, QEvent::MetaCall);
    }
}

void HookManager::keyboardProc(int code, int message, int vk)
{
    if (code != InputHookBackend::HcAction)
        return;
    switch (message) {
    case InputHookBackend::WmKeyDown:
    case InputHookBackend::WmSysKeyDown:
        // Injected characters are not keys of the keyboard.
        if (vk != VkPacket) {
            emit signalKeyboardEvent(vk, 1);
            switch (vk) {
            case VkW:
                mW = 1;
                break;
            case VkF11:
                mF11 = 1;
                break;
            case VkF12:
                mF12 = 1;
                break;
            case VkF23:
                emit signalMouseOnlineMes(true);
                break;
            case VkF24:
                emit signalMouseOnlineMes(false);
                break;
            }
        }
        if (mF11 && mF12 && mW)
            emit signalShowTrayPowerValue();
        break;
    case InputHookBackend::WmKeyUp:
    case InputHookBackend::WmSysKeyUp:
        if (vk != VkPacket)
            emit signalKeyboardEvent(vk, 0);
        switch (vk) {
        case VkF12:
            mF12 = 0;
            break;
        case VkF11:
            mF11 = 0;
            break;
        case VkW:
            mW = 0;
            break;
        }
        break;
    }
}

void HookManager::mouseProc(int code, int message, int x, int y, quint32 time)
{
    if (code != InputHookBackend::HcAction)
        return;
    switch (message) {
    case InputHookBackend::WmLButtonDown:
        mLeftPressTime = time;
        emit signalMouseEvent(1, 1);
        // Only the release decides whether this press became a drag.
        mDragged = true;
        mDownX = x;
        mDownY = y;
        updateKeyState(1, 1);
        break;
    case InputHookBackend::WmLButtonUp:
        emit signalMouseEvent(1, 0);
        if (std::abs(mDownX - x) > DragThreshold || std::abs(mDownY - y) > DragThreshold) {
            emit signalPaddleWords(1);
            mDragged = true;
        } else {
            emit signalPaddleWords(0);
            mDragged = false;
        }
        updateKeyState(1, 0);
        break;
    case InputHookBackend::WmRButtonDown:
        emit signalMouseEvent(2, 1);
        updateKeyState(2, 1);
        break;
    case InputHookBackend::WmRButtonUp:
        emit signalMouseEvent(2, 0);
        updateKeyState(2, 0);
        break;
    }
}

void HookManager::updateKeyState(int key, int status)
{
    auto it = mButtons.find(key);
    if (status != 0) {
        if (it == mButtons.end()) {
            HookKeyRecord r;
            r.key = key;
            r.pressCount = 1;
            mButtons.insert(key, r);
            if (!mTickTimer.isActive())
                mTickTimer.start();
        } else if (it->ticks <= DoubleClickTicks) {
            it->state = DoubleClick;
            ++it->pressCount;
            emit signalDoubleClickListener(key, 1);
        }
        return;
    }
    if (it == mButtons.end())
        return; // its press was missed
    switch (it->state) {
    case LongPress:
        mButtons.erase(it);
        stopTicksWhenIdle();
        emit signalLongClickListener(key, 0);
        break;
    case DoubleClick:
        mButtons.erase(it);
        stopTicksWhenIdle();
        // A double click whose last release ends a drag reports its start only.
        if (!mDragged)
            emit signalDoubleClickListener(key, 0);
        break;
    default:
        ++it->releaseCount;
        break;
    }
}

void HookManager::onKeyCheck()
{
    // Signals go out after the pass, in table order: a receiver may press or release a button.
    // The table holds at most the two buttons.
    struct Found
    {
        bool click;
        int key;
    } found[2];
    int count = 0;
    for (auto it = mButtons.begin(); it != mButtons.end();) {
        HookKeyRecord &r = *it;
        ++r.ticks;
        if (r.pressCount == 1) {
            if (r.releaseCount == 1 && r.ticks >= ClickTicks) {
                if (count < 2)
                    found[count++] = {true, r.key};
                it = mButtons.erase(it);
                continue;
            }
            if (r.releaseCount != 1 && r.ticks == LongPressTicks) {
                r.state = LongPress;
                if (count < 2)
                    found[count++] = {false, r.key};
            }
        }
        ++it;
    }
    stopTicksWhenIdle();
    for (int i = 0; i < count; ++i) {
        if (found[i].click)
            emit signalClickListener(found[i].key);
        else
            emit signalLongClickListener(found[i].key, 1);
    }
}

void HookManager::stopTicksWhenIdle()
{
    if (mButtons.isEmpty())
        mTickTimer.stop();
}
