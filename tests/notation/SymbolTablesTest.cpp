/*
 * Loads the symbol table and the separator table through InitHamNosysTokens and checks the maps,
 * framing strings and conversions that result. InitHamNosysTokens takes no path, so a test sets up
 * its TestFolder, and any files it writes there, before the call. The tables are shared state that
 * outlives a single load, which is why a test that changes a file calls InitHamNosysTokens again
 * before it looks at the result. The ShippedData tests hold the real data files to their rules,
 * while the SymbolTables tests write small files to reach the edge cases.
 */
#include "NotationTestSupport.h"

#include "notation/CaseInsensitiveMap.h"
#include "notation/HamNoSysTokens.h"
#include "platform/OutOfBoundsException.h"
#include "platform/TextLines.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace HamNoSysTokens;

namespace {

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so do not compile in a
// function that returns a list. A failed read is therefore recorded but does not stop the caller,
// which has to check the number of lines before it indexes into them.
QStringList shippedLines(const QString &name)
{
    QStringList lines;
    EXPECT_TRUE(TextLines::read(QStringLiteral(ORVIK_DATA_DIR "/") + name, lines)) << name.toStdString();
    return lines;
}

// The tab-separated fields are a description, the token name, the hexadecimal code and an optional
// file-name code. The four lines differ on purpose: one is complete, one has its code in lower
// case and its file-name code in upper case, one has no fourth field, and one has an empty code
// but still a file-name code. Tests that count entries expect three symbols from it.
const QByteArray kSmallSymbols = "fist\thamfist\tE000\ta\n"
                                 "flat hand\thamflathand\te001\tB\n"
                                 "up\thamextfingeru\tE020\n"
                                 "heading without code\thamnothing\t\tz\n";

} // namespace

TEST(ShippedData, SeparatorFileFramesTokenStringsWithAPlainComma)
{
    QFile file(QStringLiteral(ORVIK_DATA_DIR "/HamSeparators.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bytes are compared exactly because blank lines carry meaning here. The text holds three
    // lines, empty, comma and empty, which become HamSeparators[1] to [3]: the opening text, the
    // text between tokens and the closing text.
    EXPECT_EQ(file.readAll(), QByteArray("\n,\n\n"));

    TestFolder folder(TestFolder::Contents::ProgramData);
    ASSERT_TRUE(InitHamNosysTokens());
    EXPECT_EQ(HamSeparators[1], QString());
    EXPECT_EQ(HamSeparators[2], QStringLiteral(","));
    EXPECT_EQ(HamSeparators[3], QString());
}

// Uniqueness is shown by counting: a name or code that occurred twice would leave its set with
// fewer than 209 members. Names are case-folded first because the maps find keys in any letter
// case, whereas codes need no folding since the pattern admits capital letters only. The same 209
// must then come back from both maps after loading, as a repeated key would overwrite an entry.
TEST(ShippedData, SymbolFileListsEverySymbolOnceWithItsCode)
{
    const QStringList lines = shippedLines(QStringLiteral("HamSymbols.txt"));
    ASSERT_EQ(lines.size(), 209);
    const QRegularExpression code(QStringLiteral("^[0-9A-F]{4}$"));
    QSet<QString> names;
    QSet<QString> codes;
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Stops the test on a short line, since at(2) below needs a third field.
        ASSERT_GE(fields.size(), 3) << line.toStdString();
        EXPECT_FALSE(fields.at(0).isEmpty()) << line.toStdString();
        EXPECT_TRUE(fields.at(1).startsWith(QLatin1String("ham"))) << line.toStdString();
        EXPECT_TRUE(code.match(fields.at(2)).hasMatch()) << line.toStdString();
        names.insert(fields.at(1).toCaseFolded());
        codes.insert(fields.at(2));
    }
    EXPECT_EQ(names.size(), 209);
    EXPECT_EQ(codes.size(), 209);

    TestFolder folder(TestFolder::Contents::ProgramData);
    ASSERT_TRUE(InitHamNosysTokens());
    EXPECT_EQ(HamSymbolsMap().count(), 209);
    EXPECT_EQ(HamNamesMap().count(), 209);
    EXPECT_EQ(HamNamesMap().value(QStringLiteral("hamfist")), QStringLiteral("E000"));
    EXPECT_EQ(HamSymbolsMap().value(QStringLiteral("002C")), QStringLiteral("hamcomma"));
}

TEST(ShippedData, HandshapeFileNameCodesAreSingleSafeCharactersUniqueInAnyCase)
{
    const QStringList lines = shippedLines(QStringLiteral("HamSymbols.txt"));
    const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9]$"));
    QSet<QString> codes;
    QSet<QString> handshapeTokens;
    for (const QString &line : lines) {
        // Field 3 counts from zero, so this is the fourth column. section() gives an empty string
        // when the line ends earlier, so symbols without a file-name code are skipped either way.
        const QString fileCode = line.section(QLatin1Char('\t'), 3, 3);
        if (fileCode.isEmpty())
            continue;
        EXPECT_TRUE(safe.match(fileCode).hasMatch()) << line.toStdString();
        codes.insert(fileCode.toCaseFolded());
        handshapeTokens.insert(line.section(QLatin1Char('\t'), 1, 1));
    }
    // Two tokens sharing a code make the left side smaller. With "a" for one token and "A" for
    // another, folding leaves one code against two tokens, and the comparison fails.
    EXPECT_EQ(codes.size(), handshapeTokens.size());
    // Every token that a handshape can hold has a code.
    for (const char *token : { "hamfist", "hamflathand", "hamfinger2", "hamfinger23", "hamfinger23spread",
             "hamfinger2345", "hampinch12", "hampinchall", "hampinch12open", "hamcee12", "hamceeall", "hamceeopen",
             "hamthumboutmod", "hamthumbacrossmod", "hamthumbopenmod", "hambetween", "hamfingerstraightmod",
             "hamfingerbendmod", "hamfingerhookmod", "hamdoublebent", "hamdoublehooked", "hamthumb", "hamindexfinger",
             "hammiddlefinger", "hamringfinger", "hampinky", "hamfingertip", "hamfingernail", "hamfingerpad",
             "hamfingermidjoint", "hamfingerbase", "hamfingerside" })
        EXPECT_TRUE(handshapeTokens.contains(QLatin1String(token))) << token;
}

// Line i must belong to the letter 'A' + i, so index 2 is "C" and the order of the lines is part
// of the format. A space is refused in the token field because the shipped separator is a bare
// comma, and a space after it would count as part of the next token name.
TEST(ShippedData, ManualAlphabetsHaveOneLinePerLetter)
{
    for (const char *name : { "FingerSpellingGB.txt", "FingerSpellingNL.txt" }) {
        const QStringList lines = shippedLines(QLatin1String(name));
        ASSERT_EQ(lines.size(), 26) << name;
        for (int i = 0; i < 26; ++i) {
            const QStringList fields = lines.at(i).split(QLatin1Char('\t'));
            ASSERT_EQ(fields.size(), 2) << name << " " << lines.at(i).toStdString();
            EXPECT_EQ(fields.at(0), QString(QChar(u'A' + i))) << name;
            EXPECT_FALSE(fields.at(1).isEmpty()) << name;
            EXPECT_FALSE(fields.at(1).contains(QLatin1Char(' '))) << name;
        }
    }
}

// A missing separator file is not an error: loading succeeds with a comma and a space between
// tokens, unlike the bare comma of the shipped file.
TEST(SymbolTables, MissingSeparatorFileGivesTheBuiltInFraming)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSymbols.txt"), kSmallSymbols);
    ASSERT_TRUE(InitHamNosysTokens());
    EXPECT_EQ(HamSeparators[1], QString());
    EXPECT_EQ(HamSeparators[2], QStringLiteral(", "));
    EXPECT_EQ(HamSeparators[3], QString());
    // A token string written with a plain comma is then one unknown field.
    EXPECT_EQ(Ham2Tokens(hamText({ 0xE000, 0xE020 })), QStringLiteral("hamfist, hamextfingeru"));
    // The text contains no comma followed by a space, so it is not split. The whole string is
    // looked up as one name, which is not in the table, and the result is empty.
    EXPECT_EQ(Tokens2Ham(QStringLiteral("hamfist,hamextfingeru")), QString());
}

// Only the line ending is removed, so the space after the comma and the one before ">" survive.
// Two symbols show all three parts at work: "<", then "hamfist", ", ", "hamflathand", and finally
// " >".
TEST(SymbolTables, SeparatorLinesAreTakenWholeAndOnlyTheFirstThreeCount)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSymbols.txt"), kSmallSymbols);
    folder.write(QStringLiteral("HamSeparators.txt"), "<\r\n, \r\n >\r\nignored\r\n");
    ASSERT_TRUE(InitHamNosysTokens());
    EXPECT_EQ(HamSeparators[1], QStringLiteral("<"));
    EXPECT_EQ(HamSeparators[2], QStringLiteral(", "));
    EXPECT_EQ(HamSeparators[3], QStringLiteral(" >"));
    EXPECT_EQ(Ham2Tokens(hamText({ 0xE000, 0xE001 })), QStringLiteral("<hamfist, hamflathand >"));
}

TEST(SymbolTables, ShortSeparatorFileFailsWithoutReadingTheSymbols)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSymbols.txt"), kSmallSymbols);
    folder.write(QStringLiteral("HamSeparators.txt"), "\n,\n\n");
    // This first load must succeed, because the loop below tells an untouched table from a
    // reloaded one by whether it still holds hamfist and not hamother.
    ASSERT_TRUE(InitHamNosysTokens());

    folder.write(QStringLiteral("HamSymbols.txt"), "other\thamother\tE0AA\n");
    // Each of these contents has fewer than three lines. "\n,\n" yields just an empty line and a
    // comma, because a final line break ends a line and does not start another; one more "\n"
    // would make it complete.
    for (const QByteArray &shortFile : { QByteArray(), QByteArray("\n"), QByteArray("\n,\n"), QByteArray("a\rb") }) {
        folder.write(QStringLiteral("HamSeparators.txt"), shortFile);
        EXPECT_FALSE(InitHamNosysTokens()) << shortFile.toStdString();
        // The symbol file was not read: the earlier table stands.
        EXPECT_TRUE(HamNamesMap().contains(QStringLiteral("hamfist")));
        EXPECT_FALSE(HamNamesMap().contains(QStringLiteral("hamother")));
    }
}

// The symbol table has no built-in substitute, so its absence fails the load even with a valid
// separator file beside it.
TEST(SymbolTables, MissingSymbolFileFails)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSeparators.txt"), "\n,\n\n");
    EXPECT_FALSE(InitHamNosysTokens());
}

TEST(SymbolTables, SymbolFileWithoutOneUsableSymbolFails)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSeparators.txt"), "\n,\n\n");
    // A line is usable only with both a token name and a hexadecimal code. The samples go from no
    // lines at all, through blank lines and binary data, to lines that lack just one of the two;
    // "fist" in the code column fails because it is not a hexadecimal number.
    const QByteArray unusable[] = {
        QByteArray(),
        QByteArray("\r\n\n"),
        QByteArray("\x89PNG\r\n\x1a\nIHDR"),
        QByteArray("heading\tname\t\tfile\n"),
        QByteArray("no name\t\tE000\n"),
        QByteArray("not a code\thamfist\tfist\n"),
    };
    for (const QByteArray &text : unusable) {
        folder.write(QStringLiteral("HamSymbols.txt"), text);
        EXPECT_FALSE(InitHamNosysTokens()) << text.toStdString();
    }
    // One usable line among unusable ones is enough.
    folder.write(QStringLiteral("HamSymbols.txt"), "heading\n\nfist\thamfist\tE000\n");
    EXPECT_TRUE(InitHamNosysTokens());

    // A symbol file that is there but cannot be read.
    QFile::remove(folder.filePath(QStringLiteral("HamSymbols.txt")));
    // A directory with the file's name exists but cannot be read as text. The file has to be
    // removed first, since mkdir fails while the name is taken.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("HamSymbols.txt")));
    EXPECT_FALSE(InitHamNosysTokens());
}

TEST(SymbolTables, SeparatorFileThatCannotBeReadOrHasNoSeparatorFails)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSymbols.txt"), kSmallSymbols);
    // Three lines are enough for the count, but the middle one is empty, and without text between
    // them tokens could not be told apart again.
    folder.write(QStringLiteral("HamSeparators.txt"), "\n\n\n");
    EXPECT_FALSE(InitHamNosysTokens());

    // Unlike a missing one, a file that is there but cannot be read does not
    // fall back to the built-in framing.
    QFile::remove(folder.filePath(QStringLiteral("HamSeparators.txt")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("HamSeparators.txt")));
    EXPECT_FALSE(InitHamNosysTokens());
}

TEST(SymbolTables, LinesAreEnteredByTheirFields)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSeparators.txt"), "\n,\n\n");
    folder.write(QStringLiteral("HamSymbols.txt"), kSmallSymbols);
    ASSERT_TRUE(InitHamNosysTokens());
    // A line without a code adds nothing, not even its file-name code.
    EXPECT_EQ(HamSymbolsMap().count(), 3);
    EXPECT_FALSE(HamNamesMap().contains(QStringLiteral("hamnothing")));
    EXPECT_FALSE(FilenameTokenMap().contains(QStringLiteral("z")));
    // A line without a file-name code adds to the code maps only.
    EXPECT_TRUE(HamNamesMap().contains(QStringLiteral("hamextfingeru")));
    EXPECT_FALSE(TokenFilenameMap().contains(QStringLiteral("hamextfingeru")));
    // Keys match in any letter case; values stay as written.
    EXPECT_EQ(HamSymbolsMap().value(QStringLiteral("E001")), QStringLiteral("hamflathand"));
    EXPECT_EQ(HamNamesMap().value(QStringLiteral("HAMFLATHAND")), QStringLiteral("e001"));
    EXPECT_EQ(FilenameTokenMap().value(QStringLiteral("b")), QStringLiteral("hamflathand"));
    EXPECT_EQ(Ham2Tokens(hamText({ 0xE001 })), QStringLiteral("hamflathand"));
}

// Each map overwrites by its own key. The name hamfist ends with code E0AA, while the code map
// keeps both E000 and E0AA because those keys differ. Conversion is then not reversible for the
// first symbol: E000 becomes "hamfist", and "hamfist" becomes E0AA.
TEST(SymbolTables, LaterLinesWinForTheSameKey)
{
    TestFolder folder;
    folder.write(QStringLiteral("HamSeparators.txt"), "\n,\n\n");
    folder.write(QStringLiteral("HamSymbols.txt"),
        "first\thamfist\tE000\ta\n"
        "second\thamfist\tE0AA\tq\n");
    ASSERT_TRUE(InitHamNosysTokens());
    EXPECT_EQ(HamNamesMap().value(QStringLiteral("hamfist")), QStringLiteral("E0AA"));
    EXPECT_EQ(TokenFilenameMap().value(QStringLiteral("hamfist")), QStringLiteral("q"));
    EXPECT_EQ(HamSymbolsMap().value(QStringLiteral("E000")), QStringLiteral("hamfist"));
    EXPECT_EQ(HamSymbolsMap().value(QStringLiteral("E0AA")), QStringLiteral("hamfist"));
    EXPECT_EQ(Ham2Tokens(hamText({ 0xE000, 0xE0AA })), QStringLiteral("hamfist,hamfist"));
    EXPECT_EQ(Tokens2Ham(QStringLiteral("hamfist")), hamText({ 0xE0AA }));
}

// Valid indexes run from 0 to 3. Index 0 can be read although the framing uses 1 to 3 only.
TEST(SymbolTables, SeparatorIndexOutsideTheArrayRaises)
{
    EXPECT_THROW(HamSeparators[4], OutOfBoundsException);
    EXPECT_THROW(HamSeparators[-1], OutOfBoundsException);
    EXPECT_NO_THROW(HamSeparators[0]);
}

// Keys are compared letter by letter, without expanding any of them. Full Unicode case folding
// would turn "ß" into "ss" and make STRASSE match, and ignoring accents would make "A" find "Ä";
// neither may happen.
TEST(CaseInsensitiveMap, SharpSAndUmlautsKeepTheirIdentity)
{
    CaseInsensitiveMap map;
    map.insert(QStringLiteral("Straße"), QStringLiteral("street"));
    map.insert(QStringLiteral("Ä"), QStringLiteral("umlaut"));
    EXPECT_EQ(map.value(QStringLiteral("STRAßE")), QStringLiteral("street"));
    EXPECT_FALSE(map.contains(QStringLiteral("STRASSE")));
    EXPECT_EQ(map.value(QStringLiteral("ä")), QStringLiteral("umlaut"));
    EXPECT_FALSE(map.contains(QStringLiteral("A")));
}
