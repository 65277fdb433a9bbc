#include "core/WinUtils.h"

#include "common/ProcessInstance.h"
#include "platform/ForegroundWindow.h"
#include "platform/InputMethodProbe.h"
#include "platform/KeyInjector.h"
#include "platform/PowerControl.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMutex>
#include <QOperatingSystemVersion>
#include <QScreen>
#include <QThread>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

WinUtils *WinUtils::getInstance()
{
    return processInstance<WinUtils>([]() { return new WinUtils; });
}

WinUtils::WinUtils(Sleeper sleeper)
    : mSleeper(std::move(sleeper))
{
    if (!mSleeper)
        mSleeper = [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); };
}

QPoint WinUtils::getGuiThreadCaretPos()
{
    return ForegroundWindow::instance().caretPosition().value_or(QPoint(0, 0));
}

QPoint WinUtils::getAttachedCaretPos()
{
    return ForegroundWindow::instance().focusCaretPosition().value_or(QPoint(0, 0));
}

QPoint WinUtils::getCaretPos()
{
    const QPoint p = getGuiThreadCaretPos();
    const QRect r = getDeskRect();
    // Compared with the work area's size, not its edges: a caret on a screen to the right of
    // or below the primary one takes the second route.
    if (p.x() < 0 || p.x() > r.width() || p.y() < 0 || p.y() > r.height())
        return getAttachedCaretPos();
    return p;
}

QRect WinUtils::getDeskRect()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QString WinUtils::getForegroundClassName()
{
    return ForegroundWindow::instance().className();
}

bool WinUtils::isForegroundFullScreen()
{
    return ForegroundWindow::instance().coversScreen();
}

bool WinUtils::isWin8OrLater()
{
    // Versions of another system type never compare as later, so this is false off Windows.
    return QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows8;
}

void WinUtils::pressChord(quint8 modifier, quint8 key)
{
    KeyInjector &keys = KeyInjector::instance();
    keys.keyEvent(modifier, false);
    keys.keyEvent(key, false);
    keys.keyEvent(key, true);
    keys.keyEvent(modifier, true);
}

void WinUtils::pressKey(quint8 key)
{
    KeyInjector &keys = KeyInjector::instance();
    keys.keyEvent(key, false);
    keys.keyEvent(key, true);
}

void WinUtils::sendWinD()
{
    pressChord(KeyInjector::VkLeftWin, KeyInjector::VkD);
}

void WinUtils::sendWinC()
{
    pressChord(KeyInjector::VkLeftWin, KeyInjector::VkC);
}

void WinUtils::sendCtrlA()
{
    pressChord(KeyInjector::VkLeftControl, KeyInjector::VkA);
}

void WinUtils::sendCtrlC()
{
    pressChord(KeyInjector::VkLeftControl, KeyInjector::VkC);
}

void WinUtils::sendBackspace()
{
    pressKey(KeyInjector::VkBack);
}

void WinUtils::sendDelete()
{
    pressKey(KeyInjector::VkDelete);
}

void WinUtils::sendUnicode(char16_t unit)
{
    if (!KeyInjector::instance().typeUnit(unit)) {
        qDebug() << "输出内容被拦截";
        emit signalKillSoftIntercept();
    }
}

int WinUtils::typedCharacterSize(const QString &text, int i)
{
    if (i < 0 || i >= text.size())
        return 0;
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return 2;
    return 1;
}

QString WinUtils::textAsTyped(const QString &text)
{
    QString typed;
    typed.reserve(text.size());
    for (int i = 0, size = 0; i < text.size(); i += size) {
        size = typedCharacterSize(text, i);
        const char16_t unit = text.at(i).unicode();
        if (unit == 0)
            break;
        if (unit == u'\r' || unit == u'\n' || unit == 0x2028 || unit == 0x2029) {
            typed += QLatin1Char(' ');
            if (unit == u'\r' && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (size == 2) {
            typed += text.midRef(i, 2);
        } else if (unit >= 0x20 && !(unit >= 0x7F && unit < 0xA0) && !QChar::isSurrogate(unit)) {
            // A surrogate without its partner is no character: the injector would drop it.
            typed += QChar(unit);
        }
    }
    return typed;
}

void WinUtils::sendText(const QString &text)
{
    for (const QChar unit : textAsTyped(text)) {
        sendUnicode(unit.unicode());
        mSleeper(mSendInterval);
    }
}

bool WinUtils::CheckInputMethod()
{
    const InputMethodInfo info = InputMethodProbe::instance().foregroundInputMethod();
    if (info.acceptsUnicode)
        return true;
    mCurInputMethodName = info.description;
    qDebug() << "mCurInputMethodName: " << mCurInputMethodName;
    return false;
}

QString WinUtils::getCurInputMethodName()
{
    return mCurInputMethodName;
}

QString WinUtils::toTraditionalChinese(const QString &text)
{
    if (text.isEmpty())
        return text;
    static std::once_flag once;
    static std::unique_ptr<icu::Transliterator> transliterator;
    static QMutex mutex;
    std::call_once(once, [] {
        UErrorCode status = U_ZERO_ERROR;
        transliterator.reset(
            icu::Transliterator::createInstance(icu::UnicodeString("Hans-Hant"), UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            qWarning() << "WinUtils::toTraditionalChinese: no Hans-Hant transform:" << u_errorName(status);
            transliterator.reset();
        }
    });
    if (!transliterator)
        return text;
    icu::UnicodeString converted(reinterpret_cast<const UChar *>(text.utf16()), text.size());
    {
        QMutexLocker locker(&mutex);
        transliterator->transliterate(converted);
    }
    return QString(reinterpret_cast<const QChar *>(converted.getBuffer()), converted.length());
}

bool WinUtils::enableShutdownPrivilege()
{
    // Nothing to raise here: logind asks polkit when the action itself is requested.
    return true;
}

bool WinUtils::exitWindows(quint32 flags, bool force)
{
    PowerControl::Action action;
    switch (flags) {
    case 0:
        action = PowerControl::Action::LogOff;
        break;
    case 1:
        action = PowerControl::Action::Shutdown;
        break;
    case 2:
        action = PowerControl::Action::Reboot;
        break;
    case 8:
        action = PowerControl::Action::PowerOff;
        break;
    default:
        return false;
    }
    return PowerControl::instance().perform(action, force);
}

bool WinUtils::logOff()
{
    enableShutdownPrivilege();
    return exitWindows(0, false);
}

bool WinUtils::reboot()
{
    enableShutdownPrivilege();
    return exitWindows(2, true);
}

bool WinUtils::shutdown()
{
    enableShutdownPrivilege();
    return exitWindows(1, true);
}

void WinUtils::hibernate()
{
    enableShutdownPrivilege();
    PowerControl::instance().perform(PowerControl::Action::Hibernate, true);
}

void WinUtils::lockScreen()
{
    enableShutdownPrivilege();
    PowerControl::instance().perform(PowerControl::Action::Lock, false);
}
