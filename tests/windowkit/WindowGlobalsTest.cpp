/*
 * Checks the helpers for SQL quoting, text trimming, window casts and window titles. The text
 * helpers are run over small tables of input and result. The cast and title tests need live
 * windows, which they close themselves, as there is no fixture here to do it.
 */
#include "support/WindowTestSupport.h"

#include "platform/IllegalCastException.h"
#include "windowkit/WindowGlobals.h"

#include <QWindow>

#include <gtest/gtest.h>

TEST(WindowGlobalsTest, Escape4SQLDoublesEverySingleQuoteAndNothingElse)
{
    // Each quote is doubled on its own, so two quotes become four; double quotes, backslashes and
    // percent signs pass through unchanged.
    const QList<std::pair<QString, QString>> cases { { "O'Brien", "O''Brien" }, { "''", "''''" },
        { "plain \"text\" \\ %", "plain \"text\" \\ %" }, { "", "" } };
    // The text goes into the failure message as a std::string, because a QString cannot be written
    // to a standard stream.
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(WindowGlobals::Escape4SQL(text), expected) << text.toStdString();
}

TEST(WindowGlobalsTest, ChopRemovesTheLastCharacterWhole)
{
    // The last case ends in a character that takes two UTF-16 units in a QString; removing only
    // one would leave half a surrogate pair. Empty text stays empty.
    const QList<std::pair<QString, QString>> cases { { "abc", "ab" }, { "a", "" }, { "", "" },
        { QString::fromUtf8("ab\xC3\xA9"), "ab" }, { QString::fromUtf8("x\xF0\x9F\x91\x8B"), "x" } };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(WindowGlobals::chop(text), expected) << text.toStdString();
}

TEST(WindowGlobalsTest, CastsKeepNullAndRefuseOtherWindows)
{
    EXPECT_EQ(WindowGlobals::CastToTextWindow(nullptr), nullptr);
    EXPECT_EQ(WindowGlobals::CastToUtteranceWindow(nullptr), nullptr);
    EXPECT_EQ(WindowGlobals::CastToInputManager(nullptr), nullptr);
    ProbeWindow window;
    // A ProbeWindow is none of these three kinds, so the cast raises instead of returning null,
    // which is kept for null input.
    EXPECT_THROW(WindowGlobals::CastToTextWindow(&window), IllegalCastException);
    EXPECT_THROW(WindowGlobals::CastToUtteranceWindow(&window), IllegalCastException);
    EXPECT_THROW(WindowGlobals::CastToInputManager(&window), IllegalCastException);
    EXPECT_EQ(WindowGlobals::CheckedCast<WindowMenuWindow>(&window), &window);
    EXPECT_EQ(WindowGlobals::GetInputManager(), nullptr);
    window.close();
}

TEST(WindowGlobalsTest, TheModifiedMarkTakesTheTitlesPlaceholderWithoutWarnings)
{
    // Static, because a lambda passed as a plain function pointer cannot capture a local; it is
    // cleared as it would outlast a repeated run.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous
        = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
              if (type == QtWarningMsg && text.contains(QStringLiteral("placeholder")))
                  warnings.append(text);
          });
    auto *window = WindowMenuWindow::create<ProbeWindow>(QStringLiteral("Letter.orvik"));
    ASSERT_TRUE(window->windowHandle());
    WindowGlobals::SetWindowModified(window, true);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_EQ(WindowGlobals::WindowTitle(window), "Letter.orvik");
    // The native window shows the mark, while WindowTitle() gives the title without it.
    EXPECT_EQ(window->windowHandle()->title(), "Letter.orvik*");
    // A new title keeps the mark; clearing it removes it.
    WindowGlobals::SetWindowTitle(window, "Renamed.orvik");
    EXPECT_EQ(window->windowHandle()->title(), "Renamed.orvik*");
    WindowGlobals::SetWindowModified(window, false);
    EXPECT_EQ(window->windowHandle()->title(), "Renamed.orvik");
    EXPECT_EQ(WindowGlobals::WindowTitle(window), "Renamed.orvik");
    // The placeholder's own text in a title shows as it is.
    WindowGlobals::SetWindowTitle(window, "a[*]b.orvik");
    WindowGlobals::SetWindowModified(window, true);
    EXPECT_EQ(window->windowHandle()->title(), "a[*]b.orvik*");
    EXPECT_EQ(WindowGlobals::WindowTitle(window), "a[*]b.orvik");
    window->close();
    // Restored after the close, so that warnings raised while closing are collected too.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList());
}
