#pragma once

#include <QApplication>
#include <QPointer>

class MainWindowBase;

class QLocalServer;

// The application object. It serves a per-user local socket named after the program; a start
// that finds the socket answering is a second copy and ends, and each connection that reaches
// the running copy brings its main window to the front.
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
    QString lastArgument() const;

    QPointer<MainWindowBase> mainWindow;
    bool running = false;
    QLocalServer *localServer = nullptr;
    const QString m_serverName;
};
