#include "presenters/UpdatePresenter.h"

#include "presenters/UpdateView.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

UpdatePresenter::UpdatePresenter(UpdateView *view, UpdateServices services)
    : mView(view)
    , mServices(std::move(services))
    , mHttpManager(mServices.http)
{
    qDebug() << "App version:" << kClientVersion;
    if (!QDir(mServices.downloadDir).exists())
        QDir().mkpath(mServices.downloadDir);
}

QString UpdatePresenter::installerPath() const
{
    return mServices.downloadDir + QLatin1Char('/') + QLatin1String(kInstallerName);
}

QString UpdatePresenter::downloadUrl(const VersionInfo &info) const
{
    if (!info.url.isEmpty())
        return info.url;
    return mHttpManager->baseUrl() + QStringLiteral("version/appDownload?version=") +
           QString::fromLatin1(QUrl::toPercentEncoding(info.version));
}

void UpdatePresenter::onVersion(VersionInfo vi)
{
    qDebug() << "Check version:" << vi.version;
    qDebug() << "APP version:" << kClientVersion;
    mVersionInfo = vi;
    if (vi.version != QLatin1String(kClientVersion)) {
        mView->setCurrentPage(1);
        QString text = QStringLiteral("发现新版本:") + vi.version;
        const QStringList lines = vi.description.split(QLatin1Char('#'));
        for (const QString &line : lines)
            text += QStringLiteral("\r\n") + line;
        mView->setUpdateDescription(text);
    } else {
        mView->setNewestVersion(QStringLiteral("版本号：%1").arg(QLatin1String(kClientVersion)));
        mView->setCurrentPage(0);
    }
}

void UpdatePresenter::onButtonUpdate()
{
    mView->closeAppAutoRunView();
    onUpdate();
}

void UpdatePresenter::onButtonCancel()
{
    // The aborted reply reports a last progress of nothing received; the bar stays where it was.
    mCancelled = true;
    mHttpManager->cancelDownload();
}

void UpdatePresenter::onButtonOk()
{
    mView->toHide();
}

void UpdatePresenter::onButtonOnVerra()
{
    mView->toHide();
}

void UpdatePresenter::onUpdate()
{
    mCancelled = false;
    mView->setProgressValue(0);
    mView->setProgressMaximum(100);
    mView->setCurrentPage(2);

    const QString path = installerPath();
    qDebug() << "filepath: " << path;
    if (QFile::exists(path)) {
        QFile::remove(path);
        qDebug() << "remove the TessorInstaller.exe";
    }

    qDebug() << "++++++++&&&&: " << mVersionInfo.url;
    const QString url = downloadUrl(mVersionInfo);
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || parsed.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning()
            << "UpdatePresenter: the installer address is not an http(s) address; nothing is downloaded";
        mView->setCurrentPage(1);
        return;
    }

    QPointer<UpdatePresenter> self(this);
    mHttpManager->downloadApp(
        url, path,
        [self](int total, int received) {
            if (!self || self->mCancelled)
                return;
            self->mView->setProgressMaximum(total);
            self->mView->setProgressValue(received);
        },
        [self, url](bool ok, QString filePath) {
            if (!self)
                return;
            if (ok)
                self->onDownloaded(filePath, url);
            else
                self->mView->setCurrentPage(1);
        },
        [self](QString failedUrl, QNetworkReply::NetworkError error) {
            qWarning() << "url:" << failedUrl << " download failed!"
                       << " error:" << error;
            if (self)
                self->mView->setCurrentPage(1);
        });
}

void UpdatePresenter::onDownloaded(const QString &filePath, const QString &url)
{
    qDebug() << "++++filePath: " << filePath;
    mView->toHide();
    mView->closeAppAutoRunView();
    QPointer<UpdatePresenter> self(this);
    QTimer::singleShot(mServices.openDelayMs, this, [self, filePath, url] {
        // Checked right before it is opened, so nothing can swap the file in between.
        self->mServices.verifier->verify(filePath, url, [self, filePath](bool trusted, QString reason) {
            if (!self)
                return;
            if (!trusted) {
                self->refuseInstaller(filePath, reason);
                return;
            }
            qDebug() << "UpdatePresenter: installer signature verified; starting it";
            self->mServices.openUrl(QUrl::fromLocalFile(filePath));
            QTimer::singleShot(self->mServices.quitDelayMs, self, [self] { self->mServices.quit(); });
        });
    });
}

void UpdatePresenter::refuseInstaller(const QString &filePath, const QString &reason)
{
    qWarning() << "UpdatePresenter: the installer is not started:" << reason;
    QFile::remove(filePath);
    mView->setCurrentPage(1);
    mView->toShow();
}
