/*
 * Converts between the face value and its four codes, with ChooserText::Piece doing the cutting.
 */
#include "choosers/FacialExpressionValue.h"

#include "choosers/ChooserText.h"

namespace {
const QString Blank = QStringLiteral(" ");
}

FacialExpressionValue::Codes FacialExpressionValue::Read(const QString &value)
{
    return { ChooserText::Piece(value, 1, Blank), ChooserText::Piece(value, 2, Blank),
        ChooserText::Piece(value, 3, Blank), ChooserText::Piece(value, 4, Blank) };
}

QString FacialExpressionValue::Write(const Codes &codes)
{
    // Trimming matters for reading back: a blank left at a code's edge would shift the later codes
    // by one place.
    return codes.gaze.trimmed() + Blank + codes.brows.trimmed() + Blank + codes.lids.trimmed() + Blank
        + codes.nose.trimmed();
}
