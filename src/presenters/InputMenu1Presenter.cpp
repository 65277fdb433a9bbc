#include "presenters/InputMenu1Presenter.h"

#include "presenters/InputMenu1View.h"

namespace {
// The single-key mouse cannot tell a click from a hold.
constexpr int kSingleKeyMouse = 1;
} // namespace

InputMenu1Presenter::InputMenu1Presenter(InputMenu1View *view, InputMenu1Services services)
    : mView(view)
    , mUserConfig(services.config)
{
    initDatas();
    connect(mUserConfig, &UserConfigUtils::signalUpdate, this, &InputMenu1Presenter::onChangeUserConfig);
}

void InputMenu1Presenter::initDatas()
{
    if (mUserConfig->getKeyType() == kSingleKeyMouse && mUserConfig->getIsClickMode() == 1)
        mUserConfig->setIsClickMode(0);
    mView->setDeleteSignChecked(mUserConfig->getIsDelAllSign() != 0);
    mView->setClickModeChecked(mUserConfig->getIsClickMode() != 0);
}

void InputMenu1Presenter::onChangeUserConfig(QString key, QVariant value)
{
    if (key == QLatin1String("isClickMode"))
        mView->setClickModeChecked(value.toInt() != 0);
    else if (key == QLatin1String("isDelAllSign"))
        mView->setDeleteSignChecked(value.toInt() != 0);
}

int InputMenu1Presenter::getKeyType() const
{
    return mUserConfig->getKeyType();
}

void InputMenu1Presenter::setDelAllSign(bool on)
{
    mUserConfig->setIsDelAllSign(on ? 1 : 0);
}

void InputMenu1Presenter::setClickMode(bool on)
{
    mUserConfig->setIsClickMode(on ? 1 : 0);
}
