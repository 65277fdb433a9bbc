#pragma once

#include "presenters/TextTranslateView.h"
#include "presenters/TranslationRequests.h"

#include <QObject>
#include <QString>
#include <QVariant>

class HttpManager;
class QTimer;
class ServiceConfig;
class UserConfigUtils;
class WinUtils;

// Where the text translation presenter reaches the rest of the program. A null member stands for
// the process-wide instance (X::getInstance()), looked up when first needed.
struct TextTranslateServices
{
    UserConfigUtils *settings = nullptr;
    HttpManager *http = nullptr;
    WinUtils *winUtils = nullptr;
    const ServiceConfig *config = nullptr;
};

// The presenter of the text-translation window: translates the window's text a second after it
// was handed over or last edited, keeps the window's language pair in the settings, opens the
// translation web site for more results and sends the copy keystrokes. GUI thread only.
class TextTranslatePresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr int WaitMs = 1000;

    explicit TextTranslatePresenter(TextTranslateView *view, const TextTranslateServices &services = {});

    // Every "&", "#" and "+" is removed before the text is sent; an empty text does nothing.
    void translate(const QString &text);
    // Called on every edit of the source field: translates the edited text a second later.
    void restartTranslateTimer();
    // Shows the translating hint a second from now unless an answer came by then.
    void startTranslatingHintTimer();
    void selectAll();
    void copy();
    // Read-aloud is offered for the first six targets only.
    bool isReadingSupported() const;
    void setTranslateType(int id) { mLocalIpId = id; }

    // For tests: the three waits.
    QTimer *requestTimer() const { return mRequestTimer; }
    QTimer *restartTimer() const { return mRestartTimer; }
    QTimer *hintTimer() const { return mHintTimer; }

public slots:
    void onTextTranslateSrcLanguageChange(int index);
    void onTextTranslateLanguageChange(int index);
    void onMoreTranslateResult();

private slots:
    void onChangeUserConfig(QString key, QVariant value);

private:
    void initData();
    void updateView();
    void requestTranslation();
    void onTranslateResult(const QString &result);
    void retranslateShownText();
    HttpManager *http();
    WinUtils *winUtils();

    TextTranslateView *mTextTranslateView;
    UserConfigUtils *mUserConfigUtils = nullptr;
    QTimer *mRequestTimer = nullptr;
    bool mAnswered = false;
    QString mSourceText;
    QTimer *mRestartTimer = nullptr;
    QTimer *mHintTimer = nullptr;
    int mLocalIpId = 0;

    TextTranslateServices mServices;
    TranslationRequests mRequests;
};
