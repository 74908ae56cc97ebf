/*
 * Prepares the stores, folders and dialog answers that the lexicon tests run on, and gives them a
 * way to look at a store without going through the gateway. Direct is a separate Qt SQL connection
 * for that purpose, which reports failures through return values and a kept error text. The
 * fixtures build on each other: the folder comes first, then the store, then the settings, and
 * only then can the gateway connect. Once connected, it is registered as the current gateway and
 * must be released before it is destroyed. The dialog helpers type and click in the real widgets,
 * so the connection dialog's own code runs.
 */
#include "LexiconTestSupport.h"
#include "FreshStore.h"

#include "lexicon/SqlText.h"
#include "lexicon/windows/DBConnect.h"
#include "lexicon/windows/LexiconConnector.h"
#include "notation/HamNoSysTokens.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

namespace LexiconTestSupport {

// The texts try to end a literal early, look like flags or statement starts, or hold placeholder
// signs. The last has an emoji, which takes four bytes in UTF-8 and so needs utf8mb4 on MySQL.
// Callers take the count from the list, so texts can be added.
QStringList hostileTexts()
{
    return { QStringLiteral("O'Br\\' OR 1=1 -- é ß \\"), QStringLiteral("\\' OR 1=1 -- "),
        QStringLiteral("'); DROP TABLE lexgw_sign; --"), QStringLiteral("TRUE"), QStringLiteral("false"),
        QStringLiteral("insert into x"), QStringLiteral("FROM sign"), QStringLiteral("\"quoted\" `name` ? $1 :name"),
        QStringLiteral("Grüße 😀 \u0131") };
}

// The random name keeps several connections apart, since Qt finds them by name. A failed open does
// not throw but leaves its text in m_error, so callers check isOpen. Without a server, as for
// SQLite, the database name is a file path.
Direct::Direct(const QString &driver, const QString &database, const std::optional<ServerCoordinates> &server,
    const QString &user, const QString &password)
    : m_name(QUuid::createUuid().toString())
{
    m_db = QSqlDatabase::addDatabase(driver, m_name);
    m_db.setDatabaseName(database);
    if (server) {
        m_db.setHostName(server->host);
        m_db.setPort(server->port);
        // User and password go together: with an empty user both come from the server's
        // coordinates, and the password argument is ignored.
        m_db.setUserName(user.isEmpty() ? server->user : user);
        m_db.setPassword(user.isEmpty() ? server->password : password);
    }
    if (!m_db.open())
        m_error = m_db.lastError().text();
}

Direct::~Direct()
{
    m_db.close();
    // Qt warns that a connection is still in use if it is removed while a QSqlDatabase refers to
    // it, so the member is emptied first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool Direct::reopen()
{
    m_db.close();
    if (m_db.open())
        return true;
    m_error = m_db.lastError().text();
    return false;
}

// Stops at the first statement that fails. No transaction is opened here, so the statements before
// it stay in effect unless the list itself contains one.
bool Direct::exec(const QStringList &statements)
{
    QSqlQuery query(m_db);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            m_error = query.lastError().text() + QStringLiteral(" in: ") + statement;
            return false;
        }
    }
    return true;
}

bool Direct::execBound(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(m_db);
    // A failed prepare still goes through the binding, but exec is then skipped and the error of
    // the prepare is the one reported. Values fill the placeholders by position.
    bool ok = query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    ok = ok && query.exec();
    if (!ok)
        m_error = query.lastError().text() + QStringLiteral(" in: ") + statement;
    return ok;
}

bool Direct::runScript(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read ") + path;
        return false;
    }
    const QString driver = m_db.driverName();
    // How the script is cut into statements depends on the quoting rules, as a semicolon inside a
    // literal must not end one. Any driver other than QSQLITE and QPSQL is treated as MySQL.
    const SqlText::Quoting quoting = driver == QLatin1String("QSQLITE") ? SqlText::Quoting::sqlite()
        : driver == QLatin1String("QPSQL")                              ? SqlText::Quoting::postgreSQL()
                                                                        : SqlText::Quoting::mySQL(true);
    return exec(SqlText::scriptStatements(QString::fromUtf8(file.readAll()), quoting));
}

// Gives the first column of the first row. No row, a NULL and a failed query all come back as
// empty text, and only the last of these sets m_error.
QString Direct::value(const QString &query)
{
    const QStringList values = column(query);
    return values.isEmpty() ? QString() : values.first();
}

// A NULL field becomes an empty text, and a failed query gives an empty list with the reason in
// m_error.
QList<QStringList> Direct::rows(const QString &statement)
{
    QSqlQuery query(m_db);
    QList<QStringList> result;
    if (!query.exec(statement)) {
        m_error = query.lastError().text();
        return result;
    }
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).toString());
        result.append(fields);
    }
    return result;
}

QStringList Direct::column(const QString &statement)
{
    QSqlQuery query(m_db);
    QStringList values;
    if (!query.exec(statement)) {
        m_error = query.lastError().text();
        return values;
    }
    while (query.next())
        values.append(query.value(0).toString());
    return values;
}

ConnectionSettings serverSettings(const QString &type, const ServerCoordinates &server)
{
    ConnectionSettings settings;
    settings.type = type;
    settings.name = server.database;
    settings.host = server.host;
    settings.port = server.port;
    settings.user = server.user;
    settings.password = server.password;
    return settings;
}

// Mixes what the reader of the file has to accept: keys in different letter case, an equals sign,
// colon or tab after the key, both kinds of line end, and a comment line.
QByteArray connectionFile(const ConnectionSettings &settings)
{
    QString text;
    text += QStringLiteral("DATABASE TYPE=") + settings.type + QStringLiteral("\r\n");
    text += QStringLiteral("database name=") + settings.name + QStringLiteral("\r\n");
    text += QStringLiteral("# comment lines begin with no key\n");
    text += QStringLiteral("database IP:") + settings.host + QStringLiteral("\n");
    text += QStringLiteral("Database Port\t") + QString::number(settings.port) + QStringLiteral("\n");
    text += QStringLiteral("database username=") + settings.user + QStringLiteral("\n");
    text += QStringLiteral("database password=") + settings.password + QStringLiteral("\n");
    return text.toUtf8();
}

void chooseType(DBConnect &dialog, const QString &type)
{
    const int index = dialog.dbtypemenu->findText(type);
    dialog.dbtypemenu->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so it is sent by hand to let the dialog react.
    Q_EMIT dialog.dbtypemenu->activated(index);
}

// Plays the user for a queued modal dialog and returns the result the dialog has set. Any other
// dialog gives 0, which is QDialog::Rejected.
int answerDialog(QDialog *dialog, const ConnectionSettings &settings)
{
    auto *connect = qobject_cast<DBConnect *>(dialog);
    if (!connect)
        return 0;
    // The type is chosen first, because the fields are filled only if they are enabled after that
    // choice.
    if (connect->dbtypemenu->currentText() != settings.type)
        chooseType(*connect, settings.type);
    // Clears the field and sends single key presses, so that the widget handles the text as if it
    // had been typed.
    auto type = [](QLineEdit *field, const QString &text) {
        field->clear();
        QTest::keyClicks(field, text);
    };
    if (connect->EditFieldDBName->isEnabled())
        type(connect->EditFieldDBName, settings.name);
    // The host field speaks for port, user and password too: the four are filled together or not
    // at all.
    if (connect->EditFieldHost->isEnabled()) {
        type(connect->EditFieldHost, settings.host);
        type(connect->EditFieldPort, QString::number(settings.port));
        type(connect->EditFieldUser, settings.user);
        type(connect->EditFieldPassword, settings.password);
    }
    QTest::mouseClick(connect->Connect, Qt::LeftButton);
    return connect->result();
}

int cancelDialog(QDialog *dialog)
{
    auto *connect = qobject_cast<DBConnect *>(dialog);
    if (!connect)
        return 0;
    QTest::mouseClick(connect->Cancel, Qt::LeftButton);
    return connect->result();
}

// Takes host, port and database from the lexicon server and replaces only the account. Without a
// server or an admin name in the environment there is no value; an unset password is passed on as
// empty.
std::optional<ServerCoordinates> lexiconServerAdmin()
{
    auto server = TestServers::lexiconServer();
    const QString user = qEnvironmentVariable("ORVIK_TEST_PG_ADMIN_USER");
    if (!server || user.isEmpty())
        return std::nullopt;
    server->user = user;
    server->password = qEnvironmentVariable("ORVIK_TEST_PG_ADMIN_PASSWORD");
    return server;
}

std::string storeName(const testing::TestParamInfo<Store> &info)
{
    switch (info.param) {
    case Store::Local:
        return "Local";
    case Store::MySQL:
        return "MySQL";
    case Store::PostgreSQL:
        return "PostgreSQL";
    }
    return "Unknown";
}

StoreFixture::StoreFixture() = default;
// Defined here, where FreshStore.h is included, because deleting through a unique_ptr needs the
// complete type.
StoreFixture::~StoreFixture() = default;

void StoreFixture::SetUp()
{
    // The folder has to exist before the store, since the local store's file lies inside it.
    m_folder = std::make_unique<TestFolder>(m_folderContents);
    ORVIK_REQUIRE_SERVER(FreshStore::server(GetParam()), FreshStore::serverName(GetParam()));
    prepareFolder();
    m_store = std::make_unique<FreshStore>(GetParam(), m_folder->filePath(m_localName));
    // Borrowed from m_store, so it is valid only as long as the store is.
    m_direct = &m_store->direct();
    ASSERT_TRUE(m_store->error().isEmpty()) << m_store->error().toStdString();
    m_settings = m_store->settings();
    // The program finds a local store by its name in the program's folder.
    if (GetParam() == Store::Local)
        m_settings.name = m_localName;
}

void StoreFixture::TearDown()
{
    // m_currentGateway was given the address of m_gateway, so it is released here, while the
    // gateway still exists.
    m_currentGateway.reset();
}

void StoreFixture::connectGateway()
{
    // Registers the gateway as the current one only after it has connected, so a failed attempt
    // leaves none registered.
    ASSERT_TRUE(m_gateway.attempt(m_settings)) << m_gateway.connectionErrorMessage().toStdString();
    m_currentGateway.emplace(&m_gateway);
}

// Joins the two columns with a bar, so café with k{feI reads café|k{feI. MySQL by default takes ||
// as a logical or, hence concat for the servers and || for the local store. Sorted because the
// queries ask for no order.
QStringList StoreFixture::sampaRows()
{
    QStringList rows = m_direct->column(QStringLiteral("select concat(written, '|', spoken) from sampa"));
    if (GetParam() == Store::Local)
        rows = m_direct->column(QStringLiteral("select written || '|' || spoken from sampa"));
    rows.sort();
    return rows;
}

QStringList StoreFixture::signRows()
{
    return m_store->signRows(QStringLiteral("1"), QStringLiteral("0"));
}

// The flags text needs at least three characters, and only 1 counts as true: 001 gives false,
// false, true. The row goes in through the store, not the gateway, so no connection of the gateway
// is needed.
void StoreFixture::insertSign(int signID, const QString &gloss, const QString &hamnosys, const QString &pos,
    const QString &mouthing, const QString &flags)
{
    ASSERT_TRUE(m_store->insertSign(signID, gloss, hamnosys, pos, mouthing, flags.at(0) == QLatin1Char('1'),
        flags.at(1) == QLatin1Char('1'), flags.at(2) == QLatin1Char('1')))
        << m_direct->error().toStdString();
}

void StandInFixture::SetUp()
{
    m_folder = std::make_unique<TestFolder>(m_folderContents);
    const auto admin = lexiconServerAdmin();
    const auto reader = TestServers::lexiconServer();
    // Checking the admin is enough for the reader as well, because lexiconServerAdmin gives a
    // value only if the lexicon server has one.
    ORVIK_REQUIRE_SERVER(admin, "The lexicon-server stand-in");
    Direct direct(QStringLiteral("QPSQL"), admin->database, admin, admin->user, admin->password);
    ASSERT_TRUE(direct.isOpen()) << direct.error().toStdString();
    ASSERT_TRUE(direct.runScript(QStringLiteral(ORVIK_LEXICON_SCHEMA_DIR "/lexicon-server-standin.sql")))
        << direct.error().toStdString();
    const QString role = reader->user;
    // The grant on all tables covers only tables that exist at that moment, so it must follow the
    // script. The reader gets no right to write.
    ASSERT_TRUE(direct.exec({ QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA public TO ") + role,
        QStringLiteral("GRANT EXECUTE ON FUNCTION orvik_phrase(integer), orvik_proposal(text), "
                       "upperandunumlaut(text) TO ")
            + role }))
        << direct.error().toStdString();
    m_settings = serverSettings(QStringLiteral("Quenda"), *reader);
    m_folder->write(QStringLiteral("DatabaseConnection.txt"), connectionFile(m_settings));
    ASSERT_TRUE(LexiconConnector::Connect2DB(m_gateway));
    m_currentGateway.emplace(&m_gateway);
}

void StandInFixture::TearDown()
{
    m_currentGateway.reset();
}

void SampleSignsFixture::SetUp()
{
    // Must be set before the base SetUp, which creates the folder from it.
    m_folderContents = TestFolder::Contents::ProgramData;
    StoreFixture::SetUp();
    // A skip or a failed ASSERT in the base SetUp only returns from that function, so it has to be
    // asked for here before the store is used.
    if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure())
        return;
    connectGateway();
    ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
    insertSampleSigns();
}

// The glosses include four that begin with HA, two with umlauts and one with an apostrophe. HAUT
// has no mouthing and the flags 110, and tests can rely on the signIDs 1 to 8.
void SampleSignsFixture::insertSampleSigns()
{
    insertSign(1, QStringLiteral("HAUS"), QStringLiteral("hamflathand,hamextfingeru"), QStringLiteral("N"),
        QStringLiteral("haUs"), QStringLiteral("001"));
    insertSign(2, QStringLiteral("HAND"), QStringLiteral("hamfist"), QStringLiteral("N"), QStringLiteral("hant"));
    insertSign(
        3, QStringLiteral("HAUT"), QStringLiteral("hamfinger2"), QStringLiteral("V"), QString(), QStringLiteral("110"));
    insertSign(4, QStringLiteral("ZEBRA"), QStringLiteral("hamceeall"), QStringLiteral("N"));
    insertSign(5, QStringLiteral("ÄRGER"), QStringLiteral("hamfist"), QStringLiteral("N"));
    insertSign(6, QStringLiteral("ÜBER"), QStringLiteral("hamfist"), QStringLiteral("P"));
    insertSign(7, QStringLiteral("O'NEIL"), QStringLiteral("hamfist"), QStringLiteral("N"));
    insertSign(8, QStringLiteral("HALLO"), QStringLiteral("hamfinger2"), QStringLiteral("I"));
}

// A constructor cannot use ASSERT, so a failed script or connection just leaves m_current empty.
// The file is given its schema through a direct connection first, then the gateway opens it by its
// bare name.
LocalLexicon::LocalLexicon()
{
    Direct direct(QStringLiteral("QSQLITE"), m_folder.filePath(QStringLiteral("lexicon.rsd")));
    if (!direct.runScript(QStringLiteral(ORVIK_LEXICON_SCHEMA_DIR "/sqlite-schema.sql")))
        return;
    ConnectionSettings settings;
    settings.type = QStringLiteral("REALSqlDatabase");
    settings.name = QStringLiteral("lexicon.rsd");
    if (m_gateway.attempt(settings))
        m_current.emplace(&m_gateway);
}

} // namespace LexiconTestSupport
