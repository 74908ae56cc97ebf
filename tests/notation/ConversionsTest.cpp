/*
 * Checks the conversions between HamNoSys characters, token names, handshape file names and SiGML
 * text. The fixture owns a test folder with the program data and loads the tables in SetUp, before
 * the body of a test runs, and the lookups here depend on that. Where a RecordingPrompter is
 * created, its messages show whether bad input was reported or dropped silently. Several tests
 * feed the result of one conversion into its inverse, so a change to one direction has to be
 * matched in the other.
 */
#include "NotationTestSupport.h"

#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"

#include <QFile>

using namespace HamNoSysTokens;

using Conversions = ShippedTables;

TEST_F(Conversions, HamNoSysTextBecomesTokenNamesAndBack)
{
    RecordingPrompter prompter;
    // The last code point is the plain ASCII comma, which is a symbol of the notation too. It
    // comes out under the name hamcomma, so it can't be mistaken for the comma that separates
    // token names.
    const QString ham = hamText({ 0xE0E9, 0xE001, 0xE00D, 0xE020, 0xE03C, 0xE052, 0xE089, 0x002C });
    const QString tokens = Ham2Tokens(ham);
    EXPECT_EQ(tokens,
        QStringLiteral("hamsymmlr,hamflathand,hamthumbacrossmod,hamextfingeru,hampalmd,hamchest,"
                       "hammoveo,hamcomma"));
    EXPECT_EQ(Tokens2Ham(tokens), ham);
    EXPECT_EQ(Ham2Tokens(QString()), QString());
    EXPECT_EQ(Tokens2Ham(QString()), QString());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// Collects the symbols of the whole table into one string and sends it through Ham2Tokens and
// Tokens2Ham. A name that name2ham can't find adds nothing, so it shows up in the length check.
TEST_F(Conversions, EverySymbolOfTheTableSurvivesTheRoundTrip)
{
    RecordingPrompter prompter;
    QString all;
    // A file that can't be opened leaves the list empty, and the length check below then ends the
    // test.
    const QStringList lines = [] {
        QStringList result;
        QFile file(QStringLiteral(ORVIK_DATA_DIR "/HamSymbols.txt"));
        if (file.open(QIODevice::ReadOnly))
            result = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return result;
    }();
    for (const QString &line : lines)
        all += name2ham(line.section(QLatin1Char('\t'), 1, 1));
    // The count is in UTF-16 units and has to follow the table when symbols are added. It must
    // stay an ASSERT: an empty string would survive the round trip, and the check after it would
    // pass without having tested a symbol.
    ASSERT_EQ(all.size(), 209);
    EXPECT_EQ(Tokens2Ham(Ham2Tokens(all)), all);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// Rejected characters leave no empty field behind: of the five characters in the first input only
// the first and last are known, and a single comma joins their names. Messages come in input
// order, with the code point padded to at least four hex digits, as in 0078.
TEST_F(Conversions, UnknownCharactersAreReportedOneByOneAndLeftOut)
{
    RecordingPrompter prompter;
    // U+1F600 takes two UTF-16 units in a QString, yet it must give one message with the whole
    // code point, not one for each surrogate.
    const QString smiley = hamText({ 0x1F600 });
    const QString ham = hamText({ 0xE000 }) + QStringLiteral("x") + QStringLiteral("é") + smiley + hamText({ 0xE020 });
    EXPECT_EQ(Ham2Tokens(ham), QStringLiteral("hamfist,hamextfingeru"));
    EXPECT_EQ(prompter.messages(),
        QStringList({ QStringLiteral("Unzulässiger HamNoSys-Buchstabe x (UTF16:0078)"),
            QStringLiteral("Unzulässiger HamNoSys-Buchstabe é (UTF16:00E9)"),
            QStringLiteral("Unzulässiger HamNoSys-Buchstabe ") + smiley + QStringLiteral(" (UTF16:1F600)") }));

    // Messages accumulate, so the three from above have to go before the next count.
    prompter.clear();
    // Both letters are rejected, so there is no token and no separator, but prefix and suffix are
    // still written.
    EXPECT_EQ(Ham2Tokens(QStringLiteral("ab"), QStringLiteral("["), QStringLiteral(";"), QStringLiteral("]")),
        QStringLiteral("[]"));
    EXPECT_EQ(prompter.messages().size(), 2);
}

TEST_F(Conversions, TokenNamesAreTrimmedAndUnknownNamesDropped)
{
    RecordingPrompter prompter;
    // The five fields are hamfist with blanks around it, an upper-case name, an empty field, an
    // unknown name and another empty field. Trimming and ignoring letter case rescue the first
    // two; the rest add nothing.
    EXPECT_EQ(Tokens2Ham(QStringLiteral(" hamfist , HAMEXTFINGERU,,hamnosuchthing,")), hamText({ 0xE000, 0xE020 }));
    EXPECT_EQ(Tokens2Ham(QStringLiteral("hamnosuchthing")), QString());
    // HamNoSys characters are no token names.
    EXPECT_EQ(Tokens2Ham(hamText({ 0xE000 })), QString());
    // Unlike unknown characters in Ham2Tokens, unknown names raise no message.
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(name2ham(QStringLiteral("hamfist")), hamText({ 0xE000 }));
    EXPECT_EQ(name2ham(QStringLiteral("HamSpace")), QStringLiteral(" "));
    EXPECT_EQ(name2ham(QStringLiteral("nothing")), QString());
}

TEST_F(Conversions, ExplicitFramingIsCutByLengthAlone)
{
    // The separator is written exactly as given, blanks included. Reading back with a bare ";"
    // leaves "hamfist " and " hamextfingeru", which match only because names are trimmed.
    EXPECT_EQ(Ham2Tokens(hamText({ 0xE000, 0xE020 }), QStringLiteral("<"), QStringLiteral(" ; "), QStringLiteral(">")),
        QStringLiteral("<hamfist ; hamextfingeru>"));
    EXPECT_EQ(Tokens2Ham(QStringLiteral("<hamfist ; hamextfingeru>"), QStringLiteral("<"), QStringLiteral(";"),
                  QStringLiteral(">")),
        hamText({ 0xE000, 0xE020 }));
    // The cut characters are not compared with prefix and suffix.
    EXPECT_EQ(Tokens2Ham(QStringLiteral("xxhamfist,hamflathandyy"), QStringLiteral("<<"), QStringLiteral(","),
                  QStringLiteral("!!")),
        hamText({ 0xE000, 0xE001 }));
    // One character is cut from each end, x and y, because prefix and suffix are one character
    // long. What remains is two names, whose codes are joined in order.
    EXPECT_EQ(Tokens2Filename(QStringLiteral("xhamfist,hamthumbacrossmody"), QStringLiteral("["), QStringLiteral(","),
                  QStringLiteral("]")),
        Token2Filename(QStringLiteral("hamfist")) + Token2Filename(QStringLiteral("hamthumbacrossmod")));
    // Framing longer than the text leaves nothing.
    EXPECT_EQ(
        Tokens2Ham(QStringLiteral("ab"), QStringLiteral("abc"), QStringLiteral(","), QStringLiteral("de")), QString());
}

TEST_F(Conversions, HandshapesConvertToFileNamesAndBack)
{
    const QString handshape = QStringLiteral("hamfinger2,hamthumbacrossmod,hamfingerhookmod");
    // Each of the three handshape tokens gives one character. The finger direction and palm tokens
    // have no file-name code and vanish, which is why the size is 3 and the way back restores only
    // the handshape.
    const QString name = Tokens2Filename(handshape + QStringLiteral(",hamextfingeru,hampalmd"));
    ASSERT_EQ(name.size(), 3);
    EXPECT_EQ(Token2Filename(QStringLiteral("HamFinger2")), name.left(1));
    EXPECT_EQ(Token2Filename(QStringLiteral("hamextfingeru")), QString());
    // A comma follows each token on the way back, the last one included, so the result is the
    // original list plus one comma.
    EXPECT_EQ(Filename2Tokens(name), handshape + QLatin1Char(','));
    // File-name codes match in any letter case; unknown characters are skipped.
    EXPECT_EQ(
        Filename2Tokens(QStringLiteral("!") + name.toUpper() + QStringLiteral("~")), handshape + QLatin1Char(','));
    EXPECT_EQ(Filename2Tokens(QString()), QString());
    EXPECT_EQ(Tokens2Filename(QString()), QString());
}

// The document is compared character for character: lines end in a lone carriage return, and the
// closing hns_sign is indented by two blanks where the opening one has a tab.
TEST_F(Conversions, BareTokenStringBecomesAMinimalSigmlDocument)
{
    const QString sigml
        = Tokens2Sigml(QStringLiteral("hamfist,hamextfingeru,hampalmd"), QStringLiteral("Orvik Classifier Preview"));
    EXPECT_EQ(sigml,
        QStringLiteral("<sigml>\r"
                       "\t<hns_sign gloss=\"Orvik Classifier Preview\">\r"
                       "\t\t<hamnosys_manual>\r"
                       "\t\t\t<hamfist/>\r"
                       "\t\t\t<hamextfingeru/>\r"
                       "\t\t\t<hampalmd/>\r"
                       "\t\t</hamnosys_manual>\r"
                       "  </hns_sign>\r"
                       "</sigml>"));
    // Eight carriage returns make nine pieces; there is none after the closing sigml tag.
    EXPECT_EQ(sigml.split(QLatin1Char('\r')).size(), 9);
}

// Empty fields are skipped wherever they stand. "hamfist,,hamflathand" has three fields but gives
// two elements, and "," gives just the head and tail. In "(hamfistXx)" the brackets are cut and
// both X and x separate, leaving hamfist and two empty fields.
TEST_F(Conversions, SigmlHasNoElementForAnEmptyField)
{
    const QString head = QStringLiteral("<sigml>\r\t<hns_sign gloss=\"g\">\r\t\t<hamnosys_manual>\r");
    const QString tail = QStringLiteral("\t\t</hamnosys_manual>\r  </hns_sign>\r</sigml>");
    const QString fist = QStringLiteral("\t\t\t<hamfist/>\r");
    const QString flat = QStringLiteral("\t\t\t<hamflathand/>\r");
    // A trailing separator, as a fingerspelled word whose last letter is
    // missing from the alphabet ends, a doubled one and a leading one.
    const std::pair<const char *, QString> cases[] = { { "hamfist,hamflathand,", fist + flat },
        { "hamfist,,hamflathand", fist + flat }, { ",hamfist", fist }, { ",", QString() }, { ",,", QString() } };
    for (const auto &[tokens, lines] : cases)
        EXPECT_EQ(Tokens2Sigml(QString::fromLatin1(tokens), QStringLiteral("g")).toStdString(),
            (head + lines + tail).toStdString())
            << tokens;
    // A blank field is a token as it stands.
    EXPECT_EQ(Tokens2Sigml(QStringLiteral("hamfist, "), QStringLiteral("g")),
        head + fist + QStringLiteral("\t\t\t< />\r") + tail);
    // With explicit framing too.
    EXPECT_EQ(Tokens2Sigml(QStringLiteral("(hamfistXx)"), QStringLiteral("g"), QStringLiteral("("), QStringLiteral("x"),
                  QStringLiteral(")")),
        head + fist + tail);
}

TEST_F(Conversions, SigmlGlossIsEncodedAndAnEmptyTokenStringHasNoElement)
{
    // The five characters that are special in XML become entities in the gloss. With no tokens the
    // hamnosys_manual element is still written, with nothing inside.
    EXPECT_EQ(Tokens2Sigml(QString(), QStringLiteral("a \"<b>\" & 'c'")),
        QStringLiteral("<sigml>\r"
                       "\t<hns_sign gloss=\"a &quot;&lt;b&gt;&quot; &amp; &apos;c&apos;\">\r"
                       "\t\t<hamnosys_manual>\r"
                       "\t\t</hamnosys_manual>\r"
                       "  </hns_sign>\r"
                       "</sigml>"));
    // Explicit framing is cut by length; the separator matches in any letter case.
    EXPECT_EQ(Tokens2Sigml(QStringLiteral("[hamfistXhamflathand]"), QStringLiteral("g"), QStringLiteral("("),
                  QStringLiteral("x"), QStringLiteral(")")),
        QStringLiteral("<sigml>\r\t<hns_sign gloss=\"g\">\r\t\t<hamnosys_manual>\r\t\t\t<hamfist/>\r"
                       "\t\t\t<hamflathand/>\r\t\t</hamnosys_manual>\r  </hns_sign>\r</sigml>"));
}
