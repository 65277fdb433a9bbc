// The input menu's two pages in each set.
#include "Gallery.h"

#include "views/voicebar/InputMenu1DialogLeaves.h"

#include <QStackedWidget>

namespace {

InputMenu1Dialog *menuOf(ResolutionSet set)
{
    switch (set) {
    case ResolutionSet::R1366:
        return InputMenu1Dialog1366::getInstance();
    case ResolutionSet::R1600:
        return InputMenu1Dialog1600::getInstance();
    case ResolutionSet::R1920:
        return InputMenu1Dialog1920::getInstance();
    case ResolutionSet::R4096:
        return InputMenu1Dialog4096::getInstance();
    }
    return nullptr;
}

const GalleryRegistration registration{{QStringLiteral("InputMenu"), [](ResolutionSet set, const auto &save) {
                                            InputMenu1Dialog *menu = menuOf(set);
                                            const QString name =
                                                QLatin1String(menu->metaObject()->className());
                                            menu->stackedWidget->setCurrentIndex(0);
                                            save(name + QStringLiteral("-window"), menu);
                                            menu->stackedWidget->setCurrentIndex(1);
                                            menu->setDeleteSignChecked(true);
                                            save(name + QStringLiteral("-edit"), menu);
                                            menu->setDeleteSignChecked(false);
                                            menu->toHide();
                                        }}};

} // namespace
