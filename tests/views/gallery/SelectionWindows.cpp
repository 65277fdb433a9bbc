// The selection toolbar, the symbol soft keyboard and the text translation window.
#include "Gallery.h"

#include "core/UserConfigUtils.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/selection/PaddleWordsDialogLeaves.h"
#include "views/selection/SoftKeyboardDialogLeaves.h"
#include "views/selection/TextTranslateDialogLeaves.h"
#include "widgets/TextEdit.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTextEdit>

namespace {

SelectionServices services()
{
    static SpeechSynthesisUtils speech(nullptr, nullptr, nullptr, QString());
    static UserConfigUtils settings(QDir::temp().filePath(QStringLiteral("vorlix_gallery_selection.ini")));
    return {&speech, &settings};
}

PaddleWordsDialog *toolbar(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return new PaddleWordsDialog1366(nullptr, services());
    case ResolutionSet::R1600:
        return new PaddleWordsDialog1600(nullptr, services());
    case ResolutionSet::R1920:
        return new PaddleWordsDialog1920(nullptr, services());
    case ResolutionSet::R4096:
        return new PaddleWordsDialog4096(nullptr, services());
    }
    return nullptr;
}

SoftKeyboardDialog *keyboard(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return new SoftKeyboardDialog1366;
    case ResolutionSet::R1600:
        return new SoftKeyboardDialog1600;
    case ResolutionSet::R1920:
        return new SoftKeyboardDialog1920;
    case ResolutionSet::R4096:
        return new SoftKeyboardDialog4096;
    }
    return nullptr;
}

TextTranslateDialog *translation(ResolutionSet set)
{
    const TextTranslateServices presenter{services().settings};
    switch (set) {
    case ResolutionSet::R1366:
        return new TextTranslateDialog1366(nullptr, services(), presenter);
    case ResolutionSet::R1600:
        return new TextTranslateDialog1600(nullptr, services(), presenter);
    case ResolutionSet::R1920:
        return new TextTranslateDialog1920(nullptr, services(), presenter);
    case ResolutionSet::R4096:
        return new TextTranslateDialog4096(nullptr, services(), presenter);
    }
    return nullptr;
}

QString suffix(ResolutionSet set)
{
    return QString::number(int(set));
}

const GalleryRegistration paddleWords{
    {QStringLiteral("PaddleWordsDialog"), [](ResolutionSet set, auto &save) {
         PaddleWordsDialog *window = toolbar(set);
         save(QStringLiteral("PaddleWordsDialog%1-idle").arg(suffix(set)), window);
         const_cast<PaddleWordsForm &>(window->form()).setReadingLook(paddleWordsSet(set), true);
         save(QStringLiteral("PaddleWordsDialog%1-reading").arg(suffix(set)), window);
         window->hide();
     }}};

const GalleryRegistration softKeyboard{
    {QStringLiteral("SoftKeyboardDialog"), [](ResolutionSet set, auto &save) {
         SoftKeyboardDialog *window = keyboard(set);
         save(QStringLiteral("SoftKeyboardDialog%1-chinese").arg(suffix(set)), window);
         window->form().mCheckChangeSignOnOff->click();
         save(QStringLiteral("SoftKeyboardDialog%1-english").arg(suffix(set)), window);
         window->hide();
     }}};

const GalleryRegistration textTranslate{
    {QStringLiteral("TextTranslateDialog"), [](ResolutionSet set, auto &save) {
         TextTranslateDialog *window = translation(set);
         window->setTextTranslateSrcLanguage(0);
         window->setTextTranslateLanguage(0);
         window->toShow();
         window->form().mTextEditSource->setText(QStringLiteral("Selected words are translated here."));
         window->setTranslateTargetText(QStringLiteral("选中的文字在这里翻译。"));
         save(QStringLiteral("TextTranslateDialog%1-result").arg(suffix(set)), window);
         window->setTranslateStatus(2);
         save(QStringLiteral("TextTranslateDialog%1-error").arg(suffix(set)), window);
         window->setTranslateStatus(3);
         save(QStringLiteral("TextTranslateDialog%1-copied").arg(suffix(set)), window);
         window->hide();
     }}};

} // namespace
