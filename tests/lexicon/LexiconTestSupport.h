#pragma once

#include "lexicon/ConnectionSettings.h"
#include "lexicon/LexiconGateway.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/TestFolder.h"
#include "support/TestServers.h"
#include "support/WindowSeams.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

#include <memory>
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
    // Closes and opens the connection again: on a local file, the one now at
    // its path.
    bool reopen();
    // Runs statements, stopping at the first failure (recorded in error()).
    bool exec(const QStringList &statements);
    bool exec(const QString &statement) { return exec(QStringList { statement }); }
    bool runScript(const QString &path);
    // Runs one statement with bound values.
    bool execBound(const QString &statement, const QVariantList &values);
    // The first column of the first row as text; empty without a row.
    QString value(const QString &query);
    QStringList column(const QString &query);
    // Every row of a query, each as its fields' texts.
    QList<QStringList> rows(const QString &query);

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

// The three kinds of store the editor writes.
enum class Store { Local, MySQL, PostgreSQL };
std::string storeName(const testing::TestParamInfo<Store> &info);

class FreshStore;

// A fresh lexicon of each kind of store, made from the repository's schema
// script for it (a local file in the test's folder, or the test servers'
// databases with the tables dropped first), and a gateway for it.
class StoreFixture : public testing::TestWithParam<Store>
{
protected:
    StoreFixture();
    ~StoreFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Connects the fixture's gateway and makes it the current one.
    void connectGateway();
    // Once the test folder is made, before the store is: a test may prepare
    // the place of a local store (m_localName) there.
    virtual void prepareFolder() { }

    QStringList sampaRows();
    // Every row of table sign, in signID order: the eight columns joined by
    // "|", the flags written 1 or 0.
    QStringList signRows();
    // Adds a sign with the flags given as 1 or 0.
    void insertSign(int signID, const QString &gloss, const QString &hamnosys = QString(),
        const QString &pos = QString(), const QString &mouthing = QString(),
        const QString &flags = QStringLiteral("000"));

    // What the test folder holds, set before SetUp (the program's data files
    // for tests that need the HamNoSys tables).
    TestFolder::Contents m_folderContents = TestFolder::Contents::Empty;
    std::unique_ptr<TestFolder> m_folder;
    // A local store's file, relative to the test folder.
    QString m_localName = QStringLiteral("lexicon.rsd");
    std::unique_ptr<FreshStore> m_store;
    Direct *m_direct = nullptr;
    ConnectionSettings m_settings;
    RecordingPrompter m_prompter;
    LexiconGateway m_gateway;
    std::optional<CurrentGatewayScope> m_currentGateway;
};

// A store with eight sample signs (1 HAUS, 2 HAND, 3 HAUT, 4 ZEBRA, 5 ÄRGER,
// 6 ÜBER, 7 O'NEIL, 8 HALLO), the gateway connected and current, and the
// HamNoSys tables loaded from the program's data files.
class SampleSignsFixture : public StoreFixture
{
protected:
    void SetUp() override;
    // Adds the eight sample signs.
    void insertSampleSigns();
};

// An empty local lexicon in a folder of its own, its gateway current.
class LocalLexicon
{
public:
    LocalLexicon();
    bool isConnected() const { return m_current.has_value(); }
    LexiconGateway &gateway() { return m_gateway; }
    TestFolder &folder() { return m_folder; }

private:
    TestFolder m_folder;
    LexiconGateway m_gateway;
    std::optional<CurrentGatewayScope> m_current;
};

// The lexicon-server stand-in, set up afresh from the repository's script by
// its administrator, and the editor connected to it as the program connects
// (from a connection file naming the server type), with a role that may only
// read; the gateway is the current one.
class StandInFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // What the test folder holds, set before SetUp.
    TestFolder::Contents m_folderContents = TestFolder::Contents::Empty;
    std::unique_ptr<TestFolder> m_folder;
    RecordingPrompter m_prompter;
    LexiconGateway m_gateway;
    ConnectionSettings m_settings;
    std::optional<CurrentGatewayScope> m_currentGateway;
};

} // namespace LexiconTestSupport
