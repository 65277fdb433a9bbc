#include "views/dialogs/help/HelpDialogForm.h"

#include "widgets/ImageHelper.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerHelpPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(help);
        Q_INIT_RESOURCE(shared);
        return true;
    }();
    Q_UNUSED(registered)
}

void HelpDialogForm::setupUi(QDialog *dialog, const HelpDialogSet &set)
{
    registerHelpPictures();
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(set.objectName));
    dialog->resize(set.size);
    dialog->setWindowTitle(QStringLiteral("Dialog"));

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(QRect(QPoint(0, 0), set.size));
    ImageHelper::setStyledImage(label, QStringLiteral("image"),
                                QStringLiteral(":/res_svg/12right_click/right_click_problem.svg"));

    mButtonClose = new QPushButton(dialog);
    mButtonClose->setObjectName(QStringLiteral("mButtonClose"));
    mButtonClose->setGeometry(set.close);
    const QString closeFolder = QStringLiteral(":/res_svg/19yi/");
    ImageHelper::setButtonImages(mButtonClose,
                                 closeFolder + QStringLiteral("translation_symbol_panel_close1.svg"),
                                 closeFolder + QStringLiteral("translation_symbol_panel_close2.svg"),
                                 closeFolder + QStringLiteral("translation_symbol_panel_close3.svg"));

    mButtonSend = new QPushButton(dialog);
    mButtonSend->setObjectName(QStringLiteral("mButtonSend"));
    mButtonSend->setGeometry(set.send);
    const QString send = QStringLiteral(":/res_svg/12right_click/right_click_btn_submit_questions1.svg");
    ImageHelper::setButtonImages(mButtonSend, send, send, send);

    const QString textStyle =
        QStringLiteral("border:0px solid gray;\nfont: %1px \"微软雅黑\";").arg(set.fontPx);
    textEdit = new QTextEdit(dialog);
    textEdit->setObjectName(QStringLiteral("textEdit"));
    textEdit->setGeometry(set.textEdit);
    textEdit->setStyleSheet(textStyle);
    textEdit->setPlaceholderText(QStringLiteral("请您描述您遇到的问题"));

    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(set.label2);
    label_2->setStyleSheet(textStyle);
    label_2->setAlignment(Qt::AlignCenter);
}
