// The two language pickers of each set.
#include "Gallery.h"

#include "views/voicebar/ChangeSearchLanguageDialogLeaves.h"
#include "views/voicebar/ChangeTranLanguageDialogLeaves.h"

#include <QPushButton>

namespace {

template <class S1366, class S1600, class S1920, class S4096> QWidget *pick(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return S1366::getInstance();
    case ResolutionSet::R1600:
        return S1600::getInstance();
    case ResolutionSet::R1920:
        return S1920::getInstance();
    case ResolutionSet::R4096:
        return S4096::getInstance();
    }
    return nullptr;
}

const GalleryRegistration registration{
    {QStringLiteral("LanguagePickers"), [](ResolutionSet set, const auto &save) {
         QWidget *search = pick<ChangeSearchLanguageDialog1366, ChangeSearchLanguageDialog1600,
                                ChangeSearchLanguageDialog1920, ChangeSearchLanguageDialog4096>(set);
         save(QLatin1String(search->metaObject()->className()), search);
         search->hide();
         QWidget *tran = pick<ChangeTranLanguageDialog1366, ChangeTranLanguageDialog1600,
                              ChangeTranLanguageDialog1920, ChangeTranLanguageDialog4096>(set);
         save(QLatin1String(tran->metaObject()->className()), tran);
         tran->hide();
     }}};

} // namespace
