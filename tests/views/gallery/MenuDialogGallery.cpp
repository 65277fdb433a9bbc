// The tray panel of each set: as it starts offline (the stand-in languages with 四川话 stored,
// their list open, mode off) and in use (the server's languages, chosen translation languages,
// mode on). It runs on settings of its own.
#include "Gallery.h"

#include "FakeInputHookBackend.h"
#include "FakeUrlOpener.h"
#include "core/UserConfigUtils.h"
#include "device/HookManager.h"
#include "views/common/ComboBox.h"
#include "views/tray/MenuDialogLeaves.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QTemporaryDir>

#include <memory>

namespace {

std::unique_ptr<MenuDialog> panelOf(ResolutionSet set, MenuDialogServices services)
{
    switch (set) {
    case ResolutionSet::R1366:
        return std::make_unique<MenuDialog1366>(nullptr, std::move(services));
    case ResolutionSet::R1600:
        return std::make_unique<MenuDialog1600>(nullptr, std::move(services));
    case ResolutionSet::R1920:
        return std::make_unique<MenuDialog1920>(nullptr, std::move(services));
    case ResolutionSet::R4096:
        break;
    }
    return std::make_unique<MenuDialog4096>(nullptr, std::move(services));
}

RecogLanguge language(const char *code, const char *name)
{
    RecogLanguge entry;
    entry.language = QLatin1String(code);
    entry.name = QString::fromUtf8(name);
    return entry;
}

} // namespace

static const GalleryRegistration menu{
    {QStringLiteral("MenuDialog"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString n = QString::number(int(set));
         QTemporaryDir dir;
         UserConfigUtils config(dir.filePath(QStringLiteral("preferences.ini")));
         config.setRecognitionLanguage(2);
         FakeInputHookBackend backend;
         HookManager hooks(&backend);
         FakeUrlOpener opener;
         auto panel =
             panelOf(set, {MenuServices{&config, &hooks, &opener, QStringLiteral("www.vorlix.example")}});
         save(QStringLiteral("MenuDialog%1-start").arg(n), panel.get());
         ComboBox *dictation = panel->form().mComboDictationLanguage;
         dictation->showPopup();
         save(QStringLiteral("MenuDialog%1-start-list").arg(n), dictation->view()->window());
         dictation->hidePopup();

         panel->setLanguages(
             {language("zh_cn", "普通话"), language("en_us", "英语"), language("yue", "粤语")});
         panel->setRecognitionLanguage(0);
         panel->setVoiceTranslateTargetLanguage(4);
         panel->setTextTranslateSrcLanguage(0);
         panel->setTextTranslateLanguage(6);
         panel->setTextTranslateMode(true);
         save(QStringLiteral("MenuDialog%1-inuse").arg(n), panel.get());
         panel->hide();
         config.stopWriter();
     }}};
