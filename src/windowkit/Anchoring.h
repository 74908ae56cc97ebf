#pragma once

// The anchoring helper moved to the platform layer, so that every window,
// the lexicon's connection dialog included, can use it.
#include "platform/Anchoring.h"
