// What the main window presenter asks of the speech engines and the microphone capture.
#include "presenters/MainWindowPresenter.h"

#include "speech/BaiduSpeech.h"
#include "speech/IFlySpeech.h"
#include "speech/IFlyWebSpeech.h"
#include "speech/RecordManager.h"

#include <QNetworkProxy>

void MainWindowPresenter::setEnginesDeviceType(int type)
{
    mBaiduSpeech->setDeviceType(type);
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

// The relay engine's sockets take the proxy object as it is, whatever the flag.
void MainWindowPresenter::setRelayProxy(bool enable, const QNetworkProxy &proxy)
{
    mBaiduSpeech->setNetworkProxy(enable, proxy);
}

void MainWindowPresenter::uploadHotWords()
{
    mIFlySpeech->uploadUserwords(mHotWords);
}
