#pragma once

#include "views/menuabout/MenuAboutSets.h"
#include "widgets/WindowDragger.h"
#include "widgets/WindowInstance.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The about panel: QR code, a button to the maker's home page, OK and close. Dragged anywhere.
class AboutUsDialog : public QDialog
{
    Q_OBJECT
public:
    QFrame *shadowFrame = nullptr;
    QFrame *gridFrame = nullptr;
    QLabel *menu = nullptr;
    QLabel *bg = nullptr;
    QPushButton *mButtonSubmit = nullptr;
    QPushButton *mButtonClose = nullptr;
    QPushButton *mButtonToHomeWebsite = nullptr;
    QLabel *mLabelQRCode = nullptr;
    QLabel *label = nullptr;

protected:
    AboutUsDialog(ResolutionSet set, QWidget *parent);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    WindowDragger m_dragger;
};

class AboutUsDialog1366 : public AboutUsDialog
{
    Q_OBJECT
public:
    explicit AboutUsDialog1366(QWidget *parent = nullptr)
        : AboutUsDialog(ResolutionSet::R1366, parent)
    {}
    static AboutUsDialog1366 *getInstance(QWidget *parent)
    {
        return windowInstance<AboutUsDialog1366>(parent);
    }
};

class AboutUsDialog1600 : public AboutUsDialog
{
    Q_OBJECT
public:
    explicit AboutUsDialog1600(QWidget *parent = nullptr)
        : AboutUsDialog(ResolutionSet::R1600, parent)
    {}
    static AboutUsDialog1600 *getInstance(QWidget *parent)
    {
        return windowInstance<AboutUsDialog1600>(parent);
    }
};

class AboutUsDialog1920 : public AboutUsDialog
{
    Q_OBJECT
public:
    explicit AboutUsDialog1920(QWidget *parent = nullptr)
        : AboutUsDialog(ResolutionSet::R1920, parent)
    {}
    static AboutUsDialog1920 *getInstance(QWidget *parent)
    {
        return windowInstance<AboutUsDialog1920>(parent);
    }
};

class AboutUsDialog4096 : public AboutUsDialog
{
    Q_OBJECT
public:
    explicit AboutUsDialog4096(QWidget *parent = nullptr)
        : AboutUsDialog(ResolutionSet::R4096, parent)
    {}
    static AboutUsDialog4096 *getInstance(QWidget *parent)
    {
        return windowInstance<AboutUsDialog4096>(parent);
    }
};

AboutUsDialog *aboutUsDialog(ResolutionSet set);
