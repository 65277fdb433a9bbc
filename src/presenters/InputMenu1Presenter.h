#pragma once

#include "core/UserConfigUtils.h"

#include <QObject>
#include <QVariant>

class InputMenu1View;

struct InputMenu1Services
{
    UserConfigUtils *config = UserConfigUtils::getInstance();
};

// Keeps the input menu's punctuation and single-click boxes in step with "isDelAllSign" and
// "isClickMode", and writes them when the user ticks a box.
class InputMenu1Presenter : public QObject
{
    Q_OBJECT
public:
    explicit InputMenu1Presenter(InputMenu1View *view, InputMenu1Services services = {});

    void initDatas();
    int getKeyType() const;
    void setDelAllSign(bool on);
    void setClickMode(bool on);

private slots:
    void onChangeUserConfig(QString key, QVariant value);

private:
    InputMenu1View *mView;
    UserConfigUtils *mUserConfig;
};
