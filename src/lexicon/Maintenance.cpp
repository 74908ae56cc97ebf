#include "lexicon/Maintenance.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/SignID.h"
#include "lexicon/TableImport.h"
#include "platform/Prompter.h"

#include <QSaveFile>

namespace {
const QString SignColumns = QStringLiteral("signID,gloss,hamnosys,pos,mouthing,allowSRC,allowGOL,allowLOC");

TableImport::LineStatement signStatement(const LexiconGateway &db, const QString &line)
{
    using TableImport::field;
    const std::optional<qlonglong> signID = SignID::parse(field(line, 1));
    if (!signID)
        return { QString(), {}, Maintenance::NotAWholeNumber() };
    // The flags are the program's own literals, in the store's form.
    return { QStringLiteral("insert into sign(") + SignColumns + QStringLiteral(") values (?,?,?,?,?,")
            + db.Boolean2DatabaseString(field(line, 6)) + QLatin1Char(',') + db.Boolean2DatabaseString(field(line, 7))
            + QLatin1Char(',') + db.Boolean2DatabaseString(field(line, 8)) + QLatin1Char(')'),
        { *signID, field(line, 2), field(line, 3), field(line, 4), field(line, 5) }, QString() };
}
// The export's text, built whole before the file is touched; none when the
// query failed (after the gateway's message).
std::optional<QString> signFileText()
{
    LexiconGateway &db = LexiconGateway::required();
    std::unique_ptr<RowSet> rows
        = db.SQLSelect(QStringLiteral("SELECT ") + SignColumns + QStringLiteral(" FROM sign"), true);
    if (!rows)
        return std::nullopt;
    QString text;
    for (; !rows->atEnd(); rows->moveNext()) {
        for (int column = 1; column <= 5; ++column)
            text += rows->field(column) + QLatin1Char('\t');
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
    TableImport::run({ QStringLiteral("classifiers.txt"), TextLines::Encoding::Unknown,
        QStringLiteral("classifiers.txt missing"), QStringLiteral("delete from classifier"),
        [](const QString &line) {
            return TableImport::LineStatement { QStringLiteral("insert into classifier(name,hamnosys) values (?,?)"),
                { TableImport::field(line, 1), TableImport::field(line, 2) }, QString() };
        },
        [](const QString &, const QString &reason) { return reason + QStringLiteral(" (classifier import)"); } });
}

void Maintenance::ImportSigns()
{
    const LexiconGateway &db = LexiconGateway::required();
    TableImport::run(
        { QStringLiteral("import1.txt"), TextLines::Encoding::Unknown, QStringLiteral("Import1 File missing"),
            QStringLiteral("delete from sign"), [&db](const QString &line) { return signStatement(db, line); },
            [](const QString &line, const QString &reason) {
                return QStringLiteral("Fehler bei ") + TableImport::field(line, 1) + QLatin1Char(':') + reason;
            } });
}

QString Maintenance::ExportSigns(const QString &folder)
{
    const QString path = Prompter::instance().saveFileName(QStringLiteral("Export Signs"), folder,
        QStringLiteral("Export1"), QStringLiteral("Text (*.txt);;All files (*)"));
    if (path.isEmpty()) {
        Prompter::instance().message(QStringLiteral("Export1.txt missing"));
        return path;
    }
    // The file is opened before the query, so that one that cannot be
    // written ends the export without querying; an existing file stays whole
    // until the whole text is in.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Prompter::instance().message(QStringLiteral("The export file could not be written: ") + file.errorString());
        return path;
    }
    const std::optional<QString> text = signFileText();
    if (!text) {
        file.cancelWriting();
        return path;
    }
    const QByteArray bytes = text->toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        Prompter::instance().message(QStringLiteral("The export file could not be written: ") + file.errorString());
    return path;
}
