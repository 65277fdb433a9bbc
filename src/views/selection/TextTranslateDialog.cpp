#include "views/selection/TextTranslateDialog.h"

#include "speech/SpeechSynthesisUtils.h"
#include "views/selection/PaddleWordsDialog.h"
#include "views/selection/TextTranslateDialogLeaves.h"
#include "widgets/SetRegistry.h"
#include "widgets/TextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

namespace {

enum Status { StatusClear = 0, StatusTranslating = 1, StatusError = 2, StatusCopied = 3 };

// Document heights: up to kShortest the areas keep their size, from kTallest on they stop
// growing at kCapped and scroll.
constexpr int kShortest = 50;
constexpr int kTallest = 137;
constexpr int kCapped = 134;
constexpr int kMsPerPixel = 5;

} // namespace

TextTranslateDialog *TextTranslateDialog::forSet(ResolutionSet set)
{
    if (TextTranslateDialog *window = SetRegistry<TextTranslateDialog>::find(set))
        return window;
    switch (set) {
    case ResolutionSet::R1366:
        return TextTranslateDialog1366::getInstance();
    case ResolutionSet::R1600:
        return TextTranslateDialog1600::getInstance();
    case ResolutionSet::R4096:
        return TextTranslateDialog4096::getInstance();
    case ResolutionSet::R1920:
        break;
    }
    return TextTranslateDialog1920::getInstance();
}

TextTranslateDialog::TextTranslateDialog(ResolutionSet set, QWidget *parent,
                                         const SelectionServices &services,
                                         const TextTranslateServices &presenterServices)
    : QDialog(parent)
    , mSet(textTranslateSet(set))
    , mServices(services)
{
    ui.setupUi(this, mSet);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("Vorlix"));
    setAttribute(Qt::WA_TranslucentBackground);
    initTimer(presenterServices);
    setListener();
    ui.resetLayout(this, mSet);
}

TextTranslateDialog::~TextTranslateDialog()
{
    delete mPresenter;
}

void TextTranslateDialog::initTimer(const TextTranslateServices &presenterServices)
{
    mIsReading = false;
    mEditFromButton = false;
    mPresenter = new TextTranslatePresenter(this, presenterServices);
    mClipboard = QApplication::clipboard();
    ui.mButtonEdit->setToolTip(QStringLiteral("编辑原文"));
    ui.mButtonCopy->setToolTip(QStringLiteral("复制译文"));
    ui.mTextEditSource->setReadOnly(true);
    ui.mTextEditTarget->setReadOnly(true);
    mStatusTicks = 2;
    mStatusTimer = new QTimer(this);
    mStatusTimer->setInterval(1000);
    connect(mStatusTimer, &QTimer::timeout, this, &TextTranslateDialog::onCloseLabel);
    ui.mTextEditTarget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui.mTextEditTarget, &QWidget::customContextMenuRequested, this,
            &TextTranslateDialog::onRightMenu);
}

void TextTranslateDialog::setListener()
{
    connect(ui.mButtonClose, &QPushButton::clicked, this, [this] {
        ui.mTextEditSource->clear();
        ui.mTextEditTarget->clear();
        stopSpeechUnlessToolbarReads();
        close();
    });
    connect(ui.mButtonEdit, &QPushButton::clicked, this, [this] {
        mEditFromButton = true;
        onButtonEdit();
    });
    connect(ui.mButtonCopy, &QPushButton::clicked, this, &TextTranslateDialog::onButtonCopy);
    connect(ui.mComboTextTranslateSrcLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextTranslateDialog::onChangeSrcLanguage);
    connect(ui.mComboTextTranslateLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TextTranslateDialog::onChangeLanguage);
    connect(ui.mTextEditSource->document(), &QTextDocument::contentsChanged, this,
            &TextTranslateDialog::onTextChange, Qt::QueuedConnection);
    connect(ui.mTextEditTarget->document(), &QTextDocument::contentsChanged, this,
            &TextTranslateDialog::onTextChange, Qt::QueuedConnection);
    connect(ui.mTextEditSource, &QTextEdit::textChanged, this, [this] {
        if (ui.mTextEditSource->isReadOnly())
            return;
        mPresenter->restartTranslateTimer();
        setTranslateStatus(StatusTranslating);
    });
    connect(ui.mTextEditSource, &TextEdit::signalEditMouseButtonRelease, this,
            &TextTranslateDialog::onButtonEdit);
    connect(ui.mButtonFollowSpeak, &QPushButton::clicked, this, &TextTranslateDialog::onReadAloud);
    connect(speech(), &SpeechSynthesisUtils::speechSynthesisOver, this, [this] {
        mIsReading = false;
        ui.setSpeakLook(mSet, false);
    });
    connect(ui.mTextEditSource, &TextEdit::signalSystemSpaceKey, this,
            [this] { ui.mTextEditSource->insertPlainText(QStringLiteral(" ")); });
    connect(ui.mButtonMoreTranResult, &QPushButton::clicked, mPresenter,
            &TextTranslatePresenter::onMoreTranslateResult);
}

QString TextTranslateDialog::getSourceText()
{
    return ui.mTextEditSource->toPlainText();
}

void TextTranslateDialog::setSourceReadOnly(bool on)
{
    ui.mTextEditSource->setReadOnly(on);
}

void TextTranslateDialog::setTranslateSourceText(const QString &text)
{
    ui.mTextEditSource->setText(text);
    mPresenter->translate(text);
    toShow();
    mPresenter->startTranslatingHintTimer();
}

void TextTranslateDialog::setTranslateTargetText(const QString &text)
{
    setTranslateStatus(StatusClear);
    if (!ui.mTextEditSource->toPlainText().isEmpty())
        ui.mTextEditTarget->setText(text);
}

void TextTranslateDialog::setTextTranslateSrcLanguage(int index)
{
    ui.mComboTextTranslateSrcLanguage->setCurrentIndex(index);
}

void TextTranslateDialog::setTextTranslateLanguage(int index)
{
    ui.mComboTextTranslateLanguage->setCurrentIndex(index);
}

int TextTranslateDialog::getTextTranslateLanguage()
{
    return ui.mComboTextTranslateLanguage->currentIndex();
}

void TextTranslateDialog::setShowText(const QString &text)
{
    ui.mLabelShow->setText(text);
}

void TextTranslateDialog::setTranslateStatus(int type)
{
    static const char *const texts[] = {"", "正在翻译中...", "翻译错误!", "复制成功!"};
    if (type < StatusClear || type > StatusCopied)
        return;
    const QString style =
        QStringLiteral("color:%1;font:%2px \"Noto Sans S Chinese Medium\";background:#F6FCFE;"
                       "border:none;")
            .arg(type == StatusError ? QStringLiteral("#D80000") : QStringLiteral("#339933"))
            .arg(mSet.statusFontPx);
    ui.mLabelShow->setStyleSheet(style);
    ui.mLabelShow->setText(QString::fromUtf8(texts[type]));
}

bool TextTranslateDialog::isViewHidden()
{
    return isHidden();
}

void TextTranslateDialog::toShow()
{
    ui.mButtonFollowSpeak->setVisible(mPresenter->isReadingSupported());
    const int target = ui.mComboTextTranslateLanguage->currentIndex();
    ui.mButtonMoreTranResult->setVisible(target == 0 || target == 4);
    setTranslateStatus(StatusClear);
    ui.resetLayout(this, mSet);
    if (isHidden())
        placeWindow();
    show();
    ui.mTextEditSource->setReadOnly(true);
}

void TextTranslateDialog::placeWindow()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint point = PaddleWordsDialog::forSet(mSet.set)->getShowPosition();
    const int x = point.x() < width() ? width() : qMin(point.x(), available.width() - width());
    const int y = point.y() < height() ? height() : qMin(point.y(), available.height() - height());
    move(x, y);
}

void TextTranslateDialog::setTranslateType(int type)
{
    mPresenter->setTranslateType(type);
}

void TextTranslateDialog::setMoreTranResultVisible(bool on)
{
    ui.mButtonMoreTranResult->setVisible(on);
}

void TextTranslateDialog::toHide()
{
    ui.mTextEditSource->clear();
    ui.mTextEditTarget->clear();
    hide();
    ui.mTextEditSource->setReadOnly(true);
}

void TextTranslateDialog::onButtonEdit()
{
    if (!ui.mTextEditSource->isReadOnly())
        return;
    ui.mTextEditSource->setReadOnly(false);
    if (mEditFromButton) {
        mEditFromButton = false;
        ui.mTextEditSource->setFocus(Qt::OtherFocusReason);
        ui.mTextEditSource->moveCursor(QTextCursor::End);
    }
}

void TextTranslateDialog::restartStatusTimer()
{
    if (mStatusTimer->isActive())
        mStatusTimer->stop();
    mStatusTicks = 2;
    mStatusTimer->start();
}

void TextTranslateDialog::onCloseLabel()
{
    setTranslateStatus(StatusCopied);
    if (--mStatusTicks <= 0) {
        mStatusTimer->stop();
        setTranslateStatus(StatusClear);
    }
}

void TextTranslateDialog::onButtonCopy()
{
    const QString text = ui.mTextEditTarget->toPlainText();
    if (text.isEmpty())
        return;
    restartStatusTimer();
    mClipboard->clear();
    mClipboard->setText(text, QClipboard::Clipboard);
    ui.mTextEditSource->setReadOnly(true);
}

QMenu *TextTranslateDialog::buildRightMenu()
{
    // Parented to the window and deleted when it closes, so right clicks leave nothing behind.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("全选并复制"), this, &TextTranslateDialog::onSelectAll);
    menu->addAction(QStringLiteral("复制"), this, &TextTranslateDialog::onCopy);
    menu->setStyleSheet(
        QStringLiteral("QMenu{background-color:#FFFFFF;border:1px solid #FFFFFF;}"
                       "QMenu::item{background-color:transparent;font:16px \"Noto Sans S Chinese "
                       "Medium\";padding:8px 32px;margin:0px;border-bottom:1px solid #DBDBDB;}"
                       "QMenu::item:selected{background-image:url(%1"
                       "voice_translation_to_word_frame_hover.png);}")
            .arg(QLatin1String(mSet.menuHighlightFolder)));
    return menu;
}

void TextTranslateDialog::onRightMenu(QPoint point)
{
    Q_UNUSED(point)
    QMenu *menu = buildRightMenu();
    menu->exec(QCursor::pos());
    menu->close();
    ui.mTextEditTarget->setFocus(Qt::OtherFocusReason);
}

void TextTranslateDialog::onSelectAll()
{
    if (ui.mTextEditTarget->toPlainText().isEmpty())
        return;
    restartStatusTimer();
    mPresenter->selectAll();
    mPresenter->copy();
    ui.mTextEditTarget->setFocusPolicy(Qt::NoFocus);
}

void TextTranslateDialog::onCopy()
{
    restartStatusTimer();
    mPresenter->copy();
}

void TextTranslateDialog::onReadAloud()
{
    if (mIsReading) {
        mIsReading = false;
        speech()->stop();
        ui.setSpeakLook(mSet, false);
        return;
    }
    const QString text = ui.mTextEditTarget->toPlainText();
    if (text.isEmpty())
        return;
    if (speech()->isPlaying())
        speech()->stop();
    mIsReading = true;
    emit speech()->speechSynthesis(text, 0, 5, 5, 5);
    ui.setSpeakLook(mSet, true);
}

void TextTranslateDialog::stopReading()
{
    if (!mIsReading)
        return;
    mIsReading = false;
    speech()->stop();
    ui.setSpeakLook(mSet, false);
}

void TextTranslateDialog::onChangeSrcLanguage(int index)
{
    mPresenter->onTextTranslateSrcLanguageChange(index);
    stopReading();
}

void TextTranslateDialog::onChangeLanguage(int index)
{
    if (mSet.logLanguageChange)
        qDebug() << "current index change";
    mPresenter->onTextTranslateLanguageChange(index);
    ui.mButtonFollowSpeak->setVisible(index >= 0 && index <= 5);
    stopReading();
}

void TextTranslateDialog::stopSpeechUnlessToolbarReads()
{
    if (!PaddleWordsDialog::forSet(mSet.set)->isReading() && speech()->isPlaying())
        speech()->stop();
}

void TextTranslateDialog::closeEvent(QCloseEvent *event)
{
    stopSpeechUnlessToolbarReads();
    QDialog::closeEvent(event);
}

void TextTranslateDialog::onTextChange()
{
    QTextDocument *source = ui.mTextEditSource->document();
    QTextDocument *target = ui.mTextEditTarget->document();
    source->setTextWidth(ui.mTextEditSource->width() - 20);
    target->setTextWidth(ui.mTextEditTarget->width() - 20);
    if (ui.mTextEditSource->toPlainText().isEmpty())
        return;
    const int hS = int(source->size().height());
    const int hT = int(target->size().height());
    ui.mTextEditSource->setVerticalScrollBarPolicy(hS > kTallest ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    ui.mTextEditTarget->setVerticalScrollBarPolicy(hT > kTallest ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    if (hS != ui.mTextEditSource->height() || hT != ui.mTextEditTarget->height()) {
        const auto fit = [](int h) { return h > kTallest ? kCapped : h; };
        if (hS > kShortest && hT > kShortest) {
            resizeTextAreas(fit(hS), fit(hT));
            if (isHidden())
                placeWindow();
        }
    }
    for (QTextEdit *edit : {static_cast<QTextEdit *>(ui.mTextEditSource), ui.mTextEditTarget})
        edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
}

void TextTranslateDialog::resizeTextAreas(int newSource, int newTarget)
{
    const int dS = newSource - ui.mTextEditSource->height();
    const int dT = newTarget - ui.mTextEditTarget->height();
    auto *group = new QParallelAnimationGroup(this);
    const int duration = (qAbs(dS) + qAbs(dT)) * kMsPerPixel;
    const auto animate = [group, duration](QWidget *widget, const QRect &to) {
        auto *animation = new QPropertyAnimation(widget, "geometry", group);
        animation->setDuration(duration);
        animation->setStartValue(widget->geometry());
        animation->setEndValue(to);
        group->addAnimation(animation);
    };
    const auto grown = [](QWidget *widget, int top, int bottom) {
        return widget->geometry().adjusted(0, top, 0, bottom);
    };
    for (QWidget *widget : {static_cast<QWidget *>(this), static_cast<QWidget *>(ui.gridFrame),
                            static_cast<QWidget *>(ui.Shadow), static_cast<QWidget *>(ui.Bg)})
        animate(widget, grown(widget, 0, dS + dT));
    animate(ui.mTextEditSource, grown(ui.mTextEditSource, 0, dS));
    for (QWidget *widget :
         {static_cast<QWidget *>(ui.line), static_cast<QWidget *>(ui.mTextTarget),
          static_cast<QWidget *>(ui.mButtonMoreTranResult), static_cast<QWidget *>(ui.mButtonFollowSpeak)})
        animate(widget, widget->geometry().translated(0, dS));
    animate(ui.mTextEditTarget, grown(ui.mTextEditTarget, dS, dS + dT));
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void TextTranslateDialog::mousePressEvent(QMouseEvent *event)
{
    mDragger.press(this, event);
}

void TextTranslateDialog::mouseMoveEvent(QMouseEvent *event)
{
    mDragger.move(this, event->globalPos());
}

void TextTranslateDialog::mouseReleaseEvent(QMouseEvent *event)
{
    mDragger.release(this, event->globalPos());
}

SpeechSynthesisUtils *TextTranslateDialog::speech() const
{
    return mServices.speechService();
}
