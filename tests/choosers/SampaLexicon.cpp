/*
 * Builds a temporary SQLite lexicon from a word list and puts its gateway in place of the current
 * one. The constructor fills the file over a connection of its own before the gateway opens it;
 * the destructor restores the gateway found at construction, so overlapping objects must be
 * destroyed in reverse order.
 */
#include "SampaLexicon.h"

#include <QSqlDatabase>
#include <QSqlQuery>

SampaLexicon::SampaLexicon(const Words &words)
{
    const QString path = m_folder.filePath(QStringLiteral("words.rsd"));
    const QString setup = QStringLiteral("sampa-lexicon-setup");
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), setup);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // The gateway opens a file only when it holds a sign table.
            filled = query.exec(QStringLiteral("create table sign (signID integer primary key, gloss text)"))
                && query.exec(QStringLiteral("create table sampa (written text, spoken text)"))
                && query.prepare(QStringLiteral("insert into sampa (written, spoken) values (?, ?)"));
            for (const auto &[written, spoken] : words) {
                query.addBindValue(written);
                query.addBindValue(spoken);
                // After the first failure no further row is inserted, and isOpen() will return
                // false.
                filled = filled && query.exec();
            }
            db.close();
        }
    }
    // The inner block has ended by now because Qt wants no database or query object left on a
    // connection that is removed.
    QSqlDatabase::removeDatabase(setup);
    ConnectionSettings settings;
    settings.type = QStringLiteral("REALSqlDatabase");
    settings.name = path;
    m_open = filled && m_gateway.attempt(settings);
    m_previous = LexiconGateway::current();
    LexiconGateway::setCurrent(&m_gateway);
}

SampaLexicon::~SampaLexicon()
{
    LexiconGateway::setCurrent(m_previous);
}
