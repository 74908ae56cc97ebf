#pragma once

#include "lexicon/LexiconGateway.h"
#include "support/Seams.h"
#include "windowkit/HamNoSysKeyboard.h"
#include "windowkit/WindowMenuManager.h"

#include <QList>

// The seams of the window kit and the lexicon, as scopes (see Seams.h).
// The screens the Window menu zooms on (an empty list: the real ones).
using ScreensScope = SeamScope<QList<WindowMenuManager::Screen>, &WindowMenuManager::setScreensForTesting>;
// How the HamNoSys keyboard turns token names into characters.
using TokenResolverScope = SeamScope<HamNoSysKeyboard::TokenResolver, &HamNoSysKeyboard::setTokenResolver>;
// The lexicon gateway lower code reaches.
using CurrentGatewayScope = SeamScope<LexiconGateway *, &LexiconGateway::setCurrent>;
