#pragma once

#include <QString>

// Records of the start-up replies: remote configuration, device catalogue, newest version and
// device registration. Defaults are what a reader leaves for keys the server did not send.

// One remote configuration entry ("systemConfig/queryAll").
struct SystemConfig
{
    int id = 0;
    QString name;
    bool active = false; // only JSON true counts
    QString params;
};

// One entry of the device catalogue ("deviceInfo/query"). vid and pid are hexadecimal text as
// the server sends them; users parse them base 16.
struct DeviceInfo
{
    int id = 0;
    QString vid;
    QString pid;
    QString customerName;
    QString customerCode;
    QString homeImage;
    QString explainImage;
    QString navImage;
    QString url;
    int enable = 0;
    int isIFlySpeech = 0;
};

// The newest published version ("version/appVersion").
struct VersionInfo
{
    int id = 0;
    QString version;
    QString description; // lines separated by '#'
    QString file;
    QString date;
    QString enable; // one character: the low eight bits of the server's integer
    QString user;
    QString url;
};

// A device registration ("device/register"). createDate and online are sent, never read back.
struct Device
{
    int id = 0;
    QString dongleFlashID;
    QString remoteFlashID;
    QString customerCode;
    QString createDate;
    int online = 0;
};

// An application-specific input target.
struct DirectUI
{
    int id = 0;
    QString softwareName;
    QString uiName;
    int edit = 0;
};
