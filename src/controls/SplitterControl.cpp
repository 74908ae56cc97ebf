/*
 * A SmartSplitter also passes the test for Canvas, but not the reverse.
 */
#include "controls/SplitterControl.h"

bool SplitterControl::isKind(ControlKind base) const
{
    const ControlKind own = kind();
    return own == base || (own == ControlKind::SmartSplitter && base == ControlKind::Canvas);
}
