#pragma once

#include "CallLog.h"
#include "speech/IFlySpeech.h"

// The SDK engine without its SDK: records the calls a presenter makes of it.
class FakeIFlySpeech : public IFlySpeech, public CallLog
{
public:
    FakeIFlySpeech()
        : IFlySpeech(nullptr, nullptr, nullptr, QString())
    {}
    void setDeviceType(int type) override { record("setDeviceType", type); }
    void setProxy(bool enable, QString ip, QString port) override { record("setProxy", enable, ip, port); }
    void uploadUserwords(QStringList words) override { record("uploadUserwords", words); }
    QString getMscVersion() const override { return QStringLiteral("5.0.44"); }
};
