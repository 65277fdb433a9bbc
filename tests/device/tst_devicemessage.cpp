#include "device/DeviceMessageDecoder.h"
#include "device/DeviceRequests.h"

#include <QtTest>

using namespace DeviceMsg;

namespace {

// Builds a frame from "type class command flags" and payload bytes starting at byte 8.
ST_SMALL_BASE_COM_MSG frame(int type, int byte5, int byte6, int flags, QVector<int> payload = {},
                            int event = 0)
{
    ST_SMALL_BASE_COM_MSG m = fromBytes(nullptr, 0);
    m.msgType = quint8(type);
    m.eventCode = quint8(event);
    m.mainType = quint8(byte5);
    m.subType = quint8(byte6);
    m.msgFlags = quint8(flags);
    for (int i = 0; i < payload.size(); ++i)
        m.payload[i] = quint8(payload[i]);
    return m;
}

ST_SMALL_BASE_COM_MSG notice(int event, int byte5, int byte6 = 0, int flags = 0)
{
    return frame(COM_MSG_NOTICE, byte5, byte6, flags, {}, event);
}

} // namespace

Q_DECLARE_METATYPE(ST_SMALL_BASE_COM_MSG)

class TestDeviceMessage : public QObject
{
    Q_OBJECT

private slots:
    void decodes_data();
    void decodes();
    void hexTextOfIdentifiers();
    void moduleFields();
    void fromBytesCutsAndZeroFills();
    void polarityOfWrittenSettings();
};

void TestDeviceMessage::decodes_data()
{
    QTest::addColumn<ST_SMALL_BASE_COM_MSG>("msg");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");

    const int V = FLAG_VALID;
    QTest::newRow("dpi") << frame(1, 6, 2, V, {3}) << int(DeviceReport::Dpi) << 3;
    QTest::newRow("dpi without valid flag") << frame(1, 6, 2, 0, {3}) << int(DeviceReport::None) << 0;
    QTest::newRow("shake read as it stands") << frame(1, 6, 4, V, {1}) << int(DeviceReport::Shake) << 1;
    QTest::newRow("lamplight read inverted") << frame(1, 6, 5, V, {1}) << int(DeviceReport::Lamplight) << 0;
    QTest::newRow("lamplight off bit") << frame(1, 6, 5, V, {0xFE}) << int(DeviceReport::Lamplight) << 1;
    QTest::newRow("sound effect as it stands")
        << frame(1, 6, 6, V, {3}) << int(DeviceReport::SoundEffect) << 1;
    QTest::newRow("lowbat report") << frame(1, 6, 3, V, {1}) << int(DeviceReport::LowbatReport) << 1;
    QTest::newRow("cpi little-endian") << frame(1, 6, 9, V, {0x40, 0x06}) << int(DeviceReport::Cpi) << 1600;
    QTest::newRow("class bits 4-7 ignored") << frame(1, 0x16, 2, V, {7}) << int(DeviceReport::Dpi) << 7;
    QTest::newRow("type bits 5-7 ignored") << frame(0xE1, 6, 2, V, {7}) << int(DeviceReport::Dpi) << 7;
    QTest::newRow("all levels: clear flag reported")
        << frame(1, 6, 10, 0) << int(DeviceReport::DpiThreeLevelFunction) << 0;
    QTest::newRow("all levels: valid flag ignored") << frame(1, 6, 10, V) << int(DeviceReport::None) << 0;
    QTest::newRow("key report mode") << frame(1, 6, 12, V, {0x03}) << int(DeviceReport::KeyHidMode) << 1;
    QTest::newRow("ack reply not decoded") << frame(1, 6, 7, V, {1}) << int(DeviceReport::None) << 0;
    QTest::newRow("volume") << frame(1, 3, 24, V, {30}) << int(DeviceReport::AudioVolume) << 30;
    QTest::newRow("volume without valid flag") << frame(1, 3, 24, 0, {30}) << int(DeviceReport::None) << 0;
    QTest::newRow("link status ignores payload and flags")
        << frame(6, 3, 10, 0, {0, 0xFF}) << int(DeviceReport::MouseActive) << 1;
    QTest::newRow("audio switch reply") << frame(6, 8, 4, V, {1}) << int(DeviceReport::AudioEnable) << 1;
    QTest::newRow("audio switch needs valid") << frame(6, 8, 4, 0, {1}) << int(DeviceReport::None) << 0;
    QTest::newRow("charger query has no reply") << frame(6, 8, 2, V, {1}) << int(DeviceReport::None) << 0;
    QTest::newRow("dongle flash id needs valid") << frame(6, 2, 11, 0) << int(DeviceReport::None) << 0;
    QTest::newRow("unknown type") << frame(2, 6, 2, V, {3}) << int(DeviceReport::None) << 0;
    QTest::newRow("unknown class") << frame(1, 7, 2, V, {3}) << int(DeviceReport::None) << 0;
    QTest::newRow("link notice") << notice(11, 0x03) << int(DeviceReport::MouseActive) << 1;
    QTest::newRow("link notice off") << notice(11, 0x02) << int(DeviceReport::MouseActive) << 0;
    QTest::newRow("charger plugged") << notice(111, 0, 0, FLAG_PLUGGED) << int(DeviceReport::PowerPlugIn)
                                     << 1;
    QTest::newRow("charger out") << notice(111, 0xFF, 0xFF, 0xF7) << int(DeviceReport::PowerPlugIn) << 0;
    QTest::newRow("battery mV") << notice(123, 0x10, 0x0E) << int(DeviceReport::BatteryValue) << 3600;
    QTest::newRow("low battery") << notice(124, 1, 0) << int(DeviceReport::Lowbat) << 0;
    QTest::newRow("critical battery") << notice(124, 2, 0) << int(DeviceReport::MinLowbat) << 0;
    QTest::newRow("shutting down") << notice(124, 2, 0, FLAG_SHUTDOWN) << int(DeviceReport::MouseShutdown)
                                   << 0;
    QTest::newRow("level 258 ignored") << notice(124, 2, 1) << int(DeviceReport::None) << 0;
    QTest::newRow("level 0 ignored") << notice(124, 0, 0, FLAG_SHUTDOWN) << int(DeviceReport::None) << 0;
    QTest::newRow("remote set") << notice(120, 2, 9) << int(DeviceReport::RemoteSet) << 2;
    QTest::newRow("key passthrough") << notice(16, 5, 1) << int(DeviceReport::KeyPassthrough) << 5;
    QTest::newRow("unknown event") << notice(17, 5, 1) << int(DeviceReport::None) << 0;
}

void TestDeviceMessage::decodes()
{
    QFETCH(ST_SMALL_BASE_COM_MSG, msg);
    QFETCH(int, kind);
    QFETCH(int, value);
    const DeviceReport r = DeviceMessageDecoder::decode(msg);
    QCOMPARE(int(r.kind), kind);
    QCOMPARE(r.value, value);
}

void TestDeviceMessage::hexTextOfIdentifiers()
{
    // 16 zero bytes give 32 zero digits; the version of the receiver needs no valid flag.
    QCOMPARE(DeviceMessageDecoder::decode(frame(1, 4, 11, FLAG_VALID)).text, QString(32, QLatin1Char('0')));
    const DeviceReport version = DeviceMessageDecoder::decode(
        frame(6, 2, 3, 0, {0x01, 0xAB, 0x0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF}));
    QCOMPARE(int(version.kind), int(DeviceReport::DongleVersion));
    QCOMPARE(version.text, QStringLiteral("01AB0F000000000000000000000000FF"));
    QCOMPARE(DeviceMessageDecoder::decode(frame(1, 4, 4, FLAG_VALID, {0xC3})).text.left(4),
             QStringLiteral("C300"));
    QCOMPARE(DeviceMessageDecoder::decode(frame(6, 2, 11, FLAG_VALID, {0x5A})).text.size(), 32);
}

void TestDeviceMessage::moduleFields()
{
    const DeviceReport r =
        DeviceMessageDecoder::decode(frame(1, 4, 10, FLAG_VALID, {0x0A, 0xB1, 0x03, 0x67, 3, 10, 20}));
    QCOMPARE(int(r.kind), int(DeviceReport::Module));
    QCOMPARE(r.module.customerCode, QStringLiteral("0AB103"));
    QCOMPARE(r.module.shakeModule, 1);
    QCOMPARE(r.module.lamplightModule, 1);
    QCOMPARE(r.module.soundEffectModule, 1);
    QCOMPARE(r.module.volumeAdjustable, false);
    QCOMPARE(r.module.wiredType, 1);
    QCOMPARE(r.module.keyHidModule, 1);
    QCOMPARE(r.module.keyType, 3);
    QCOMPARE(r.module.volumeMin, 10);
    QCOMPARE(r.module.volumeMax, 20);
    QCOMPARE(int(DeviceMessageDecoder::decode(frame(1, 4, 10, 0, {1, 2, 3, 0xFF})).kind),
             int(DeviceReport::None));
}

void TestDeviceMessage::fromBytesCutsAndZeroFills()
{
    QByteArray longer(40, char(0x11));
    longer[0] = char(COM_MSG_CFG);
    ST_SMALL_BASE_COM_MSG m = fromBytes(longer.constData(), longer.size());
    QCOMPARE(m.payload[23], quint8(0x11));

    const QByteArray shorter(12, char(0x22));
    m = fromBytes(shorter.constData(), shorter.size());
    QCOMPARE(m.payload[3], quint8(0x22)); // byte 11
    QCOMPARE(m.payload[4], quint8(0));    // byte 12 onward zero-filled
    QCOMPARE(m.payload[23], quint8(0));
}

void TestDeviceMessage::polarityOfWrittenSettings()
{
    // The device switches shake, lamplight and sound effect on with bit 0 clear.
    QCOMPARE(DeviceRequests::setShake(true).payload[0], quint8(0));
    QCOMPARE(DeviceRequests::setShake(false).payload[0], quint8(1));
    QCOMPARE(DeviceRequests::setLamplight(true).payload[0], quint8(0));
    QCOMPARE(DeviceRequests::setSoundEffect(false).payload[0], quint8(1));
    QCOMPARE(DeviceRequests::setLowbatReport(true).payload[0], quint8(1));
    QCOMPARE(DeviceRequests::setMouseKeyHidType(3).payload[0], quint8(1));
}

QTEST_APPLESS_MAIN(TestDeviceMessage)
#include "tst_devicemessage.moc"
