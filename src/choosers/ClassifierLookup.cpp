/*
 * Finds handshapes and their classifiers in the lexicon by turning notations into file-name codes
 * and comparing those. Handshapes lists the names that occur; ClassifiersOf goes the other way,
 * from a name back to tokens for a coarse query, then checks each row through HandshapeName. Both
 * therefore agree on which handshape a row belongs to.
 */
#include "choosers/ClassifierLookup.h"

#include "lexicon/LexiconGateway.h"
#include "notation/HamNoSysTokens.h"

#include <QDir>

#include <algorithm>

QString ClassifierLookup::HandshapeName(const QString &tokens)
{
    return HamNoSysTokens::Tokens2Filename(HamNoSysTokens::ExtractHandshape(tokens));
}

bool ClassifierLookup::HasHandshape(const QString &tokens, const QString &key)
{
    return HandshapeName(tokens).compare(key, Qt::CaseInsensitive) == 0;
}

QStringList ClassifierLookup::SearchPatterns(const QString &key)
{
    const QString &separator = HamNoSysTokens::HamSeparators[2];
    const QString &suffix = HamNoSysTokens::HamSeparators[3];
    const QString tokens = HamNoSysTokens::Filename2Tokens(key);
    // The same tokens without their last separator, so that a notation that
    // ends right after its handshape is found too.
    QString last = tokens;
    // This counts on the tokens ending with the suffix, because chop removes that many characters
    // whatever they are.
    last.chop(suffix.size());
    if (last.endsWith(separator))
        last.chop(separator.size());
    const QString percent = QStringLiteral("%");
    return { percent + tokens + percent, percent + last + suffix };
}

QStringList ClassifierLookup::Handshapes(LexiconGateway &gateway)
{
    QStringList names;
    const auto rows = gateway.SQLSelect(QStringLiteral("SELECT hamnosys FROM classifier "), true);
    if (!rows)
        return names;
    for (; !rows->atEnd(); rows->moveNext()) {
        const QString name = HandshapeName(rows->field(QStringLiteral("hamnosys")));
        // The first spelling met is the one kept. A notation without a handshape gives the empty
        // name, which is listed once like the others and sorts first.
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    rows->close();
    std::stable_sort(names.begin(), names.end(),
        [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QList<ClassifierLookup::Classifier> ClassifierLookup::ClassifiersOf(LexiconGateway &gateway, const QString &key)
{
    QList<Classifier> classifiers;
    const QStringList patterns = SearchPatterns(key);
    // A missing notation (NULL) counts as the empty one, as it does when the
    // handshapes are listed.
    const auto rows = gateway.SQLSelect(QStringLiteral("SELECT name,hamnosys FROM classifier WHERE "
                                                       "COALESCE(hamnosys,'') like ? OR COALESCE(hamnosys,'') like ?"),
        true, { patterns.at(0), patterns.at(1) });
    if (!rows)
        return classifiers;
    // The patterns only narrow the rows; the handshape itself decides.
    for (; !rows->atEnd(); rows->moveNext()) {
        const QString tokens = rows->field(QStringLiteral("hamnosys"));
        // LIKE finds the tokens anywhere in the notation, while this compares the extracted
        // handshape, so rows that hold the handshape only further on drop out here.
        if (HasHandshape(tokens, key))
            classifiers.append({ rows->field(QStringLiteral("name")), HamNoSysTokens::Tokens2Ham(tokens) });
    }
    rows->close();
    return classifiers;
}

QString ClassifierLookup::PicturePath(const QString &folder, const QString &key)
{
    if (folder.isEmpty() || key.contains(QLatin1Char('/')) || key.contains(QLatin1Char('\\')))
        return QString();
    const QDir dir(folder);
    const QString path = QDir::cleanPath(dir.absoluteFilePath(key + QStringLiteral(".gif")));
    // The closing slash keeps neighbours out: with the folder /pics, a path such as /pics2/a.gif
    // would otherwise pass the prefix test.
    const QString inside = QDir::cleanPath(dir.absolutePath()) + QLatin1Char('/');
    return path.startsWith(inside) ? path : QString();
}
