#include "views/common/DictationLanguages.h"
#include "widgets/ImageHelper.h"

#include <QComboBox>
#include <QIcon>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerSharedBundle()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(shared);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace DictationLanguages {

void addPlaceholders(QComboBox *combo)
{
    registerSharedBundle();
    struct Row
    {
        const char *name;
        const char *flag;
    };
    static const Row rows[] = {
        {"中文", "chinese"}, {"粤语", "chinese"}, {"四川话", "chinese"}, {"英语", "english"}};
    for (const Row &row : rows)
        combo->addItem(
            ImageHelper::sharedIcon(
                QStringLiteral(":/res_svg/17flag/image_flag_chinese_%1.png").arg(QLatin1String(row.flag))),
            QString::fromUtf8(row.name));
}

} // namespace DictationLanguages
