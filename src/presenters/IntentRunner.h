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
// Everything taken from a reply is treated as outside input: programs start without a shell,
// paths stay inside their install folder, only web addresses are opened and search words are
// percent-encoded.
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
    void runProgram(const SemanticParsingResult &result);
    void openInstalledFile(const SemanticParsingResult &result, const QString &searchText);
    void queryTickets(const SemanticParsingResult &result);
    void handleModel(const SemanticParsingResult &result);
    // The installed file `relative` of application `name`, or empty when there is none or the
    // path would leave the application's folder.
    QString installedFile(const QString &name, const QString &relative) const;
    // Opens http and https addresses; anything else is refused and logged.
    bool openAddress(const QString &address);

    InputView *mInputView;
    PreferencesUtils *mPreferences;
    QString mSearchHost;
    QMap<int, UserHabit> mUserHabits;
    QList<RegeditApp> mRegeditApps;
    int mServiceCategory = DefaultServiceCategory;
};
