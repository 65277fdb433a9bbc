#pragma once

#include <QComboBox>

// A combo box whose pop-up can be switched off and which knows whether its list is open, so the
// main window can tell a real mouse leave from the opening of the list.
class ComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ComboBox(QWidget *parent = nullptr);

    void setPopupEnabled(bool enabled) { mPopupEnabled = enabled; }
    bool isPopupVisible() const { return mPopupShown; }
    // The item rules of the style sheet (height, hover, selection) apply only with a styled delegate.
    void initItemDelegate();
    // Every row as high as the first: the list then measures one row instead of each, every time
    // its style or font changes. For lists whose rows all carry a picture of one size.
    void setUniformRows();

    void showPopup() override;
    void hidePopup() override;

signals:
    void isPopup(bool popup);
    void signalActivated(bool isActice, QString text);

public slots:
    void onCurrentTextChanged(QString text);
    void onActivated(QString text);
    void onCurrentIndexChanged(QString text);

private:
    bool mPopupShown = false;
    bool mPopupEnabled = true;
};
