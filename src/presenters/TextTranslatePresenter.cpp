#include "presenters/TextTranslatePresenter.h"

#include "core/ServiceConfig.h"
#include "core/UserConfigUtils.h"
#include "core/WinUtils.h"
#include "net/HttpManager.h"
#include "platform/UrlOpener.h"

#include <QDebug>
#include <QTimer>
#include <QUrl>

namespace {

enum TranslateStatus { StatusClear = 0, StatusTranslating = 1, StatusError = 2 };

// Entry 0 of the window's source list is automatic detection, so the table rows start at 1.
const QString AutoSource = QStringLiteral("auto");

QTimer *singleShotTimer(QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setInterval(TextTranslatePresenter::WaitMs);
    timer->setSingleShot(true);
    return timer;
}

} // namespace

TextTranslatePresenter::TextTranslatePresenter(TextTranslateView *view, const TextTranslateServices &services)
    : mTextTranslateView(view)
    , mServices(services)
{
    initData();
}

void TextTranslatePresenter::initData()
{
    mLocalIpId = 0;
    mUserConfigUtils = mServices.settings ? mServices.settings : UserConfigUtils::getInstance();
    updateView();
    connect(mUserConfigUtils, &UserConfigUtils::signalUpdate, this,
            &TextTranslatePresenter::onChangeUserConfig);
    mRestartTimer = singleShotTimer(this);
    connect(mRestartTimer, &QTimer::timeout, this, [this] {
        const QString text = mTextTranslateView->getSourceText();
        if (!text.isEmpty())
            translate(text);
    });
    mHintTimer = singleShotTimer(this);
    connect(mHintTimer, &QTimer::timeout, this, [this] {
        if (!mAnswered)
            mTextTranslateView->setTranslateStatus(StatusTranslating);
    });
    mAnswered = false;
    mRequestTimer = singleShotTimer(this);
    connect(mRequestTimer, &QTimer::timeout, this, &TextTranslatePresenter::requestTranslation);
}

void TextTranslatePresenter::updateView()
{
    mTextTranslateView->setTextTranslateSrcLanguage(mUserConfigUtils->getTextTranslateSrcLanguage());
    mTextTranslateView->setTextTranslateLanguage(mUserConfigUtils->getTextTranslateLanguage());
}

HttpManager *TextTranslatePresenter::http()
{
    return mServices.http ? mServices.http : HttpManager::getInstance();
}

WinUtils *TextTranslatePresenter::winUtils()
{
    return mServices.winUtils ? mServices.winUtils : WinUtils::getInstance();
}

void TextTranslatePresenter::translate(const QString &text)
{
    if (text.isEmpty())
        return;
    mAnswered = false;
    mSourceText = text;
    mSourceText.remove(QLatin1Char('&')).remove(QLatin1Char('#')).remove(QLatin1Char('+'));
    // The text changed: whatever an earlier request brings back is stale now.
    mRequests.supersede();
    mRequestTimer->start();
    qDebug().noquote() << "TextTranslate text: " + mSourceText;
}

void TextTranslatePresenter::requestTranslation()
{
    const int source = mUserConfigUtils->getTextTranslateSrcLanguage();
    const int target = mUserConfigUtils->getTextTranslateLanguage();
    const QString from = source == 0 ? AutoSource : TranslationRequests::languageCode(source - 1);
    const QString to = TranslationRequests::languageCode(target);
    if (from.isEmpty() || to.isEmpty()) {
        qWarning() << "TextTranslatePresenter: no translation language for rows" << source << target;
        onTranslateResult(QString());
        return;
    }
    mRequests.send(
        http(), mLocalIpId, from, to, mSourceText,
        [this](const QString &result) { onTranslateResult(result); },
        // A failure is an answer too: the error stays, the hint step shows nothing over it.
        [this] { onTranslateResult(QString()); });
}

void TextTranslatePresenter::onTranslateResult(const QString &result)
{
    if (result.isEmpty()) {
        mTextTranslateView->setTranslateStatus(StatusError);
    } else {
        // The target as it is now, also if it changed while the request was out.
        const int target = mUserConfigUtils->getTextTranslateLanguage();
        mTextTranslateView->setTranslateTargetText(
            TranslationRequests::convertForRow(winUtils(), target, result));
    }
    mAnswered = true;
}

void TextTranslatePresenter::restartTranslateTimer()
{
    mRestartTimer->start();
}

void TextTranslatePresenter::startTranslatingHintTimer()
{
    if (!mHintTimer->isActive())
        mHintTimer->start();
}

void TextTranslatePresenter::selectAll()
{
    winUtils()->sendCtrlA();
}

void TextTranslatePresenter::copy()
{
    winUtils()->sendCtrlC();
}

bool TextTranslatePresenter::isReadingSupported() const
{
    return static_cast<unsigned>(mUserConfigUtils->getTextTranslateLanguage()) <= 5;
}

void TextTranslatePresenter::onTextTranslateSrcLanguageChange(int index)
{
    mUserConfigUtils->setTextTranslateSrcLanguage(index);
    retranslateShownText();
}

void TextTranslatePresenter::onTextTranslateLanguageChange(int index)
{
    mUserConfigUtils->setTextTranslateLanguage(index);
    // The web site has more results for Chinese and English targets only.
    mTextTranslateView->setMoreTranResultVisible(index == 0 || index == 4);
    retranslateShownText();
}

void TextTranslatePresenter::retranslateShownText()
{
    if (mTextTranslateView->isViewHidden())
        return;
    if (mRequestTimer->isActive())
        mRequestTimer->stop();
    translate(mTextTranslateView->getSourceText());
    mTextTranslateView->setTranslateStatus(StatusTranslating);
}

void TextTranslatePresenter::onMoreTranslateResult()
{
    const QString text = mTextTranslateView->getSourceText();
    const int target = mTextTranslateView->getTextTranslateLanguage();
    const QString code = TranslationRequests::languageCode(target);
    const ServiceConfig *config = mServices.config ? mServices.config : ServiceConfig::getInstance();
    const QString site = config->value(QStringLiteral("translate/siteUrl"));
    if (code.isEmpty() || site.isEmpty()) {
        qWarning() << "TextTranslatePresenter: no more-results address (target row" << target
                   << (site.isEmpty() ? ", no translate/siteUrl)" : ")");
        return;
    }
    const QString address = site + QStringLiteral("#auto/") + code + QLatin1Char('/') +
                            QString::fromLatin1(QUrl::toPercentEncoding(text));
    qDebug().noquote() << "url: " + address;
    UrlOpener::instance().openUrl(QUrl(address, QUrl::TolerantMode));
}

void TextTranslatePresenter::onChangeUserConfig(QString key, QVariant value)
{
    if (key == QLatin1String("textTranslateLanguage"))
        mTextTranslateView->setTextTranslateLanguage(value.toInt());
    else if (key == QLatin1String("textTranslateSrcLanguage"))
        mTextTranslateView->setTextTranslateSrcLanguage(value.toInt());
}
