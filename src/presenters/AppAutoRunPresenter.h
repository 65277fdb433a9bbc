#pragma once

#include "core/AppAutoRunUtils.h"
#include "core/UserConfigUtils.h"

#include <QObject>

class AppAutoRunView;

// The start-with-the-session prompt: whether the user's setting asks for it, and switching it
// on when the user confirms. Both calls work on the process-wide services unless given others.
class AppAutoRunPresenter : public QObject
{
    Q_OBJECT
public:
    explicit AppAutoRunPresenter(AppAutoRunView *view);

    // True only when "checkAppAutoRun" is exactly 1.
    static bool isAutoRun(UserConfigUtils *config = UserConfigUtils::getInstance());
    // Registers or unregisters; does not write "checkAppAutoRun".
    static void setAutoRun(bool on, AppAutoRunUtils *autoRun = AppAutoRunUtils::getInstance());

private:
    [[maybe_unused]] AppAutoRunView *mView; // asks nothing of it
};
