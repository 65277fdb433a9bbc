#include "presenters/IntentRunner.h"

#include "common/JsonUtils.h"
#include "core/PreferencesUtils.h"
#include "platform/MouseButtonInjector.h"
#include "platform/ProgramLauncher.h"
#include "platform/UrlOpener.h"
#include "presenters/InputView.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

const QString PieceSeparator = QStringLiteral("#,#");

// Every "*" (or `placeholder`) of an address replaced by `value` as a query value.
QString fillIn(QString pattern, const QString &placeholder, const QString &value)
{
    return pattern.replace(placeholder, QString::fromLatin1(QUrl::toPercentEncoding(value)));
}

QString withWord(const QString &pattern, const QString &word)
{
    return fillIn(pattern, QStringLiteral("*"), word);
}

} // namespace

IntentRunner::IntentRunner(InputView *view, PreferencesUtils *preferences, const QString &searchHost)
    : mInputView(view)
    , mPreferences(preferences)
    , mSearchHost(searchHost)
    , mUserHabits(preferences->getUserHabit())
{}

bool IntentRunner::openAddress(const QString &address)
{
    if (address.isEmpty())
        return false;
    const QUrl url(address, QUrl::TolerantMode);
    if (!UrlOpener::isWebAddress(url)) {
        qWarning() << "IntentRunner: not a web address, not opened, scheme:" << url.scheme();
        return false;
    }
    return UrlOpener::instance().openUrl(url);
}

void IntentRunner::toDefaultSearch(const QString &text)
{
    const QString address = QStringLiteral("https://%1/s?wd=%2")
                                .arg(mSearchHost, QString::fromLatin1(QUrl::toPercentEncoding(text)));
    const bool opened = openAddress(address);
    qDebug() << "QDesktopServices::openUrl: " << address << (opened ? "true" : "false");
}

void IntentRunner::handleIntent(const SemanticParsingResult &result, const QString &searchText)
{
    qDebug() << QString(48, QLatin1Char('='));
    qDebug() << "structure:" << result.structure;
    qDebug() << "serviceCategory:" << result.serviceCategory;
    qDebug() << "serviceModel:" << result.serviceModel;
    qDebug() << "saveService:" << result.saveService;
    qDebug() << "isSearch:" << result.isSearch;
    qDebug() << "enableUrl:" << result.enableUrl;
    qDebug() << "website:" << result.website;
    qDebug() << "searchUrl:" << result.searchUrl;
    qDebug() << "searchWord:" << result.searchWord;

    if (result.saveService != 0 && !result.searchUrl.isEmpty())
        mUserHabits = mPreferences->updateUserHabit(result.serviceCategory, result.website, result.searchUrl);

    switch (result.serviceCategory) {
    case 19:
        MouseButtonInjector::instance().clickFirstExtendedButton();
        mInputView->setInputText(QStringLiteral("正在打开..."));
        if (!startInstalledProgram(result.website))
            searchInstead(result, searchText);
        return;
    case 20:
        MouseButtonInjector::instance().clickFirstExtendedButton();
        openInstalledFile(result, searchText);
        return;
    case 21:
        MouseButtonInjector::instance().clickFirstExtendedButton();
        mInputView->setInputText(QStringLiteral("正在打开..."));
        if (UrlOpener::isWebAddress(QUrl(result.website, QUrl::TolerantMode)))
            openAddress(result.website);
        else if (!startInstalledProgram(result.website))
            searchInstead(result, searchText);
        return;
    case 23:
        queryTickets(result);
        return;
    case 0:
        mInputView->setInputText(QString());
        mInputView->setTextStyle(1);
        mInputView->showFace(0);
        return;
    default:
        handleModel(result);
    }
}

QString IntentRunner::programInside(const RegeditApp &app, const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    // Symbolic links and ".." are resolved first: the reply names the file, the scan the folder.
    const QString folder = QFileInfo(app.location).canonicalFilePath();
    if (folder.isEmpty() || !file.canonicalFilePath().startsWith(folder + QLatin1Char('/')))
        return QString();
    return path;
}

QString IntentRunner::installedFile(const QString &name, const QString &relative) const
{
    for (const RegeditApp &app : mRegeditApps) {
        if (app.displayName != name)
            continue;
        const QString path = app.location + QStringLiteral("/") + relative;
        qDebug() << "path:" << path;
        const QString inside = programInside(app, path);
        if (inside.isEmpty() && QFileInfo::exists(path))
            qWarning() << "IntentRunner: path leaves the install folder, not started:" << path;
        return inside;
    }
    return QString();
}

IntentRunner::InstalledProgram IntentRunner::installedProgram(const QString &reference) const
{
    if (reference.isEmpty())
        return {};
    for (const RegeditApp &app : mRegeditApps) {
        if (app.displayName != reference)
            continue;
        if (!app.entryId.isEmpty())
            return {&app, QString()};
        // The registry store knows the folder, not the program: take the program named like the
        // application.
        const QFileInfoList programs =
            QDir(app.location).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
        for (const QFileInfo &file : programs) {
            if (file.fileName().compare(reference, Qt::CaseInsensitive) == 0) {
                const QString program = programInside(app, file.filePath());
                return program.isEmpty() ? InstalledProgram() : InstalledProgram{&app, program};
            }
        }
        return {};
    }
    if (!QFileInfo(reference).isAbsolute())
        return {};
    const QString canonical = QFileInfo(reference).canonicalFilePath();
    for (const RegeditApp &app : mRegeditApps) {
        // A desktop application is named by its own program and started through its entry.
        if (!app.entryId.isEmpty()) {
            if (!canonical.isEmpty() && canonical == app.program)
                return {&app, QString()};
            continue;
        }
        const QString program = programInside(app, reference);
        if (!program.isEmpty())
            return {&app, program};
    }
    return {};
}

bool IntentRunner::startInstalledProgram(const QString &reference)
{
    const InstalledProgram found = installedProgram(reference);
    if (!found.app) {
        qWarning() << "IntentRunner: not an installed program, not started:" << reference;
        return false;
    }
    if (!found.app->entryId.isEmpty()) {
        qDebug() << "IntentRunner: starting" << found.app->entryId;
        return ProgramLauncher::instance().startApplication(found.app->entryId);
    }
    qDebug() << "IntentRunner: starting" << found.program;
    ProgramLauncher::instance().startDetached(found.program, {});
    return true;
}

void IntentRunner::searchInstead(const SemanticParsingResult &result, const QString &searchText)
{
    QString address;
    if (!JsonUtils::isEmpty(result.searchUrl))
        address = result.searchUrl;
    else if (mUserHabits.contains(DefaultServiceCategory))
        address = withWord(mUserHabits.value(DefaultServiceCategory).searchUrl, searchText);
    else
        address = withWord(QStringLiteral("https://%1/s?ie=UTF-8&wd=*").arg(mSearchHost), searchText);
    openAddress(address);
}

void IntentRunner::openInstalledFile(const SemanticParsingResult &result, const QString &searchText)
{
    const QStringList pieces = result.website.split(PieceSeparator);
    mInputView->setInputText(QStringLiteral("正在打开：%1").arg(pieces.value(0)));
    if (pieces.size() == 2) {
        const QString path = installedFile(pieces.at(0), pieces.at(1));
        if (!path.isEmpty()) {
            qDebug() << "path:" << path;
            ProgramLauncher::instance().startDetached(path, {path});
            return;
        }
    }
    searchInstead(result, searchText);
}

void IntentRunner::queryTickets(const SemanticParsingResult &result)
{
    const QStringList pieces = result.searchWord.split(PieceSeparator);
    if (pieces.size() == 3) {
        QString address = fillIn(result.searchUrl, QStringLiteral("*from*"), pieces.at(0));
        address = fillIn(address, QStringLiteral("*to*"), pieces.at(1));
        openAddress(fillIn(address, QStringLiteral("*date*"), pieces.at(2)));
    }
    mInputView->setInputText(QStringLiteral("正在查询：从%1到%2的票").arg(pieces.value(0), pieces.value(1)));
}

void IntentRunner::handleModel(const SemanticParsingResult &result)
{
    const bool hasHabit = mUserHabits.contains(result.serviceCategory);
    const UserHabit habit = mUserHabits.value(result.serviceCategory);
    const QString searching = QStringLiteral("正在搜索:") + result.searchWord;
    const QString opening = QStringLiteral("正在打开网站...");
    const char *label = nullptr;
    QString address;

    switch (result.serviceModel) {
    case 1:
        label = "通用搜索主题url:";
        if (result.isSearch != 0) {
            address = withWord(hasHabit ? habit.searchUrl : result.searchUrl, result.searchWord);
            mInputView->setInputText(searching);
        } else {
            address = hasHabit ? habit.website : result.website;
            mInputView->setInputText(opening);
        }
        break;
    case 2:
        label = "切换对应主题url:";
        mServiceCategory = result.serviceCategory;
        if (result.isSearch != 0) {
            const bool own = result.enableUrl != 0 || !hasHabit;
            address = withWord(own ? result.searchUrl : habit.searchUrl, result.searchWord);
            mInputView->setInputText(searching);
        } else {
            const bool own = result.enableUrl != 0 || !hasHabit;
            address = own ? result.website : habit.website;
            mInputView->setInputText(opening);
        }
        break;
    case 3:
        label = "保留当前主题url:";
        if (result.isSearch != 0) {
            if (result.searchWord.isEmpty())
                address = result.website;
            else if (hasHabit)
                address = withWord(habit.searchUrl.isEmpty() ? result.searchUrl : habit.searchUrl,
                                   result.searchWord);
            mInputView->setInputText(searching);
        } else {
            address = hasHabit ? habit.website : result.website;
            mInputView->setInputText(opening);
        }
        break;
    default:
        return;
    }
    openAddress(address);
    qDebug() << label << address;
}
