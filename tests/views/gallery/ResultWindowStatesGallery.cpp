// The result windows in the states their behaviour brings: the compact translation page of auto
// send, editing there (the send controls come in), reading aloud, and the input menu opened on
// the source text.
#include "Gallery.h"

#include "core/UserConfigUtils.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/voicebar/InputMenu1Dialog.h"
#include "views/resultwindow/ResultWindowLeaves.h"
#include "widgets/SetRegistry.h"
#include "widgets/TextEdit.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

ResultWindow *makeWindow(ResolutionSet set, bool fixed, const ResultWindowOptions &o)
{
    switch (set) {
    case ResolutionSet::R1366:
        return fixed ? static_cast<ResultWindow *>(new NoFocusFollowDialog1366(nullptr, o))
                     : new FocusFollowDialog1366(nullptr, o);
    case ResolutionSet::R1600:
        return fixed ? static_cast<ResultWindow *>(new NoFocusFollowDialog1600(nullptr, o))
                     : new FocusFollowDialog1600(nullptr, o);
    case ResolutionSet::R1920:
        break;
    case ResolutionSet::R4096:
        return fixed ? static_cast<ResultWindow *>(new NoFocusFollowDialog4096(nullptr, o))
                     : new FocusFollowDialog4096(nullptr, o);
    }
    return fixed ? static_cast<ResultWindow *>(new NoFocusFollowDialog1920(nullptr, o))
                 : new FocusFollowDialog1920(nullptr, o);
}

const GalleryRegistration registration{
    {QStringLiteral("ResultWindowStates"), [](ResolutionSet set, const auto &save) {
         QTemporaryDir dir;
         UserConfigUtils settings(dir.filePath(QStringLiteral("preferences.ini")));
         settings.setIsAutoSendMode(1);
         settings.setVoiceTranslateTargetLanguage(4);
         // Reading goes nowhere: no player, no service.
         SpeechSynthesisUtils speech(nullptr, nullptr, nullptr, dir.filePath(QStringLiteral("clip.mp3")));
         ResultWindowOptions options;
         options.services.settings = &settings;
         options.speech = &speech;
         for (bool fixed : {false, true}) {
             std::unique_ptr<ResultWindow> window(makeWindow(set, fixed, options));
             const ResultWindowUi &ui = window->form();
             const QString name = window->objectName() + QLatin1Char('-');
             window->showTranslateView(true);
             window->hide();
             ui.mTextTranslateSourceOut->setPlainText(QStringLiteral("今天天气怎么样"));
             ui.mTextTranslateTargetOut->setPlainText(QStringLiteral("How is the weather today"));
             save(name + QStringLiteral("compact"), window.get());

             window->onEditView();
             save(name + QStringLiteral("editing"), window.get());

             // The reading look of the read-aloud button (the press reads the target text).
             ui.mButtonFollowSpeak->show();
             ui.mButtonFollowSpeak->click();
             save(name + QStringLiteral("reading"), window.get());
             ui.mButtonFollowSpeak->click();

             // The input menu opens with its bottom-right corner at the pointer.
             QCursor::setPos(window->geometry().center());
             emit ui.mTextTranslateSourceOut->customContextMenuRequested({});
             if (InputMenu1Dialog *menu = SetRegistry<InputMenu1Dialog>::find(set)) {
                 save(name + QStringLiteral("input-menu"), menu);
                 menu->toHide();
             }
             window->hide();
         }
     }}};

} // namespace
