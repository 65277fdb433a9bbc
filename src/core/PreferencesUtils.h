#pragma once

#include "common/UserHabit.h"

#include <QMap>
#include <QObject>

// Per-category home page and search address, kept in "user_habit_ini". Category 18, the general
// web search, is always offered; its default is never written to the file.
class PreferencesUtils : public QObject
{
    Q_OBJECT
public:
    static PreferencesUtils *getInstance();

    // The default search host is the same setting the built-in web search uses.
    PreferencesUtils(const QString &habitFilePath, const QString &defaultSearchHost);

    QMap<int, UserHabit> getUserHabit() const;
    void addUserHabit(const UserHabit &habit);
    QMap<int, UserHabit> updateUserHabit(int index, const QString &website, const QString &searchUrl);

    static constexpr int kDefaultSearchCategory = 18;

private:
    QString m_filePath;
    QString m_defaultSearchHost;
};
