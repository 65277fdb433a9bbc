// libFuzzer target: the relay speech server's replies. The control reply is gathered in
// pieces and read as a server list; the audio connection's bytes are cut into lines at read
// boundaries chosen by the input, and every line is parsed as a message and its result text.
#include "speech/RelayProtocol.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool setUp = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        return true;
    }();
    (void)setUp;
    if (size < 1)
        return 0;

    // The first byte sets the read size, so messages get split at varying places.
    const int step = 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));

    RelayControlReply reply;
    RelayControlReply::State state = RelayControlReply::Partial;
    for (int pos = 0; pos < bytes.size() && state == RelayControlReply::Partial; pos += step)
        state = reply.feed(bytes.mid(pos, step));
    const bool whole = state == RelayControlReply::Whole;
    const QList<SDKServer> servers = RelayProtocol::parseSDKServerList(reply.bytes());
    check(!whole || servers.size() <= reply.bytes().size());
    check(reply.bytes().size() <= RelayControlReply::MaxReplyBytes);
    // Gathered whole exactly when the bytes so far are a JSON array.
    if (state != RelayControlReply::TooLong) {
        const QJsonDocument doc = QJsonDocument::fromJson(reply.bytes());
        check(whole == (!doc.isNull() && doc.isArray()));
    }

    RelayLineReader reader;
    int total = 0;
    for (int pos = 0; pos < bytes.size(); pos += step) {
        const QList<QByteArray> lines = reader.feed(bytes.mid(pos, step));
        check(reader.tail().size() <= RelayLineReader::MaxLineBytes);
        for (const QByteArray &line : lines) {
            check(!line.isEmpty() && !line.contains('\n') && !line.contains('\0'));
            total += line.size();
            SocketMessage message;
            if (RelayProtocol::parseMessage(line, &message))
                RelayProtocol::parseResult(message.data.toUtf8());
        }
    }
    check(total + reader.tail().size() <= bytes.size());
    RelayProtocol::parseResult(bytes);
    return 0;
}
