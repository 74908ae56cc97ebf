#pragma once

#include <QString>

// One field of a lexicon row. Rows travel as lines of tab-separated fields
// (the export and the import), so a field holds no line end and no tab.
namespace RowField {

// The text with every line end (CR LF, CR or LF) and every tab made one blank.
QString singleLine(const QString &text);

} // namespace RowField
