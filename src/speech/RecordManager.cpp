#include "speech/RecordManager.h"

#include "common/ProcessInstance.h"
#include "speech/QtAudioInputBackend.h"
#include "speech/RecordManagerWorker.h"

#include <QCoreApplication>
#include <QDebug>

RecordManager *RecordManager::getInstance()
{
    return processInstance<RecordManager>([]() {
        auto *created = new RecordManager(std::make_shared<QtAudioInputBackend>());
        // Blocks are handed on on the GUI thread, whoever asked first.
        if (QCoreApplication *app = QCoreApplication::instance()) {
            if (created->thread() != app->thread())
                created->moveToThread(app->thread());
            // Let go of the device before the process ends.
            QObject::connect(app, &QCoreApplication::aboutToQuit, created, [created] {
                created->mThread.quit();
                created->mThread.wait();
            });
        }
        return created;
    });
}

RecordManager::RecordManager(std::shared_ptr<AudioInputBackend> backend, QObject *parent)
    : QObject(parent)
{
    if (!backend)
        return;
    mWorker = new RecordManagerWorker(std::move(backend));
    mWorker->moveToThread(&mThread);
    connect(this, &RecordManager::signalRecorderOrder, mWorker, &RecordManagerWorker::onRecorderOrder);
    connect(this, &RecordManager::signalDeviceType, mWorker, &RecordManagerWorker::onChangeDeviceType);
    connect(this, &RecordManager::signalMicName, mWorker, &RecordManagerWorker::onSelectMicName);
    connect(mWorker, &RecordManagerWorker::signalRevAudioData, this, &RecordManager::onRevAudioData);
    // The worker and its capture device end on the capture thread, as the thread's last work.
    connect(&mThread, &QThread::finished, mWorker, &QObject::deleteLater);
    mThread.setObjectName(QStringLiteral("Recorder"));
    mThread.start(QThread::InheritPriority);
}

RecordManager::~RecordManager()
{
    mThread.quit();
    mThread.wait();
}

void RecordManager::startRecorder()
{
    qDebug() << "startRecorder...";
    emit signalRecorderOrder(1);
}

void RecordManager::stopRecorder()
{
    qDebug() << "stopRecorder...";
    emit signalRecorderOrder(0);
}

void RecordManager::destroyRecorder()
{
    emit signalRecorderOrder(2);
}

void RecordManager::setDeviceType(int type)
{
    emit signalDeviceType(type);
}

void RecordManager::setMicName(QString name)
{
    emit signalMicName(name);
}

void RecordManager::onRevAudioData(QByteArray data)
{
    emit signalAudioData(data);
}
