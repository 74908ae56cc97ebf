/*
 * Looks up and refills the table "sampa" through the current lexicon gateway, the refill being
 * left to TableImport::run().
 */
#include "lexicon/SAMPALookup.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/TableImport.h"

QString SAMPA::sampa(const QString &written)
{
    // The word is bound as a value, so quotes in it cannot break the statement.
    std::unique_ptr<RowSet> rows = LexiconGateway::required().SQLSelect(
        QStringLiteral("select spoken from sampa where written=?"), true, { written });
    if (!rows)
        return QString();
    // The field may only be read when there is a current row; without one it would throw.
    const QString spoken = rows->atEnd() ? QString() : rows->field(QStringLiteral("spoken"));
    rows->close();
    return spoken;
}

void SAMPA::ImportSampa()
{
    // The first callback turns a line into an insert with its two fields bound, the second builds
    // the text for a line that failed.
    TableImport::run({ QStringLiteral("sampa.txt"), TextLines::Encoding::Latin1, QStringLiteral("SAMPA File missing"),
        QStringLiteral("delete from sampa"),
        [](const QString &line, int) {
            return TableImport::LineStatement { QStringLiteral("insert into sampa(written,spoken) values (?,?)"),
                { TableImport::field(line, 1), TableImport::field(line, 2) }, QString() };
        },
        [](const QString &line, const QString &reason) {
            return reason + TableImport::field(line, 1) + TableImport::field(line, 2);
        },
        false, {} });
}
