// The voice input bar in its main states.
#include "Gallery.h"

#include "views/voicebar/InputDialogLeaves.h"

#include <QApplication>
#include <QElapsedTimer>

namespace {

InputDialog *makeBar(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return new InputDialog1366;
    case ResolutionSet::R1600:
        return new InputDialog1600;
    case ResolutionSet::R1920:
        return new InputDialog1920;
    case ResolutionSet::R4096:
        return new InputDialog4096;
    }
    return nullptr;
}

const GalleryRegistration registration{
    {QStringLiteral("InputDialog"), [](ResolutionSet set, const auto &save) {
         InputDialog *bar = makeBar(set);
         const QString name = QLatin1String(bar->metaObject()->className());
         bar->setLanguageText(QStringLiteral("中文"));
         bar->show();
         bar->setVolume(0);
         save(name + QStringLiteral("-speak"), bar);
         bar->setVolume(9);
         bar->setInputText(QStringLiteral("打开记事本"));
         save(name + QStringLiteral("-text"), bar);
         bar->setInputText(QStringLiteral("今天北京的天气怎么样，明天会不会下雨，出门要不要带伞呢，后天呢"));
         // Let the growth animation run to its end.
         QElapsedTimer clock;
         clock.start();
         while (clock.elapsed() < 2500)
             QApplication::processEvents();
         save(name + QStringLiteral("-longtext"), bar);
         bar->setInputText(QString());
         bar->setTextStyle(1);
         bar->showFace(0);
         bar->setMicState(false);
         save(name + QStringLiteral("-face"), bar);
         bar->hide();
     }}};

} // namespace
