#include "views/mainwindow/MainWindowForm.h"

#include "views/common/ComboBox.h"
#include "views/common/DictationLanguages.h"
#include "views/mainwindow/LineEdit.h"
#include "widgets/ImageHelper.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>

// Outside the anonymous namespace: the bundle's registration function is a global symbol.
void MainWindowForm::registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(mainwindow);
        Q_INIT_RESOURCE(shared);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kMessageColour = QStringLiteral("#C2000B");

QString png(const MainWindowSet &set, const QString &folder, const QString &name)
{
    return QLatin1String(set.setFolder) + folder + name;
}

template <class W> W *make(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// A borderless button with normal, hover and pressed pictures: `stem` + 1, 2, 3 + `suffix`, or
// the three endings given.
QPushButton *pictureButton(QWidget *parent, const char *name, const QRect &geometry, const QString &stem,
                           const QStringList &endings = {QStringLiteral("1.svg"), QStringLiteral("2.svg"),
                                                         QStringLiteral("3.svg")})
{
    auto *button = make<QPushButton>(parent, name, geometry);
    ImageHelper::setButtonImages(button, stem + endings[0], stem + endings[1], stem + endings[2]);
    return button;
}

const QStringList kPngEndings{QStringLiteral("_normal.png"), QStringLiteral("_hover.png"),
                              QStringLiteral("_pressed.png")};
const QStringList kNumberedEndings{QStringLiteral("0001.png"), QStringLiteral("0002.png"),
                                   QStringLiteral("0003.png")};

// A check box or radio button drawn by its indicator alone: off, off under the mouse, on, on under
// the mouse. The off picture is recorded like any other picture, the on picture beside it.
template <class B>
B *indicatorButton(QWidget *parent, const char *name, const QRect &geometry, const QString &off,
                   const QString &offHover, const QString &on, const QString &onHover)
{
    auto *button = make<B>(parent, name, geometry);
    const QString type = QLatin1String(B::staticMetaObject.className());
    button->setStyleSheet(QStringLiteral("%1{background:transparent;spacing:0px;}"
                                         "%1::indicator{width:%2px;height:%3px;}"
                                         "%1::indicator:unchecked{image:url(%4);}"
                                         "%1::indicator:unchecked:hover{image:url(%5);}"
                                         "%1::indicator:checked{image:url(%6);}"
                                         "%1::indicator:checked:hover{image:url(%7);}")
                              .arg(type)
                              .arg(geometry.width())
                              .arg(geometry.height())
                              .arg(off, offHover, on, onHover));
    button->setProperty(ImageHelper::kImageProperty, off);
    button->setProperty(ImageHelper::kHoverImageProperty, offHover);
    button->setProperty("vorlixImageChecked", on);
    return button;
}

QFrame *pictureFrame(QWidget *parent, const char *name, const QRect &geometry, const QString &picture)
{
    auto *frame = make<QFrame>(parent, name, geometry);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    ImageHelper::setImageSheetOnFirstShow(
        frame,
        QStringLiteral("QFrame#%1{border:none;%3:url(%2);}")
            .arg(QLatin1String(name), picture, ImageHelper::fillProperty(picture)),
        picture);
    return frame;
}

QLabel *messageLine(QWidget *parent, const char *name, const QRect &geometry, int px,
                    const QString &background)
{
    auto *label = make<QLabel>(parent, name, geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:%1;font:%2px \"微软雅黑\";background:%3;")
                             .arg(kMessageColour)
                             .arg(px)
                             .arg(background));
    return label;
}

QString fieldSheet(const MainWindowSet &set, const QString &colour)
{
    return QStringLiteral("QLineEdit{border:%1px solid %2;background:white;color:%2;font:%3px \"微软雅黑\";"
                          "border-radius:3px;padding-left:4px;}")
        .arg(set.borderPx)
        .arg(colour)
        .arg(set.fontPx);
}

QString languageComboSheet(const MainWindowSet &set)
{
    const QString arrow = MainWindowForm::vectorPicture(QStringLiteral("3app_setting/"),
                                                        QStringLiteral("app_setting_btn_arrow"));
    return QStringLiteral(
               "QComboBox{background:#008CAA;color:white;font:%1px "
               "\"微软雅黑\";border:none;border-radius:3px;padding-left:6px;}"
               "QComboBox:hover{background:#1499B1;}"
               "QComboBox::drop-down{width:%2px;right:%3px;border:none;}"
               "QComboBox::down-arrow{image:url(%4);width:%2px;}"
               "QComboBox::down-arrow:hover{image:url(%5);}"
               "QComboBox::down-arrow:pressed{image:url(%6);}"
               "QComboBox QAbstractItemView{background:white;border:1px solid #008CAA;color:#008CAA;"
               "selection-background-color:#ACDBDD;selection-color:#008CAA;outline:0px;}"
               "QComboBox QAbstractItemView::item{min-height:%7px;}"
               "QComboBox QAbstractItemView::item:hover{background:#008CAA;color:white;}"
               "QScrollBar:vertical{width:6px;background:transparent;}"
               "QScrollBar::handle:vertical{background:#4bbdc5;border-radius:3px;}")
        .arg(set.fontPx)
        .arg(set.scaled(12))
        .arg(set.scaled(7))
        .arg(arrow + QStringLiteral("1.svg"), arrow + QStringLiteral("2.svg"),
             arrow + QStringLiteral("3.svg"))
        .arg(set.fieldHeight);
}

QString whiteComboSheet(const MainWindowSet &set, const QString &border, const QString &popup)
{
    const QString arrow = MainWindowForm::vectorPicture(QStringLiteral("2personality_settings/"),
                                                        QStringLiteral("personality_settings_btn_arrow"));
    return QStringLiteral("QComboBox{background:white;color:%1;border:%2px solid %1;font:%3px \"微软雅黑\";"
                          "border-radius:3px;padding-left:6px;}"
                          "QComboBox::drop-down{width:%4px;border:none;}"
                          "QComboBox::down-arrow{image:url(%5);width:%4px;}"
                          "QComboBox::down-arrow:hover{image:url(%6);}"
                          "QComboBox::down-arrow:pressed{image:url(%7);}"
                          "QComboBox QAbstractItemView{%8}"
                          "QComboBox QAbstractItemView::item{min-height:%9px;}")
        .arg(border)
        .arg(set.borderPx)
        .arg(set.fontPx)
        .arg(set.scaled(20))
        .arg(arrow + QStringLiteral("1.svg"), arrow + QStringLiteral("2.svg"),
             arrow + QStringLiteral("3.svg"), popup)
        .arg(set.fieldHeight);
}

void configureTable(QTableWidget *table, const MainWindowSet &set, int columns, int defaultWidth,
                    int minimumWidth, int icon)
{
    table->setColumnCount(columns);
    table->setRowCount(6);
    table->setFocusPolicy(Qt::NoFocus);
    table->setFrameShape(QFrame::NoFrame);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAutoScrollMargin(11);
    table->setShowGrid(false);
    table->setIconSize(QSize(set.scaled(icon), set.scaled(icon)));
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setDefaultSectionSize(set.scaled(defaultWidth));
    table->horizontalHeader()->setMinimumSectionSize(set.scaled(minimumWidth));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(set.scaled(42));
    for (int c = 0; c + 1 < columns; ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem());
    if (set.tableScrollBarAsNeeded) {
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    table->setStyleSheet(QStringLiteral("QTableWidget{background:#F7FCFE;alternate-background-color:#E7F0EA;"
                                        "color:#008CAA;font:%1px \"微软雅黑\";border:none;"
                                        "selection-background-color:#ACDBDD;selection-color:#008CAA;}"
                                        "QScrollBar:vertical{width:10px;background:transparent;}"
                                        "QScrollBar:horizontal{height:6px;background:transparent;}"
                                        "QScrollBar::handle{background:#4bbdc5;border-radius:3px;}")
                             .arg(set.fontPx));
}

// The widgets of the add or edit page; the two pages differ only in names and a few pictures.
struct CommandPage
{
    QWidget *page;
    QFrame *bg;
    ComboBox *combo;
    QToolButton *typeButton;
    QLineEdit *command;
    QLabel *labelName;
    QLineEdit *content;
    QPushButton *selectFile;
    LineEdit *shortcut[4];
    QLabel *keyHint;
    QPushButton *clear;
    QLabel *warning;
    QPushButton *save;
    QPushButton *cancel;
};

const QStringList kCommandTypes{QStringLiteral("网页"), QStringLiteral("程序/文件"), QStringLiteral("文件夹"),
                                QStringLiteral("快捷键"), QStringLiteral("文字")};
const QStringList kCommandTypeIcons{QStringLiteral("web"), QStringLiteral("file"), QStringLiteral("folder"),
                                    QStringLiteral("hot_key"), QStringLiteral("text")};

CommandPage buildCommandPage(QWidget *stack, const MainWindowSet &set, bool add)
{
    const QString topic = QStringLiteral("2personality_settings/");
    const auto n = [add](const char *suffix) {
        static QList<QByteArray> names; // object names must outlive the call
        names << (QByteArray(add ? "mAC" : "mEC") + suffix);
        return names.constLast().constData();
    };
    CommandPage p{};
    p.page = new QWidget(stack);
    p.page->setObjectName(add ? QStringLiteral("AddCommandLayout") : QStringLiteral("EditCommandLayout"));
    p.bg = pictureFrame(
        p.page, add ? "AddCommandBg" : "EditCommandBg", set.scaled(0, 0, 494, 552),
        MainWindowForm::vectorPicture(
            topic, add ? QStringLiteral("personality_settings_add_command_word_background.svg")
                       : QStringLiteral("personality_settings_edit_command_word_background.svg")));
    const int h = set.fieldHeight;
    const QString field = fieldSheet(set, QStringLiteral("#0089A2"));

    p.labelName = make<QLabel>(p.page, n("LabelName"), set.scaled(43, 160, 50, 22));
    p.labelName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (set.labelNamePicture)
        ImageHelper::setLabelImage(p.labelName, MainWindowForm::vectorPicture(
                                                    topic, QStringLiteral("personality_settings_text1.svg")));
    p.keyHint = make<QLabel>(p.page, n("LabelKeyHint"), set.scaled(0, 200, 494, 25));
    p.keyHint->setAlignment(Qt::AlignCenter);
    p.keyHint->setStyleSheet(QStringLiteral("color:#008CAA;font:%1px \"微软雅黑\";").arg(set.hintFontPx));
    p.keyHint->setText(QStringLiteral("tips:请依次按下需要设置的快捷键！"));
    p.command = make<QLineEdit>(p.page, n("EditCommand"),
                                QRect(set.scaled(241), set.scaled(100), set.scaled(213), h));
    p.command->setFrame(false);
    p.command->setStyleSheet(field);
    p.warning = messageLine(p.page, n("Warning"), set.scaled(0, 269, 494, 31), set.messageFontPx,
                            QStringLiteral("white"));
    p.content = make<QLineEdit>(p.page, n("EditContent"),
                                QRect(set.scaled(100), set.scaled(151), set.scaled(354), h));
    p.content->setStyleSheet(field);
    if (set.set == ResolutionSet::R4096)
        p.selectFile = pictureButton(
            p.page, n("ButtonSelectFile"), set.scaled(410, 155, 38, 30),
            MainWindowForm::vectorPicture(topic, QStringLiteral("personality_settings_btn_plus")),
            {QStringLiteral("_normal.svg"), QStringLiteral("_hover.svg"), QStringLiteral("_pressed.svg")});
    else
        p.selectFile =
            pictureButton(p.page, n("ButtonSelectFile"), set.scaled(410, 155, 38, 30),
                          png(set, add ? QStringLiteral("AddCommand/") : QStringLiteral("EditCommand/"),
                              QStringLiteral("personality_settings_btn_plus")),
                          kPngEndings);
    // A long path ends a little before the "+" button that sits over the field's right end.
    p.content->setTextMargins(0, 0, p.content->geometry().right() + 1 - p.selectFile->x() + set.scaled(4), 0);
    const QString buttons = QStringLiteral("2personality_settings/");
    p.save = pictureButton(
        p.page, n("ButtonSave"), QRect(QPoint(set.scaled(119), set.scaled(330)), set.pictureButton),
        MainWindowForm::vectorPicture(buttons, QStringLiteral("personality_settings_btn_save")));
    p.save->setFocusPolicy(Qt::NoFocus);
    p.cancel = pictureButton(
        p.page, n("ButtonCancel"), QRect(QPoint(set.scaled(260), set.scaled(330)), set.pictureButton),
        MainWindowForm::vectorPicture(buttons, QStringLiteral("personality_settings_btn_cancel")));
    const int xs[4] = {100, 195, 290, add ? 383 : 382};
    const char *names[4] = {"EditShortcut1", "EditShortcut2", "EditShortcut3", "EditShortcut4"};
    for (int i = 0; i < 4; ++i) {
        p.shortcut[i] =
            make<LineEdit>(p.page, n(names[i]), QRect(set.scaled(xs[i]), set.scaled(151), set.scaled(72), h));
        p.shortcut[i]->setFrame(false);
        p.shortcut[i]->setAlignment(Qt::AlignCenter);
        p.shortcut[i]->setStyleSheet(field);
    }
    const QRect clearRect = add ? set.scaled(205, 234, 96, 27) : set.scaled(205, 234, 97, 26);
    if (set.set == ResolutionSet::R4096)
        p.clear = pictureButton(
            p.page, n("ButtonClearShortcut"), clearRect,
            MainWindowForm::vectorPicture(topic, QStringLiteral("personality_settings_btn_clear")));
    else
        p.clear = pictureButton(
            p.page, n("ButtonClearShortcut"), clearRect,
            png(set, QStringLiteral("AddCommand/"), QStringLiteral("personality_settings_btn_clear")),
            kNumberedEndings);
    p.combo = make<ComboBox>(p.page, n("ComboCommandType"),
                             QRect(set.scaled(100), set.scaled(100), set.scaled(142), h));
    p.combo->setFocusPolicy(Qt::NoFocus);
    p.combo->setMaxCount(10);
    p.combo->setIconSize(set.typeIcon);
    if (add)
        p.combo->setMinimumContentsLength(40);
    p.combo->setStyleSheet(
        whiteComboSheet(set, QStringLiteral("#0089A2"),
                        QStringLiteral("background:#00ADCC;color:white;selection-background-color:#008CAA;"
                                       "selection-color:white;outline:0px;")));
    for (int i = 0; i < kCommandTypes.size(); ++i)
        p.combo->addItem(
            QIcon(MainWindowForm::vectorPicture(topic, QStringLiteral("personality_settings_btn_") +
                                                           kCommandTypeIcons[i] + QStringLiteral("2.svg"))),
            kCommandTypes[i]);
    p.typeButton = make<QToolButton>(p.page, n("ButtonCommandType"),
                                     QRect(set.scaled(100), set.scaled(100), set.scaled(120), h));
    p.typeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    p.typeButton->setIconSize(set.typeIcon);
    p.typeButton->setPopupMode(QToolButton::InstantPopup);
    p.typeButton->setAutoRaise(false);
    p.typeButton->setText(QStringLiteral("网页"));
    const QString web =
        MainWindowForm::vectorPicture(topic, QStringLiteral("personality_settings_btn_web1.svg"));
    p.typeButton->setIcon(QIcon(web));
    p.typeButton->setProperty(ImageHelper::kImageProperty, web);
    p.typeButton->setStyleSheet(
        QStringLiteral("QToolButton{background:white;color:#0089A2;border:%1px solid #0089A2;"
                       "border-right:none;font:%2px \"微软雅黑\";padding-left:4px;}")
            .arg(set.borderPx)
            .arg(set.fontPx));

    // Bottom to top, so the select button lies over the content field and the type button over
    // the type combo.
    for (QWidget *w : {static_cast<QWidget *>(p.labelName), static_cast<QWidget *>(p.keyHint),
                       static_cast<QWidget *>(p.command), static_cast<QWidget *>(p.warning),
                       static_cast<QWidget *>(p.content), static_cast<QWidget *>(p.selectFile),
                       static_cast<QWidget *>(p.save), static_cast<QWidget *>(p.cancel),
                       static_cast<QWidget *>(p.shortcut[1]), static_cast<QWidget *>(p.shortcut[0]),
                       static_cast<QWidget *>(p.shortcut[3]), static_cast<QWidget *>(p.clear),
                       static_cast<QWidget *>(p.shortcut[2]), static_cast<QWidget *>(p.combo),
                       static_cast<QWidget *>(p.typeButton)})
        w->raise();
    return p;
}

struct LanguageItem
{
    const char *text;
    const char *flag;
};

const LanguageItem kTargetLanguages[] = {
    {"中文（简体）", "chinese"},
    {"中文（繁体）", "chinese"},
    {"粤语（简体）", "chinese"},
    {"粤语（繁体）", "chinese"},
    {"英语", "english"},
    {"文言文", "chinese"},
    {"日语", "japanese"},
    {"韩语", "korean"},
    {"法语", "french"},
    {"西班牙语", "spanish"},
    {"泰语", "thai"},
    {"阿拉伯语", "arabic"},
    {"俄语", "russian"},
    {"葡萄牙语", "portuguese"},
    {"德语", "german"},
    {"意大利语", "ltalian"},
    {"希腊语", "greek"},
    {"荷兰语", "dutch"},
    {"波兰语", "polish"},
    {"保加利亚语", "bulgarian"},
    {"爱沙尼亚语", "estonian"},
    {"丹麦语", "danish"},
    {"芬兰语", "finnish"},
    {"捷克语", "czech"},
    {"罗马利亚语", "romanian"},
    {"斯洛文尼亚语", "slovenia"},
    {"瑞典语", "swedish"},
    {"匈牙利语", "hungarian"},
    {"越南语", "vietnamese"},
};

QIcon flag(const char *name)
{
    return ImageHelper::sharedIcon(MainWindowForm::vectorPicture(
        QStringLiteral("17flag/"), QStringLiteral("image_flag_chinese_%1.png").arg(QLatin1String(name))));
}

void addTargetLanguages(ComboBox *combo)
{
    for (const LanguageItem &item : kTargetLanguages)
        combo->addItem(flag(item.flag), QString::fromUtf8(item.text));
}

} // namespace

QString MainWindowForm::vectorPicture(const QString &topic, const QString &name)
{
    return QStringLiteral(":/res_svg/") + topic + name;
}

void MainWindowForm::setupUi(QMainWindow *window, const MainWindowSet &set)
{
    registerPictures();
    const QString home = QStringLiteral("1home/");
    const QString custom = QStringLiteral("2personality_settings/");
    const QString app = QStringLiteral("3app_setting/");
    const QString device = QStringLiteral("4device_management/");
    const auto V = &MainWindowForm::vectorPicture;
    const QString blue =
        png(set, QStringLiteral("MainWindow/"), QStringLiteral("home_panel_background_bule.png"));

    if (window->objectName().isEmpty())
        window->setObjectName(QLatin1String(set.objectName));
    window->setFixedSize(set.size);
    window->setStyleSheet(QString());
    window->setFont(QFont(QStringLiteral("思源黑体 CN Regular"), 10));

    centralWidget = new QWidget(window);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));
    Shadow = make<QFrame>(centralWidget, "Shadow", QRect(0, 0, set.layout.width(), set.size.height()));
    Shadow->setFrameShape(QFrame::StyledPanel);
    Shadow->setFrameShadow(QFrame::Raised);
    if (set.shadowPicture) {
        const QString shadow =
            png(set, QStringLiteral("MainWindow/"), QStringLiteral("home_panel_background_shadow.png"));
        ImageHelper::setImageSheetOnFirstShow(
            Shadow, QStringLiteral("QFrame#Shadow{border:none;border-image:url(%1);}").arg(shadow), shadow);
    } else {
        Shadow->setStyleSheet(QStringLiteral("QFrame#Shadow{border:none;}"));
    }
    Layout = pictureFrame(Shadow, "Layout", set.layout, blue);
    stackedWidget = make<QStackedWidget>(Layout, "stackedWidget", QRect(QPoint(0, 0), set.layout.size()));
    const QRect page(QPoint(0, 0), set.layout.size());
    const QSize button = set.pictureButton;
    const auto at = [&set](int x, int y, const QSize &size) {
        return QRect(QPoint(set.scaled(x), set.scaled(y)), size);
    };
    const auto sw = [&set](int x, int y, int w, int h) {
        return QRect(set.scaled(x), set.scaled(y), set.scaled(w), set.scaled(h));
    };

    // Page 0: device.
    TessorLayout = new QWidget(stackedWidget);
    TessorLayout->setObjectName(QStringLiteral("TessorLayout"));
    TessorBg = make<QLabel>(TessorLayout, "TessorBg", QRect(-1, 0, page.width(), page.height() + 1));
    const QString homePicture = V(home, QStringLiteral("home_panel_background_1.svg"));
    TessorBg->setStyleSheet(QStringLiteral("image: url(%1);").arg(homePicture));
    TessorBg->setProperty(ImageHelper::kImageProperty, homePicture);
    TessorBg->setScaledContents(true);
    TessorBg->setAutoFillBackground(false);
    const QRect link = sw(400, 460, 60, 60);
    mImageBLE = make<QLabel>(TessorLayout, "mImageBLE", link);
    mImage24G = make<QLabel>(TessorLayout, "mImage24G", link);
    mImageWired = make<QLabel>(TessorLayout, "mImageWired", link);
    const std::pair<QLabel *, const char *> links[] = {
        {mImageBLE, "home_btn_bt"}, {mImage24G, "home_btn_wireless"}, {mImageWired, "home_btn_wired"}};
    for (const auto &l : links) {
        if (set.vectorLinkPictures) {
            const QString path = V(home, QLatin1String(l.second) + QStringLiteral(".svg"));
            l.first->setStyleSheet(QStringLiteral("image:url(%1);").arg(path));
            l.first->setProperty(ImageHelper::kImageProperty, path);
        } else {
            ImageHelper::setLabelImage(l.first, png(set, QStringLiteral("MainWindow/Tessor/"),
                                                    QLatin1String(l.second) + QStringLiteral(".png")));
        }
    }
    mButtonToBuy = pictureButton(TessorLayout, "mButtonToBuy", sw(370, 70, 96, 28),
                                 V(home, QStringLiteral("home_btn_buy")));
    stackedWidget->addWidget(TessorLayout);

    // Page 1: command words and hot words.
    CustomSettingLayout = new QWidget(stackedWidget);
    CustomSettingLayout->setObjectName(QStringLiteral("CustomSettingLayout"));
    CustomSettingLayout->setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    CustomSettingBgFrame = pictureFrame(CustomSettingLayout, "CustomSettingBgFrame", page, blue);
    GroupWordType = make<QGroupBox>(CustomSettingLayout, "GroupWordType", sw(0, 0, 494, 90));
    GroupWordType->setStyleSheet(QStringLiteral("QGroupBox{background:transparent;border:none;}"));
    mRadioCommandWord = indicatorButton<QRadioButton>(
        GroupWordType, "mRadioCommandWord", sw(100, 20, 96, 30),
        V(custom, QStringLiteral("personality_settings_btn_command_word1.svg")),
        V(custom, QStringLiteral("personality_settings_btn_command_word1.svg")),
        V(custom, QStringLiteral("personality_settings_btn_command_word2.svg")),
        V(custom, QStringLiteral("personality_settings_btn_command_word2.svg")));
    mRadioCommandWord->setChecked(true);
    mRadioHotWord =
        indicatorButton<QRadioButton>(GroupWordType, "mRadioHotWord", sw(310, 20, 96, 30),
                                      V(custom, QStringLiteral("personality_settings_btn_hot_word1.svg")),
                                      V(custom, QStringLiteral("personality_settings_btn_hot_word1.svg")),
                                      V(custom, QStringLiteral("personality_settings_btn_hot_word2.svg")),
                                      V(custom, QStringLiteral("personality_settings_btn_hot_word2.svg")));
    mStackedCustomWord = make<QStackedWidget>(CustomSettingLayout, "mStackedCustomWord", sw(0, 70, 494, 296));
    CommandWord = new QWidget(mStackedCustomWord);
    CommandWord->setObjectName(QStringLiteral("CommandWord"));
    label_2 = make<QLabel>(CommandWord, "label_2", sw(0, 0, 494, 43));
    ImageHelper::setLabelImage(label_2, V(custom, QStringLiteral("personality_settings_bar_menu1.svg")));
    mCustomTableCommandWord = make<QTableWidget>(CommandWord, "mCustomTableCommandWord", sw(0, 42, 494, 254));
    configureTable(mCustomTableCommandWord, set, 3, 140, 10, 24);
    mStackedCustomWord->addWidget(CommandWord);
    HotWord = new QWidget(mStackedCustomWord);
    HotWord->setObjectName(QStringLiteral("HotWord"));
    mCustomTableHotWord = make<QTableWidget>(HotWord, "mCustomTableHotWord", sw(0, 42, 494, 254));
    configureTable(mCustomTableHotWord, set, 2, 130, 55, 21);
    label_3 = make<QLabel>(HotWord, "label_3", sw(0, 0, 494, 43));
    ImageHelper::setLabelImage(label_3, V(custom, QStringLiteral("personality_settings_bar_menu2.svg")));
    mStackedCustomWord->addWidget(HotWord);
    mButtonAdd = pictureButton(CustomSettingLayout, "mButtonAdd", at(49, 420, set.wideButton),
                               V(custom, QStringLiteral("personality_settings_btn_add_to")));
    mButtonDelete = pictureButton(CustomSettingLayout, "mButtonDelete", at(185, 420, set.wideButton),
                                  V(custom, QStringLiteral("personality_settings_btn_delete")));
    mButtonEdit = pictureButton(CustomSettingLayout, "mButtonEdit", at(320, 420, set.wideButton),
                                V(custom, QStringLiteral("personality_settings_btn_edit")));
    label = messageLine(CustomSettingLayout, "label", sw(0, 490, 494, 30), set.messageFontPx,
                        QStringLiteral("#F6FCFE"));
    ImageHelper::appendStyleSheet(
        label, QStringLiteral("border-top-right-radius:3px;border-bottom-right-radius:3px;"));
    const QString square =
        png(set, QStringLiteral("PreferenceSetting/"), QStringLiteral("app_setting_btn_box_square000"));
    mCheckFuzzySearchOnOff = indicatorButton<QCheckBox>(
        CustomSettingLayout, "mCheckFuzzySearchOnOff", sw(30, 510, 20, 20), square + QStringLiteral("1.png"),
        square + QStringLiteral("1.png"), square + QStringLiteral("2.png"), square + QStringLiteral("2.png"));
    stackedWidget->addWidget(CustomSettingLayout);

    // Page 2: application settings.
    AppSettingLayout = new QWidget(stackedWidget);
    AppSettingLayout->setObjectName(QStringLiteral("AppSettingLayout"));
    AppSettingBgFrame = pictureFrame(AppSettingLayout, "AppSettingBgFrame", page,
                                     V(app, QStringLiteral("app_setting_background.svg")));
    const auto languageCombo = [&](const char *name, int y) {
        auto *combo = make<ComboBox>(AppSettingLayout, name,
                                     QRect(set.scaled(100), set.scaled(y), set.scaled(344), set.fieldHeight));
        combo->setUniformRows();
        combo->setIconSize(set.flagIcon);
        combo->setStyleSheet(languageComboSheet(set));
        return combo;
    };
    mComboDictationLanguage = languageCombo("mComboDictationLanguage", 70);
    mComboDictationLanguage->setFocusPolicy(Qt::NoFocus);
    DictationLanguages::addPlaceholders(mComboDictationLanguage);
    mComboVoiceTranslateSrcLanguage = languageCombo("mComboVoiceTranslateSrcLanguage", 145);
    mComboVoiceTranslateSrcLanguage->setFocusPolicy(Qt::NoFocus);
    mComboVoiceTranslateSrcLanguage->setEditable(false);
    mComboVoiceTranslateSrcLanguage->setDuplicatesEnabled(false);
    mComboVoiceTranslateSrcLanguage->setStyleSheet(
        QStringLiteral(
            "QComboBox{background:#008CAA;color:white;font:%1px "
            "\"微软雅黑\";border:none;border-radius:3px;padding-left:6px;}"
            "QComboBox::drop-down{border:none;width:0px;}QComboBox::down-arrow{image:none;}"
            "QComboBox QAbstractItemView{font:15px \"Noto Sans S Chinese DemiLight\";color:#676d6d;}"
            "QComboBox QAbstractItemView::item{min-height:%2px;}")
            .arg(set.fontPx)
            .arg(set.scaled(39)));
    DictationLanguages::addPlaceholders(mComboVoiceTranslateSrcLanguage);
    mComboVoiceTranslateTarLanguage = languageCombo("mComboVoiceTranslateTarLanguage", 190);
    addTargetLanguages(mComboVoiceTranslateTarLanguage);
    mComboTextTranslateSrcLanguage = languageCombo("mComboTextTranslateSrcLanguage", 265);
    if (set.set == ResolutionSet::R1920)
        mComboTextTranslateSrcLanguage->setIconSize(QSize(50, 30));
    mComboTextTranslateSrcLanguage->addItem(QIcon(V(app, QStringLiteral("app_setting_btn_testing.png"))),
                                            QStringLiteral("自动检测"));
    addTargetLanguages(mComboTextTranslateSrcLanguage);
    mComboTextTranslateLanguage = languageCombo("mComboTextTranslateLanguage", 310);
    addTargetLanguages(mComboTextTranslateLanguage);
    const auto appSwitch = [&](const char *name, int x, int y) {
        const QString s = V(app, QStringLiteral("app_setting_btn_"));
        return indicatorButton<QCheckBox>(AppSettingLayout, name, sw(x, y, 48, 20),
                                          s + QStringLiteral("close1.svg"), s + QStringLiteral("close2.svg"),
                                          s + QStringLiteral("open1.svg"), s + QStringLiteral("open2.svg"));
    };
    mCheckTextTranslateOnOff = appSwitch("mCheckTextTranslateOnOff", 395, 238);
    mCheckUpdateHintOnOff = appSwitch("mCheckUpdateHintOnOff", 200, 407);
    mCheckAutoRunOnOff = appSwitch("mCheckAutoRunOnOff", 200, 437);
    mButtonPreferenceSetting =
        pictureButton(AppSettingLayout, "mButtonPreferenceSetting", at(186, 480, button),
                      V(app, QStringLiteral("app_setting_btn_preferences")));
    mCheckCalendarPhrasesOnOff = appSwitch("mCheckCalendarPhrasesOnOff", 420, 520);
    mComboRestTime = make<ComboBox>(AppSettingLayout, "mComboRestTime", sw(420, 520, 48, 20));
    mComboRestTime->setStyleSheet(
        QStringLiteral("QComboBox{background:transparent;border-image:url(%1);font:8px;}"
                       "QComboBox:hover{border-image:url(%2);}QComboBox QAbstractItemView{font:10px;}")
            .arg(V(app, QStringLiteral("app_setting_bar1.svg")),
                 V(app, QStringLiteral("app_setting_bar2.svg"))));
    mComboRestTime->addItems({QStringLiteral("3小时"), QStringLiteral("2.5小时"), QStringLiteral("2小时"),
                              QStringLiteral("1小时"), QStringLiteral("不提醒")});
    stackedWidget->addWidget(AppSettingLayout);

    // Page 3: mouse settings.
    MouseSettingLayout = new QWidget(stackedWidget);
    MouseSettingLayout->setObjectName(QStringLiteral("MouseSettingLayout"));
    ImageHelper::setImageSheetOnFirstShow(
        MouseSettingLayout, QStringLiteral("border:none;background-image:url(%1);").arg(blue), blue);
    MouseSettingBgFrame = pictureFrame(MouseSettingLayout, "MouseSettingBgFrame", page,
                                       V(device, QStringLiteral("device_management_background.svg")));
    mDeviceRadioGroupMouseDPI =
        make<QGroupBox>(MouseSettingLayout, "mDeviceRadioGroupMouseDPI", sw(330, 30, 131, 221));
    mDeviceRadioGroupMouseDPI->setAlignment(Qt::AlignCenter);
    mDeviceRadioGroupMouseDPI->setStyleSheet(
        QStringLiteral("QGroupBox{background:transparent;border:none;}"));
    const QString ds = V(device, QStringLiteral("device_management_btn_"));
    const auto deviceSwitch = [&](auto *tag, QWidget *parent, const char *name, int x, int y) {
        using B = std::remove_pointer_t<decltype(tag)>;
        return indicatorButton<B>(parent, name, sw(x, y, 68, 26), ds + QStringLiteral("close1.svg"),
                                  ds + QStringLiteral("close2.svg"), ds + QStringLiteral("open1.svg"),
                                  ds + QStringLiteral("open2.svg"));
    };
    mDeviceRadioLevel0 = deviceSwitch(static_cast<QRadioButton *>(nullptr), mDeviceRadioGroupMouseDPI,
                                      "mDeviceRadioLevel0", 47, 10);
    mDeviceRadioLevel1 = deviceSwitch(static_cast<QRadioButton *>(nullptr), mDeviceRadioGroupMouseDPI,
                                      "mDeviceRadioLevel1", 47, 90);
    mDeviceRadioLevel2 = deviceSwitch(static_cast<QRadioButton *>(nullptr), mDeviceRadioGroupMouseDPI,
                                      "mDeviceRadioLevel2", 47, 180);
    mDeviceRadioLevel1->setChecked(true);
    mCheckLightingEffectOnOff = deviceSwitch(static_cast<QCheckBox *>(nullptr), MouseSettingLayout,
                                             "mCheckLightingEffectOnOff", 376, 286);
    mCheckAudioOnOff =
        deviceSwitch(static_cast<QCheckBox *>(nullptr), MouseSettingLayout, "mCheckAudioOnOff", 376, 358);
    mComboKeyHidMode = make<ComboBox>(MouseSettingLayout, "mComboKeyHidMode", sw(352, 416, 90, 28));
    const QString gray = V(device, QStringLiteral("device_management_btn_arrow_gray"));
    mComboKeyHidMode->setStyleSheet(
        QStringLiteral("QComboBox{background:#DDE1E3;color:#898989;border:none;border-radius:3px;"
                       "font:%1px \"微软雅黑\";padding-left:6px;}"
                       "QComboBox::drop-down{border:none;width:%2px;}"
                       "QComboBox::down-arrow{image:url(%3);}QComboBox::down-arrow:hover{image:url(%4);}"
                       "QComboBox::down-arrow:pressed{image:url(%5);}"
                       "QComboBox QAbstractItemView{background:white;color:#898989;outline:0px;"
                       "selection-background-color:#ACDBDD;selection-color:#008CAA;}"
                       "QComboBox QAbstractItemView::item{min-height:%6px;}")
            .arg(set.scaled(14))
            .arg(set.scaled(18))
            .arg(gray + QStringLiteral("1.svg"), gray + QStringLiteral("2.svg"),
                 gray + QStringLiteral("3.svg"))
            .arg(set.scaled(27)));
    mComboKeyHidMode->addItems({QStringLiteral("回退键"), QStringLiteral("回车键")});
    mButtonExplain = pictureButton(MouseSettingLayout, "mButtonExplain", sw(150, 500, 118, 35),
                                   png(set, QStringLiteral("MainWindow/DeviceManagement/"),
                                       QStringLiteral("device_management_btn_manual")),
                                   kPngEndings);
    const QString dm =
        png(set, QStringLiteral("MainWindow/DeviceManagement/"), QStringLiteral("device_management_icon_"));
    const auto status = [&](const char *name, const char *text, const QString &stem) {
        auto *box = indicatorButton<QCheckBox>(
            MouseSettingLayout, name, sw(270, 510, 80, 22), dm + stem + QStringLiteral("_disabled.png"),
            dm + stem + QStringLiteral("_disabled.png"), dm + stem + QStringLiteral("_normal.png"),
            dm + stem + QStringLiteral("_normal.png"));
        ImageHelper::setStyleSheet(
            box,
            ImageHelper::styleSheetWhenShown(box).replace(
                QStringLiteral("::indicator{width:%1px;height:%2px;}").arg(box->width()).arg(box->height()),
                QStringLiteral("::indicator{width:%1px;height:%1px;}").arg(set.scaled(20))) +
                QStringLiteral("QCheckBox{font:15px \"Noto Sans S Chinese Medium\";color:#676d6d;}"));
        box->setText(QString::fromUtf8(text));
        box->setCheckable(true);
        box->setEnabled(false);
        return box;
    };
    mCheckLowbatStatus = status("mCheckLowbatStatus", "低电", QStringLiteral("lowbat"));
    mCheckLowbatStatus->setChecked(true);
    mCheckShakeStatus = status("mCheckShakeStatus", "震动", QStringLiteral("shock"));
    mCheckSoundEffectStatus = status("mCheckSoundEffectStatus", "声效", QStringLiteral("sound_effect"));
    const QString as = png(set, QStringLiteral("MainWindow/AppSetting/"), QStringLiteral("app_setting_btn_"));
    const auto smallSwitch = [&](const char *name) {
        return indicatorButton<QCheckBox>(
            MouseSettingLayout, name, sw(340, 510, 53, 27), as + QStringLiteral("close_normal.png"),
            as + QStringLiteral("close_hover.png"), as + QStringLiteral("open_normal.png"),
            as + QStringLiteral("open_hover.png"));
    };
    mCheckLowbatOnOff = smallSwitch("mCheckLowbatOnOff");
    mCheckShakeOnOff = smallSwitch("mCheckShakeOnOff");
    mCheckSoundEffectOnOff = smallSwitch("mCheckSoundEffectOnOff");
    mFrameAudioHint = make<QFrame>(MouseSettingLayout, "mFrameAudioHint", sw(50, 500, 51, 20));
    mFrameAudioHint->setFrameShape(QFrame::StyledPanel);
    mFrameAudioHint->setFrameShadow(QFrame::Raised);
    mLabelAudioHint = make<QLabel>(mFrameAudioHint, "mLabelAudioHint", sw(0, 39, 51, 20));
    ImageHelper::setLabelImage(mLabelAudioHint,
                               dm.left(dm.size() - QStringLiteral("device_management_icon_").size()) +
                                   QStringLiteral("device_management_permission0002.png"));
    mButtonAudioHint = pictureButton(mFrameAudioHint, "mButtonAudioHint", sw(150, 70, 60, 22),
                                     png(set, QStringLiteral("MainWindow/DeviceManagement/"),
                                         QStringLiteral("device_management_icon_permission_determine")),
                                     kNumberedEndings);
    stackedWidget->addWidget(MouseSettingLayout);

    // Pages 4 and 5.
    const CommandPage ac = buildCommandPage(stackedWidget, set, true);
    AddCommandLayout = ac.page;
    AddCommandBg = ac.bg;
    mACComboCommandType = ac.combo;
    mACButtonCommandType = ac.typeButton;
    mACEditCommand = ac.command;
    mACLabelName = ac.labelName;
    mACEditContent = ac.content;
    mACButtonSelectFile = ac.selectFile;
    mACEditShortcut1 = ac.shortcut[0];
    mACEditShortcut2 = ac.shortcut[1];
    mACEditShortcut3 = ac.shortcut[2];
    mACEditShortcut4 = ac.shortcut[3];
    mACLabelKeyHint = ac.keyHint;
    mACButtonClearShortcut = ac.clear;
    mACWarning = ac.warning;
    mACButtonSave = ac.save;
    mACButtonCancel = ac.cancel;
    stackedWidget->addWidget(AddCommandLayout);
    const CommandPage ec = buildCommandPage(stackedWidget, set, false);
    EditCommandLayout = ec.page;
    EditCommandBg = ec.bg;
    mECComboCommandType = ec.combo;
    mECButtonCommandType = ec.typeButton;
    mECEditCommand = ec.command;
    mECLabelName = ec.labelName;
    mECEditContent = ec.content;
    mECButtonSelectFile = ec.selectFile;
    mECEditShortcut1 = ec.shortcut[0];
    mECEditShortcut2 = ec.shortcut[1];
    mECEditShortcut3 = ec.shortcut[2];
    mECEditShortcut4 = ec.shortcut[3];
    mECLabelKeyHint = ec.keyHint;
    mECButtonClearShortcut = ec.clear;
    mECWarning = ec.warning;
    mECButtonSave = ec.save;
    mECButtonCancel = ec.cancel;
    stackedWidget->addWidget(EditCommandLayout);

    // Page 6: input preferences.
    PreferenceSettingLayout = new QWidget(stackedWidget);
    PreferenceSettingLayout->setObjectName(QStringLiteral("PreferenceSettingLayout"));
    PreferenceSettingBg = pictureFrame(PreferenceSettingLayout, "PreferenceSettingBg", page,
                                       V(app, QStringLiteral("app_setting_preferences.svg")));
    const auto prefSwitch = [&](QWidget *parent, const char *name, int x, int y) {
        auto *box = appSwitch(name, x, y);
        box->setParent(parent);
        ImageHelper::appendStyleSheet(
            box, QStringLiteral("QCheckBox{font:15px \"思源黑体 CN Regular\";color:#676d6d;}"));
        return box;
    };
    mPSCheckBoxClick = prefSwitch(PreferenceSettingLayout, "mPSCheckBoxClick", 370, 120);
    sendMode = make<QFrame>(PreferenceSettingLayout, "sendMode", sw(240, 150, 211, 121));
    sendMode->setStyleSheet(QStringLiteral("QFrame#sendMode{background:transparent;border:none;}"));
    mPSRadioButtonClickSend = prefSwitch(sendMode, "mPSRadioButtonClickSend", 130, 12);
    mPSRadioButtonAutoSend = prefSwitch(sendMode, "mPSRadioButtonAutoSend", 130, 54);
    mPSCheckBoxEnterKeySend = prefSwitch(sendMode, "mPSCheckBoxEnterKeySend", 130, 97);
    mDeviceRadioGroupBle =
        make<QGroupBox>(PreferenceSettingLayout, "mDeviceRadioGroupBle", sw(240, 280, 211, 41));
    mDeviceRadioGroupBle->setAlignment(Qt::AlignCenter);
    mDeviceRadioGroupBle->setStyleSheet(QStringLiteral("QGroupBox{background:transparent;border:none;}"));
    const QString round = V(app, QStringLiteral("app_setting_btn_box_round"));
    mDeviceRadioBleSteaby = indicatorButton<QRadioButton>(
        mDeviceRadioGroupBle, "mDeviceRadioBleSteaby", sw(50, 17, 16, 16), round + QStringLiteral("1.svg"),
        round + QStringLiteral("1.svg"), round + QStringLiteral("2.svg"), round + QStringLiteral("2.svg"));
    mDeviceRadioBleTopSpeed = indicatorButton<QRadioButton>(
        mDeviceRadioGroupBle, "mDeviceRadioBleTopSpeed", sw(155, 17, 16, 16), round + QStringLiteral("1.svg"),
        round + QStringLiteral("1.svg"), round + QStringLiteral("2.svg"), round + QStringLiteral("2.svg"));
    mDeviceRadioBleTopSpeed->setChecked(true);
    mPSCheckBoxDelAllSign = prefSwitch(PreferenceSettingLayout, "mPSCheckBoxDelAllSign", 370, 338);
    mPSButtonOk = pictureButton(PreferenceSettingLayout, "mPSButtonOk", at(180, 400, button),
                                V(app, QStringLiteral("app_setting_btn_submit")));
    mLabelShowPreSettingHint =
        messageLine(PreferenceSettingLayout, "mLabelShowPreSettingHint", sw(0, 470, 491, 30),
                    set.messageFontPx, QStringLiteral("transparent"));
    stackedWidget->addWidget(PreferenceSettingLayout);

    // Page 7: network proxy.
    ProxySettingLayout = new QWidget(stackedWidget);
    ProxySettingLayout->setObjectName(QStringLiteral("ProxySettingLayout"));
    ProxySettingBg =
        pictureFrame(ProxySettingLayout, "ProxySettingBg", page,
                     set.set == ResolutionSet::R4096 ? V(home, QStringLiteral("home_panel_background2.svg"))
                                                     : png(set, QStringLiteral("MainWindow/"),
                                                           QStringLiteral("home_panel_background0002.png")));
    const int ph = set.proxyFieldHeight;
    mComboBoxProxyType = make<ComboBox>(ProxySettingLayout, "mComboBoxProxyType",
                                        QRect(set.scaled(118), set.scaled(77), set.scaled(241), ph));
    mComboBoxProxyType->setMaxVisibleItems(10);
    mComboBoxProxyType->setStyleSheet(
        whiteComboSheet(set, QStringLiteral("#008CAA"),
                        QStringLiteral("background:white;color:#008CAA;selection-background-color:#ACDBDD;"
                                       "selection-color:#008CAA;outline:0px;")));
    mComboBoxProxyType->addItems({QStringLiteral("不使用代理"), QStringLiteral("HTTP代理"),
                                  QStringLiteral("SOCKS5代理"), QStringLiteral("使用浏览器代理")});
    const QString proxyField = fieldSheet(set, QStringLiteral("#008CAA"));
    const auto proxyEdit = [&](const char *name, int y, int w) {
        auto *edit = make<QLineEdit>(ProxySettingLayout, name,
                                     QRect(set.scaled(118), set.scaled(y), set.scaled(w), ph));
        edit->setStyleSheet(proxyField);
        return edit;
    };
    mEditProxyIPAddress = proxyEdit("mEditProxyIPAddress", 133, 241);
    mEditProxyPort = proxyEdit("mEditProxyPort", 190, 120);
    mEditProxyRealm = proxyEdit("mEditProxyRealm", 245, 120);
    mEditProxyUserName = proxyEdit("mEditProxyUserName", 300, 241);
    mEditProxyPassword = proxyEdit("mEditProxyPassword", 355, 241);
    // Beside the address and the port: why the page did not take them.
    const auto proxyHint = [&](const char *name, int x, int y) {
        QLabel *hint = messageLine(ProxySettingLayout, name,
                                   QRect(set.scaled(x), set.scaled(y), set.scaled(492 - x), ph),
                                   set.messageFontPx, QStringLiteral("transparent"));
        hint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return hint;
    };
    mLabelProxyHostHint = proxyHint("mLabelProxyHostHint", 363, 133);
    mLabelProxyPortHint = proxyHint("mLabelProxyPortHint", 243, 190);
    if (set.set == ResolutionSet::R4096) {
        const QString box = V(QStringLiteral("9boot/"), QStringLiteral("boot_btn_radio_box"));
        mCheckBoxProxyShowPassword =
            indicatorButton<QCheckBox>(ProxySettingLayout, "mCheckBoxProxyShowPassword", sw(118, 403, 18, 18),
                                       box + QStringLiteral("1.svg"), box + QStringLiteral("1.svg"),
                                       box + QStringLiteral("2.svg"), box + QStringLiteral("2.svg"));
    } else {
        const QString box = png(set, QStringLiteral("MainWindow/"), QStringLiteral("home_btn_box_square000"));
        mCheckBoxProxyShowPassword =
            indicatorButton<QCheckBox>(ProxySettingLayout, "mCheckBoxProxyShowPassword", sw(118, 403, 18, 18),
                                       box + QStringLiteral("2.png"), box + QStringLiteral("2.png"),
                                       box + QStringLiteral("3.png"), box + QStringLiteral("3.png"));
    }
    mButtonProxySubmit = pictureButton(ProxySettingLayout, "mButtonProxySubmit", at(95, 450, button),
                                       V(app, QStringLiteral("app_setting_btn_submit")));
    mButtonProxyCancel = pictureButton(ProxySettingLayout, "mButtonProxyCancel", at(275, 450, button),
                                       V(custom, QStringLiteral("personality_settings_btn_cancel")));
    stackedWidget->addWidget(ProxySettingLayout);

    // Page 8: hot-word editor.
    AddHotWord = new QWidget(stackedWidget);
    AddHotWord->setObjectName(QStringLiteral("AddHotWord"));
    const QString hotBg = V(custom, QStringLiteral("personality_settings_editi_hot_words_bg.svg"));
    ImageHelper::setImageSheetOnFirstShow(
        AddHotWord,
        QStringLiteral("QWidget#AddHotWord{%2:url(%1);}").arg(hotBg, ImageHelper::fillProperty(hotBg)),
        hotBg);
    AddHotWord->setAttribute(Qt::WA_StyledBackground, true);
    mTextAddHotWord = make<QTextBrowser>(AddHotWord, "mTextAddHotWord", sw(70, 130, 351, 191));
    mTextAddHotWord->setReadOnly(false);
    mTextAddHotWord->setStyleSheet(
        QStringLiteral("QTextBrowser{background:transparent;font:%1px \"微软雅黑\";color:#898989;"
                       "border-radius:3px;border:none;}")
            .arg(set.fontPx));
    mButtonAddHotWordSave = pictureButton(AddHotWord, "mButtonAddHotWordSave", at(110, 350, button),
                                          V(custom, QStringLiteral("personality_settings_btn_save")));
    mButtonAddHotWordSave->setFocusPolicy(Qt::NoFocus);
    mButtonAddHotWordCancel = pictureButton(AddHotWord, "mButtonAddHotWordCancel", at(260, 350, button),
                                            V(custom, QStringLiteral("personality_settings_btn_cancel")));
    mAddHotWordWarning = messageLine(AddHotWord, "mAddHotWordWarning", sw(0, 440, 494, 30),
                                     set.hotWordMessageFontPx, QStringLiteral("transparent"));
    stackedWidget->addWidget(AddHotWord);

    // Title bar and navigation bar.
    Navigation = make<QLabel>(Shadow, "Navigation", QRect(0, 0, set.layout.width(), set.navigationHeight));
    ImageHelper::setLabelImage(Navigation, V(home, QStringLiteral("home_navigation.svg")));
    const auto titleButton = [&](const char *name, int index, const char *stem) {
        return pictureButton(Shadow, name,
                             QRect(QPoint(set.titleButtonX[index], set.titleButtonY), set.titleButton),
                             V(home, QLatin1String(stem)));
    };
    mButtonMinimize = titleButton("mButtonMinimize", 1, "home_btn_minimize");
    mButtonClose = titleButton("mButtonClose", 2, "home_btn_close");
    mButtonMenu = titleButton("mButtonMenu", 0, "home_btn_menu");
    ImageHelper::appendStyleSheet(mButtonMenu, QStringLiteral("QPushButton::menu-indicator{image:none;}"));
    groupBox = make<QGroupBox>(Shadow, "groupBox", set.groupBox);
    groupBox->setStyleSheet(QStringLiteral("QGroupBox{background:white;border:none;}"));
    const auto tab = [&](const char *name, int index, const char *stem) {
        const QString s = V(home, QLatin1String(stem));
        auto *radio = indicatorButton<QRadioButton>(
            groupBox, name, QRect(QPoint(index * set.tab.width(), 0), set.tab), s + QStringLiteral("1.svg"),
            s + QStringLiteral("2.svg"), s + QStringLiteral("3.svg"), s + QStringLiteral("2.svg"));
        return radio;
    };
    mRadioTessor = tab("mRadioTessor", 0, "home_btn_tessor");
    mRadioCustomSetting = tab("mRadioCustomSetting", 1, "home_btn_personality_settings");
    mRadioAppSetting = tab("mRadioAppSetting", 2, "home_btn_app_setting");
    mRadioMouseSetting = tab("mRadioMouseSetting", 3, "home_btn_device_management");
    mRadioTessor->setChecked(true);

    window->setCentralWidget(centralWidget);
    window->setWindowTitle(QStringLiteral("MainWindow"));
    mTextAddHotWord->setHtml(QString());

    stackedWidget->setCurrentIndex(2);
    mStackedCustomWord->setCurrentIndex(set.customStartsOnHotWords ? 1 : 0);
}
