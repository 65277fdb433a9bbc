#include "presenters/HelpPresenter.h"

#include "net/LogUploadForm.h"
#include "presenters/HelpView.h"

#include <QDebug>
#include <QFile>
#include <QHttpMultiPart>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSysInfo>
#include <QTimer>

namespace {
// A report that did not reach the server is not the user's to guess: the text stays in the
// dialog and can be sent again.
const QString kUploadFailed = QStringLiteral("问题上传失败，请稍后重试");
} // namespace

HelpPresenter::HelpPresenter(HelpView *view, HelpServices services)
    : mView(view)
    , mServices(std::move(services))
{}

void HelpPresenter::showMessage(QString text)
{
    mView->toShowMessage(text);
}

void HelpPresenter::uploadProblem(QString remarks)
{
    const QString description = remarks.remove(QLatin1Char(' '));
    if (description.isEmpty()) {
        showMessage(QStringLiteral("内容不能为空..."));
        return;
    }
    if (!mUploadAllowed) {
        showMessage(QStringLiteral("问题上传中..."));
        return;
    }
    if (description == mLastRemarks) {
        showMessage(QStringLiteral("请不要重复上传..."));
        return;
    }

    mUploadAllowed = false;
    // Sorted by name, as the server reads them.
    QMap<QByteArray, QString> fields;
    fields.insert("clientVersion", QLatin1String(kClientVersion));
    fields.insert("customerCode", mServices.config->getSaveCustomerCode());
    fields.insert("dongleID", mServices.config->getSaveDongleID());
    fields.insert("osVersion", QSysInfo::prettyProductName() + QLatin1Char('(') + QSysInfo::kernelVersion() +
                                   QLatin1Char(')'));
    fields.insert("remarks", QStringLiteral("用户上传") + description);
    fields.insert("remoteID", mServices.config->getSaveRemoteID());

    auto *file = new QFile(mServices.logFilePath);
    if (!file->open(QIODevice::ReadOnly)) {
        qWarning() << "HelpPresenter: cannot open the log file" << mServices.logFilePath
                   << file->errorString();
        delete file;
        mUploadAllowed = true;
        showMessage(kUploadFailed);
        return;
    }
    LogUploadForm::Fields ordered;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        ordered.append({it.key(), it.value()});
    QHttpMultiPart *body = LogUploadForm::create(file, ordered);

    // A manager of its own, without the program's proxy, for this one request.
    auto *manager = new QNetworkAccessManager();
    body->setParent(manager);
    QNetworkReply *reply =
        manager->post(QNetworkRequest(QUrl(mServices.uploadUrl, QUrl::TolerantMode)), body);

    // A stall time-out, as the crash upload's: it runs again from every piece sent or received,
    // so a large log on a slow link goes on while a hung upload frees the way for the next.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(mServices.timeoutMs);
    const int timeoutMs = mServices.timeoutMs;
    connect(timer, &QTimer::timeout, reply, [reply, timeoutMs] {
        qWarning() << "HelpPresenter: nothing sent or received for" << timeoutMs << "ms; upload abandoned";
        reply->abort();
    });
    const auto restart = [timer] { timer->start(); };
    connect(reply, &QNetworkReply::uploadProgress, timer, restart);
    connect(reply, &QNetworkReply::downloadProgress, timer, restart);
    timer->start();

    QPointer<HelpPresenter> self(this);
    connect(reply, &QNetworkReply::finished, reply, [self, reply, description] {
        if (self) {
            if (reply->error() == QNetworkReply::NoError) {
                self->mLastRemarks = description;
                self->showMessage(QStringLiteral("问题上传成功"));
            } else {
                qWarning() << "HelpPresenter: upload failed, network error" << int(reply->error());
                self->showMessage(kUploadFailed);
            }
            self->mUploadAllowed = true;
        }
        reply->deleteLater();
    });
    connect(manager, &QNetworkAccessManager::finished, manager, [manager, file] {
        file->close();
        manager->deleteLater(); // takes the body and the file with it
    });
}
