#pragma once

#include "lexicon/StoreType.h"

#include <QSqlError>

// What a failed call says about the store behind it: the statement's own
// fault, or a store that cannot serve anyone right now. An action of many
// statements stops at the second kind, since every later one would wait and
// fail alike.
enum class StoreFailure {
    Statement, // the statement was refused (a constraint, a syntax error, …)
    Busy, // another program holds the rows or the file, beyond the wait for it
    NoAnswer, // the server did not answer in time
    Lost // the connection is gone
};

namespace StoreFailures {
// The kind of a failure on a store of the given type. connectionOpen is the
// driver's view of the connection after the call; outOfTime says that the
// call was cut off by its deadline.
StoreFailure classify(StoreType type, const QSqlError &error, bool connectionOpen, bool outOfTime);
} // namespace StoreFailures
