#pragma once

#include "views/dialogs/question/QuestionDialogForm.h"
#include "widgets/WindowDragger.h"
#include "widgets/WindowInstance.h"

#include <QDialog>

// "确定是否退出？": on confirmation the tray icon goes, the daemon is told to quit over its local
// socket and the program ends. The tray panel opens it. The leaves QuitDialog1366 ... only pick
// their resolution set.
class QuitDialog : public QDialog
{
    Q_OBJECT
public:
    // The set's dialog, made hidden on first use.
    static QuitDialog *forSet(ResolutionSet set);

    const QuestionDialogForm &form() const { return ui; }
    // The daemon's socket name; the per-user name by default (tests point it elsewhere).
    void setDaemonServerName(const QString &name) { m_daemonServerName = name; }

public slots:
    void init();

protected:
    QuitDialog(ResolutionSet set, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void onSubmit();

    const ResolutionSet m_set;
    QuestionDialogForm ui;
    WindowDragger m_dragger;
    QString m_daemonServerName;
};

class QuitDialog1366 : public QuitDialog
{
    Q_OBJECT
public:
    explicit QuitDialog1366(QWidget *parent = nullptr)
        : QuitDialog(ResolutionSet::R1366, parent)
    {}
    static QuitDialog1366 *getInstance(QWidget *parent) { return windowInstance<QuitDialog1366>(parent); }
};

class QuitDialog1600 : public QuitDialog
{
    Q_OBJECT
public:
    explicit QuitDialog1600(QWidget *parent = nullptr)
        : QuitDialog(ResolutionSet::R1600, parent)
    {}
    static QuitDialog1600 *getInstance(QWidget *parent) { return windowInstance<QuitDialog1600>(parent); }
};

class QuitDialog1920 : public QuitDialog
{
    Q_OBJECT
public:
    explicit QuitDialog1920(QWidget *parent = nullptr)
        : QuitDialog(ResolutionSet::R1920, parent)
    {}
    static QuitDialog1920 *getInstance(QWidget *parent) { return windowInstance<QuitDialog1920>(parent); }
};

class QuitDialog4096 : public QuitDialog
{
    Q_OBJECT
public:
    explicit QuitDialog4096(QWidget *parent = nullptr)
        : QuitDialog(ResolutionSet::R4096, parent)
    {}
    static QuitDialog4096 *getInstance(QWidget *parent) { return windowInstance<QuitDialog4096>(parent); }
};
