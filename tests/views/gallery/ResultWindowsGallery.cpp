// The two result windows (the bubble beside the caret and the fixed window) on each of their
// four pages, with some text in the translation page's edits.
#include "Gallery.h"

#include "views/ResultWindowForm.h"
#include "views/ResultWindowSets.h"
#include "widgets/TextEdit.h"

#include <QDialog>
#include <QLabel>
#include <QStackedWidget>

namespace {

const char *const kPages[] = {"dictation", "translation", "translation-start", "single-key"};

// The dictation page shows either its microphone or the prompt to speak.
void showDictationMic(const ResultWindowUi &ui, bool mic)
{
    ui.mDictationImageMic->setVisible(mic);
    ui.mDictationImageMic_0->setVisible(mic);
    ui.mDictationImageSpeak->setVisible(!mic);
}

const GalleryRegistration registration{
    {QStringLiteral("ResultWindows"), [](ResolutionSet set, const auto &save) {
         for (bool fixed : {false, true}) {
             QDialog window;
             // As the windows are shown: only the pictures, over whatever lies below.
             window.setAttribute(Qt::WA_TranslucentBackground);
             ResultWindowUi ui;
             ResultWindowForm::setupUi(&window, ui, resultWindowSet(int(set)), fixed);
             ui.mTextTranslateSourceOut->setPlainText(QStringLiteral("今天天气怎么样"));
             ui.mTextTranslateTargetOut->setPlainText(QStringLiteral("How is the weather today"));
             const QString name = window.objectName() + QLatin1Char('-');
             showDictationMic(ui, true);
             for (int page = 0; page < 4; ++page) {
                 ui.mStackedWidget->setCurrentIndex(page);
                 save(name + QLatin1String(kPages[page]), &window);
             }
             ui.mStackedWidget->setCurrentIndex(0);
             showDictationMic(ui, false);
             save(name + QStringLiteral("dictation-speak"), &window);
             window.hide();
         }
     }}};

} // namespace
