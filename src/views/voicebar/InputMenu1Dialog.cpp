#include "views/voicebar/InputMenu1Dialog.h"

#include "views/voicebar/InputDialog.h"
#include "views/voicebar/InputMenuSets.h"
#include "views/voicebar/VoiceInputWindows.h"
#include "widgets/ImageHelper.h"
#include "widgets/SetRegistry.h"

#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerInputMenuPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(inputmenu);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

constexpr int kOutsideTicksToHide = 20;

QString picture(const InputMenuSet &set, const QString &stem, int state)
{
    QString name = QStringLiteral("dictation_Option_") + stem + QStringLiteral("000%1.png").arg(state);
    if (set.vectorPictures) {
        const bool unchecked = stem.endsWith(QLatin1String("_d"));
        name = QStringLiteral("dictation_Option_%1%2.svg")
                   .arg(unchecked ? stem.chopped(2) : stem)
                   .arg(unchecked ? state + 3 : state);
    }
    return ImageHelper::resolve(QLatin1String(set.pictureFolder), name);
}

QPushButton *entry(QWidget *parent, const char *name, const QRect &geometry, const InputMenuSet &set,
                   const QString &stem)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    if (!set.vectorPictures) {
        ImageHelper::setButtonImages(button, picture(set, stem, 1), picture(set, stem, 2),
                                     picture(set, stem, 3));
        return button;
    }
    // Vector pictures are drawn as the image, scaled into the button.
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:0px solid gray;background:transparent;image:url(%1);}"
                       "QPushButton:hover{image:url(%2);}QPushButton:pressed{image:url(%3);}")
            .arg(picture(set, stem, 1), picture(set, stem, 2), picture(set, stem, 3)));
    button->setProperty(ImageHelper::kImageProperty, picture(set, stem, 1));
    button->setProperty(ImageHelper::kHoverImageProperty, picture(set, stem, 2));
    button->setProperty(ImageHelper::kPressedImageProperty, picture(set, stem, 3));
    return button;
}

// A check box drawn only by its indicator: `stem`_d pictures unchecked, `stem` pictures checked.
QCheckBox *option(QWidget *parent, const char *name, const QRect &geometry, const InputMenuSet &set,
                  const QString &stem)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    box->setFocusPolicy(Qt::NoFocus);
    const QString off = stem + QStringLiteral("_d");
    box->setStyleSheet(QStringLiteral("QCheckBox{spacing:0px;}QCheckBox::indicator{width:%1px;height:%2px;}"
                                      "QCheckBox::indicator:unchecked{image:url(%3);}"
                                      "QCheckBox::indicator:unchecked:hover{image:url(%4);}"
                                      "QCheckBox::indicator:unchecked:pressed{image:url(%5);}"
                                      "QCheckBox::indicator:checked{image:url(%6);}"
                                      "QCheckBox::indicator:checked:hover{image:url(%7);}"
                                      "QCheckBox::indicator:checked:pressed{image:url(%8);}")
                           .arg(geometry.width())
                           .arg(geometry.height())
                           .arg(picture(set, off, 1), picture(set, off, 2), picture(set, off, 3),
                                picture(set, stem, 1), picture(set, stem, 2), picture(set, stem, 3)));
    box->setProperty(ImageHelper::kImageProperty, picture(set, off, 1));
    box->setProperty(ImageHelper::kHoverImageProperty, picture(set, off, 2));
    box->setProperty(ImageHelper::kPressedImageProperty, picture(set, off, 3));
    return box;
}

QLabel *separator(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(geometry);
    line->setStyleSheet(QStringLiteral("background-color:#73ADE6;"));
    return line;
}

QFrame *frame(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *f = new QFrame(parent);
    f->setObjectName(QLatin1String(name));
    f->setGeometry(geometry);
    return f;
}

} // namespace

InputMenu1Dialog::InputMenu1Dialog(ResolutionSet set, QWidget *parent, InputMenu1Services services)
    : QDialog(parent)
    , mSet(set)
{
    const InputMenuSet &data = inputMenuSet(set);
    setupUi(data);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Vorlix"));
    mPresenter = new InputMenu1Presenter(this, services);
    mOutsideTicks = 0;
    mTimerHideCheck = new QTimer(this);
    mTimerHideCheck->setInterval(100);
    connect(mTimerHideCheck, &QTimer::timeout, this, &InputMenu1Dialog::onHideCheck);

    for (QPushButton *quit : {Menu1ButtonQuit, Menu2ButtonQuit}) {
        connect(quit, &QPushButton::clicked, this, [this] {
            hide();
            emit signalsInputMenuQuit();
        });
    }
    for (QPushButton *keyboard : {Menu1ButtonSoftKeyboard, Menu2ButtonSoftKeyboard})
        connect(keyboard, &QPushButton::clicked, this, &InputMenu1Dialog::onSoftKeyboard);
    connect(Menu2ButtonCopy, &QPushButton::clicked, this, [this] {
        hide();
        emit signalsInputMenuCopy();
    });
    connect(Menu2ButtonSelectAndCopy, &QPushButton::clicked, this, [this] {
        hide();
        emit signalsInputMenuSelectAndCopy();
    });
    connect(Menu1CheckBoxDeleteSign, &QCheckBox::clicked, this,
            [this](bool c) { onDeleteSign(Menu2CheckBoxDeleteSign, c); });
    connect(Menu2CheckBoxDeleteSign, &QCheckBox::clicked, this,
            [this](bool c) { onDeleteSign(Menu1CheckBoxDeleteSign, c); });
    connect(Menu1CheckBoxSetClickMode, &QCheckBox::clicked, this,
            [this](bool c) { onClickMode(Menu2CheckBoxSetClickMode, c); });
    connect(Menu2CheckBoxSetClickMode, &QCheckBox::clicked, this,
            [this](bool c) { onClickMode(Menu1CheckBoxSetClickMode, c); });
}

// The program keeps its menu to the end; one that goes earlier (in tests) takes its presenter
// along, so a later settings change reaches no view that is gone.
InputMenu1Dialog::~InputMenu1Dialog()
{
    delete mPresenter;
}

void InputMenu1Dialog::setupUi(const InputMenuSet &set)
{
    registerInputMenuPictures();
    setObjectName(QLatin1String(set.objectName));
    resize(set.size);
    const QRect whole(QPoint(0, 0), set.size);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setGeometry(whole);
    const QString panel =
        QStringLiteral("QFrame{background-color:#FFFFFF;border:%1px solid #73ADE6;border-radius:1px;}")
            .arg(set.borderPx);

    Menu1 = new QWidget(stackedWidget);
    Menu1->setObjectName(QStringLiteral("Menu1"));
    Menu1ShadowFrame = frame(Menu1, "Menu1ShadowFrame", whole);
    Menu1BgFrame = frame(Menu1ShadowFrame, "Menu1BgFrame", set.menu1Bg);
    Menu1BgFrame->setStyleSheet(panel);
    Menu1CheckBoxDeleteSign = option(Menu1BgFrame, "Menu1CheckBoxDeleteSign", set.deleteSign, set, "remove");
    Menu1Line0 = separator(Menu1BgFrame, "Menu1Line0", set.menu1Line0);
    Menu1CheckBoxSetClickMode =
        option(Menu1BgFrame, "Menu1CheckBoxSetClickMode", set.menu1ClickMode, set, "click");
    Menu1Line1 = separator(Menu1BgFrame, "Menu1Line1", set.menu1Line1);
    Menu1ButtonSoftKeyboard =
        entry(Menu1BgFrame, "Menu1ButtonSoftKeyboard", set.menu1SoftKeyboard, set, "edit");
    Menu1ButtonQuit = entry(Menu1BgFrame, "Menu1ButtonQuit", set.menu1Quit, set, "quit");
    stackedWidget->addWidget(Menu1);

    Menu2 = new QWidget(stackedWidget);
    Menu2->setObjectName(QStringLiteral("Menu2"));
    Menu2ShadowFrame = frame(Menu2, "Menu2ShadowFrame", whole);
    Menu2BgFrame = frame(Menu2ShadowFrame, "Menu2BgFrame", whole);
    Menu2BgFrame->setStyleSheet(panel);
    Menu2CheckBoxDeleteSign = option(Menu2BgFrame, "Menu2CheckBoxDeleteSign", set.deleteSign, set, "remove");
    Menu2Line0 = separator(Menu2BgFrame, "Menu2Line0", set.menu2Line0);
    Menu2CheckBoxSetClickMode =
        option(Menu2BgFrame, "Menu2CheckBoxSetClickMode", set.menu2ClickMode, set, "click");
    Menu2Line1 = separator(Menu2BgFrame, "Menu2Line1", set.menu2Line1);
    Menu2ButtonSoftKeyboard =
        entry(Menu2BgFrame, "Menu2ButtonSoftKeyboard", set.menu2SoftKeyboard, set, "edit");
    Menu2Line2 = separator(Menu2BgFrame, "Menu2Line2", set.line2);
    Menu2ButtonSelectAndCopy = entry(Menu2BgFrame, "Menu2ButtonSelectAndCopy", set.selectAndCopy, set, "all");
    Menu2Line3 = separator(Menu2BgFrame, "Menu2Line3", set.line3);
    Menu2ButtonCopy = entry(Menu2BgFrame, "Menu2ButtonCopy", set.copy, set, "copy");
    Menu2ButtonQuit = entry(Menu2BgFrame, "Menu2ButtonQuit", set.menu2Quit, set, "quit");
    stackedWidget->addWidget(Menu2);

    for (QWidget *raised :
         std::initializer_list<QWidget *>{Menu1CheckBoxDeleteSign, Menu1CheckBoxSetClickMode, Menu1Line0,
                                          Menu1Line1, Menu1ButtonSoftKeyboard, Menu1ButtonQuit})
        raised->raise();
}

void InputMenu1Dialog::showMenu1()
{
    stackedWidget->setCurrentIndex(0);
    show();
    mTimerHideCheck->start();
}

void InputMenu1Dialog::showMenu2()
{
    stackedWidget->setCurrentIndex(1);
    show();
    mTimerHideCheck->start();
}

void InputMenu1Dialog::toHide()
{
    if (mTimerHideCheck->isActive()) {
        mOutsideTicks = 0;
        mTimerHideCheck->stop();
    }
    hide();
}

void InputMenu1Dialog::setDeleteSignChecked(bool on)
{
    Menu1CheckBoxDeleteSign->setChecked(on);
    Menu2CheckBoxDeleteSign->setChecked(on);
}

void InputMenu1Dialog::setClickModeChecked(bool on)
{
    Menu1CheckBoxSetClickMode->setChecked(on);
    Menu2CheckBoxSetClickMode->setChecked(on);
}

void InputMenu1Dialog::onHideCheck()
{
    if (geometry().contains(QCursor::pos())) {
        mOutsideTicks = 0;
        return;
    }
    const int n = mOutsideTicks + 1;
    if (n < kOutsideTicksToHide) {
        mOutsideTicks = n;
        return;
    }
    mOutsideTicks = 0;
    hide();
    mTimerHideCheck->stop();
}

void InputMenu1Dialog::onDeleteSign(QCheckBox *twin, bool checked)
{
    twin->setChecked(checked);
    mPresenter->setDelAllSign(checked);
    emit signalsInputMenuDeleteSign();
}

void InputMenu1Dialog::onClickMode(QCheckBox *twin, bool checked)
{
    const bool singleKey = mPresenter->getKeyType() == 1;
    int link = 0;
    if (!singleKey) {
        if (InputDialog *bar = SetRegistry<InputDialog>::find(mSet))
            link = bar->getDeviceModeType();
    }
    if (!singleKey && link != 2) {
        twin->setChecked(checked);
        mPresenter->setClickMode(checked);
        emit signalsInputMenuSetClickMode();
        return;
    }
    if (!checked)
        return;
    setClickModeChecked(false);
    if (VoiceInputNeighbours *neighbours = SetRegistry<VoiceInputNeighbours>::find(mSet))
        neighbours->showMessage(singleKey ? QStringLiteral("单键鼠标不支持该功能")
                                          : QStringLiteral("蓝牙模式不支持该功能"));
}

void InputMenu1Dialog::onSoftKeyboard()
{
    hide();
    emit signalsInputMenuSoftKeyboard();
    if (VoiceInputNeighbours *neighbours = SetRegistry<VoiceInputNeighbours>::find(mSet)) {
        QWidget *keyboard = neighbours->window(VoiceInputNeighbours::SoftKeyboard);
        if (keyboard && keyboard->isHidden())
            keyboard->show();
    }
}
