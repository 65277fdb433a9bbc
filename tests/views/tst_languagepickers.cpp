// The two language pickers in their four resolution sets: forms against their tables, and what a
// click and the pointer announce.
#include "views/voicebar/ChangeSearchLanguageDialogLeaves.h"
#include "views/voicebar/ChangeTranLanguageDialogLeaves.h"
#include "views/voicebar/LanguagePickerSets.h"
#include "widgets/ImageHelper.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(ResolutionSet)

namespace {

std::unique_ptr<ChangeSearchLanguageDialog> makeSearch(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return std::make_unique<ChangeSearchLanguageDialog1366>();
    case ResolutionSet::R1600:
        return std::make_unique<ChangeSearchLanguageDialog1600>();
    case ResolutionSet::R1920:
        return std::make_unique<ChangeSearchLanguageDialog1920>();
    case ResolutionSet::R4096:
        return std::make_unique<ChangeSearchLanguageDialog4096>();
    }
    return nullptr;
}

std::unique_ptr<ChangeTranLanguageDialog> makeTran(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return std::make_unique<ChangeTranLanguageDialog1366>();
    case ResolutionSet::R1600:
        return std::make_unique<ChangeTranLanguageDialog1600>();
    case ResolutionSet::R1920:
        return std::make_unique<ChangeTranLanguageDialog1920>();
    case ResolutionSet::R4096:
        return std::make_unique<ChangeTranLanguageDialog4096>();
    }
    return nullptr;
}

// Runs `check` when `signal` of `sender` is emitted.
class SignalProbe : public QObject
{
    Q_OBJECT
public:
    SignalProbe(QObject *sender, const char *signal, std::function<void()> check)
        : mCheck(std::move(check))
    {
        connect(sender, signal, this, SLOT(fired()));
    }
private slots:
    void fired() { mCheck(); }

private:
    std::function<void()> mCheck;
};

struct Cell
{
    const char *name;
    QRect geometry;
    const char *caption;
    const char *choice;
};

void checkCells(QWidget *picker, const QList<Cell> &cells, int fontPx, const char *signal)
{
    for (const Cell &cell : cells) {
        auto *button = picker->findChild<QPushButton *>(QLatin1String(cell.name));
        QVERIFY2(button, cell.name);
        QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("bgFrame"));
        QCOMPARE(button->geometry(), cell.geometry);
        QCOMPARE(button->text(), QString::fromUtf8(cell.caption));
        QVERIFY(button->styleSheet().contains(QStringLiteral("font:%1px").arg(fontPx)));
        // A click announces the choice while the picker is up, then hides it.
        picker->show();
        bool shownDuringSignal = false;
        QSignalSpy spy(picker, signal);
        auto *probe = new SignalProbe(picker, signal, [&] { shownDuringSignal = picker->isVisible(); });
        QTest::mouseClick(button, Qt::LeftButton);
        delete probe;
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), QString::fromUtf8(cell.choice));
        QVERIFY(shownDuringSignal);
        QVERIFY(picker->isHidden());
    }
}

} // namespace

class TestLanguagePickers : public QObject
{
    Q_OBJECT

    static void sets()
    {
        QTest::addColumn<ResolutionSet>("set");
        for (ResolutionSet set :
             {ResolutionSet::R1366, ResolutionSet::R1600, ResolutionSet::R1920, ResolutionSet::R4096})
            QTest::newRow(QByteArray::number(int(set))) << set;
    }

private slots:
    void searchPicker_data() { sets(); }
    void searchPicker()
    {
        QFETCH(ResolutionSet, set);
        const ChangeSearchLanguageSet &data = changeSearchLanguageSet(set);
        auto picker = makeSearch(set);
        QCOMPARE(picker->objectName(), QLatin1String(data.objectName));
        QCOMPARE(picker->size(), data.size);
        QCOMPARE(picker->windowTitle(), QStringLiteral("Vorlix"));
        QVERIFY(picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(picker->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(picker->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(picker->bgFrame->geometry(), QRect(QPoint(0, 0), data.size));
        if (set == ResolutionSet::R4096) {
            QVERIFY(picker->bgFrame->styleSheet().contains(QStringLiteral("2px solid #0089A2")));
            for (const char *name : {"label", "label_2", "label_3"})
                QVERIFY2(picker->findChild<QLabel *>(QLatin1String(name)), name);
        } else {
            const QString background =
                QLatin1String(data.pictureFolder) +
                QStringLiteral("ChangeSearchLanguage/voice_search_btn_language0003.png");
            QCOMPARE(ImageHelper::imagePath(picker->bgFrame), background);
            QVERIFY(QFile::exists(background));
        }
        const QString hover = picker->mButtonCh->property(ImageHelper::kHoverImageProperty).toString();
        QVERIFY(hover.endsWith(QLatin1String(data.hoverPicture)));
        QVERIFY(QFile::exists(hover));
        checkCells(picker.get(),
                   {{"mButtonCh", data.ch, "中", "中文"},
                    {"mButtonYue", data.yue, "粤", "粤语"},
                    {"mButtonChuan", data.chuan, "川", "四川话"},
                    {"mButtonEn", data.en, "英", "英语"}},
                   data.fontPx, SIGNAL(signalChangeRecLanguage(QString)));
    }

    void tranPicker_data() { sets(); }
    void tranPicker()
    {
        QFETCH(ResolutionSet, set);
        const ChangeTranLanguageSet &data = changeTranLanguageSet(set);
        auto picker = makeTran(set);
        QCOMPARE(picker->objectName(), QLatin1String(data.objectName));
        QCOMPARE(picker->size(), data.size);
        QVERIFY(!picker->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(picker->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(
            picker->bgFrame->styleSheet().contains(QStringLiteral("%1px solid #96D9F2").arg(data.borderPx)));
        const QList<QPair<QLabel *, QRect>> separators{{picker->label, data.label},
                                                       {picker->label_2, data.label_2},
                                                       {picker->label_3, data.label_3},
                                                       {picker->label_5, data.label_5}};
        for (const auto &separator : separators) {
            QCOMPARE(separator.first->geometry(), separator.second);
            QVERIFY(separator.first->text().isEmpty());
        }
        // The presenter's calls change nothing that shows.
        picker->setTranLanguageShort(QStringLiteral("中-韩"));
        picker->setTranLanguageName(QStringLiteral("普通话-韩语"));
        QCOMPARE(picker->mButtonCh->text(), QStringLiteral("中(简)"));
        checkCells(picker.get(),
                   {{"mButtonCh", data.ch, "中(简)", "中文（简）"},
                    {"mButtonYue", data.yue, "粤(简)", "粤语（简）"},
                    {"mButtonChuan", data.chuan, "川", "四川话"},
                    {"mButtonChToEn", data.chToEn, "中-英", "中-英"},
                    {"mButtonChTraditional", data.chTraditional, "中(繁)", "中文（繁）"},
                    {"mButtonYueTraditional", data.yueTraditional, "粤(繁)", "粤语（繁）"},
                    {"mButtonEn", data.en, "英", "英语"},
                    {"mButtonMore", data.more, "更多", "更多"}},
                   data.fontPx, SIGNAL(signalChangeLanguage(QString)));
    }

    // Only the picker's own enter and leave are reported, once each.
    void pointer()
    {
        ChangeTranLanguageDialog1920 picker;
        picker.show();
        QSignalSpy enter(&picker, &LanguagePicker::signalsMouseEnter);
        QSignalSpy leave(&picker, &LanguagePicker::signalsMouseLeave);
        QEvent enterEvent(QEvent::Enter);
        QEvent leaveEvent(QEvent::Leave);
        QApplication::sendEvent(picker.mButtonCh, &enterEvent);
        QCOMPARE(enter.count(), 0);
        QApplication::sendEvent(&picker, &enterEvent);
        QApplication::sendEvent(&picker, &leaveEvent);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(leave.count(), 1);
    }

    void oneInstancePerSet()
    {
        QWidget parent;
        ChangeSearchLanguageDialog *first = ChangeSearchLanguageDialog1920::getInstance();
        QCOMPARE(ChangeSearchLanguageDialog1920::getInstance(&parent), first);
        QVERIFY(ChangeSearchLanguageDialog1366::getInstance() != first);
        QCOMPARE(first->parentWidget(), nullptr);
    }
};

QTEST_MAIN(TestLanguagePickers)
#include "tst_languagepickers.moc"
