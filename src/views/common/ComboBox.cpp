#include "views/common/ComboBox.h"

#include <QDebug>
#include <QStyledItemDelegate>

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void ComboBox::initItemDelegate()
{
    setItemDelegate(new QStyledItemDelegate(this));
}

void ComboBox::showPopup()
{
    if (!mPopupEnabled)
        return;
    mPopupShown = true;
    emit isPopup(true);
    QComboBox::showPopup();
}

void ComboBox::hidePopup()
{
    mPopupShown = false;
    emit isPopup(false);
    QComboBox::hidePopup();
}

void ComboBox::onCurrentTextChanged(QString text)
{
    qDebug() << "onCurrentTextChanged: " << text;
    emit signalActivated(mPopupShown, text);
}

void ComboBox::onActivated(QString text)
{
    qDebug() << "onActivated: " << text;
}

void ComboBox::onCurrentIndexChanged(QString text)
{
    qDebug() << "onCurrentIndexChanged: " << text;
}
