#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Pieces shared by the SiGML writers.
namespace SiGMLText {

// The escaped form of a value written into SiGML: the five markup characters
// as entity references, every line feed as a carriage return.
void appendEscaped(QString &out, QStringView text);
QString escaped(QStringView text);

// One line per non-empty ","-separated token: indent, "<", token, "/>", lineEnd.
void appendTokenLines(QString &out, QStringView tokens, QStringView indent, QStringView lineEnd);

// The first ":"-separated field of a gloss is "$NUM" (letter case ignored).
bool hasNumberCode(QStringView gloss);
// The gloss's ":"-separated field number (from 0), or an empty view.
QStringView glossField(QStringView gloss, int number);

// A number sign's notation cut into its parts at every ",hamcomma," (letter case ignored).
QStringList numberParts(const QString &tokens);

} // namespace SiGMLText
