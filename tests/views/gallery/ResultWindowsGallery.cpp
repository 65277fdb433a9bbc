// The two result windows (the bubble beside the caret and the fixed window) on each of their
// four pages, with some text in the translation page's edits.
#include "Gallery.h"

#include "views/ResultWindowForm.h"
#include "views/ResultWindowSets.h"
#include "widgets/TextEdit.h"

#include <QDialog>
#include <QStackedWidget>

namespace {

const char *const kPages[] = {"dictation", "translation", "translation-start", "single-key"};

const GalleryRegistration registration{
    {QStringLiteral("ResultWindows"), [](ResolutionSet set, const auto &save) {
         for (bool fixed : {false, true}) {
             QDialog window;
             ResultWindowUi ui;
             ResultWindowForm::setupUi(&window, ui, resultWindowSet(int(set)), fixed);
             ui.mTextTranslateSourceOut->setPlainText(QStringLiteral("今天天气怎么样"));
             ui.mTextTranslateTargetOut->setPlainText(QStringLiteral("How is the weather today"));
             for (int page = 0; page < 4; ++page) {
                 ui.mStackedWidget->setCurrentIndex(page);
                 save(window.objectName() + QLatin1Char('-') + QLatin1String(kPages[page]), &window);
             }
             window.hide();
         }
     }}};

} // namespace
