#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

class LexiconGateway;
class QSqlQuery;

// The local lexicon files the benchmarks make and open.
namespace BenchmarkLexicon {

// Makes an SQLite file at path with a sign table of the given number of
// signs, whose row for each signID (1, 2, …) is the 8 values row(signID)
// gives: signID, gloss, pos, hamnosys, mouthing, allowSRC, allowGOL, allowLOC.
bool make(const QString &path, int signs, const std::function<QVariantList(int signID)> &row);

// Connects the gateway to the local lexicon file and makes it the current
// one; prints the client's error and returns false when that fails.
bool open(LexiconGateway &gateway, const QString &path);

// Every row of an executed query as texts, as the least table model holds them.
QList<QStringList> readRows(QSqlQuery &query);

} // namespace BenchmarkLexicon
