#pragma once

#include <QString>

// The tier editors: one function per sign tier or lexicon field that is
// edited in a chooser window. Each takes the current value, creates its
// chooser, presets it from that value alone, shows it modally, reads the new
// value back, closes the chooser and returns the value as the chooser left
// it (the caller trims or converts what it must). Nothing is kept between
// calls. The value strings are cut into the presets only as ChooserText::Piece
// cuts them, never trimmed. Where a chooser is not available, the value comes
// back unchanged, as after Cancel.
namespace Editors {
QString ChooseMouth(const QString &s);
QString ChooseLocation(const QString &s);
QString ChooseLimbs(const QString &s);
QString ChooseClassifier(const QString &s);
QString DescribeSign(const QString &s);
QString ChooseHNS(const QString &s);
QString ChooseLOC(const QString &s);
QString ChooseFacialExpression(const QString &s);
QString ChooseGloss(const QString &s);
QString ChoosePOS(const QString &s);
QString ChooseURL(const QString &s);
QString ChooseSlide(const QString &s);
} // namespace Editors
