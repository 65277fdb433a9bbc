#include "core/PreferencesUtils.h"

#include "common/ProcessInstance.h"
#include "core/ServiceConfig.h"
#include "platform/AppPaths.h"
#include "platform/IniFileCheck.h"

#include <QDebug>
#include <QFileInfo>

#include <QSettings>

namespace {
const QString kWebsiteGroup = QStringLiteral("habit_website");
const QString kSearchGroup = QStringLiteral("habit_search_url");
} // namespace

PreferencesUtils *PreferencesUtils::getInstance()
{
    return processInstance<PreferencesUtils>([]() {
        return new PreferencesUtils(
            AppPaths::userHabitFilePath(),
            ServiceConfig::getInstance()->value(QStringLiteral("search/webSearchHost")));
    });
}

PreferencesUtils::PreferencesUtils(const QString &habitFilePath, const QString &defaultSearchHost)
    : m_filePath(habitFilePath)
    , m_defaultSearchHost(defaultSearchHost)
{
    AppPaths::ensureDir(QFileInfo(m_filePath).absolutePath());
}

QMap<int, UserHabit> PreferencesUtils::getUserHabit() const
{
    QMap<int, UserHabit> habits;
    if (!IniFileCheck::isIntact(m_filePath))
        qWarning() << "PreferencesUtils::getUserHabit: habit file unreadable or damaged:" << m_filePath;
    QSettings settings(m_filePath, QSettings::IniFormat);

    settings.beginGroup(kWebsiteGroup);
    for (const QString &key : settings.childKeys()) {
        const int index = key.toInt();
        habits.insert(index, UserHabit{index, settings.value(key).toString(), QString()});
    }
    settings.endGroup();

    settings.beginGroup(kSearchGroup);
    for (const QString &key : settings.childKeys()) {
        const int index = key.toInt();
        auto it = habits.find(index);
        if (it == habits.end())
            it = habits.insert(index, UserHabit{index, QString(), QString()});
        it->searchUrl = settings.value(key).toString();
    }
    settings.endGroup();

    if (!habits.contains(kDefaultSearchCategory)) {
        const QString home = QStringLiteral("https://") + m_defaultSearchHost;
        habits.insert(kDefaultSearchCategory, UserHabit{kDefaultSearchCategory, home + QStringLiteral("/"),
                                                        home + QStringLiteral("/s?ie=UTF-8&wd=*")});
    }
    return habits;
}

void PreferencesUtils::addUserHabit(const UserHabit &habit)
{
    qDebug() << "addUserHabit";
    if (!IniFileCheck::isIntact(m_filePath)) {
        qWarning() << "PreferencesUtils::addUserHabit: habit file unreadable or damaged, left unchanged:"
                   << m_filePath;
        return;
    }
    QSettings settings(m_filePath, QSettings::IniFormat);
    const QString key = QString::number(habit.index);
    settings.setValue(kWebsiteGroup + QLatin1Char('/') + key, habit.website);
    settings.setValue(kSearchGroup + QLatin1Char('/') + key, habit.searchUrl);
}

QMap<int, UserHabit> PreferencesUtils::updateUserHabit(int index, const QString &website,
                                                       const QString &searchUrl)
{
    qDebug() << "updateUserHabit";
    addUserHabit(UserHabit{index, website, searchUrl});
    return getUserHabit();
}
