#pragma once

#include "sigml/KelvoManagement.h"
#include "sigml/SiGML.h"
#include "support/Seams.h"

// The avatar link's seams, as scopes (see Seams.h).
// The avatar address the sends go to.
using AvatarAddressScope = SeamScope<QString, &KelvoManagement::setKelvoIPAddress>;
// The avatar port (0: the player's own, 8052).
using AvatarPortScope = SeamScope<quint16, &KelvoManagement::setAvatarPort>;
// How long one converter run may take.
using ConverterTimeLimitScope = SeamScope<std::chrono::milliseconds, &SiGML::setConverterTimeLimit>;
