#pragma once

#include <QLineEdit>

// A field that records one key of a shortcut instead of taking typed text: a press shows the
// key's name and announces its code; keys held by the other fields of the row are ignored.
class LineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit LineEdit(QWidget *parent = nullptr);

    void checkKey(int key, int key2, int key3);
    void setKeyState(bool released, int key, int key2, int key3);
    static QString getKeyName(int key);

signals:
    void signalShortcut(QList<int> events);
    void signalNextShortcut(int key);
    void signalClearShortcut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool isCheckKey(int key) const { return key == mCheckKey1 || key == mCheckKey2 || key == mCheckKey3; }

    bool mIsKeyReleased = false;
    int mCurrentKeyPress = -1;
    int mCurrentKeyRelease = -1;
    int mCheckKey1 = -1;
    int mCheckKey2 = -1;
    int mCheckKey3 = -1;
};
