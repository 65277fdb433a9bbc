// What the main window presenter asks of the speech engines and the microphone capture.
#include "presenters/MainWindowPresenter.h"

void MainWindowPresenter::setEnginesDeviceType(int) {}

void MainWindowPresenter::releaseRecorder() {}

QString MainWindowPresenter::mscVersion() const
{
    return QString();
}

void MainWindowPresenter::setEngineProxy(bool, const QString &, const QString &) {}

void MainWindowPresenter::setRelayProxy(bool, const QNetworkProxy &) {}

void MainWindowPresenter::uploadHotWords() {}
