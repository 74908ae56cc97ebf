/*
 * Hands FieldChooser its caption, sizes, places and object names, then republishes the field and
 * buttons built there under this window's own names.
 */
#include "choosers/windows/GlossChooser.h"

GlossChooser::GlossChooser()
    : FieldChooser({ QStringLiteral("Gloss Chooser"), QSize(342, 136), MinimiseBox, QRect(46, 87, 86, 20),
        QRect(210, 87, 87, 20), QRect(129, 20, 178, 22), QRect(20, 21, 97, 20), QStringLiteral("Enter the Gloss:"),
        QStringLiteral("GlossField"), QStringLiteral("SelectGloss") })
    , GlossField(field())
    , Cancel(cancelButton())
    , SelectGloss(selectButton())
{ }
