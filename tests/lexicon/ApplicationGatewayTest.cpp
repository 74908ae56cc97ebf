// The application object's database methods, which forward to its gateway.

#include "app/EditorApplication.h"
#include "lexicon/LexiconGateway.h"
#include "platform/windows/RecordingPrompter.h"

#include <gtest/gtest.h>

TEST(ApplicationGateway, BeforeAnyConnectionTheMethodsFailSoftlyAsTheGatewayDoes)
{
    RecordingPrompter prompter;
    // The precondition for everything below: with a valid connection the statements would reach a
    // database instead of failing.
    ASSERT_FALSE(App().gateway().EditorData().isValid());
    EXPECT_EQ(App().SQLSelect(QStringLiteral("select 1"), true), nullptr);
    EXPECT_EQ(prompter.messages(),
        QStringList { QStringLiteral("Error in SQLSelect: Not connected to the Database: select 1") });
    EXPECT_TRUE(App().DatabaseError());
    EXPECT_EQ(App().DatabaseErrorMessage(), LexiconGateway::notConnectedMessage());
    App().SQLExecute(QStringLiteral("delete from sign"));
    EXPECT_TRUE(App().DatabaseError());
    EXPECT_EQ(App().DatabaseErrorMessage(), LexiconGateway::notConnectedMessage());
    EXPECT_EQ(App().SQLValue(QStringLiteral("select 1")), QString());
    // Three failing calls leave two messages in all: the one from SQLSelect checked above, and one
    // more from the two calls after it.
    EXPECT_EQ(prompter.messages().size(), 2);
    EXPECT_FALSE(App().gateway().EditorData().isValid());
}
