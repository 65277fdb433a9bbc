#pragma once

#include "common/RegeditApp.h"
#include "common/UserHabit.h"
#include "common/VoiceReplies.h"

#include <QList>
#include <QMap>
#include <QString>

class InputView;
class PreferencesUtils;

// Turns the server's reading of a voice command into an action here: a program, an installed
// application's file, a web site, a web search or a ticket query, and remembers the user's
// preferred site per topic. Also the plain web search for sentences the server cannot read.
// Everything taken from a reply is treated as outside input: only installed programs start, with
// no arguments from the reply and never through a shell, paths stay inside their install folder,
// only web addresses are opened and search words are percent-encoded.
class IntentRunner
{
public:
    static constexpr int DefaultServiceCategory = 18;

    // searchHost: host of the default web search.
    IntentRunner(InputView *view, PreferencesUtils *preferences, const QString &searchHost);

    void handleIntent(const SemanticParsingResult &result, const QString &searchText);
    // Opens the default web search for `text`.
    void toDefaultSearch(const QString &text);

    void setRegeditApps(const QList<RegeditApp> &apps) { mRegeditApps = apps; }
    const QMap<int, UserHabit> &userHabits() const { return mUserHabits; }
    // The topic the next sentence is parsed in.
    int serviceCategory() const { return mServiceCategory; }

private:
    // Starts, without arguments, the installed program that `reference` names; false (logged)
    // when it names none.
    bool startInstalledProgram(const QString &reference);
    void openInstalledFile(const SemanticParsingResult &result, const QString &searchText);
    // The search a reply falls back to when it names nothing this computer may start.
    void searchInstead(const SemanticParsingResult &result, const QString &searchText);
    void queryTickets(const SemanticParsingResult &result);
    void handleModel(const SemanticParsingResult &result);
    // The installed file `relative` of application `name`, or empty when there is none or the
    // path would leave the application's folder.
    QString installedFile(const QString &name, const QString &relative) const;
    // What `reference` names: an installed application (by display name or program path) and,
    // for one from the registry store, the program to start inside its install folder.
    struct InstalledProgram
    {
        const RegeditApp *app = nullptr; // null: it names none
        QString program;
    };
    InstalledProgram installedProgram(const QString &reference) const;
    // `path` when it is a file inside `app`'s install folder once links are resolved, else empty.
    static QString programInside(const RegeditApp &app, const QString &path);
    // Opens http and https addresses; anything else is refused and logged.
    bool openAddress(const QString &address);

    InputView *mInputView;
    PreferencesUtils *mPreferences;
    QString mSearchHost;
    QMap<int, UserHabit> mUserHabits;
    QList<RegeditApp> mRegeditApps;
    int mServiceCategory = DefaultServiceCategory;
};
