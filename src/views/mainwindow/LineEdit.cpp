#include "views/mainwindow/LineEdit.h"

#include "core/HeaderConstants.h"

#include <QDebug>
#include <QKeyEvent>

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Every key must arrive as a plain key event, never through an input method.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void LineEdit::checkKey(int key, int key2, int key3)
{
    qDebug() << "check Key : " << key;
    mCurrentKeyPress = key;
    mCurrentKeyRelease = key;
    mCheckKey1 = key;
    mCheckKey2 = key2;
    mCheckKey3 = key3;
}

void LineEdit::setKeyState(bool released, int key, int key2, int key3)
{
    mIsKeyReleased = released;
    mCurrentKeyPress = key;
    mCurrentKeyRelease = key;
    mCheckKey1 = key;
    mCheckKey2 = key2;
    mCheckKey3 = key3;
    setFocus(Qt::OtherFocusReason);
}

QString LineEdit::getKeyName(int key)
{
    for (const KeyNameEntry &entry : KEY_NAME_LIST) {
        if (entry.qtKey == key)
            return entry.name;
    }
    return QString();
}

void LineEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (isCheckKey(key))
        return;
    qDebug() << "mCurrentKeyPress: " << mCurrentKeyPress << key;
    if (mIsKeyReleased && key != mCurrentKeyPress) {
        mCurrentKeyPress = key;
        mIsKeyReleased = false;
        setText(getKeyName(key));
        emit signalNextShortcut(key);
    }
}

void LineEdit::keyReleaseEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (isCheckKey(key))
        return;
    qDebug() << "mCurrentKeyRelease: " << mCurrentKeyRelease << key;
    if (!mIsKeyReleased && key != mCurrentKeyRelease) {
        mCurrentKeyRelease = key;
        mIsKeyReleased = true;
    }
}

void LineEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (!text().isEmpty())
            clear();
        mIsKeyReleased = true;
        emit signalClearShortcut();
    }
    QLineEdit::mousePressEvent(event);
}
