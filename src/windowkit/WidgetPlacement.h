#pragma once

// Moved to the platform layer with the anchoring helper that uses it.
#include "platform/WidgetPlacement.h"
