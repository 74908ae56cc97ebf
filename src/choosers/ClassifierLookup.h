#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LexiconGateway;

// What the classifier chooser reads of the lexicon table "classifier": the
// handshapes that occur in it, named by their file-name codes, and the
// classifiers of one handshape.
namespace ClassifierLookup {
struct Classifier
{
    QString name;
    QString hamnosys; // the notation as a HamNoSys string
    bool operator==(const Classifier &other) const = default;
};

// The handshape file name of a notation: the codes of its first handshape;
// empty when it has none or its tokens have no codes.
QString HandshapeName(const QString &tokens);
// Whether a notation belongs under the handshape named key (letter case
// ignored).
bool HasHandshape(const QString &tokens, const QString &key);

// The LIKE patterns that narrow the rows to those holding the handshape's
// tokens: followed by the separator, or ending the notation.
QStringList SearchPatterns(const QString &key);

// Every handshape name of the table once (names that differ in letter case
// only count as one), sorted without regard to letter case. Empty when the
// query fails; the gateway has shown why.
QStringList Handshapes(LexiconGateway &gateway);
// The classifiers whose handshape is key, in the order the database gives.
QList<Classifier> ClassifiersOf(LexiconGateway &gateway, const QString &key);

// The picture of a handshape: key + ".gif" inside folder, or the empty text
// when that path would lead out of the folder.
QString PicturePath(const QString &folder, const QString &key);
} // namespace ClassifierLookup
