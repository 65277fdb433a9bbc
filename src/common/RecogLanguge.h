#pragma once

#include <QString>

// One recognition language the server offers, with the account of the engine that serves it.
// A language is known by its position in the server's list.
struct RecogLanguge
{
    int id = 0;
    QString language;  // engine language code, "zh_cn", "en_us"
    QString accent;    // engine accent code, "mandarin"
    QString name;      // display name
    QString shortName; // source language code of a voice translation
    QString apiSecret; // the three account fields, already unscrambled
    QString apiKey;
    QString appId;
    bool isWinSDK = false; // true: the SDK engine; false: the websocket engine
    bool active = false;
};
