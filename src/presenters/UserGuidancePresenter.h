#pragma once

#include "core/UserConfigUtils.h"

#include <QObject>

class UserGuidanceView;

struct UserGuidanceServices
{
    UserConfigUtils *config = UserConfigUtils::getInstance();
};

// The four "no longer remind" choices of the guidance pages, one stored setting each:
// 0 lets the page show, anything else keeps it away for good.
class UserGuidancePresenter : public QObject
{
    Q_OBJECT
public:
    explicit UserGuidancePresenter(UserGuidanceView *view, UserGuidanceServices services = {});

    int isRemindNoDevice() const;
    int isRemindOpenAudioFail() const;
    int isRemindKillSoft() const;
    int isRemindInputMethod() const;

    void setRemindNoDevice(bool value);
    void setRemindOpenAudioFail(bool value);
    void setRemindKillSoft(bool value);
    void setRemindInputMethod(bool value);

private:
    [[maybe_unused]] UserGuidanceView *mView; // asks nothing of it
    UserConfigUtils *mUserConfig;
};
