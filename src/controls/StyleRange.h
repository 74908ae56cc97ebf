#pragma once

#include <QString>

// The HTML field's range record: start, end and sometimes a value, separated
// by TAB. start and end are 0-based character offsets into the shown text,
// end excluded.
namespace StyleRange {

QString make(int start, int end);
QString make(int start, int end, const QString &value);

// Field n, counted from 1; empty when the record has fewer fields.
QString field(const QString &record, int n);
// Field n read as a number: the number at its start, 0 when there is none.
double number(const QString &record, int n);

} // namespace StyleRange
