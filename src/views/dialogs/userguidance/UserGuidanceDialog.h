#pragma once

#include "presenters/UserGuidancePresenter.h"
#include "presenters/UserGuidanceView.h"
#include "views/dialogs/userguidance/UserGuidanceDialogForm.h"

#include <QDialog>

// Explains a detected problem (receiver not found, microphone error, typing blocked, old input
// method) and what to do; each page can be silenced for good.
// Leaves: UserGuidanceDialog1366 ... UserGuidanceDialog4096.
class UserGuidanceDialog : public QDialog, public UserGuidanceView
{
    Q_OBJECT
public:
    static UserGuidanceDialog *forSet(ResolutionSet set);
    ~UserGuidanceDialog() override;

    const UserGuidanceDialogForm &form() const { return m_form; }

    void toShow(int page, const QString &text);
    void toHide();

    // The download pages of the two input methods the last page recommends (service.ini).
    static QString pinyinDownloadUrl();
    static QString wubiDownloadUrl();

protected:
    // Tests hand the presenter services of their own.
    UserGuidanceDialog(ResolutionSet set, QWidget *parent, UserGuidanceServices services = {});

private slots:
    void onButtonClose();
    void onButtonOtherPro();
    void onButtonNoDeviceNoRemind();
    void onButtonAudioErrorNoRemind();
    void onButtonKillSoftNoRemind();
    void onButtonMethodInterceptNoRmind();

private:
    const UserGuidanceDialogSet &m_set;
    UserGuidanceDialogForm m_form;
    UserGuidancePresenter *mPresenter = nullptr;
};
