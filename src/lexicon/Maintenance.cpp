/*
 * Replaces the classifier and sign tables from text files and writes the sign table out as
 * tab-separated text. Both imports hand TableImport a description made of a file name, a delete
 * statement and a callback that turns each line into an insert with bound values; the sign import
 * also asks for confirmation first. The export builds its whole text in memory and commits it
 * through a QSaveFile, so a failure on the way leaves an existing file as it was. Import and
 * export share one column order, which fixes the field positions in the file.
 */
#include "lexicon/Maintenance.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/SignID.h"
#include "lexicon/TableImport.h"
#include "platform/Prompter.h"
#include "platform/TextFile.h"

#include <QSaveFile>

namespace {
// The order matters in several places: the insert's values, the export's column numbers and the
// names in its error message all follow it. The first five are texts, the last three flags.
const QString SignColumns = QStringLiteral("signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC");

const QString SignFileName = QStringLiteral("import1.txt");

TableImport::LineStatement signStatement(const LexiconGateway &db, const QString &line, int number)
{
    using TableImport::field;
    // The signID is parsed before anything is built, so a bad one yields an empty statement and a
    // reason carrying the line number instead of a failure from the store.
    const std::optional<qlonglong> signID = SignID::parse(field(line, 1));
    if (!signID)
        return { QString(), {}, Maintenance::NotAWholeNumber() + QStringLiteral(" (line %1)").arg(number) };
    // The flags are the program's own literals, in the store's form.
    return { QStringLiteral("insert into sign(") + SignColumns + QStringLiteral(") values (?,?,?,?,?,")
            + db.Boolean2DatabaseString(field(line, 6)) + QLatin1Char(',') + db.Boolean2DatabaseString(field(line, 7))
            + QLatin1Char(',') + db.Boolean2DatabaseString(field(line, 8)) + QLatin1Char(')'),
        { *signID, field(line, 2), field(line, 3), field(line, 4), field(line, 5) }, QString() };
}
// A text the sign file cannot carry: it would not read back as one field.
bool breaksTheLine(const QString &text)
{
    // Tab separates fields and a line break ends a sign, and the format has no escaping, so a
    // gloss such as "A<Tab>B" would read back as two fields and shift all that follow.
    for (const QChar c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            return true;
    }
    return false;
}

// Used for the gloss in the refusal message, which may itself hold the characters being complained
// about.
QString withBlanks(QString text)
{
    for (QChar &c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    return text;
}

// The export's text, built whole before the file is touched; none when the
// query failed (after the gateway's message) or a sign cannot be written
// (after a message naming it).
std::optional<QString> signFileText()
{
    LexiconGateway &db = LexiconGateway::required();
    std::unique_ptr<RowSet> rows
        = db.SQLSelect(QStringLiteral("SELECT ") + SignColumns + QStringLiteral(" FROM sign"), true);
    // SQLSelect has already shown its message, so the caller only has to stop.
    if (!rows)
        return std::nullopt;
    const QStringList names = SignColumns.split(QLatin1Char(','));
    QString text;
    for (; !rows->atEnd(); rows->moveNext()) {
        // RowSet columns count from 1 while the name list counts from 0: a Tab in column 2 is
        // reported under names.at(1), "gloss".
        for (int column = 1; column <= 5; ++column) {
            const QString value = rows->field(column);
            if (breaksTheLine(value)) {
                Prompter::instance().message(
                    QStringLiteral("The sign %1 (%2) cannot be exported: its %3 holds a "
                                   "line break or a Tab. Nothing was written.")
                        .arg(rows->field(1), withBlanks(rows->field(2)), names.at(column - 1)));
                rows->close();
                return std::nullopt;
            }
            text += value + QLatin1Char('\t');
        }
        // Flags are written as 1 or 0 whatever form the store uses, so a file exported from one
        // kind of store does not depend on that store's notation. Each field, the last included,
        // is followed by a Tab.
        for (int column = 6; column <= 8; ++column)
            text += LexiconGateway::Database2Boolean(rows->field(column)) ? QStringLiteral("1\t")
                                                                          : QStringLiteral("0\t");
        text += QLatin1Char('\n');
    }
    rows->close();
    return text;
}

} // namespace

QString Maintenance::NotAWholeNumber()
{
    return QStringLiteral("the signID is not a whole number");
}

void Maintenance::ImportClassifiers()
{
    TableImport::run({ QStringLiteral("classifiers.txt"), TextLines::Encoding::Utf8,
        QStringLiteral("classifiers.txt missing"), QStringLiteral("delete from classifier"),
        [](const QString &line, int) {
            // Both fields are bound, so quotes in a classifier's name need no escaping.
            return TableImport::LineStatement { QStringLiteral("insert into classifier(name,hamnosys) values (?,?)"),
                { TableImport::field(line, 1), TableImport::field(line, 2) }, QString() };
        },
        [](const QString &, const QString &reason) { return reason + QStringLiteral(" (classifier import)"); }, false,
        {} });
}

bool Maintenance::ImportSigns()
{
    LexiconGateway &db = LexiconGateway::required();
    TableImport::Import import { SignFileName, TextLines::Encoding::Utf8, QStringLiteral("Import1 File missing"),
        QStringLiteral("delete from sign"),
        [&db](const QString &line, int number) { return signStatement(db, line, number); },
        [](const QString &line, const QString &reason) {
            return QStringLiteral("Fehler bei ") + TableImport::field(line, 1) + QLatin1Char(':') + reason;
        },
        true, {} };
    import.confirm = [&db](int rows) { const QString count = db.SQLValue(QStringLiteral("select count(*) from sign"));
    // SQLValue returns an empty text on failure, which toInt() would turn into 0; without this
    // check the user would be asked to replace "0 signs" of a lexicon that could not be counted.
    if (db.DatabaseError())
        return false;
    return Prompter::instance().confirm(ReplaceQuestion(count.toInt(), rows), QStringLiteral("Replace"));
};
// An empty result means no import took place, so it gets no success message and returns false; a
// count of 0 is still a result.
const std::optional<int> imported = TableImport::run(import);
if (imported)
    Prompter::instance().message(ImportedMessage(*imported));
return imported.has_value();
}

QString Maintenance::ReplaceQuestion(int signs, int lines)
{
    // With 12 stored signs and 30 lines this asks "Replace the 12 signs of the lexicon with the 30
    // signs of import1.txt?".
    return QStringLiteral("Replace the %1 signs of the lexicon with the %2 signs of %3?")
        .arg(signs)
        .arg(lines)
        .arg(SignFileName);
}

QString Maintenance::ImportedMessage(int signs)
{
    return signs == 1 ? QStringLiteral("1 sign was imported.") : QStringLiteral("%1 signs were imported.").arg(signs);
}

QString Maintenance::ExportSigns(const QString &folder)
{
    const QString path = Prompter::instance().saveFileName(QStringLiteral("Export Signs"), folder,
        QStringLiteral("Export1"), QStringLiteral("Text (*.txt);;All files (*)"));
    // An empty path means that no file was chosen; it is returned as it is.
    if (path.isEmpty()) {
        Prompter::instance().message(QStringLiteral("Export1.txt missing"));
        return path;
    }
    // The file is opened before the query, so that one that cannot be
    // written ends the export without querying; an existing file stays whole
    // until the whole text is in.
    QSaveFile file(path);
    const QString failed = QStringLiteral("The export file could not be written: ");
    if (!TextFile::open(file)) {
        Prompter::instance().message(failed + file.errorString());
        return path;
    }
    const std::optional<QString> text = signFileText();
    if (!text) {
        // Discards the temporary file, so the existing export survives a failed query or an
        // unwritable sign.
        file.cancelWriting();
        return path;
    }
    // Only commit() puts the new text in place of the old file, and it runs only after a complete
    // write.
    if (!TextFile::writeAll(file, text->toUtf8()) || !file.commit()) {
        Prompter::instance().message(failed + file.errorString());
        file.cancelWriting();
    }
    // The chosen path comes back after a failure too, so it does not tell the caller that the
    // export succeeded.
    return path;
}
