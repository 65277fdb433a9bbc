#pragma once

#include <QApplication>

class QLocalServer;

// The daemon's application object: one daemon per user. The first one serves a local socket
// on which the main program sends its quit and crash messages; a later one tells the first
// it exists and ends.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    SingleApplication(int &argc, char **argv);

    bool isRunning() const { return m_isRunning; }

    // The window shown after a crash report has been uploaded; not owned.
    void setMainWindow(QWidget *window) { m_mainWindow = window; }
    QWidget *mainWindow() const { return m_mainWindow; }

    // The socket name, a per-user path.
    QString serverName() const { return m_serverName; }
    bool isListening() const;

public slots:
    void newLocalConnection();

private:
    void initLocalConnection();
    void newLocalServer();
    void handleMessage(const QString &text);
    void abandonUploads();
    void showMainWindow();

    QWidget *m_mainWindow = nullptr;
    bool m_isRunning = false;
    QLocalServer *m_localServer = nullptr;
    QString m_serverName;
};
