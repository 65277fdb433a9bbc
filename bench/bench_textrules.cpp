// The text rules and the tail correction run on every interim result of a dictation.
#include "core/WinUtils.h"
#include "platform/KeyInjector.h"
#include "presenters/TextOutput.h"
#include "presenters/TextRules.h"

#include <QtTest>

namespace {

// Takes the keys without sending them anywhere.
class NullKeyInjector : public KeyInjector
{
public:
    bool keyEvent(quint8, bool) override { return true; }
    bool typeUnit(char16_t) override { return true; }
};

QString sentence()
{
    return QStringLiteral("今天的气温比昨天低了1度，我们11点出发。去公园散步吧！好吗？OK, let's go.")
        .repeated(4);
}

} // namespace

class BenchTextRules : public QObject
{
    Q_OBJECT

    NullKeyInjector keys;

private slots:
    void initTestCase() { KeyInjector::setInstance(&keys); }
    void cleanupTestCase() { KeyInjector::setInstance(nullptr); }

    void punctuationAndNumberRule()
    {
        const QString text = sentence();
        QString out;
        QBENCHMARK
        {
            out = TextRules::applyNumberRule(TextRules::removePunctuation(text));
        }
        QVERIFY(!out.isEmpty());
    }

    // A web segment growing by one character per interim result, with one late correction.
    void growingSegment()
    {
        WinUtils win([](int) {});
        const QString text = sentence();
        QBENCHMARK
        {
            TextOutput output(&win);
            for (int i = 1; i <= text.size(); i += 8)
                output.sendOutput(text.left(i));
            output.sendOutput(text.left(text.size() / 2) + QStringLiteral("改"));
        }
    }
};

QTEST_GUILESS_MAIN(BenchTextRules)
#include "bench_textrules.moc"
