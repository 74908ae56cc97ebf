#pragma once

// The interface lives with the utterance window, which implements it.
#include "utterance/SignAppendTarget.h"
