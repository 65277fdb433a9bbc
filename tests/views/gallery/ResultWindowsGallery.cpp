// The two result windows (the bubble beside the caret and the fixed window) on each of their
// pages as the voice input run brings them: dictation with its microphone or its prompt, the
// translation with text (manual send) and before any text, and the single-key microphone.
#include "Gallery.h"

#include "core/UserConfigUtils.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/resultwindow/ResultWindowLeaves.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Lets the page switch and the delayed show run their course.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30)
        QApplication::processEvents();
}

void shoot(ResultWindow *window, const GalleryFamily::Save &save)
{
    const QString name = window->objectName() + QLatin1Char('-');
    window->setDictationLanguage(QStringLiteral("中-英"));
    window->showDictationMicView();
    settle();
    save(name + QStringLiteral("dictation"), window);
    window->showDictationSpeakView();
    settle();
    save(name + QStringLiteral("dictation-speak"), window);

    window->showTranslateView(true);
    settle();
    window->setTranslateSourceText(QStringLiteral("今天天气怎么样"));
    window->setTranslateTargetText(QStringLiteral("How is the weather today"));
    settle();
    save(name + QStringLiteral("translation"), window);
    window->showTranslateView(false);
    settle();
    save(name + QStringLiteral("translation-start"), window);

    window->setMicView(true);
    settle();
    save(name + QStringLiteral("single-key"), window);
    window->hide();
}

template <class Focus, class Fixed> void shootSet(const GalleryFamily::Save &save)
{
    QTemporaryDir dir;
    UserConfigUtils settings(dir.filePath(QStringLiteral("preferences.ini")));
    settings.setIsAutoSendMode(0);
    // Reading goes nowhere: no player, no service.
    SpeechSynthesisUtils speech(nullptr, nullptr, nullptr, dir.filePath(QStringLiteral("clip.mp3")));
    ResultWindowOptions options;
    options.services.settings = &settings;
    options.speech = &speech;
    options.timings.showDelay = 1;
    options.timings.pageSettle = 1;
    shoot(std::make_unique<Focus>(nullptr, options).get(), save);
    shoot(std::make_unique<Fixed>(nullptr, options).get(), save);
}

const GalleryRegistration registration{
    {QStringLiteral("ResultWindows"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         switch (set) {
         case ResolutionSet::R1366:
             shootSet<FocusFollowDialog1366, NoFocusFollowDialog1366>(save);
             break;
         case ResolutionSet::R1600:
             shootSet<FocusFollowDialog1600, NoFocusFollowDialog1600>(save);
             break;
         case ResolutionSet::R1920:
             shootSet<FocusFollowDialog1920, NoFocusFollowDialog1920>(save);
             break;
         case ResolutionSet::R4096:
             shootSet<FocusFollowDialog4096, NoFocusFollowDialog4096>(save);
             break;
         }
     }}};

} // namespace
