// The main window's own dialogs: delete and quit questions, drop-down menu, about dialog.
#include "Gallery.h"
#include "views/menuabout/AboutUsDialog.h"
#include "views/dialogs/question/DeletePopupDialog.h"
#include "views/menuabout/MainwindowMenuDialog.h"
#include "views/dialogs/question/QuitDialog.h"

namespace {

template <class Base> struct Shown : Base
{
    explicit Shown(ResolutionSet set)
        : Base(set, nullptr)
    {
        // Transparent corners would show black in a grab.
        this->setAttribute(Qt::WA_TranslucentBackground, false);
    }
};

const GalleryRegistration registration{
    {QStringLiteral("MainWindowDialogs"), [](ResolutionSet set, const GalleryFamily::Save &save) {
         const QString suffix = QString::number(int(set));
         Shown<DeletePopupDialog> question(set);
         save(QStringLiteral("DeletePopupDialog") + suffix, &question);
         question.hide();
         Shown<QuitDialog> quit(set);
         save(QStringLiteral("QuitDialog") + suffix, &quit);
         quit.hide();
         Shown<MainwindowMenuDialog> menu(set);
         save(QStringLiteral("MainwindowMenuDialog") + suffix, &menu);
         menu.hide();
         Shown<AboutUsDialog> about(set);
         save(QStringLiteral("AboutUsDialog") + suffix, &about);
         about.hide();
     }}};

} // namespace
