#pragma once

#include <QApplication>
#include <QPointer>
#include <QTranslator>

class MainWindowBase;

class QLocalServer;

// The application object. It serves a per-user local socket named after the program; a start
// that finds the socket answering is a second copy and ends, and each connection that reaches
// the running copy brings its main window to the front. The copy that runs speaks the user's
// language in Qt's own texts (file dialogs, the edit menu of text fields).
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int &argc, char **argv);

    bool isRunning() const;
    void setMainWindow(MainWindowBase *window);
    QString serverName() const { return m_serverName; }

private slots:
    void newLocalConnection();

private:
    void initLocalConnection();
    void newLocalServer();
    void loadQtTranslations();
    QString lastArgument() const;

    QPointer<MainWindowBase> mainWindow;
    bool running = false;
    QLocalServer *localServer = nullptr;
    QTranslator qtTranslator;
    const QString m_serverName;
};
