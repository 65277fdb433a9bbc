#include "speech/ProcessEngine.h"

#include "device/BLEManager.h"
#include "speech/RecognitionEngine.h"

#include <QCoreApplication>

void adoptProcessEngine(RecognitionEngine *engine)
{
    if (QCoreApplication *app = QCoreApplication::instance(); app && engine->thread() != app->thread())
        engine->moveToThread(app->thread());
    QObject::connect(BLEManager::getInstance(), &BLEManager::signalAudioData, engine,
                     &RecognitionEngine::onAudioData);
}
