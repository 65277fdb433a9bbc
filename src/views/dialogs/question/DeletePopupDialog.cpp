#include "views/dialogs/question/DeletePopupDialog.h"
#include "widgets/ImageHelper.h"

#include <QFrame>
#include <QPushButton>

DeletePopupDialog::DeletePopupDialog(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
{
    const bool shortNames = set == ResolutionSet::R1366 || set == ResolutionSet::R1600;
    ui.setupUi(this, questionDialogSet(set),
               {"Shadow", "Layout", "mButtonSubmit", "mButtonCancel", shortNames ? "label" : "label_2"},
               QStringLiteral("是否删除？"));
    setObjectName(QStringLiteral("DeletePopupDialog%1").arg(int(set)));
    setStyleSheet(QStringLiteral("background-color:#FFFFFF;"));
    if (set == ResolutionSet::R1600)
        ImageHelper::appendStyleSheet(ui.outer, QStringLiteral("QFrame#Shadow{background:#FFFFFF;}"));
    setWindowFlags(Qt::FramelessWindowHint);
    mPresenter = new DeletePopupPresenter(this);
    mPresenter->setParent(this);
    connect(ui.submit, &QPushButton::clicked, mPresenter, [this] { mPresenter->submit(); });
    connect(ui.cancel, &QPushButton::clicked, mPresenter, [this] { mPresenter->cancel(); });
}

DeletePopupDialog *deletePopupDialog(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return DeletePopupDialog1366::getInstance(nullptr);
    case ResolutionSet::R1600:
        return DeletePopupDialog1600::getInstance(nullptr);
    case ResolutionSet::R4096:
        return DeletePopupDialog4096::getInstance(nullptr);
    case ResolutionSet::R1920:
        break;
    }
    return DeletePopupDialog1920::getInstance(nullptr);
}
