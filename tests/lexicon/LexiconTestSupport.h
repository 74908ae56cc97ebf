#pragma once

#include "lexicon/ConnectionSettings.h"
#include "support/TestServers.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

class DBConnect;
class QDialog;

namespace LexiconTestSupport {

// Texts that break statements built by pasting values together, and the
// literals the gateway's rewrites must leave alone.
QStringList hostileTexts();

// A connection of the test's own, beside the gateway's, to set up and check.
class Direct
{
public:
    Direct(const QString &driver, const QString &database, const std::optional<ServerCoordinates> &server = {},
        const QString &user = {}, const QString &password = {});
    ~Direct();
    bool isOpen() const { return m_db.isOpen(); }
    QString error() const { return m_error; }
    // Runs statements, stopping at the first failure (recorded in error()).
    bool exec(const QStringList &statements);
    bool exec(const QString &statement) { return exec(QStringList { statement }); }
    bool runScript(const QString &path);
    // Runs one statement with bound values.
    bool execBound(const QString &statement, const QVariantList &values);
    // The first column of the first row as text; empty without a row.
    QString value(const QString &query);
    QStringList column(const QString &query);

private:
    QString m_name;
    QSqlDatabase m_db;
    QString m_error;
};

ConnectionSettings serverSettings(const QString &type, const ServerCoordinates &server);

// The text of a connection file for the settings, keys in odd letter case.
QByteArray connectionFile(const ConnectionSettings &settings);

// Fills the dialog's fields as a person would and presses Connect; returns
// the dialog's result for RecordingPrompter::queueModal.
int answerDialog(QDialog *dialog, const ConnectionSettings &settings);
// Presses Cancel.
int cancelDialog(QDialog *dialog);
// Picks a type in the popup the way a person's choice does.
void chooseType(DBConnect &dialog, const QString &type);

// The administrator of the lexicon-server stand-in.
std::optional<ServerCoordinates> lexiconServerAdmin();

} // namespace LexiconTestSupport
