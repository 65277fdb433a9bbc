// The start-up server request chain and the version checks of the main window presenter.
#include "presenters/MainWindowPresenter.h"

#include "common/JsonUtils.h"
#include "core/UserConfigUtils.h"
#include "net/HttpManager.h"
#include "presenters/MainWindowView.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

namespace {

const QString kDelayOpenTime = QStringLiteral("delay_open_time");
const QString kNoRemoteFlashId = QStringLiteral("0000000000000000");

} // namespace

// Wraps a chain callback so that it does nothing once the presenter is gone or a receiver
// insertion has started a new run: a late answer of an old run must not finish a step of the new.
template <class F> auto MainWindowPresenter::chainStep(F step)
{
    QPointer<MainWindowPresenter> self(this);
    const int run = mChainRun;
    return [self, run, step](auto... args) {
        if (self && self->mChainRun == run) {
            step(args...);
            self->wakeHttpChain();
        }
    };
}

void MainWindowPresenter::startHttpChain()
{
    mChain = ChainState();
    ++mChainRun;
    mChainErrors = 0;
    mTimerChainRetry->stop();
    mHttpBeat.start();
}

void MainWindowPresenter::stopHttpChain()
{
    mTimerChainRetry->stop();
    mHttpBeat.stop();
}

// A tick that could only find the chain as it left it is not worth waking for: while a step
// waits for its answer, or the run has reached its end, the timer rests.
void MainWindowPresenter::parkHttpChain()
{
    mHttpBeat.rest();
}

// Something a tick looks at has changed. While the chain waits out errors, only the end of the
// wait brings it back.
void MainWindowPresenter::wakeHttpChain()
{
    if (!mTimerChainRetry->isActive())
        mHttpBeat.wake();
}

// A request of a retried step failed. One that failed at once (no network, a name that does not
// resolve, a refused connection) would fail again on the next tick: from the second such error
// in a row the chain waits before it tries again, twice as long after each further one, and logs
// the error once per wait. A time-out paces itself; the error that ends it does not count.
void MainWindowPresenter::chainRequestFailed(const char *what, QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::OperationCanceledError || ++mChainErrors < 2) {
        qDebug() << what << error;
        return;
    }
    const int doublings = qMin(mChainErrors - 2, 16);
    const int pause = int(qMin<qint64>(qint64(mChainRetryPauseMs) << doublings, mChainMaxRetryPauseMs));
    mTimerChainRetry->start(pause);
    qDebug() << what << error << mChainErrors << "in a row, next try in" << pause << "ms";
}

// The server answered, or a request took its time: the network is there.
void MainWindowPresenter::chainAnswered()
{
    mChainErrors = 0;
    mTimerChainRetry->stop();
}

void MainWindowPresenter::onNetworkUp()
{
    if (mChainErrors == 0)
        return;
    qDebug() << "network up after" << mChainErrors << "errors in a row: the server chain tries again";
    chainAnswered();
    wakeHttpChain();
}

void MainWindowPresenter::onHttpTimeout(QString url)
{
    qDebug() << "MainWindow::onHttpTimeout:" << url;
}

void MainWindowPresenter::onHttpError(QString url, QNetworkReply::NetworkError error)
{
    qDebug() << "MainWindow::onHttpError: url:" << url << ", error:" << error;
}

void MainWindowPresenter::setDelayOpenTime(int ms)
{
    mDelayOpenTime = qBound(0, ms, MaxDelayOpenMs);
}

void MainWindowPresenter::onTimerHttpController()
{
    ChainState &c = mChain;
    HttpManager *http = mHttpManager;
    using NetError = QNetworkReply::NetworkError;
    mHttpBeat.beat();
    if (mTimerChainRetry->isActive())
        return parkHttpChain();

    if (!c.configRequested) {
        c.configRequested = true;
        qDebug() << "getSystemConfig...";
        http->queryAllSystemConfig(chainStep([this](bool ok, QList<SystemConfig> list) {
                                       mChain.configFinished = true;
                                       if (ok) {
                                           mSystemConfigs = list;
                                           for (const SystemConfig &entry : qAsConst(mSystemConfigs)) {
                                               if (entry.name != kDelayOpenTime)
                                                   continue;
                                               setDelayOpenTime(entry.params.toInt());
                                               mConfig->setDelayOpenDeviceTime(mDelayOpenTime);
                                           }
                                       } else {
                                           setDelayOpenTime(mConfig->getDelayOpenDeviceTime());
                                       }
                                       qDebug() << "mDelayOpenTime:" << mDelayOpenTime;
                                   }),
                                   chainStep([this](QString) {
                                       mChain.configFinished = true;
                                       setDelayOpenTime(mConfig->getDelayOpenDeviceTime());
                                       qDebug() << "getSystemConfig timeout,DelayOpenTime:" << mDelayOpenTime;
                                   }),
                                   chainStep([this](QString, NetError error) {
                                       mChain.configFinished = true;
                                       setDelayOpenTime(mConfig->getDelayOpenDeviceTime());
                                       qDebug() << "getSystemConfig error:" << error
                                                << ", mDelayOpenTime:" << mDelayOpenTime;
                                   }));
    }
    if (!c.configFinished)
        return parkHttpChain();

    if (!c.deviceListRequested) {
        c.deviceListRequested = true;
        qDebug() << "getDeviceInfoList...";
        http->getDeviceInfoList(chainStep([this](bool ok, QList<DeviceInfo> list) {
                                    chainAnswered();
                                    if (!ok) {
                                        qDebug() << "?????";
                                        return;
                                    }
                                    mChain.deviceListFinished = true;
                                    mDeviceInfos = list;
                                    if (!mDeviceBeat.isLive())
                                        mDeviceBeat.start();
                                    else
                                        mDeviceBeat.wake();
                                }),
                                chainStep([this](QString) {
                                    mChain.deviceListRequested = false;
                                    chainAnswered();
                                    qDebug() << "getDeviceInfoList timeout...";
                                }),
                                chainStep([this](QString, NetError error) {
                                    mChain.deviceListRequested = false;
                                    chainRequestFailed("getDeviceInfoList error:", error);
                                }));
    }
    if (!c.deviceListFinished) {
        // A time-out or an error has already asked for the next tick to send it again.
        if (c.deviceListRequested)
            parkHttpChain();
        return;
    }

    if (!c.languageListRequested) {
        c.languageListRequested = true;
        qDebug() << "getIFlyLanguageList...";
        http->getIFlyLanguageList(chainStep([this](bool ok, QList<RecogLanguge> list) {
                                      chainAnswered();
                                      if (!ok) {
                                          qDebug() << "?????";
                                          return;
                                      }
                                      mChain.languageListFinished = true;
                                      mLanguages = list;
                                      view->setLanguages(list);
                                      int index = mConfig->getRecognitionLanguage();
                                      if (index >= list.size()) {
                                          mConfig->setRecognitionLanguage(0);
                                          mConfig->setVoiceTranslateSourceLanguage(0);
                                          index = 0;
                                      }
                                      view->setRecognitionLanguage(index);
                                      view->setVoiceTranslateSourceLanguage(index);
                                  }),
                                  chainStep([this](QString) {
                                      mChain.languageListRequested = false;
                                      chainAnswered();
                                      qDebug() << "getIFlyLanguageList timeout...";
                                  }),
                                  chainStep([this](QString, NetError error) {
                                      mChain.languageListRequested = false;
                                      chainRequestFailed("getIFlyLanguageList error:", error);
                                  }));
    }
    if (!c.languageListFinished) {
        if (c.languageListRequested)
            parkHttpChain();
        return;
    }

    if (!c.ipAddressRequested) {
        c.ipAddressRequested = true;
        http->getIpAddress(chainStep([this](bool ok, QString address) {
                               mChain.ipAddressFinished = true;
                               if (ok) {
                                   mIpAddress = address;
                                   mChain.ipAddressFound = true;
                               }
                           }),
                           chainStep([this](QString) {
                               mChain.ipAddressFinished = true;
                               qDebug() << "getIpAddress timeout...";
                           }),
                           chainStep([this](QString, NetError error) {
                               mChain.ipAddressFinished = true;
                               qDebug() << "getIpAddress error:" << error;
                           }));
    }
    if (!c.ipAddressFinished)
        return parkHttpChain();

    if (c.ipAddressFound) {
        if (!c.ipInfoRequested) {
            c.ipInfoRequested = true;
            http->getIpInfo(mIpAddress, chainStep([this](bool ok, IpInfo info) {
                                mChain.ipInfoFinished = true;
                                if (ok) {
                                    mIpInfo = info;
                                    mChain.ipInfoFound = true;
                                }
                            }),
                            chainStep([this](QString) {
                                mChain.ipInfoFinished = true;
                                qDebug() << "getIpInfo timeout...";
                            }),
                            chainStep([this](QString, NetError error) {
                                mChain.ipInfoFinished = true;
                                qDebug() << "getIpInfo error:" << error;
                            }));
        }
        if (!c.ipInfoFinished)
            return parkHttpChain();
    }

    if (c.ipInfoFound) {
        if (!c.ipUploadRequested) {
            c.ipUploadRequested = true;
            qDebug() << "uploadIpInfo...";
            http->uploadIpInfo(mIpInfo, chainStep([this](bool ok, IpInfo) {
                                   mChain.ipUploadFinished = true;
                                   if (ok)
                                       qDebug() << "uploadIpInfo succ";
                               }),
                               chainStep([this](QString) {
                                   mChain.ipUploadFinished = true;
                                   qDebug() << "uploadIpInfo timeout...";
                               }),
                               chainStep([this](QString, NetError error) {
                                   mChain.ipUploadFinished = true;
                                   qDebug() << "uploadIpInfo error:" << error;
                               }));
        }
        if (!c.ipUploadFinished)
            return parkHttpChain();
    }

    // At most once per process; registration does not wait for its answer.
    if (!mVersionStepEntered && mConfig->getCheckUpdate() != 0) {
        mVersionStepEntered = true;
        if (!c.versionRequested) {
            c.versionRequested = true;
            http->getAppVersion(chainStep([this](bool ok, VersionInfo info) {
                                    mChain.versionFinished = true;
                                    if (ok)
                                        onStartupVersion(info);
                                }),
                                chainStep([this](QString) {
                                    mChain.versionFinished = true;
                                    qDebug() << "getAppVersion timeout...";
                                }),
                                chainStep([this](QString, NetError error) {
                                    mChain.versionFinished = true;
                                    qDebug() << "getAppVersion error:" << error;
                                }));
        }
        if (!c.versionFinished)
            return;
    }

    if (isDeviceReady() && !c.registerRequested) {
        c.registerRequested = true;
        if (mDevice.remoteFlashID == kNoRemoteFlashId)
            return parkHttpChain();
        http->registerDevice(
            Device(mDevice), chainStep([this](bool ok, Device reply) {
                if (!ok)
                    return;
                qDebug() << "登录成功...";
                mDevice.id = reply.id;
            }),
            chainStep([](QString) { qDebug() << "registerDevice timeout..."; }),
            chainStep([](QString, NetError error) { qDebug() << "registerDevice error:" << error; }));
    }
    // Only the device becoming ready or version checks being switched on move the chain on.
    parkHttpChain();
}

// ---- version check ---------------------------------------------------------------------------

void MainWindowPresenter::showNewVersion(const VersionInfo &info)
{
    QString text = QStringLiteral("发现新版本:") + info.version;
    for (const QString &line : info.description.split(QLatin1Char('#')))
        text += QStringLiteral("\r\n") + line;
    view->setUpdateDescription(text);
    view->toShowUpdatePage(1);
}

void MainWindowPresenter::onStartupVersion(const VersionInfo &info)
{
    emit signalAppVersion(info);
    if (!JsonUtils::isEqual(info.version, QLatin1String(ClientVersion)))
        showNewVersion(info);
}

void MainWindowPresenter::onCheckVersion()
{
    qDebug() << "onCheckVersion";
    QPointer<MainWindowPresenter> self(this);
    mHttpManager->getAppVersion(
        [self](bool ok, VersionInfo info) {
            if (!self)
                return;
            qDebug() << "getAppVersion result:" << (ok ? "true" : "false");
            if (!ok)
                return;
            emit self->signalAppVersion(info);
            qDebug() << "MainWindowPresenter::onCheckVersion() newset version:" << info.version;
            if (JsonUtils::isEmpty(info.version) || self->isForegroundFullScreen() ||
                JsonUtils::isEqual(info.version, QLatin1String(ClientVersion)))
                return;
            self->showNewVersion(info);
        },
        mHttpTimeoutFunc, mHttpErrorFunc);
}

void MainWindowPresenter::checkNewestAppVersion()
{
    qDebug() << "checkNewestAppVersion";
    QPointer<MainWindowPresenter> self(this);
    mHttpManager->getAppVersion(
        [self](bool ok, VersionInfo info) {
            if (!self || !ok)
                return;
            qDebug() << "MainWindowPresenter::checkNewestAppVersion() newset version:" << info.version;
            emit self->signalAppVersion(info);
            if (self->mConfig->getCheckUpdate() == 0 || self->isForegroundFullScreen())
                return;
            if (JsonUtils::isEqual(info.version, QLatin1String(ClientVersion)))
                self->view->toShowUpdatePage(0);
            else
                self->showNewVersion(info);
        },
        mHttpTimeoutFunc,
        // The dialog opened with the menu on its up-to-date page; a check that never got an answer
        // must not leave it saying so. A time-out ends here too.
        [self](QString url, QNetworkReply::NetworkError error) {
            if (!self)
                return;
            self->onHttpError(url, error);
            self->view->toShowUpdatePage(MainWindowView::UpdateCheckFailedPage);
        });
}

void MainWindowPresenter::recvUpdataSignalNoUpdata()
{
    stopTimer(mTimerCheckVersion);
}
