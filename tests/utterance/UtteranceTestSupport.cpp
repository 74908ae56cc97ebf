/*
 * Builds what the utterance window tests share: a small SQLite lexicon on disk, a signed text
 * around given utterances, an opened utterance window and the texts of one table column. The
 * lexicon file is written through a setup connection of its own, which is closed and removed
 * before the gateway attempts its own connection to the file. From then on the gateway stays
 * current until the TestLexicon is destroyed.
 */
#include "UtteranceTestSupport.h"

#include "document/windows/TextWindow.h"
#include "support/TestFolder.h"
#include "utterance/windows/SignTableModel.h"
#include "utterance/windows/UtteranceWindow.h"
#include "utterance/windows/UtteranceWindows.h"
#include "windowkit/WindowGlobals.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace UtteranceTestSupport {

TestLexicon::TestLexicon(const TestFolder &folder, const QStringList &rows, bool withHamNoSysColumn)
{
    const QString path = folder.filePath(QStringLiteral("lexicon.rsd"));
    // An earlier TestLexicon in the same folder leaves its file behind, and CREATE TABLE would
    // fail on it.
    QFile::remove(path);
    {
        // The block ends db and query before removeDatabase below, since Qt wants no live handle
        // or query on a connection it removes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-lexicon-setup"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        const QString columns = withHamNoSysColumn ? QStringLiteral("hamnosys TEXT,") : QString();
        EXPECT_TRUE(query.exec(QStringLiteral("CREATE TABLE sign (signID INTEGER PRIMARY KEY NOT NULL, gloss TEXT, "
                                              "pos TEXT, %1 mouthing TEXT, allowSRC BOOLEAN, allowGOL BOOLEAN, "
                                              "allowLOC BOOLEAN)")
                                   .arg(columns)))
            << query.lastError().text().toStdString();
        for (const QString &row : rows) {
            QStringList fields = row.split(QLatin1Char('|'));
            // Short rows are filled up with empty fields: "12|HOUSE" becomes 7 fields, the last
            // five of them empty.
            while (fields.size() < 7)
                fields.append(QString());
            // Field 2 is the notation; without it six values are left for the six placeholders.
            if (!withHamNoSysColumn)
                fields.removeAt(2);
            query.prepare(withHamNoSysColumn
                    ? QStringLiteral("INSERT INTO sign (signID, gloss, hamnosys, mouthing, allowSRC, allowGOL, "
                                     "allowLOC) VALUES (?, ?, ?, ?, ?, ?, ?)")
                    : QStringLiteral("INSERT INTO sign (signID, gloss, mouthing, allowSRC, allowGOL, allowLOC) "
                                     "VALUES (?, ?, ?, ?, ?, ?)"));
            for (const QString &field : fields.mid(0, withHamNoSysColumn ? 7 : 6))
                query.addBindValue(field);
            EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-lexicon-setup"));
    ConnectionSettings settings;
    settings.type = QStringLiteral("REALSqlDatabase");
    settings.name = QStringLiteral("lexicon.rsd");
    EXPECT_TRUE(m_gateway.attempt(settings)) << m_gateway.connectionErrorMessage().toStdString();
    // The scope keeps the gateway's address. It is declared after the gateway, so it is destroyed
    // before it.
    m_scope = std::make_unique<CurrentGatewayScope>(&m_gateway);
}

TestLexicon::~TestLexicon() = default;

QByteArray document(const QString &utterances)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
                           "<signedtext database=\"lexicon.rsd\" language=\"sgn-gb\" spokenlanguage=\"en\">")
        + utterances + QStringLiteral("</signedtext>"))
        .toUtf8();
}

UtteranceWindow *openRow(TextWindow &father, int row)
{
    UtteranceWindows::Open(father, row);
    // The window is looked up under its row in father, so row must be one that Open gives a window
    // for.
    return WindowGlobals::CastToUtteranceWindow(father.FindUtteranceWindow(row)->asWidget());
}

QStringList column(UtteranceWindow *window, int column)
{
    QStringList cells;
    for (int row = 0; row < window->signsModel()->rowCount(); ++row)
        cells.append(window->signsModel()->cellText(row, column));
    return cells;
}

} // namespace UtteranceTestSupport
