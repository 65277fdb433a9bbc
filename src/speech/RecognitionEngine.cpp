#include "speech/RecognitionEngine.h"
