// Every write action of the lexicon (Save Changes, Duplicate and Delete in the
// "Signs Database" window, New Sign's insert, Import Signs and the classifier
// and SAMPA imports) with a failure made to happen at each of its calls in
// turn (BEGIN, each statement or query, COMMIT, or just after one went out),
// of every kind, on every store. After each: the store holds what the user
// was told was done and nothing else (an unknown outcome all of it or none),
// the user was told once, and the next action on the same gateway works.

#include "UpdateDBFixture.h"

#include "lexicon/LexiconGateway.h"
#include "lexicon/LostAnswers.h"
#include "lexicon/Maintenance.h"
#include "lexicon/SAMPALookup.h"
#include "signentry/SignInsertion.h"
#include "support/SmallDisk.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>

using namespace LexiconTestSupport;
using Fault = LexiconGateway::Fault;

namespace {

enum class Failure {
    // The gateway's stand-ins for the store failing, before the call.
    Refused,
    Busy,
    Lost,
    EndsTransaction,
    // Its stand-ins once the store has done the call.
    AnswerLost,
    ConnectionDropped,
    // Another client ends the gateway's server session before the call.
    SessionEnded,
    // Another program puts a copy of the lexicon as it is at its path, or
    // deletes it, before the call; or copies it before the call and puts
    // the copy there (deletes the file) after it.
    FileReplaced,
    FileDeleted,
    FileReplacedDuringTheCall,
    FileDeletedDuringTheCall,
    // The local file's disk has no byte left before the call.
    DiskFull
};

const char *name(Failure failure)
{
    switch (failure) {
    case Failure::Refused:
        return "Refused";
    case Failure::Busy:
        return "Busy";
    case Failure::Lost:
        return "Lost";
    case Failure::EndsTransaction:
        return "EndsTransaction";
    case Failure::AnswerLost:
        return "AnswerLost";
    case Failure::ConnectionDropped:
        return "ConnectionDropped";
    case Failure::SessionEnded:
        return "SessionEnded";
    case Failure::FileReplaced:
        return "FileReplaced";
    case Failure::FileDeleted:
        return "FileDeleted";
    case Failure::FileReplacedDuringTheCall:
        return "FileReplacedDuringTheCall";
    case Failure::FileDeletedDuringTheCall:
        return "FileDeletedDuringTheCall";
    case Failure::DiskFull:
        return "DiskFull";
    }
    return "?";
}

// What the seam answers for the failure, and whether after the call.
std::optional<Fault> seamFault(Failure failure)
{
    switch (failure) {
    case Failure::Refused:
        return Fault::Refused;
    case Failure::Busy:
        return Fault::Busy;
    case Failure::Lost:
        return Fault::Lost;
    case Failure::EndsTransaction:
        return Fault::EndsTransaction;
    case Failure::AnswerLost:
        return Fault::AnswerLost;
    case Failure::ConnectionDropped:
        return Fault::ConnectionDropped;
    default:
        return std::nullopt;
    }
}

bool happensAfterTheCall(Failure failure)
{
    return failure == Failure::AnswerLost || failure == Failure::ConnectionDropped
        || failure == Failure::FileReplacedDuringTheCall || failure == Failure::FileDeletedDuringTheCall;
}

// Every failure a store can have (the full disk has a test of its own).
QList<Failure> failuresOf(Store store)
{
    if (store == Store::Local)
        return { Failure::Refused, Failure::Busy, Failure::EndsTransaction, Failure::FileReplaced, Failure::FileDeleted,
            Failure::FileReplacedDuringTheCall, Failure::FileDeletedDuringTheCall };
    return { Failure::Refused, Failure::Busy, Failure::Lost, Failure::EndsTransaction, Failure::AnswerLost,
        Failure::ConnectionDropped, Failure::SessionEnded };
}

// What the user was told of a part of an action (a row, or the whole).
enum class Told { Done, NotDone, Unknown };

// An action's report, read right after it ran.
struct Report
{
    QList<std::pair<QString, Told>> parts;
    // The messages about it.
    QStringList messages;
};

// One write action of the table.
struct WriteAction
{
    QString name;
    // Does it as a person would.
    std::function<void()> run;
    std::function<Report()> report;
    // What it shows when all was done.
    QStringList success;
    // The store's rows (of the table it writes) with exactly these parts done.
    std::function<QStringList(const QStringList &done)> expected;
    std::function<QStringList()> stored;
    // The next action on the same gateway, without a fault, checked.
    std::function<void()> next;
    // Its last call fills the window's list again.
    bool refillsList = false;
};

const QStringList Edited { QStringLiteral("HAUS"), QStringLiteral("HAND"), QStringLiteral("HAUT") };

const QByteArray SignFile("10\tHOUSE\thamflathand\tN\thaUs\t1\t0\t1\n11\tTREE\thamfist\tN\t\t0\t0\t0\n12\tCAR\n");
const QStringList SignFileRows { QStringLiteral("10|HOUSE|hamflathand|N|haUs|1|0|1"),
    QStringLiteral("11|TREE|hamfist|N||0|0|0"), QStringLiteral("12|CAR||||0|0|0") };
const QByteArray ClassifierFile("CL-A\thamflathand\nCL-B\thamfist\nCL-C\thamceeall\n");
const QStringList ClassifierRows { QStringLiteral("CL-A|hamflathand"), QStringLiteral("CL-B|hamfist"),
    QStringLiteral("CL-C|hamceeall") };
const QStringList OldClassifierRows { QStringLiteral("OLD|hamfist") };
const QByteArray SampaFile("a\tA\nb\tB\n\xe9\t\xc9\n");
const QStringList SampaRows { QStringLiteral("a|A"), QStringLiteral("b|B"), QStringLiteral("é|É") };
const QStringList OldSampaRows { QStringLiteral("old|OLD") };

// The line of a row's report: it ends naming the operation and the gloss.
QString lineAbout(const QStringList &messages, const QString &operation, const QString &gloss)
{
    const QString end = QStringLiteral(" (") + operation + QLatin1Char(' ') + gloss + QLatin1Char(')');
    for (const QString &message : messages) {
        for (const QString &line : message.split(QLatin1Char('\n'))) {
            if (line.endsWith(end))
                return line;
        }
    }
    return QString();
}

bool saysUnknown(const QString &text)
{
    return text.contains(LexiconGateway::outcomeUnknownMessage());
}

// What a row's line (or its absence) tells.
Told toldByLine(const QString &line)
{
    if (line.isEmpty() || line.contains(LostAnswers::stored(QString())))
        return Told::Done;
    return saysUnknown(line) ? Told::Unknown : Told::NotDone;
}

// What a whole action's message tells, given whether it says it was done.
Told toldByMessage(bool done, const QStringList &messages)
{
    if (done)
        return Told::Done;
    return !messages.isEmpty() && saysUnknown(messages.first()) ? Told::Unknown : Told::NotDone;
}

QStringList withField(QStringList rows, const QString &gloss, int field, const QString &value)
{
    for (QString &row : rows) {
        QStringList fields = row.split(QLatin1Char('|'));
        if (fields.value(1) == gloss) {
            fields[field] = value;
            row = fields.join(QLatin1Char('|'));
        }
    }
    return rows;
}

QStringList without(QStringList rows, const QStringList &glosses)
{
    rows.removeIf([&](const QString &row) { return glosses.contains(row.section(QLatin1Char('|'), 1, 1)); });
    return rows;
}

// The rows with a copy of the gloss's row added under the next signID.
QStringList withCopy(QStringList rows, const QString &gloss)
{
    qlonglong highest = 0;
    QString copied;
    for (const QString &row : std::as_const(rows)) {
        highest = std::max(highest, row.section(QLatin1Char('|'), 0, 0).toLongLong());
        if (row.section(QLatin1Char('|'), 1, 1) == gloss)
            copied = row;
    }
    rows.append(QString::number(highest + 1) + QLatin1Char('|') + copied.section(QLatin1Char('|'), 1));
    return rows;
}

std::string text(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

class WriteFaultsTest : public UpdateDBFixture
{
protected:
    void SetUp() override
    {
        UpdateDBFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows the gateway left locked fail a case at once, not the run.
        const QString lockWait = GetParam() == Store::MySQL ? QStringLiteral("SET SESSION innodb_lock_wait_timeout = 3")
            : GetParam() == Store::PostgreSQL               ? QStringLiteral("SET lock_timeout = '3s'")
                                                            : QString();
        ASSERT_TRUE(lockWait.isEmpty() || m_direct->exec(lockWait)) << m_direct->error().toStdString();
        m_folder->write(QStringLiteral("import1.txt"), SignFile);
        m_folder->write(QStringLiteral("classifiers.txt"), ClassifierFile);
        m_folder->write(QStringLiteral("sampa.txt"), SampaFile);
        m_copy = m_folder->filePath(QStringLiteral("copy.rsd"));
        m_backup = m_folder->filePath(QStringLiteral("backup.rsd"));
        m_sample = signRows();
    }

    void TearDown() override
    {
        m_gateway.setFaultSeam({});
        UpdateDBFixture::TearDown();
    }

    // Each step of the action (counted in a run without a fault) failing in
    // each way, from the same store and window each time.
    void table(const WriteAction &action, const QList<Failure> &failures)
    {
        resetStore();
        QStringList steps;
        m_gateway.setFaultSeam([&](const LexiconGateway::FaultPoint &point) {
            if (!point.answered)
                steps.append(point.statement);
            return Fault::None;
        });
        m_prompter.clear();
        action.run();
        m_gateway.setFaultSeam({});
        {
            SCOPED_TRACE(action.name.toStdString() + " without a fault");
            const Report report = action.report();
            for (const auto &[part, told] : report.parts)
                EXPECT_EQ(told, Told::Done) << part.toStdString();
            expectTruth(action, report, false);
        }
        ASSERT_FALSE(steps.isEmpty());
        for (int step = 1; step <= steps.size(); ++step) {
            for (const Failure failure : failures) {
                // The call's statement, or for BEGIN and COMMIT the one
                // before them.
                SCOPED_TRACE(QStringLiteral("%1 on %2, step %3 of %4 (last statement \"%5\"): %6")
                                 .arg(action.name, QString::fromStdString(storeName({ GetParam(), 0 })))
                                 .arg(step)
                                 .arg(steps.size())
                                 .arg(steps.at(step - 1).left(60), QLatin1String(name(failure)))
                                 .toStdString());
                tryCase(action, step, failure, action.refillsList && step == steps.size());
                if (HasFatalFailure())
                    return;
            }
        }
    }

    void tryCase(const WriteAction &action, int step, Failure failure, bool listRefill)
    {
        resetStore();
        if (HasFatalFailure())
            return;
        const QString session = failure == Failure::SessionEnded ? sessionID() : QString();
        bool happened = false;
        m_gateway.setFaultSeam([&](const LexiconGateway::FaultPoint &point) {
            if (happened || point.call != step)
                return Fault::None;
            if (!point.answered)
                prepare(failure);
            if (point.answered != happensAfterTheCall(failure))
                return Fault::None;
            happened = true;
            return act(failure, session);
        });
        m_prompter.clear();
        action.run();
        m_gateway.setFaultSeam({});
        ASSERT_TRUE(happened) << "the failure never happened";
        const Report report = action.report();
        // Its transaction is over: no journal of it is left beside a local
        // lexicon, where the next program to open the file there would roll
        // it into that file.
        EXPECT_FALSE(QFile::exists(lexiconPath() + QStringLiteral("-journal")));
        restore();
        expectTruth(action, report, listRefill);

        m_prompter.clear();
        action.next();
    }

    // Before the call of a failure that acts after it.
    void prepare(Failure failure)
    {
        if (failure == Failure::FileReplacedDuringTheCall || failure == Failure::FileDeletedDuringTheCall)
            copyLexicon(m_copy);
    }

    // The failure acted out on the store, or the seam's fault for it.
    Fault act(Failure failure, const QString &session)
    {
        if (const std::optional<Fault> fault = seamFault(failure))
            return *fault;
        switch (failure) {
        case Failure::SessionEnded:
            endSession(session);
            break;
        case Failure::FileReplaced:
            copyLexicon(m_copy);
            moveOverLexicon(m_copy);
            break;
        case Failure::FileReplacedDuringTheCall:
            moveOverLexicon(m_copy);
            break;
        case Failure::FileDeleted:
            copyLexicon(m_backup);
            EXPECT_TRUE(QFile::remove(lexiconPath()));
            break;
        case Failure::FileDeletedDuringTheCall:
            EXPECT_TRUE(QFile::rename(m_copy, m_backup));
            EXPECT_TRUE(QFile::remove(lexiconPath()));
            break;
        case Failure::DiskFull:
            EXPECT_TRUE(m_disk && m_disk->fill());
            break;
        default:
            break;
        }
        return Fault::None;
    }

    // After the action: a deleted lexicon is put back as it was when it
    // went, the full disk gets room again.
    void restore()
    {
        if (QFile::exists(m_backup))
            moveOverLexicon(m_backup);
        if (m_disk)
            m_disk->release();
    }

    // The store's rows agree with what the user was told, who was told once.
    void expectTruth(const WriteAction &action, const Report &report, bool listRefill)
    {
        QStringList done;
        QStringList unknown;
        for (const auto &[part, told] : report.parts) {
            if (told == Told::Done)
                done.append(part);
            else if (told == Told::Unknown)
                unknown.append(part);
        }
        const bool allDone = done.size() == report.parts.size();
        const QStringList stored = action.stored();
        const QStringList told = action.expected(done);
        if (unknown.isEmpty()) {
            EXPECT_EQ(stored, told) << text(report.messages);
        } else {
            // All of it or none, never a part.
            const QStringList whole = action.expected(done + unknown);
            EXPECT_TRUE(stored == told || stored == whole) << text(stored) << "\nis neither\n"
                                                           << text(told) << "\nnor\n"
                                                           << text(whole) << "\n"
                                                           << text(report.messages);
        }
        if (listRefill && allDone && report.messages.size() > 1) {
            // Done, and then the list's query failed: the list reports it as
            // it reports any failed query, the reason last.
            ASSERT_EQ(report.messages.size(), 3) << text(report.messages);
            EXPECT_TRUE(
                report.messages.at(0).startsWith(QStringLiteral("Error in SQLSelect: ") + report.messages.at(2)))
                << text(report.messages);
            EXPECT_TRUE(report.messages.at(1).startsWith(QStringLiteral("QueryListBox::RunQuery: SQL error? ")))
                << text(report.messages);
            return;
        }
        if (allDone && report.messages.isEmpty()) {
            EXPECT_TRUE(action.success.isEmpty());
            return;
        }
        EXPECT_EQ(report.messages.size(), 1) << text(report.messages);
        if (report.messages.isEmpty())
            return;
        if (allDone && !action.success.isEmpty() && report.messages != action.success)
            ADD_FAILURE() << "done, but told: " << text(report.messages);
        EXPECT_TRUE(unknown.isEmpty() || saysUnknown(report.messages.first())) << text(report.messages);
    }

    // Fault-free, the action stores what the expected rows say and tells
    // what success tells.
    void expectStored(const QStringList &rows, const QStringList &stored, const QStringList &success = {})
    {
        EXPECT_EQ(stored, rows);
        EXPECT_EQ(shown(), success);
    }

    // The messages shown, without the signIDs Delete shows first.
    QStringList shown() const
    {
        static const QRegularExpression signID(QStringLiteral("^-?\\d+$"));
        QStringList messages = m_prompter.messages();
        messages.removeIf([](const QString &message) { return signID.match(message).hasMatch(); });
        return messages;
    }

    // The sample signs, the old classifier and SAMPA rows, and the list
    // searched for "ha" with nothing marked.
    void resetStore()
    {
        ASSERT_TRUE(reread()) << m_direct->error().toStdString();
        ASSERT_TRUE(m_direct->exec({ QStringLiteral("BEGIN"), QStringLiteral("delete from sign"),
            QStringLiteral("delete from classifier"), QStringLiteral("delete from sampa"),
            QStringLiteral("insert into classifier(name,hamnosys) values ('OLD','hamfist')"),
            QStringLiteral("insert into sampa(written,spoken) values ('old','OLD')") }))
            << "the store is held after the action: " << m_direct->error().toStdString();
        insertSampleSigns();
        ASSERT_TRUE(m_direct->exec(QStringLiteral("COMMIT"))) << m_direct->error().toStdString();
        window->signList->listModel()->clearChanged();
        m_prompter.clear();
        search(QStringLiteral("ha"));
        ASSERT_EQ(glosses().size(), 4) << text(m_prompter.messages());
    }

    // The test's own connection reads the lexicon at its path, which another
    // program may have replaced.
    bool reread() { return GetParam() != Store::Local || m_direct->reopen(); }

    QStringList storedSigns()
    {
        EXPECT_TRUE(reread()) << m_direct->error().toStdString();
        return signRows();
    }

    QStringList storedRows(const QString &query)
    {
        EXPECT_TRUE(reread()) << m_direct->error().toStdString();
        QStringList rows;
        for (const QStringList &row : m_direct->rows(query))
            rows.append(row.join(QLatin1Char('|')));
        rows.sort();
        return rows;
    }

    QString lexiconPath() const { return m_folder->filePath(m_localName); }

    // A copy of the lexicon as another program reads it now.
    void copyLexicon(const QString &target)
    {
        QFile::remove(target);
        Direct reader(QStringLiteral("QSQLITE"), lexiconPath());
        EXPECT_TRUE(reader.exec(QStringLiteral("VACUUM INTO '%1'").arg(target))) << reader.error().toStdString();
    }

    void moveOverLexicon(const QString &file)
    {
        EXPECT_EQ(std::rename(QFile::encodeName(file).constData(), QFile::encodeName(lexiconPath()).constData()), 0);
    }

    // The gateway's server session.
    QString sessionID()
    {
        return m_gateway.SQLValue(GetParam() == Store::MySQL ? QStringLiteral("select connection_id()")
                                                             : QStringLiteral("select pg_backend_pid()"));
    }

    // Another client ends the session and waits until the server has.
    void endSession(const QString &session)
    {
        if (GetParam() == Store::PostgreSQL) {
            EXPECT_EQ(m_direct->value(QStringLiteral("select pg_terminate_backend(%1, 5000)").arg(session)),
                QStringLiteral("true"))
                << m_direct->error().toStdString();
            return;
        }
        EXPECT_TRUE(m_direct->exec(QStringLiteral("KILL CONNECTION %1").arg(session)))
            << m_direct->error().toStdString();
        const QString query = QStringLiteral("select count(*) from information_schema.processlist where id = %1");
        QDeadlineTimer deadline(5000);
        while (m_direct->value(query.arg(session)) != QLatin1String("0") && !deadline.hasExpired())
            QThread::msleep(5);
    }

    // The rows' mouthing edited, as the mouth chooser leaves it, and marked.
    void edit(const QStringList &rows, const QString &mouthing)
    {
        for (const QString &gloss : rows) {
            window->signList->setCell(rowOf(gloss), UpdateDB::MouthingColumn, mouthing);
            window->signList->listModel()->setChanged(rowOf(gloss), true);
        }
    }

    // The list again, where a failed query emptied it.
    void listAgain(const QString &gloss)
    {
        if (rowOf(gloss) < 0)
            search(QStringLiteral("ha"));
        m_prompter.clear();
    }

    // The selected rows' glosses in the order the window writes them.
    QStringList selectedGlosses() const
    {
        QStringList glosses;
        for (const int row : window->signList->selectedRowNumbers())
            glosses.append(window->signList->Cell(row, UpdateDB::GlossColumn));
        return glosses;
    }

    // Duplicate or Delete of the rows: each row done, or named with what
    // became of it.
    Report rowByRowReport(const QString &operation)
    {
        Report report { {}, shown() };
        for (const QString &gloss : std::as_const(m_selected))
            report.parts.append({ gloss, toldByLine(lineAbout(report.messages, operation, gloss)) });
        return report;
    }

    WriteAction saveChanges()
    {
        WriteAction action;
        action.name = QStringLiteral("SaveChanges");
        action.refillsList = true;
        action.run = [this] {
            edit(Edited, QStringLiteral("new"));
            select(Edited);
            window->UpdateSign->click();
        };
        action.report = [this] {
            // A row not stored keeps its mark and its edit.
            Report report { {}, shown() };
            for (const QString &gloss : Edited) {
                const int row = rowOf(gloss);
                if (row < 0 || !window->hasChanges(row)) {
                    report.parts.append({ gloss, Told::Done });
                    continue;
                }
                EXPECT_EQ(window->signList->Cell(row, UpdateDB::MouthingColumn), QStringLiteral("new"));
                const QString line = lineAbout(report.messages, QStringLiteral("update"), gloss);
                report.parts.append({ gloss, saysUnknown(line) ? Told::Unknown : Told::NotDone });
            }
            return report;
        };
        action.expected = [this](const QStringList &done) {
            QStringList rows = m_sample;
            for (const QString &gloss : done)
                rows = withField(rows, gloss, 4, QStringLiteral("new"));
            return rows;
        };
        action.stored = [this] { return storedSigns(); };
        action.next = [this] {
            listAgain(Edited.first());
            edit(Edited, QStringLiteral("again"));
            select(Edited);
            window->UpdateSign->click();
            QStringList rows = m_sample;
            for (const QString &gloss : Edited)
                rows = withField(rows, gloss, 4, QStringLiteral("again"));
            expectStored(rows, storedSigns());
            EXPECT_FALSE(window->signList->listModel()->anyChanged());
        };
        return action;
    }

    // Duplicate or Delete of two rows, then of HALLO as the next action.
    WriteAction rowByRow(const QString &name, const QString &operation, QPushButton *UpdateDB::*button,
        const std::function<QStringList(QStringList, const QString &)> &apply)
    {
        WriteAction action;
        action.name = name;
        action.refillsList = true;
        action.run = [this, button] {
            select({ QStringLiteral("HAUS"), QStringLiteral("HAUT") });
            m_selected = selectedGlosses();
            (window->*button)->click();
        };
        action.report = [this, operation] { return rowByRowReport(operation); };
        action.expected = [this, apply](const QStringList &done) {
            QStringList rows = m_sample;
            for (const QString &gloss : std::as_const(m_selected)) {
                if (done.contains(gloss))
                    rows = apply(rows, gloss);
            }
            return rows;
        };
        action.stored = [this] { return storedSigns(); };
        action.next = [this, button, apply] {
            listAgain(QStringLiteral("HALLO"));
            const QStringList before = storedSigns();
            select({ QStringLiteral("HALLO") });
            (window->*button)->click();
            expectStored(apply(before, QStringLiteral("HALLO")), storedSigns());
        };
        return action;
    }

    WriteAction duplicate()
    {
        return rowByRow(QStringLiteral("Duplicate"), QStringLiteral("duplicate"), &UpdateDB::DuplicateSign, withCopy);
    }

    WriteAction deleteRows()
    {
        return rowByRow(QStringLiteral("Delete"), QStringLiteral("delete"), &UpdateDB::DeleteSign,
            [](QStringList rows, const QString &gloss) { return without(rows, { gloss }); });
    }

    WriteAction newSign()
    {
        WriteAction action;
        action.name = QStringLiteral("NewSign");
        action.run = [this] { m_inserted = SignInsertion::insert(&m_gateway, entry(QStringLiteral("NEW"))); };
        action.report = [this] {
            // The dialog shows the outcome's message, and only that.
            EXPECT_EQ(m_prompter.messages(), QStringList());
            const QStringList messages
                = m_inserted.message.isEmpty() ? QStringList() : QStringList { m_inserted.message };
            const Told told = toldByLine(m_inserted.message);
            EXPECT_EQ(m_inserted.stored, told == Told::Done) << m_inserted.message.toStdString();
            return Report { { { QStringLiteral("NEW"), told } }, messages };
        };
        action.expected = [this](const QStringList &done) {
            return done.isEmpty() ? m_sample : m_sample + QStringList { QStringLiteral("9|NEW|hamfist|N|nu|1|0|0") };
        };
        action.stored = [this] { return storedSigns(); };
        action.next = [this] {
            const QStringList before = storedSigns();
            const SignInsertion::Outcome outcome = SignInsertion::insert(&m_gateway, entry(QStringLiteral("NEXT")));
            EXPECT_EQ(outcome.message, QString());
            EXPECT_TRUE(outcome.stored);
            const qlonglong signID
                = before.isEmpty() ? 1 : before.last().section(QLatin1Char('|'), 0, 0).toLongLong() + 1;
            expectStored(before + QStringList { QString::number(signID) + QStringLiteral("|NEXT|hamfist|N|nu|1|0|0") },
                storedSigns());
        };
        return action;
    }

    static SignInsertion::Entry entry(const QString &gloss)
    {
        return { gloss, QStringLiteral("N"), QStringLiteral("hamfist"), QStringLiteral("nu"), true, false, false };
    }

    WriteAction importSigns()
    {
        WriteAction action;
        action.name = QStringLiteral("ImportSigns");
        action.success = { Maintenance::ImportedMessage(int(SignFileRows.size())) };
        action.run = [this] {
            m_prompter.queueAnswer(true);
            m_imported = Maintenance::ImportSigns();
        };
        action.report = [this] {
            EXPECT_LE(m_prompter.questions().size(), 1);
            const QStringList messages = m_prompter.messages();
            return Report { { { QStringLiteral("import"), toldByMessage(m_imported, messages) } }, messages };
        };
        action.expected = [this](const QStringList &done) { return done.isEmpty() ? m_sample : SignFileRows; };
        action.stored = [this] { return storedSigns(); };
        action.next = [this, action] {
            action.run();
            expectStored(SignFileRows, storedSigns(), action.success);
        };
        return action;
    }

    // An import that shows nothing when it is done.
    WriteAction silentImport(const QString &name, const std::function<void()> &run, const QString &query,
        const QStringList &before, const QStringList &after)
    {
        WriteAction action;
        action.name = name;
        action.run = run;
        action.report = [this] {
            const QStringList messages = m_prompter.messages();
            return Report { { { QStringLiteral("import"), toldByMessage(messages.isEmpty(), messages) } }, messages };
        };
        action.expected = [before, after](const QStringList &done) { return done.isEmpty() ? before : after; };
        action.stored = [this, query] { return storedRows(query); };
        action.next = [this, run, query, after] {
            run();
            expectStored(after, storedRows(query));
        };
        return action;
    }

    WriteAction importClassifiers()
    {
        return silentImport(QStringLiteral("ImportClassifiers"), &Maintenance::ImportClassifiers,
            QStringLiteral("select name, hamnosys from classifier"), OldClassifierRows, ClassifierRows);
    }

    WriteAction importSampa()
    {
        return silentImport(QStringLiteral("ImportSampa"), &SAMPA::ImportSampa,
            QStringLiteral("select written, spoken from sampa"), OldSampaRows, SampaRows);
    }

    QStringList m_sample;
    QStringList m_selected;
    SignInsertion::Outcome m_inserted;
    bool m_imported = false;
    // Where another program keeps its copy of the lexicon, and the one it
    // deleted.
    QString m_copy;
    QString m_backup;
    std::optional<SmallDisk> m_disk;
};

// The local lexicon on a small disk of its own, filled before each step.
class FullDiskTest : public WriteFaultsTest
{
protected:
    void prepareFolder() override
    {
        m_disk.emplace(m_folder->filePath(QStringLiteral("disk")), 1 << 20);
        if (m_disk->isMounted())
            m_localName = QStringLiteral("disk/lexicon.rsd");
    }

    void SetUp() override
    {
        WriteFaultsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!m_disk->isMounted()) {
            if (TestServers::serversRequired())
                FAIL() << m_disk->error().toStdString();
            GTEST_SKIP() << m_disk->error().toStdString();
        }
    }
};

} // namespace

TEST_P(WriteFaultsTest, SaveChanges)
{
    table(saveChanges(), failuresOf(GetParam()));
}

TEST_P(WriteFaultsTest, Duplicate)
{
    table(duplicate(), failuresOf(GetParam()));
}

TEST_P(WriteFaultsTest, Delete)
{
    table(deleteRows(), failuresOf(GetParam()));
}

TEST_P(WriteFaultsTest, NewSign)
{
    table(newSign(), failuresOf(GetParam()));
}

TEST_P(WriteFaultsTest, ImportSigns)
{
    table(importSigns(), failuresOf(GetParam()));
}

TEST_P(WriteFaultsTest, ImportClassifiers)
{
    table(importClassifiers(), failuresOf(GetParam()));
}

TEST_P(WriteFaultsTest, ImportSampa)
{
    table(importSampa(), failuresOf(GetParam()));
}

TEST_P(FullDiskTest, EveryAction)
{
    for (const WriteAction &action :
        { saveChanges(), duplicate(), deleteRows(), newSign(), importSigns(), importClassifiers(), importSampa() }) {
        table(action, { Failure::DiskFull });
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, WriteFaultsTest, testing::Values(Store::Local, Store::MySQL, Store::PostgreSQL), storeName);
INSTANTIATE_TEST_SUITE_P(Local, FullDiskTest, testing::Values(Store::Local), storeName);
