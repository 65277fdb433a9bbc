#include "views/common/ComboBox.h"

#include <QDebug>
#include <QListView>
#include <QStyledItemDelegate>

ComboBox::ComboBox(QWidget *parent)
    : QComboBox(parent)
{}

void ComboBox::initItemDelegate()
{
    setItemDelegate(new QStyledItemDelegate(this));
}

void ComboBox::setUniformRows()
{
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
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
