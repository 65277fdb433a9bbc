// The result windows' pages: dictation and the single-key microphone, level frames, reading
// aloud, the translation pages with their layouts, texts and growth, and the language popup.
#include "views/resultwindow/ResultWindow.h"

#include "core/WinUtils.h"
#include "presenters/FocusFollowPresenter.h"
#include "speech/SpeechSynthesisUtils.h"
#include "views/voicebar/InputDialog.h"
#include "views/voicebar/InputMenu1Dialog.h"
#include "views/voicebar/LanguagePicker.h"
#include "views/resultwindow/ResultWindowBehaviourSets.h"
#include "views/resultwindow/ResultWindowSets.h"
#include "widgets/ImageHelper.h"
#include "widgets/Label.h"
#include "widgets/TextEdit.h"

#include <QDebug>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

void ResultWindow::setMicFrame(QLabel *mic, bool blue, int level) const
{
    if (mData.levelOverTwelveShowsTwelve && level > 12)
        level = 12;
    ResultWindowForm::setMicPicture(mic, mFormSet, blue, level);
}

// The grey microphone of a finished input; the form's way of drawing on the vector set.
void ResultWindow::setInactiveMic(QLabel *mic) const
{
    const QString path = ImageHelper::resolve(QLatin1String(mFormSet.pictureFolder),
                                              QStringLiteral("Input/voice_translation_to_word_mic.png"));
    if (mFormSet.vectorPictures) {
        mic->setPixmap(QPixmap());
        ImageHelper::setStyledImage(mic, QStringLiteral("image"), path);
    } else {
        ImageHelper::setLabelImage(mic, path);
    }
}

QString ResultWindow::menuPicture(const char *name) const
{
    return ImageHelper::resolve(QLatin1String(mData.menuPictureFolder), QLatin1String(name));
}

void ResultWindow::placeHome(QWidget *widget) const
{
    widget->setGeometry(mHome.value(widget, widget->geometry()));
}

// ---- dictation and single-key pages ----

// Page 0 at its size, with the speak prompt or the microphone.
void ResultWindow::setDictationPage(bool speak)
{
    const QSize size = mKind == Bubble ? mData.dictationSize : mData.translateSize;
    resize(size);
    ui.mStackedWidget->resize(size);
    ui.mDictationImageMic->setVisible(!speak);
    ui.mDictationImageMic_0->setVisible(!speak);
    ui.mDictationImageSpeak->setVisible(speak);
    setPage(DictationPage);
    followCaret();
}

void ResultWindow::followCaret()
{
    if (!mFollowPresenter)
        return;
    moveToCaret();
    mFollowPresenter->startFollowTimer();
}

void ResultWindow::showDictationSpeakView()
{
    setDictationPage(true);
    toShow();
}

// A plain show: the run, its texts and the microphone audio stay as they are.
void ResultWindow::showDictationMicView()
{
    setDictationPage(false);
    show();
}

void ResultWindow::setMicView(bool single)
{
    qDebug().noquote() << logName() + QStringLiteral("setMicView");
    const QSize size = mData.translateSize;
    resize(size);
    ui.mStackedWidget->resize(size);
    QPoint place;
    if (mKind == Bubble) {
        if (ui.SingleKeyLayout)
            ui.SingleKeyLayout->resize(size);
        // Where the translation page or the dictation page has its microphone.
        place = single ? mHome.value(ui.mTranslateImageMic).topLeft()
                       : mHome.value(ui.mDictationImageMic).topLeft() + mData.singleKeyOffset;
    } else {
        ui.SingleKeyView->resize(size);
        place = mHome.value(ui.mTranslateImageMic).topLeft();
    }
    for (QLabel *mic : {ui.mSingleKeyImageMic_0, ui.mSingleKeyImageMic}) {
        mic->move(place);
        if (mKind == Fixed)
            mic->show();
        setMicFrame(mic, true, 1);
    }
    switchPage(SingleKeyPage);
    followCaret();
    toShow();
}

// Hidden while the page changes, shown again once it has settled; no event loop is run here.
void ResultWindow::switchPage(int index)
{
    ui.mStackedWidget->hide();
    setPage(index);
    QTimer::singleShot(mOptions.timings.pageSettle, this, [this] { ui.mStackedWidget->show(); });
}

void ResultWindow::setMicState(bool active)
{
    for (QLabel *mic :
         {ui.mDictationImageMic, ui.mDictationImageMic_0, ui.mTranslateImageMic, ui.mTranslateImageMic_0}) {
        if (active)
            setMicFrame(mic, false, 1);
        else
            setInactiveMic(mic);
    }
    if (active) {
        for (QLabel *mic : {ui.mSingleKeyImageMic, ui.mSingleKeyImageMic_0})
            setMicFrame(mic, true, 1);
    }
}

void ResultWindow::showVolumeFrame(int level)
{
    if (level < 4) {
        ui.mDictationImageMic->hide();
        ui.mTranslateImageMic->hide();
        return;
    }
    const int page = getCurrentView();
    if (page == DictationPage && ui.mDictationImageSpeak->isHidden()) {
        setMicFrame(ui.mDictationImageMic_0, false, 1);
        setMicFrame(ui.mDictationImageMic, false, level);
        ui.mDictationImageMic->show();
    } else if (page == TranslatePage) {
        setMicFrame(ui.mTranslateImageMic_0, false, 1);
        setMicFrame(ui.mTranslateImageMic, false, level);
        ui.mTranslateImageMic->show();
    } else if (page == SingleKeyPage) {
        setMicFrame(ui.mSingleKeyImageMic, true, level);
        ui.mSingleKeyImageMic->show();
    }
}

void ResultWindow::updateVolumeView()
{
    if (isHidden())
        return;
    if (InputDialog *inputBar = bar())
        showVolumeFrame(inputBar->getVolume());
}

// ---- reading aloud ----

void ResultWindow::setReadingLook(bool reading)
{
    const char *const *names = reading ? mData.readingLook : mFormSet.followSpeak;
    const QString normal = mFormSet.picture(names[0]);
    const QString hover = mFormSet.picture(names[1]);
    const QString pressed = mFormSet.picture(names[2]);
    QPushButton *button = ui.mButtonFollowSpeak;
    if (!mFormSet.vectorPictures) {
        ImageHelper::setButtonImages(button, normal, hover, pressed);
        return;
    }
    // Vector pictures keep their proportions, as the form draws them.
    button->setStyleSheet(
        QStringLiteral("QPushButton{border:0px solid gray;background:transparent;image:url(%1);}"
                       "QPushButton:hover{image:url(%2);}QPushButton:pressed{image:url(%3);}")
            .arg(normal, hover, pressed));
    button->setProperty(ImageHelper::kImageProperty, normal);
    button->setProperty(ImageHelper::kHoverImageProperty, hover);
    button->setProperty(ImageHelper::kPressedImageProperty, pressed);
}

void ResultWindow::stopReadingIfPlaying()
{
    SpeechSynthesisUtils *service = existingSpeech();
    if (service && service->isPlaying())
        service->stop();
}

void ResultWindow::onFollowSpeak()
{
    if (mIsReading) {
        mIsReading = false;
        speech()->stop();
        setReadingLook(false);
        return;
    }
    const QString text = ui.mTextTranslateTargetOut->toPlainText();
    if (text.isEmpty())
        return;
    // Another reading still playing ends first; its end is not ours.
    stopReadingIfPlaying();
    if (!mListensToSpeech) {
        // Queued when the end comes from the service's worker thread.
        connect(speech(), &SpeechSynthesisUtils::speechSynthesisOver, this, &ResultWindow::onSpeechOver);
        mListensToSpeech = true;
    }
    mIsReading = true;
    mReadingStartedHere = true;
    emit speech()->speechSynthesis(text, 0, 5, 5, 5);
    setReadingLook(true);
}

void ResultWindow::onSpeechOver()
{
    // The end of a reading another window started leaves this window alone.
    if (!mReadingStartedHere)
        return;
    mReadingStartedHere = false;
    mIsReading = false;
    toWaitingHide();
    setReadingLook(false);
}

// ---- translation pages ----

void ResultWindow::showTranslateView(bool hasText)
{
    if (mKind == Bubble) {
        resize(mData.translateSize);
        ui.mStackedWidget->resize(mData.translateSize);
    }
    ui.mTextTranslateSourceOut->clear();
    ui.mTextTranslateTargetOut->clear();
    const bool compact = mPresenter->isAutoSendMode();
    if (compact)
        setAutoSendLayout();
    else
        setManualSendLayout();
    setTranslateInitLayout(compact);
    if (hasText) {
        setPage(TranslatePage);
        ui.mTextTranslateSourceOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ui.mTextTranslateTargetOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setPage(TranslateInitPage);
    }
    followCaret();
    toShow();
}

void ResultWindow::setTranslateInitLayout(bool compact)
{
    const int height = compact ? mData.compactHeight : mData.translateSize.height();
    const int shorter = mData.translateSize.height() - height;
    ui.TranslateInitView->resize(mData.translateSize.width(), height);
    const QRect layout0 = mHome.value(ui.Layout0);
    ui.Layout0->setGeometry(layout0.x(), layout0.y(), layout0.width(), layout0.height() - shorter);
    placeHome(ui.LayoutInit1);
    placeHome(ui.mButtonInitTranslateChangeLang);
    placeHome(ui.mButtonInitTranslateEdit2);
    ui.mButtonInitTranslateEdit2->hide();
    placeHome(ui.mTranslateImageMic_1);
    const int pairLift = compact ? mData.compactLift : mData.fullPairLift;
    const int lift = compact ? mData.compactLift : 0;
    for (QWidget *pair : {static_cast<QWidget *>(ui.mTranslateChangeSourceLanguage),
                          static_cast<QWidget *>(ui.mTranslateChangeTargetLanguage)})
        pair->move(mHome.value(pair).topLeft() - QPoint(0, pairLift));
    ui.mTranslateImageChange->move(mHome.value(ui.mTranslateImageChange).topLeft() - QPoint(0, lift));
    ui.mTranslateImageSpeak->move(mHome.value(ui.mTranslateImageSpeak).topLeft() - QPoint(0, lift));
}

void ResultWindow::resizeTranslatePage(int height)
{
    const int width = mData.translateSize.width();
    for (QWidget *widget :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(ui.mStackedWidget),
          static_cast<QWidget *>(ui.TranslateView), static_cast<QWidget *>(ui.TranslateShadow),
          static_cast<QWidget *>(ui.TranslateLayout)})
        widget->resize(width, height);
    const QRect layout2 = mHome.value(ui.Layout2);
    ui.Layout2->setGeometry(layout2.x(), layout2.y(), layout2.width(),
                            layout2.height() - (mData.translateSize.height() - height));
    // Back to the form's places: the growth of the texts starts again from one line.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui.Layout1), static_cast<QWidget *>(ui.mTranslateImageMic),
          static_cast<QWidget *>(ui.mTranslateImageMic_0),
          static_cast<QWidget *>(ui.mButtonTranslateChangeLang),
          static_cast<QWidget *>(ui.mButtonTranslateEdit2),
          static_cast<QWidget *>(ui.mTranslateTextSourceLanguage),
          static_cast<QWidget *>(ui.mTextTranslateSourceOut), upperLine(),
          static_cast<QWidget *>(ui.mTranslateTextTargetLanguage),
          static_cast<QWidget *>(ui.mTextTranslateTargetOut), static_cast<QWidget *>(ui.mLabelShowHint),
          static_cast<QWidget *>(ui.mButtonFollowSpeak)})
        placeHome(widget);
    ui.mButtonTranslateEdit2->show();
}

void ResultWindow::setAutoSendLayout()
{
    resizeTranslatePage(mData.compactHeight);
    lowerLine()->hide();
    ui.mButtonSend->hide();
    ui.mButtonSetSendMode->hide();
}

void ResultWindow::setManualSendLayout()
{
    resizeTranslatePage(mData.translateSize.height());
    for (QWidget *widget : {lowerLine(), static_cast<QWidget *>(ui.mButtonSend),
                            static_cast<QWidget *>(ui.mButtonSetSendMode)}) {
        placeHome(widget);
        widget->show();
    }
}

void ResultWindow::changeTranslateView()
{
    if (mKind == Bubble)
        moveToCaret();
    ui.mTextTranslateSourceOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.mTextTranslateTargetOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setPage(TranslatePage);
}

void ResultWindow::setTranslateSourceText(const QString &text)
{
    TextEdit *source = ui.mTextTranslateSourceOut;
    // Text for a hidden window is dropped, not kept for later.
    if (isHidden() || text.isEmpty()) {
        source->clear();
        return;
    }
    setTranslateStatus(0);
    source->setPlainText(text);
    mPresenter->translate(source->toPlainText());
    source->setFocus();
    source->moveCursor(QTextCursor::End);
}

void ResultWindow::setTranslateTargetText(const QString &text)
{
    TextEdit *target = ui.mTextTranslateTargetOut;
    if (isSourceTextEmpty() || isHidden()) {
        target->clear();
        return;
    }
    if (mKind == Bubble)
        target->document()->setTextWidth(target->width() - 15);
    target->setPlainText(text);
    if (!mPresenter->isAutoSendMode())
        activateWindow();
}

bool ResultWindow::isSourceTextEmpty()
{
    return ui.mTextTranslateSourceOut->toPlainText().isEmpty();
}

void ResultWindow::clearTranslateText()
{
    ui.mTextTranslateSourceOut->clear();
    ui.mTextTranslateTargetOut->clear();
}

void ResultWindow::setTranslateStatus(int type)
{
    if (type < 0 || type > 2)
        return;
    const QString colour = type == 2 ? QStringLiteral("#D80000") : QStringLiteral("#339933");
    ui.mLabelShowHint->setStyleSheet(
        QStringLiteral("QLabel#mLabelShowHint{font: %1px;color:%2;}").arg(mData.statusFontPx).arg(colour));
    ui.mLabelShowHint->setText(type == 1   ? QStringLiteral("翻译中...")
                               : type == 2 ? QStringLiteral("翻译错误!")
                                           : QString());
}

void ResultWindow::setDictationLanguage(const QString &name)
{
    ui.mDictationTextLanguage->setText(name);
}

void ResultWindow::setTranslateSourceLanguage(const QString &name)
{
    ui.mTranslateTextSourceLanguage->setText(QStringLiteral("%1:").arg(name));
}

void ResultWindow::setTranslateTargetLanguage(const QString &name)
{
    ui.mTranslateTextTargetLanguage->setText(QStringLiteral("%1:").arg(name));
}

void ResultWindow::setChangeSourceLanguage(const QString &name)
{
    ui.mTranslateChangeSourceLanguage->setText(name);
}

void ResultWindow::setChangeTargetLanguage(const QString &name)
{
    ui.mTranslateChangeTargetLanguage->setText(name);
}

void ResultWindow::insertVoiceTranslateOnEditingSourceText(const QString &text)
{
    TextEdit *source = ui.mTextTranslateSourceOut;
    if (source->isReadOnly()) {
        qDebug() << "insert error";
        return;
    }
    setTranslateStatus(0);
    source->insertPlainText(text);
    mPresenter->translate(source->toPlainText());
}

void ResultWindow::translateAgain()
{
    const QString source = ui.mTextTranslateSourceOut->toPlainText();
    if (!source.isEmpty())
        mPresenter->translate(source);
}

// ---- text growth ----

void ResultWindow::textChange()
{
    TextEdit *source = ui.mTextTranslateSourceOut;
    TextEdit *target = ui.mTextTranslateTargetOut;
    source->document()->setTextWidth(source->width() - 8);
    target->document()->setTextWidth(target->width() - 8);
    if (source->toPlainText().isEmpty() && target->toPlainText().isEmpty())
        return;
    const int s = int(source->document()->size().height());
    const int t = int(target->document()->size().height());
    source->setVerticalScrollBarPolicy(s >= mData.growthCap ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    target->setVerticalScrollBarPolicy(t >= mData.growthCap ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (s != source->height() || t != target->height()) {
        growTranslateView(s < mData.growthCap ? s : mData.grownHeight,
                          t < mData.growthCap ? t : mData.grownHeight);
    }
    source->verticalScrollBar()->setValue(source->verticalScrollBar()->maximum());
    target->verticalScrollBar()->setValue(target->verticalScrollBar()->maximum());
}

void ResultWindow::growTranslateView(int sourceHeight, int targetHeight)
{
    // A growth still running stops where it is; the new one starts from there.
    if (mGrowth)
        mGrowth->stop();
    const int ds = sourceHeight - ui.mTextTranslateSourceOut->height();
    const int dt = targetHeight - ui.mTextTranslateTargetOut->height();
    const int duration = (qAbs(ds) + qAbs(dt)) * 8;
    auto *group = new QParallelAnimationGroup(this);
    const auto animate = [group, duration](QWidget *widget, int down, int taller) {
        auto *animation = new QPropertyAnimation(widget, "geometry", group);
        animation->setDuration(duration);
        const QRect from = widget->geometry();
        animation->setStartValue(from);
        animation->setEndValue(from.translated(0, down).adjusted(0, 0, 0, taller));
        group->addAnimation(animation);
    };
    for (QWidget *widget :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(ui.mStackedWidget),
          static_cast<QWidget *>(ui.TranslateView), static_cast<QWidget *>(ui.TranslateShadow),
          static_cast<QWidget *>(ui.TranslateLayout), static_cast<QWidget *>(ui.Layout2)})
        animate(widget, 0, ds + dt);
    animate(ui.mTextTranslateSourceOut, 0, ds);
    for (QWidget *widget : {upperLine(), static_cast<QWidget *>(ui.mTranslateTextTargetLanguage),
                            static_cast<QWidget *>(ui.mButtonFollowSpeak)})
        animate(widget, ds, 0);
    animate(ui.mTextTranslateTargetOut, ds, dt);
    for (QWidget *widget : {static_cast<QWidget *>(ui.mLabelShowHint), static_cast<QWidget *>(ui.mButtonSend),
                            lowerLine(), static_cast<QWidget *>(ui.mButtonSetSendMode)})
        animate(widget, ds + dt, 0);
    mGrowth = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- language popup ----

void ResultWindow::setDictationPanel(bool hover) const
{
    const QString path = mFormSet.picture(hover ? mFormSet.dictationPanelHover : mFormSet.dictationPanel);
    if (mFormSet.vectorPictures)
        ImageHelper::setStyledImage(ui.DictationLayout, QStringLiteral("image"), path);
    else
        ImageHelper::setBackgroundImage(ui.DictationLayout, path);
}

void ResultWindow::onLanguagePress(QWidget *source)
{
    if (mTimerHidePopup->isActive())
        mTimerHidePopup->stop();
    hideInputMenu();
    const bool dictation = source == ui.mDictationTextLanguage;
    if (dictation)
        setDictationPanel(true);
    if (mKind == Fixed && source == ui.mButtonInitTranslateChangeLang) {
        setMicFrame(ui.mDictationImageMic, false, 1);
        setMicFrame(ui.mTranslateImageMic, false, 1);
    }
    if (!mLanguagePopup || !mLanguagePopup->isHidden())
        return;
    int px = 0;
    int py = 0;
    if (dictation) {
        px = x() + width() - mLanguagePopup->width() - 8;
        py = y() - 60;
    } else {
        const QPoint g = mapToGlobal(ui.Layout1->pos());
        px = g.x() + width() - mLanguagePopup->width();
        py = mKind == Bubble ? g.y() - mLanguagePopup->height() - 2 : g.y() - mLanguagePopup->height() + 8;
    }
    if (mKind == Fixed && dictation) {
        QTimer::singleShot(mOptions.timings.popupShowDelay, this, [this, px, py] {
            moveLanguagePopup(px, py);
            mLanguagePopup->show();
        });
    } else {
        moveLanguagePopup(px, py);
        mLanguagePopup->show();
    }
    endVoiceInput();
}

void ResultWindow::moveLanguagePopup(int px, int py)
{
    const QRect desk = winUtils()->getDeskRect();
    const int pw = mLanguagePopup->width();
    const int ph = mLanguagePopup->height();
    if (px + pw > desk.width())
        px = desk.width() - pw;
    if (py + ph > desk.height())
        py = desk.height() - ph;
    if (px < 0)
        px = 0;
    // Above the screen: the bubble puts it at the top, the fixed window below itself.
    if (py < 0)
        py = mKind == Bubble ? 0 : y() + height();
    mLanguagePopup->move(px, py);
}

void ResultWindow::onHidePopupTimeout()
{
    if (isHidden())
        return;
    mLanguagePopup->hide();
    if (InputDialog *inputBar = bar())
        inputBar->startCloseViewTimer();
}
