// The explanation dialog: its form in the four sets, the picture it is given, closing and dragging.
#include "views/dialogs/explain/ExplainDialogLeaves.h"
#include "widgets/ImageHelper.h"
#include "widgets/SetRegistry.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(ResolutionSet)

class TestExplainDialog : public QObject
{
    Q_OBJECT
private slots:
    void form_data()
    {
        QTest::addColumn<ResolutionSet>("set");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("navigation");
        QTest::addColumn<QRect>("close");
        QTest::addColumn<QRect>("image");
        QTest::addColumn<QString>("picture");
        QTest::newRow("1366") << ResolutionSet::R1366 << QSize(798, 532) << QRect(0, 0, 782, 34)
                              << QRect(756, 0, 26, 26) << QRect(0, 34, 782, 485)
                              << ":/zh_res/res1366_768/Explain/manual_panel_background_vm02.png";
        QTest::newRow("1600") << ResolutionSet::R1600 << QSize(936, 624) << QRect(8, 0, 920, 40)
                              << QRect(885, 5, 30, 30) << QRect(8, 40, 920, 570)
                              << ":/zh_res/res1600_900/Explain/manual_panel_background_010112.png";
        QTest::newRow("1920") << ResolutionSet::R1920 << QSize(1120, 747) << QRect(8, 0, 1104, 48)
                              << QRect(1070, 0, 36, 36) << QRect(8, 48, 1104, 684)
                              << ":/zh_res/res1920_1080/Explain/manual_panel_background_vm02.png";
        QTest::newRow("4096") << ResolutionSet::R4096 << QSize(2208, 1464) << QRect(0, 0, 2208, 96)
                              << QRect(2130, 10, 72, 72) << QRect(0, 96, 2208, 1368)
                              << ":/res_svg/13manual/manual_panel_background_vm02.svg";
    }
    void form()
    {
        QFETCH(ResolutionSet, set);
        QFETCH(QSize, size);
        QFETCH(QRect, navigation);
        QFETCH(QRect, close);
        QFETCH(QRect, image);
        QFETCH(QString, picture);
        ExplainDialog *dialog = ExplainDialog::forSet(set);
        const ExplainDialogForm &f = dialog->form();
        const QString name = QStringLiteral("ExplainDialog%1").arg(int(set));
        QCOMPARE(dialog->objectName(), name);
        QCOMPARE(dialog->metaObject()->className(), qPrintable(name));
        QCOMPARE(dialog->parentWidget(), nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Vorlix"));
        QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->size(), size);
        QCOMPARE(f.mExplainNavigation->geometry(), navigation);
        QCOMPARE(f.mExplainNavigation->frameShape(), QFrame::StyledPanel);
        QCOMPARE(f.mExplainNavigation->frameShadow(), QFrame::Raised);
        QCOMPARE(f.mExplainButtonClose->parentWidget(), f.mExplainNavigation);
        QCOMPARE(f.mExplainButtonClose->geometry(), close);
        QVERIFY(!f.mExplainButtonClose->isCheckable() && !f.mExplainButtonClose->autoDefault());
        QVERIFY(f.mExplainButtonClose->text().isEmpty());
        QCOMPARE(f.mExplainImage->geometry(), image);
        QVERIFY(f.mExplainImage->text().isEmpty());
        QCOMPARE(ImageHelper::imagePath(f.mExplainImage), picture);

        // The 1366 set wraps the two in a shadow frame and an inner frame; the 4096 set has no shadow.
        QCOMPARE(f.shadowFrame != nullptr, set == ResolutionSet::R1366);
        if (set == ResolutionSet::R1366) {
            QCOMPARE(f.shadowFrame->geometry(), QRect(0, 0, 798, 532));
            QCOMPARE(f.gridFrame->parentWidget(), f.shadowFrame);
            QCOMPARE(f.gridFrame->geometry(), QRect(8, 7, 782, 519));
            QCOMPARE(f.mExplainNavigation->parentWidget(), f.gridFrame);
            QCOMPARE(f.mExplainImage->parentWidget(), f.gridFrame);
            QCOMPARE(ImageHelper::imagePath(f.shadowFrame),
                     QStringLiteral(":/zh_res/res1366_768/Explain/manual_background_shadow.png"));
            QVERIFY(ImageHelper::imagePath(dialog).isEmpty());
        } else {
            QCOMPARE(f.mExplainNavigation->parentWidget(), dialog);
        }
        const QString folder = QStringLiteral(":/zh_res/res%1/Explain/")
                                   .arg(set == ResolutionSet::R1600   ? "1600_900"
                                        : set == ResolutionSet::R1920 ? "1920_1080"
                                                                      : "1366_768");
        if (set == ResolutionSet::R4096) {
            QVERIFY(ImageHelper::imagePath(dialog).isEmpty());
            QCOMPARE(ImageHelper::imagePath(f.mExplainNavigation),
                     QStringLiteral(":/res_svg/13manual/manual_navigation.svg"));
            QCOMPARE(
                ImageHelper::imagePath(f.mExplainButtonClose),
                QStringLiteral(
                    ":/res_svg/18text_translation_pop_up/text_translation_pop_up_btn_sut_down_normal.svg"));
            QVERIFY(f.mExplainButtonClose->styleSheet().contains("rgba(255,0,0,0.4)"));
            QVERIFY(f.mExplainButtonClose->styleSheet().contains("rgba(255,0,0,0.7)"));
        } else {
            if (set != ResolutionSet::R1366)
                QCOMPARE(ImageHelper::imagePath(dialog), folder + "manual_background_shadow.png");
            QCOMPARE(ImageHelper::imagePath(f.mExplainNavigation), folder + "manual_navigation.png");
            QCOMPARE(ImageHelper::imagePath(f.mExplainButtonClose),
                     folder + "manual_btn_shut_down_normal.png");
            QCOMPARE(f.mExplainButtonClose->property(ImageHelper::kHoverImageProperty).toString(),
                     folder + "manual_btn_shut_down_hover.png");
            QCOMPARE(f.mExplainButtonClose->property(ImageHelper::kPressedImageProperty).toString(),
                     folder + "manual_btn_shut_down_pressed.png");
        }
        // Every picture the form names is there.
        QList<QWidget *> widgets = dialog->findChildren<QWidget *>();
        widgets << dialog;
        for (QWidget *widget : qAsConst(widgets)) {
            for (const char *property : {ImageHelper::kImageProperty, ImageHelper::kHoverImageProperty,
                                         ImageHelper::kPressedImageProperty}) {
                const QString path = widget->property(property).toString();
                QVERIFY2(path.isEmpty() || QFile::exists(path), qPrintable(path));
            }
        }
    }

    void theSingletonIsTheSetsDialog()
    {
        ExplainDialog *leaf = ExplainDialog1920::getInstance(nullptr);
        QCOMPARE(ExplainDialog1920::getInstance(nullptr), leaf);
        QCOMPARE(ExplainDialog::forSet(ResolutionSet::R1920), leaf);
        QVERIFY(ExplainDialog::forSet(ResolutionSet::R1366) != leaf);
    }

    // A picture set while hidden is the one shown next time, and stays across closing; one
    // that cannot be loaded leaves the picture empty.
    void pictureStaysAcrossClosing()
    {
        ExplainDialog *dialog = ExplainDialog::forSet(ResolutionSet::R1600);
        QLabel *label = dialog->form().mExplainImage;
        const QString picture =
            QStringLiteral(":/zh_res/res1920_1080/Explain/manual_panel_background_vm02.png");
        dialog->hide();
        dialog->setExplainImage(picture);
        dialog->show();
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(ImageHelper::imagePath(label), picture);
        QTest::mouseClick(dialog->form().mExplainButtonClose, Qt::LeftButton);
        QVERIFY(dialog->isHidden());
        dialog->show();
        QCOMPARE(ImageHelper::imagePath(label), picture);
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("missing picture"));
        dialog->setExplainImage(QStringLiteral("/no/such/picture.png"));
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
        dialog->hide();
    }

    // Any button drags; a release with no press on the dialog does not move it.
    void dragging()
    {
        ExplainDialog *dialog = ExplainDialog::forSet(ResolutionSet::R1366);
        dialog->move(100, 100);
        dialog->show();
        QWidget *surface = dialog->form().mExplainImage;
        const auto send = [surface](QEvent::Type type, const QPoint &at, Qt::MouseButton button) {
            const QPoint global = surface->mapToGlobal(at);
            QMouseEvent event(type, at, surface->mapTo(surface->window(), at), global,
                              type == QEvent::MouseMove ? Qt::NoButton : button,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
            QApplication::sendEvent(surface, &event);
        };
        const QPoint inside(300, 200);
        send(QEvent::MouseButtonRelease, inside, Qt::LeftButton);
        QCOMPARE(dialog->pos(), QPoint(100, 100));
        send(QEvent::MouseButtonPress, inside, Qt::RightButton);
        // The window follows: positions are taken before it moves, as the pointer's would be.
        const QPoint pressGlobal = surface->mapToGlobal(inside);
        QMouseEvent move(QEvent::MouseMove, inside, inside, pressGlobal + QPoint(40, 25), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QCOMPARE(dialog->pos(), QPoint(140, 125));
        QMouseEvent release(QEvent::MouseButtonRelease, inside, inside, pressGlobal + QPoint(30, 30),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &release);
        QCOMPARE(dialog->pos(), QPoint(130, 130));
        // Released: a move does nothing.
        QMouseEvent after(QEvent::MouseMove, inside, inside, pressGlobal + QPoint(90, 90), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &after);
        QCOMPARE(dialog->pos(), QPoint(130, 130));
        dialog->hide();
    }
};

QTEST_MAIN(TestExplainDialog)
#include "tst_explaindialog.moc"
