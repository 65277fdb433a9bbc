// What the main window presenter asks of the speech engines and the microphone capture.
#include "presenters/MainWindowPresenter.h"

#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/RecordManager.h"

void MainWindowPresenter::setEnginesDeviceType(int type)
{
    mIFlySpeech->setDeviceType(type);
    mIFlyWebSpeech->setDeviceType(type);
}

// The capture of a removed mouse is released; the next run searches the inputs again.
void MainWindowPresenter::releaseRecorder()
{
    mRecordManager->destroyRecorder();
}

QString MainWindowPresenter::mscVersion() const
{
    return mIFlySpeech->getMscVersion();
}

void MainWindowPresenter::setEngineProxy(bool enable, const QString &host, const QString &port)
{
    mIFlySpeech->setProxy(enable, host, port);
}

void MainWindowPresenter::setRelayProxy(bool, const QNetworkProxy &) {}

void MainWindowPresenter::uploadHotWords()
{
    mIFlySpeech->uploadUserwords(mHotWords);
}
