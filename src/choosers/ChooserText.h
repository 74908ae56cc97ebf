#pragma once

#include <QString>

// Small text rules the chooser values share.
namespace ChooserText {
// Piece n (from 1) of s cut at every occurrence of separator, searched from
// left to right. Two separators in a row give an empty piece, a piece past the
// last one is empty, and s without the separator is piece 1 as a whole.
QString Piece(const QString &s, int n, const QString &separator);
// The code a menu item of a code table puts into its field: its first two
// characters, whatever separator follows them.
QString ItemCode(const QString &item);
} // namespace ChooserText
