/*
 * Checks that the word list is filled from the current lexicon with the words that contain a text,
 * and what happens when the query fails. The fixture's lexicon becomes current as the fixture is
 * built, so a model made inside a test reads from it without being given it.
 */
#include "choosers/SampaWordModel.h"

#include "SampaLexicon.h"

#include "platform/windows/RecordingPrompter.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
// A local lexicon with a few SAMPA words, current for the test's lifetime.
class SampaWords : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(lexicon.isOpen()); }

    QStringList written(const SampaWordModel &model)
    {
        QStringList words;
        for (int row = 0; row < model.rowCount(); ++row)
            words.append(model.data(model.index(row, 0)).toString());
        return words;
    }

    RecordingPrompter prompter;
    SampaLexicon lexicon { { { "clock", "klQk" }, { "o'clock", "@\"klQk" }, { "hello", "h@\"l@U" },
        { "50%_off", "fIfti" }, { "", "@" } } };
};
} // namespace

TEST_F(SampaWords, WordsContainingTheText)
{
    SampaWordModel model;
    // An apostrophe ends a quoted string in SQL, so the word is found only if the text reaches the
    // query escaped or bound.
    model.FillList(QStringLiteral("o'clock"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.written(0), QStringLiteral("o'clock"));
    EXPECT_EQ(model.spoken(0), QStringLiteral("@\"klQk"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("@\"klQk"));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Written"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Spoken"));

    // Another fill adds to the list.
    model.FillList(QStringLiteral("lock"));
    // The first row is left from the earlier fill, and the same word is listed again: repeats are
    // not removed.
    EXPECT_EQ(written(model), QStringList({ "o'clock", "clock", "o'clock" }));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(SampaWords, EmptyTextListsEveryWordAndPatternsKeepTheirMeaning)
{
    SampaWordModel all;
    all.FillList(QString());
    // The count includes the entry whose written form is empty.
    EXPECT_EQ(all.rowCount(), 5);

    SampaWordModel pattern;
    // As in SQL's LIKE, the underscore stands for one character of any kind, so "h_l" matches the
    // "hel" of "hello".
    pattern.FillList(QStringLiteral("h_l"));
    EXPECT_EQ(written(pattern), QStringList({ "hello" }));

    SampaWordModel none;
    none.FillList(QStringLiteral("zebra"));
    EXPECT_EQ(none.rowCount(), 0);
}

TEST_F(SampaWords, FailedQueryShowsTheGatewaysMessageAndAddsNothing)
{
    QSqlDatabase db = lexicon.gateway().EditorData();
    // Without its table the next select fails although the connection stays open.
    QSqlQuery(db).exec(QStringLiteral("drop table sampa"));
    SampaWordModel model;
    model.FillList(QStringLiteral("clock"));
    EXPECT_EQ(model.rowCount(), 0);
    ASSERT_EQ(prompter.messages().size(), 1);
    EXPECT_TRUE(prompter.messages().first().startsWith(QStringLiteral("Error in SQLSelect: ")));
}
