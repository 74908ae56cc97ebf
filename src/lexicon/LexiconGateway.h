#pragma once

#include "lexicon/ConnectionSettings.h"
#include "lexicon/RowSet.h"
#include "lexicon/SqlText.h"
#include "lexicon/StoreFailure.h"

#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class NativeConnection;
class SocketDeadline;

// The one lexicon connection and every query and statement that reaches it.
// It hides the differences between the four kinds of store: a local database
// file ("REALSqlDatabase"), a MySQL server ("mySQLDatabase"), a PostgreSQL
// server ("postgreSQLDatabase") and the read-only lexicon server ("Quenda").
//
// Statements are program text; every value from a person, a file, a document
// or a row goes in as a bound value ("?" placeholders, values in order). The
// rewrites of a store type act on the statement's own words only, never inside
// quoted literals.
//
// The application owns one gateway and makes it current, so that code below
// the application (the SAMPA import, for one) can reach it.
//
// A server store is given a bounded time for everything: connecting
// (ConnectSeconds), the server's silence during any call, set-up and clean-up
// included (AnswerSeconds: a result that keeps arriving is read however long
// it takes), and a lock that another client holds (LockSeconds). When the
// store reports the connection lost, the gateway opens the same connection
// again before its next statement; it never does so inside a transaction,
// which the lost connection took with it.
class LexiconGateway
{
public:
    enum class StartupResult {
        Connected, // the configuration connected
        Failed, // an attempt was made and failed
        NotTried // no configuration, or one of no known type
    };

    static constexpr int ConnectSeconds = 10;
    static constexpr int AnswerSeconds = 15;
    static constexpr int LockSeconds = 10;
    // A server connection left unused this long is asked whether it still
    // lives before the next statement goes out on it.
    static constexpr int IdleMilliseconds = 1000;

    LexiconGateway();
    ~LexiconGateway();
    LexiconGateway(const LexiconGateway &) = delete;
    LexiconGateway &operator=(const LexiconGateway &) = delete;

    static LexiconGateway *current();
    // The current gateway; raises NilObjectException while there is none.
    static LexiconGateway &required();
    // Returns the gateway it replaces.
    static LexiconGateway *setCurrent(LexiconGateway *gateway);

    // Connection state. EditorData is invalid until the first attempt; after a
    // failed attempt it is that attempt's unopened connection.
    QSqlDatabase EditorData() const { return m_database; }
    QString DatabaseType() const { return m_databaseType; }
    QString databasereference() const { return m_databaseReference; }
    // True from a successful attempt until close(), also while the store has
    // dropped the connection that the next statement opens again.
    bool isConnected() const;
    // Ends the connection: EditorData invalid, no type and no reference, as
    // before the first attempt.
    void close();

    // The configuration found at start-up: "DatabaseConnection.txt" beside the
    // program, or else "SignData.rsd" there as a local database; none without.
    static std::optional<ConnectionSettings> startupConfiguration();
    // For tests: the bound on the server's silence, in force from the next
    // opening of a connection on (AnswerSeconds unless set).
    void setAnswerSeconds(int seconds) { m_answerBound = seconds; }
    // Tries the start-up configuration once, without asking.
    StartupResult connectFromConfiguration();
    // One attempt with the given settings: a new connection object replaces
    // EditorData and is opened. On success DatabaseType and databasereference
    // are set; a type of no known kind makes no attempt and returns false.
    bool attempt(const ConnectionSettings &settings);
    // The client's error text of the last failed attempt.
    QString connectionErrorMessage() const { return m_connectionError; }

    // The database methods of the application.
    std::unique_ptr<RowSet> SQLSelect(const QString &query, bool prefixed, const QVariantList &values = {});
    // SQLSelect without its message: none on a failure, which the error
    // state tells.
    std::unique_ptr<RowSet> quietSelect(const QString &query, const QVariantList &values = {});
    void SQLExecute(const QString &statement, const QVariantList &values = {});
    bool DatabaseError() const { return m_error; }
    QString DatabaseErrorMessage() const { return m_errorMessage; }
    // True when the last failure was not the statement's own: the store was
    // busy, did not answer, dropped the connection or could not be reached.
    // The statements after it would fail alike.
    bool storeUnavailable() const { return m_error && m_unavailable; }
    // True when the last failure ended the transaction that was open: the
    // store rolled it back (a deadlock, a full disk) or it went with the
    // connection. Every write of it is undone, for the reason of
    // transactionEndMessage(); the caller stops and rolls back.
    bool transactionEnded() const { return m_error && m_transactionEnded; }
    QString transactionEndMessage() const { return m_transactionEndMessage; }
    // True when the last failure was a write (or a commit) whose answer was
    // lost after it went out, or that went to a local file another program
    // put aside meanwhile: the store may have done it.
    bool outcomeUnknown() const { return m_error && m_outcomeUnknown; }
    static bool Database2Boolean(const QString &text);
    QString Boolean2DatabaseString(const QString &text) const;
    static QString BooleanString(const QString &text);
    QString SQLValue(const QString &query, const QVariantList &values = {});

    // SQLValue's query prepared once and run again with other bound values,
    // for a reader that asks the same question for many rows in a row.
    // Prefixing and the failure message are SQLValue's. SQLValue reads every
    // row of its query, so a store's failure on any row fails it; value()
    // reads the first row only, and a failure after it goes unseen. On a
    // local database file its questions share one read transaction, so that
    // the file is locked and checked once, not once per question. It belongs
    // to its gateway and must not outlive it.
    class PreparedValue
    {
    public:
        ~PreparedValue();
        PreparedValue(const PreparedValue &) = delete;
        PreparedValue &operator=(const PreparedValue &) = delete;

        // The first column of the first row, or "" (no row, or a failure
        // after its message).
        QString value(const QVariantList &values);

    private:
        friend class LexiconGateway;
        PreparedValue(LexiconGateway &gateway, const QString &statement);
        // Lets go of the query before its connection is dropped.
        void release();
        LexiconGateway &m_gateway;
        QString m_statement;
        std::optional<QSqlQuery> m_query;
        bool m_reading = false;
    };
    std::unique_ptr<PreparedValue> prepareValue(const QString &query);

    // SQLExecute's statement, rewritten and prepared once, run for many rows
    // inside a transaction of the caller. A row that fails leaves the
    // transaction usable for the next one: on PostgreSQL, which refuses every
    // later statement of a transaction after a failure, each row runs under
    // a savepoint. Each run sets the error state as SQLExecute does. It
    // belongs to its gateway and must not outlive it.
    class PreparedStatement
    {
    public:
        ~PreparedStatement();
        PreparedStatement(const PreparedStatement &) = delete;
        PreparedStatement &operator=(const PreparedStatement &) = delete;

        // True when the row was written.
        bool exec(const QVariantList &values);

    private:
        friend class LexiconGateway;
        PreparedStatement(LexiconGateway &gateway, const QString &statement);
        void release();
        LexiconGateway &m_gateway;
        QString m_statement;
        std::optional<QSqlQuery> m_query;
        std::optional<QSqlQuery> m_savepoint;
    };
    // None on the lexicon server, which is never written.
    std::unique_ptr<PreparedStatement> prepareStatement(const QString &statement);
    bool supportsHelper() const;
    bool GaranteesUTF8() const;

    // The lexicon server is only read: the windows that write refuse with
    // readOnlyMessage() while connected to one.
    bool isReadOnly() const;
    static QString readOnlyMessage();
    // On the lexicon server: shows readOnlyMessage() and returns true.
    bool refuseIfReadOnly() const;

    // One transaction around the statements of one action. Nothing happens
    // for the lexicon server, which is never written. A failed commit leaves
    // no transaction open: the store's is rolled back, or went with the
    // connection when the commit's answer was lost (outcomeUnknown()).
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();

    // A stand-in for the store failing, for tests: asked before each call
    // that an action makes of the store (a BEGIN, a statement or query, a
    // COMMIT; not the checks and reconnects in between), and once more after
    // the call was answered. It may act on the store itself and then answer
    // None; any other fault makes the call fail as the store would.
    enum class Fault {
        None,
        Refused, // the statement is refused, nothing done
        Busy, // another program holds what the call needs
        Lost, // the connection is found gone; nothing reaches the store
        EndsTransaction, // refused, and the store rolls back the open transaction
        AnswerLost, // after the call: the store did it, then fell silent
        ConnectionDropped // after the call: the store did it, then closed the connection
    };
    struct FaultPoint
    {
        int call = 0; // counted from 1 since the seam was set
        bool answered = false; // asked after the call was answered
        QString statement;
    };
    using FaultSeam = std::function<Fault(const FaultPoint &)>;
    void setFaultSeam(FaultSeam seam);

    // The statement as last sent to the store (after its rewrites, with its
    // placeholders), or the empty text when the last call sent nothing.
    QString lastStatement() const { return m_lastStatement; }

    // Kinds of store, letter case ignored.
    static bool isLocalType(const QString &type);
    static bool isMySQLType(const QString &type);
    static bool isPostgreSQLType(const QString &type);
    static bool isQuendaType(const QString &type);
    static bool isKnownType(const QString &type);

    // Our own message while there is no open connection.
    static QString notConnectedMessage();
    // Our own messages for a store that cannot serve: another program holds
    // what a statement needs; the server said nothing for the bound on its
    // silence (AnswerSeconds unless a test set another); the connection could
    // not be opened again (followed by the client's reason).
    static QString busyMessage();
    static QString noAnswerMessage(int seconds = AnswerSeconds);
    static QString unreachableMessage();
    // Why a local file that is no lexicon database is refused.
    static QString notALexiconMessage();
    // The local file open is no longer the one at its path.
    static QString fileMovedMessage();
    // Why the writes of a transaction that went with its connection are undone.
    static QString connectionLostMessage();
    // A change whose answer was lost and that could not be looked up since.
    static QString outcomeUnknownMessage();
    // The local file could not be opened again (followed by the reason).
    static QString fileUnreachableMessage();

private:
    class Exchange;

    // The statement as SQLExecute sends it to this store.
    QString rewritten(const QString &statement) const;
    // One call of the store on the open connection, after ensureOpen():
    // once returns the call's error, or none when it succeeded. Sets the
    // error state either way.
    template<typename Call>
    bool call(bool repeatable, Call &&once);
    // Runs the statement and, given rows, reads them, in one exchange.
    bool run(const QString &statement, const QVariantList &values, std::unique_ptr<RowSet> *rows);
    void setError(const QString &message);
    // The error state for a failed call of the exchange, by what the failure
    // says about the store.
    StoreFailure setFailure(const QSqlError &error, Exchange &exchange);
    // The error state for a failure of the given kind.
    void applyFailure(StoreFailure failure, const QString &message);
    // After a failure inside a transaction: whether the store still holds the
    // transaction, or ended it and with it every write so far.
    void noteTransactionEnd(StoreFailure failure, const QSqlError &error, Exchange &exchange);
    static QString lostReason(const QString &clientReason);
    void endTransaction(const QString &reason);
    // The local file open is no longer the lexicon: the store cannot serve
    // (and an open transaction is lost) until the file at the path is opened.
    void noteFileMoved();
    // Rolls back whatever the store holds open; a connection on which that
    // fails is given up, so that no transaction stays open on it.
    void rollbackOnStore();
    NativeConnection native() const;
    // The fault seam's answer for the call about to be made (or just made).
    Fault askFaultSeam(int call, bool answered);
    // The error an injected fault stands for, after acting it out on the
    // store; none for a fault that lets the call run.
    std::optional<QSqlError> injectedBefore(Fault fault);
    // Ends, on the server, the sessions the gateway gave up, so that their
    // transactions and locks go with them.
    void endAbandonedSessions();
    // Before a statement: a connection the store dropped is opened again, and
    // one left idle for a while is asked first whether it still lives, so that
    // the first action after a server's restart works. False, with the error
    // state set, when there is no connection to run on.
    bool ensureOpen();
    bool reopen();
    // Opens a connection of the settings' type, its session set up.
    bool open(const ConnectionSettings &settings);
    void watchSocket();
    // SQLSelect's message for the failure in the error state.
    void showSelectError(const QString &statement) const;
    void clearError();
    void dropConnection();
    bool openLocal(const ConnectionSettings &settings);
    bool openServer(const QString &driver, const QString &options, const ConnectionSettings &settings);
    // The end of a server's opening and session set-up, watched by the
    // exchange: a connection whose socket was shut down is none, and an
    // opening that ran out of time says that the server did not answer.
    bool openedInTime(bool connected, Exchange &exchange);
    // Runs the statement (if any), then reads one setting whose value tells
    // whether a backslash escapes in the session's literals.
    bool setUpSession(const QString &statement, const QString &query, bool backslashEscapes(const QString &));
    bool setUpMySQLSession();
    void noteServerStart();
    bool setUpPostgreSQLSession();

    QString m_connectionPrefix;
    int m_attempts = 0;
    // The bound on silence set for the next opening, and the one in force.
    int m_answerBound = AnswerSeconds;
    int m_answerSeconds = AnswerSeconds;
    QSqlDatabase m_database;
    // What the connection in use was opened with, to open it again; none
    // before a successful attempt and after close().
    std::optional<ConnectionSettings> m_settings;
    // The store dropped the connection (or a call was cut off).
    bool m_lost = false;
    bool m_inTransaction = false;
    bool m_unavailable = false;
    bool m_transactionEnded = false;
    QString m_transactionEndMessage;
    bool m_outcomeUnknown = false;
    // A savepoint's rollback that failed after a row's own failure: the
    // transaction cannot go on.
    QSqlError m_savepointFailure;
    FaultSeam m_faultSeam;
    int m_faultCalls = 0;
    // What names the open server session (its id and when it began), and the
    // sessions given up that may still run on the server.
    QVariantList m_session;
    QList<QVariantList> m_abandonedSessions;
    // When the last exchange with the store ended.
    QElapsedTimer m_lastExchange;
    std::unique_ptr<SocketDeadline> m_deadline;
    QList<PreparedValue *> m_preparedValues;
    QList<PreparedStatement *> m_preparedStatements;
    QString m_databaseType;
    QString m_databaseReference;
    QString m_connectionError;
    bool m_error = false;
    QString m_errorMessage;
    QString m_lastStatement;
    // How the open connection reads literals and comments.
    SqlText::Quoting m_quoting;
};
