#include "views/voicebar/LanguagePicker.h"

#include "presenters/ChangeTranLanguagePresenter.h"
#include "views/voicebar/LanguagePickerSets.h"
#include "widgets/ImageHelper.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// Outside any namespace: the bundle's registration function is a global symbol.
static void registerPickerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pickers);
        return true;
    }();
    Q_UNUSED(registered)
}

LanguagePicker::LanguagePicker(ResolutionSet set, QWidget *parent)
    : QDialog(parent)
    , mSet(set)
{
    registerPickerPictures();
}

bool LanguagePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::Enter)
            emit signalsMouseEnter();
        else if (event->type() == QEvent::Leave)
            emit signalsMouseLeave();
    }
    return false;
}

void LanguagePicker::addChoice(QPushButton *button, const QString &choice)
{
    // The receivers run while the picker is still up.
    connect(button, &QPushButton::clicked, this, [this, choice] {
        announce(choice);
        hide();
    });
}

QPushButton *LanguagePicker::choiceButton(QWidget *parent, const char *name, const QRect &geometry,
                                          const QString &text, int fontPx, const QString &hoverPicture,
                                          const QString &hoverColour, const QString &pressedColour)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setText(text);
    button->setFocusPolicy(Qt::NoFocus);
    const QString hover = hoverPicture.isEmpty() ? QStringLiteral("background-color:%1;").arg(hoverColour)
                                                 : QStringLiteral("border-image:url(%1);").arg(hoverPicture);
    const QString pressed = hoverPicture.isEmpty()
                                ? QStringLiteral("background-color:%1;").arg(pressedColour)
                                : QStringLiteral("border-image:url(%1);").arg(hoverPicture);
    button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;color:#666666;"
                                         "font:%1px \"Noto Sans S Chinese Medium\";}"
                                         "QPushButton:hover{%2}QPushButton:pressed{%3}")
                              .arg(fontPx)
                              .arg(hover, pressed));
    if (!hoverPicture.isEmpty())
        button->setProperty(ImageHelper::kHoverImageProperty, hoverPicture);
    return button;
}

QFrame *LanguagePicker::setupWindow(const char *objectName, const QSize &size)
{
    setObjectName(QLatin1String(objectName));
    resize(size);
    auto *background = new QFrame(this);
    background->setObjectName(QStringLiteral("bgFrame"));
    background->setGeometry(QRect(QPoint(0, 0), size));
    background->setFrameShape(QFrame::StyledPanel);
    background->setFrameShadow(QFrame::Raised);
    return background;
}

// ---- the recognition-language picker ----

ChangeSearchLanguageDialog::ChangeSearchLanguageDialog(ResolutionSet set, QWidget *parent)
    : LanguagePicker(set, parent)
{
    const ChangeSearchLanguageSet &data = changeSearchLanguageSet(set);
    bgFrame = setupWindow(data.objectName, data.size);
    const QString folder = QLatin1String(data.pictureFolder);
    if (folder.isEmpty()) {
        bgFrame->setStyleSheet(QStringLiteral("QFrame#bgFrame{border:2px solid #0089A2;border-radius:4px;"
                                              "background-color:#FFFFFFFF;}"));
        const char *names[] = {"label", "label_2", "label_3"};
        for (int i = 0; i < 3; ++i) {
            auto *separator = new QLabel(bgFrame);
            separator->setObjectName(QLatin1String(names[i]));
            separator->setGeometry(data.separatorXs[i], 0, 2, data.size.height());
            separator->setStyleSheet(QStringLiteral("background-color:#0089A2;"));
        }
    } else {
        const QString background = ImageHelper::resolve(
            folder, QStringLiteral("ChangeSearchLanguage/voice_search_btn_language0003.png"));
        bgFrame->setStyleSheet(
            QStringLiteral("QFrame#bgFrame{border:none;border-image:url(%1);}").arg(background));
        bgFrame->setProperty(ImageHelper::kImageProperty, background);
    }
    const QString hover =
        ImageHelper::resolve(QLatin1String(data.hoverFolder),
                             QStringLiteral("ChangeTranLanguage/") + QLatin1String(data.hoverPicture));
    const auto button = [&](const char *name, const QRect &geometry, const char *text) {
        return choiceButton(bgFrame, name, geometry, QString::fromUtf8(text), data.fontPx, hover, {}, {});
    };
    mButtonYue = button("mButtonYue", data.yue, "粤");
    mButtonChuan = button("mButtonChuan", data.chuan, "川");
    mButtonCh = button("mButtonCh", data.ch, "中");
    mButtonEn = button("mButtonEn", data.en, "英");

    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Vorlix"));
    installEventFilter(this);
    addChoice(mButtonCh, QStringLiteral("中文"));
    addChoice(mButtonYue, QStringLiteral("粤语"));
    addChoice(mButtonChuan, QStringLiteral("四川话"));
    addChoice(mButtonEn, QStringLiteral("英语"));
}

// ---- the translation-language picker ----

ChangeTranLanguageDialog::ChangeTranLanguageDialog(ResolutionSet set, QWidget *parent)
    : LanguagePicker(set, parent)
{
    const ChangeTranLanguageSet &data = changeTranLanguageSet(set);
    bgFrame = setupWindow(data.objectName, data.size);
    bgFrame->setStyleSheet(
        QStringLiteral("QFrame#bgFrame{border:%1px solid #96D9F2;background-color:#F6FCFE;}")
            .arg(data.borderPx));
    const auto button = [&](const char *name, const QRect &geometry, const char *text) {
        return choiceButton(bgFrame, name, geometry, QString::fromUtf8(text), data.fontPx, {},
                            QStringLiteral("#DEEFF9"), QStringLiteral("#C7E3F5"));
    };
    mButtonMore = button("mButtonMore", data.more, "更多");
    mButtonChToEn = button("mButtonChToEn", data.chToEn, "中-英");
    mButtonChuan = button("mButtonChuan", data.chuan, "川");
    mButtonChTraditional = button("mButtonChTraditional", data.chTraditional, "中(繁)");
    mButtonYueTraditional = button("mButtonYueTraditional", data.yueTraditional, "粤(繁)");
    mButtonCh = button("mButtonCh", data.ch, "中(简)");
    mButtonYue = button("mButtonYue", data.yue, "粤(简)");
    mButtonEn = button("mButtonEn", data.en, "英");
    const auto separator = [&](const char *name, const QRect &geometry) {
        auto *line = new QLabel(bgFrame);
        line->setObjectName(QLatin1String(name));
        line->setGeometry(geometry);
        line->setStyleSheet(QStringLiteral("background-color:#96D9F2;"));
        return line;
    };
    label = separator("label", data.label);
    label_2 = separator("label_2", data.label_2);
    label_3 = separator("label_3", data.label_3);
    label_5 = separator("label_5", data.label_5);

    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Vorlix"));
    mPresenter = new ChangeTranLanguagePresenter(this);
    installEventFilter(this);
    addChoice(mButtonCh, QStringLiteral("中文（简）"));
    addChoice(mButtonYue, QStringLiteral("粤语（简）"));
    addChoice(mButtonChuan, QStringLiteral("四川话"));
    addChoice(mButtonChToEn, QStringLiteral("中-英"));
    addChoice(mButtonChTraditional, QStringLiteral("中文（繁）"));
    addChoice(mButtonYueTraditional, QStringLiteral("粤语（繁）"));
    addChoice(mButtonEn, QStringLiteral("英语"));
    addChoice(mButtonMore, QStringLiteral("更多"));
}

// The program keeps its pickers to the end; one that goes earlier (in tests) takes its presenter
// along, so a later settings change reaches no view that is gone.
ChangeTranLanguageDialog::~ChangeTranLanguageDialog()
{
    delete mPresenter;
}
