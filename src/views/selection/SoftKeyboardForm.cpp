#include "views/selection/SoftKeyboardForm.h"

#include "views/common/SelectionPictures.h"
#include "widgets/ImageHelper.h"
#include "widgets/PushButton.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QVariant>

// clang-format off
const SymbolKey kSymbolKeys[34] = {
    {"mButton01", ".", "。", 1, 0},   {"mButton02", ",", "，", 2, 0},   {"mButton03", "?", "？", 3, 0},
    {"mButton04", "!", "！", 4, 0},   {"mButton05", "\\", "、", 5, 0},  {"mButton06", ";", "；", 6, 0},
    {"mButton07", ":", "：", 7, 0},   {"mButton08", "\"", "“", 9, 0},  {"mButton09", "\"", "”", 10, 0},
    {"mButton10", "'", "‘", 11, 0},  {"mButton11", "'", "’", 12, 0},  {"mButton12", "[", "【", 13, 0},
    {"mButton13", "]", "】", 14, 0},  {"mButton14", "{", "{", 15, 0},   {"mButton15", "}", "}", 16, 0},
    {"mButton16", "(", "（", 17, 0},  {"mButton17", ")", "）", 18, 0},  {"mButton18", "<", "《", 29, 0},
    {"mButton19", ">", "》", 30, 0},  {"mButton20", "|", "|", 8, 0},    {"mButton21", "`", "·", 21, 0},
    {"mButton22", "~", "~", 22, 0},   {"mButton23", "$", "￥", 23, 0},  {"mButton24", "^", "……", 24, 0},
    {"mButton25", "-", "-", 25, 0},   {"mButton26", "_", "——", 26, 0}, {"mButton27", "+", "+", 27, 0},
    {"mButton28", "=", "=", 28, 0},   {"mButton29", "@", "@", 0, 1},    {"mButton30", "#", "#", 0, 2},
    {"mButton31", "%", "%", 0, 3},    {"mButton32", "&", "&", 0, 4},    {"mButton33", "*", "*", 0, 5},
    {"mButton34", "/", "/", 0, 6},
};

const EditingKey kEditingKeys[9] = {
    {"mButtonReturnLast", 0x5A, true, 39},  {"mButtonPreviousSign", 0x25, false, 33},
    {"mButtonUpSign", 0x26, false, 35},     {"mButtonDownSign", 0x28, false, 36},
    {"mButtonNextSign", 0x27, false, 34},   {"mButtonBackspace", 0x08, false, 31},
    {"mButtonSpace", 0x20, false, 37},      {"mButtonDelete", 0x2E, false, 38},
    {"mButtonEnter", 0x0D, false, 32},
};
// clang-format on

namespace {

// The three state pictures of `stem`: "0001.png".. in the raster sets, "_1.svg".. in the vector set.
void setKeyPictures(QAbstractButton *button, const SoftKeyboardSet &set, const QString &stem)
{
    const QString folder = QLatin1String(set.pictureFolder);
    if (set.vectorPictures) {
        ImageHelper::setButtonImages(button, ImageHelper::resolve(folder, stem + QStringLiteral("_1.svg")),
                                     ImageHelper::resolve(folder, stem + QStringLiteral("_2.svg")),
                                     ImageHelper::resolve(folder, stem + QStringLiteral("_3.svg")));
        return;
    }
    ImageHelper::setButtonImages(button, ImageHelper::resolve(folder, stem + QStringLiteral("0001.png")),
                                 ImageHelper::resolve(folder, stem + QStringLiteral("0002.png")),
                                 ImageHelper::resolve(folder, stem + QStringLiteral("0003.png")));
}

QString pageStem(const char *page, int picture)
{
    return QStringLiteral("translation_symbol_panel_%1/translation_symbol_panel_%1%2")
        .arg(QLatin1String(page))
        .arg(picture);
}

PushButton *key(QWidget *parent, const char *objectName, const QRect &geometry)
{
    auto *button = new PushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(geometry);
    button->setText(QString());
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

void SoftKeyboardForm::setupUi(QDialog *window, const SoftKeyboardSet &set)
{
    SelectionPictures::registerPictures();
    if (window->objectName().isEmpty())
        window->setObjectName(QLatin1String(set.objectName));
    window->resize(set.size);
    const QString folder = QLatin1String(set.pictureFolder);

    bgFrame = new QFrame(window);
    bgFrame->setObjectName(QStringLiteral("bgFrame"));
    bgFrame->setGeometry(QRect(QPoint(0, 0), set.size));
    ImageHelper::setBackgroundImage(
        bgFrame, ImageHelper::resolve(folder, set.vectorPictures
                                                  ? QStringLiteral("translation_symbol_panel_bule.svg")
                                                  : QStringLiteral("translation_symbol_panel_bule.png")));

    gridFrame1 = new QFrame(bgFrame);
    gridFrame1->setObjectName(QStringLiteral("gridFrame1"));
    gridFrame1->setGeometry(set.keyFrame);
    if (set.vectorPictures)
        gridFrame1->setStyleSheet(QStringLiteral("#gridFrame1{border:none;background-color:#237e9f;}"));
    else
        ImageHelper::setBackgroundImage(
            gridFrame1, ImageHelper::resolve(folder, QStringLiteral("translation_symbol_panel_frame.png")));

    for (int i = 0; i < 34; ++i) {
        const int row = i / 17;
        const QRect geometry(set.columnX[i % 17], set.rowY[row], set.symbolKeySize, set.symbolKeySize);
        symbolKeys[i] = key(bgFrame, kSymbolKeys[i].objectName, geometry);
        if (kSymbolKeys[i].common) {
            const QString stem =
                set.vectorPictures
                    ? QStringLiteral("translation_symbol_panel_tongyong/translation_symbol_panel_tongyong%1")
                    : QStringLiteral("translation_symbol_panel_tongyong/translation_symbol_tongyong%1");
            setKeyPictures(symbolKeys[i], set, stem.arg(kSymbolKeys[i].common));
        }
    }
    setPage(set, false);

    for (int i = 0; i < 9; ++i) {
        const bool backspace = qstrcmp(kEditingKeys[i].objectName, "mButtonBackspace") == 0;
        const QRect geometry(QPoint(set.editKeyX[i], backspace ? set.backspaceY : set.editKeyY),
                             set.editKeySize);
        editingKeys[i] = key(gridFrame1, kEditingKeys[i].objectName, geometry);
        setKeyPictures(editingKeys[i], set, pageStem("ch", kEditingKeys[i].picture));
    }

    mButtonClose = new QPushButton(bgFrame);
    mButtonClose->setObjectName(QStringLiteral("mButtonClose"));
    mButtonClose->setGeometry(set.closeButton);
    mButtonClose->setFocusPolicy(Qt::NoFocus);
    if (set.vectorPictures)
        ImageHelper::setButtonImages(mButtonClose,
                                     folder + QStringLiteral("translation_symbol_panel_close1.svg"),
                                     folder + QStringLiteral("translation_symbol_panel_close2.svg"),
                                     folder + QStringLiteral("translation_symbol_panel_close3.svg"));
    else
        setKeyPictures(mButtonClose, set, QStringLiteral("translation_symbol_panel_close"));

    mCheckChangeSignOnOff = new QCheckBox(bgFrame);
    mCheckChangeSignOnOff->setObjectName(QStringLiteral("mCheckChangeSignOnOff"));
    mCheckChangeSignOnOff->setGeometry(set.pageSwitch);
    mCheckChangeSignOnOff->setFocusPolicy(Qt::NoFocus);
    mCheckChangeSignOnOff->setChecked(false);
    const auto sw = [&](int n) {
        return set.vectorPictures ? folder + QStringLiteral("translation_ch_en%1.svg").arg(n)
                                  : folder + QStringLiteral("translation_ch_en000%1.png").arg(n);
    };
    mCheckChangeSignOnOff->setStyleSheet(
        QStringLiteral("QCheckBox{spacing:0px;}"
                       "QCheckBox::indicator{width:%1px;height:%2px;}"
                       "QCheckBox::indicator:unchecked{image:url(%3);}"
                       "QCheckBox::indicator:unchecked:hover{image:url(%4);}"
                       "QCheckBox::indicator:unchecked:pressed{image:url(%5);}"
                       "QCheckBox::indicator:checked{image:url(%6);}"
                       "QCheckBox::indicator:checked:hover{image:url(%7);}"
                       "QCheckBox::indicator:checked:pressed{image:url(%8);}")
            .arg(set.pageSwitch.width())
            .arg(set.pageSwitch.height())
            .arg(sw(1), sw(2), sw(3), sw(4), sw(5), sw(6)));
    mCheckChangeSignOnOff->setProperty(ImageHelper::kImageProperty, sw(1));
}

void SoftKeyboardForm::setPage(const SoftKeyboardSet &set, bool english)
{
    for (int i = 0; i < 28; ++i)
        setKeyPictures(symbolKeys[i], set, pageStem(english ? "en" : "ch", kSymbolKeys[i].picture));
}
