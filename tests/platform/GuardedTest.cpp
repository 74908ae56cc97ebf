/*
 * Checks that guarded keeps exceptions from escaping and reports them as text. It returns true
 * when the callable finishes and false when it throws; the text goes to the installed handler, or
 * to the prompter if there is none or the handler itself throws.
 */
#include "platform/Guarded.h"
#include "platform/IllegalCastException.h"
#include "platform/NilObjectException.h"
#include "platform/OutOfBoundsException.h"
#include "platform/windows/RecordingPrompter.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Guarded, EscapingExceptionsBecomeTheInternalErrorMessage)
{
    RecordingPrompter prompter;
    EXPECT_TRUE(guarded([] {}));
    EXPECT_FALSE(guarded([] { throw RuntimeException(QStringLiteral("disk on fire")); }));
    EXPECT_FALSE(guarded([] { throw OutOfBoundsException(); }));
    EXPECT_FALSE(guarded([] { throw std::runtime_error("plain"); }));
    // An int has no message to read, so the fixed text "unknown exception" stands in for it.
    EXPECT_FALSE(guarded([] { throw 42; }));
    EXPECT_EQ(prompter.messages(),
        QStringList({ QStringLiteral("Internal error: disk on fire\nProceed with caution."),
            QStringLiteral("Internal error: OutOfBoundsException\nProceed with caution."),
            QStringLiteral("Internal error: plain\nProceed with caution."),
            QStringLiteral("Internal error: unknown exception\nProceed with caution.") }));
}

TEST(Guarded, PlatformErrorsShareTheRuntimeBase)
{
    // Catches by reference to the base class, which proves the inheritance and still gives the
    // message of the derived object. An empty string would mean that nothing was thrown.
    auto caught = [](auto thrower) {
        try {
            thrower();
        } catch (const RuntimeException &error) {
            return error.message();
        }
        return QString();
    };
    EXPECT_EQ(caught([] { throw NilObjectException(); }), QStringLiteral("NilObjectException"));
    EXPECT_EQ(caught([] { throw IllegalCastException(); }), QStringLiteral("IllegalCastException"));
    EXPECT_EQ(caught([] { throw OutOfBoundsException(QStringLiteral("index 7")); }), QStringLiteral("index 7"));
}

TEST(Guarded, InstalledHandlerTakesOverAndAFailingOneFallsBack)
{
    RecordingPrompter prompter;
    QStringList seen;
    // The handler is global and holds a reference to the local list, so it must be replaced or
    // cleared before the test ends. The nullptr at the end does this and brings back the default
    // message.
    Guard::setUnhandledExceptionHandler([&seen](const QString &message) { seen.append(message); });
    guarded([] { throw RuntimeException(QStringLiteral("one")); });
    EXPECT_EQ(seen, QStringList { QStringLiteral("one") });
    EXPECT_TRUE(prompter.messages().isEmpty());

    Guard::setUnhandledExceptionHandler([](const QString &) { throw std::runtime_error("handler broke"); });
    guarded([] { throw RuntimeException(QStringLiteral("two")); });
    EXPECT_EQ(prompter.messages(), QStringList { Guard::internalErrorText(QStringLiteral("two")) });
    Guard::setUnhandledExceptionHandler(nullptr);
}
