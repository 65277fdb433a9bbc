#include "views/selection/SelectionServices.h"

#include "speech/SpeechSynthesisUtils.h"

SpeechSynthesisUtils *SelectionServices::speechService() const
{
    return speech ? speech : SpeechSynthesisUtils::getInstance();
}
