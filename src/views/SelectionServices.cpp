#include "views/SelectionServices.h"

#include "speech/SpeechSynthesisUtils.h"

SpeechSynthesisUtils *SelectionServices::speechService() const
{
    return speech ? speech : SpeechSynthesisUtils::getInstance();
}
