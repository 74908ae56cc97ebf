/*
 * Builds the part-of-speech dialog by passing its title, sizes, label and object names to
 * FieldChooser, then exposes the base's controls as members.
 */
#include "choosers/windows/POSChooser.h"

POSChooser::POSChooser()
    : FieldChooser({ QStringLiteral("POS Chooser"), QSize(275, 134), MinimiseBox | ZoomBox, QRect(20, 87, 86, 20),
        QRect(139, 87, 87, 20), QRect(121, 20, 105, 21), QRect(20, 21, 97, 20), QStringLiteral("Part of Speech:"),
        QStringLiteral("POSField"), QStringLiteral("SelectPOS") })
    , POSField(field())
    , Cancel(cancelButton())
    , SelectPOS(selectButton())
{ }
