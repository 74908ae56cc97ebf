// The intonation-mark document: its marks listed by name, and the file the
// program ships beside itself.

#include "PlainUtterance.h"

#include "choosers/FacialExpressionCodes.h"
#include "choosers/LimbsCodes.h"
#include "choosers/MouthValue.h"
#include "document/SignedText.h"
#include "notation/HamNoSysTokens.h"
#include "platform/Folders.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/IntonationMarks.h"
#include "signentry/SignAppending.h"
#include "support/QtPrinters.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLTextSection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {
// A missing element and one without a text section both read as an empty string, so callers can
// pass the result of GetElement straight in.
QString textOf(const MyXMLElementRef &element)
{
    const auto text = element ? element->GetTextSection() : nullptr;
    return text ? text->GetText() : QString();
}

// The codes of a chooser's lists: the first two characters of each item.
QSet<QString> codes(std::initializer_list<const QStringList *> lists)
{
    // The empty code is valid from the start: splitting an empty facialexpression text at the
    // blanks still gives one empty part, and a limbs part without text reads as empty; both are
    // looked up in these sets.
    QSet<QString> result { QString() };
    for (const QStringList *list : lists) {
        for (const QString &item : *list)
            result.insert(item.left(2));
    }
    return result;
}

std::shared_ptr<MyXMLContainer> shippedMarks()
{
    // Each call makes a new container. ORVIK_DATA_DIR must be defined by the build as a string
    // literal, since it is joined to the file name here.
    return std::make_shared<MyXMLContainer>(QFileInfo(QStringLiteral(ORVIK_DATA_DIR "/IntonationMarks.xml")));
}
} // namespace

TEST(IntonationMarks, ListedByNameEachStandingForItsOwnMark)
{
    // The numbers expected below are positions among all children of the root, counted from 1. The
    // element named other is fourth and is listed too, with an empty name, so the last mark is 5
    // and not 4.
    MyXMLContainer document(QStringLiteral("<signedtext><utterance spoken=\"b\"/><utterance spoken=\"a\"/>"
                                           "<utterance spoken=\"B\"/><other/><utterance spoken=\"a\"/></signedtext>"),
        false);
    const QList<IntonationMarks::Entry> entries = IntonationMarks::entries(*SignedText::Root(document));
    QStringList listed;
    for (const auto &entry : entries)
        listed.append(entry.name + QLatin1Char('=') + QString::number(entry.number));
    // Letter case is ignored; marks of one name keep their order; a mark
    // without a name has the empty one.
    EXPECT_EQ(listed, QStringList({ "=4", "a=2", "a=5", "b=1", "B=3" }));
}

TEST(IntonationMarks, SourceIsWhatTheApplicationRegistered)
{
    const auto document = shippedMarks();
    // setSource hands back the source that was set before; the last line puts it back so that
    // later tests in the process find it unchanged. The lambda holds its own share of the
    // document.
    const IntonationMarks::Source before = IntonationMarks::setSource([document] { return document; });
    EXPECT_EQ(IntonationMarks::document(), document);
    IntonationMarks::setSource(nullptr);
    EXPECT_EQ(IntonationMarks::document(), nullptr);
    IntonationMarks::setSource(before);
}

namespace {
class ShippedMarks : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running. The token table must be loaded
        // before name2ham and Tokens2Ham are used, and the tests dereference root without a check
        // of their own.
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        ASSERT_TRUE(root);
    }

    RecordingPrompter prompter;
    // The order of declaration matters: root is initialised from document, so document has to stay
    // above it.
    const std::shared_ptr<MyXMLContainer> document = shippedMarks();
    const MyXMLElementRef root = SignedText::Root(*document);
};
} // namespace

TEST_F(ShippedMarks, HoldMarksOfValidSignsInStoredForm)
{
    // The four lists are merged into one set, so a face code passes whichever list it comes from
    // and wherever it stands in the text.
    const QSet<QString> faceCodes = codes({ &FacialExpressionCodes::Gaze(), &FacialExpressionCodes::Brows(),
        &FacialExpressionCodes::Lids(), &FacialExpressionCodes::Nose() });
    const QSet<QString> limbsCodes = codes({ &LimbsCodes::Body(), &LimbsCodes::Shoulders(), &LimbsCodes::Head() });
    const QStringList names { "question", "negation", "emphasis" };
    QStringList marks;
    int signs = 0;
    // GetElement counts from 1, so both loops run up to and including ElementCount().
    for (int i = 1; i <= root->ElementCount(); ++i) {
        const auto mark = root->GetElement(i);
        EXPECT_EQ(mark->GetName(), QStringLiteral("utterance"));
        ASSERT_TRUE(mark->GetAttribute(QStringLiteral("spoken")));
        marks.append(mark->GetAttribute(QStringLiteral("spoken"))->GetValue());
        EXPECT_GE(mark->ElementCount(), 1) << marks.last().toStdString();
        for (int j = 1; j <= mark->ElementCount(); ++j) {
            ++signs;
            const auto sign = mark->GetElement(j);
            // Names the sign in failure messages by mark and position, for example "question/2".
            const std::string where = (marks.last() + QLatin1Char('/') + QString::number(j)).toStdString();
            EXPECT_TRUE(sign->GetAttribute(QStringLiteral("gloss"))) << where;
            EXPECT_TRUE(sign->GetAttribute(QStringLiteral("signid"))) << where;
            for (const char *tier : { "mouth", "src", "gol", "loc", "hand", "limbs", "facialexpression", "hamnosys" })
                EXPECT_TRUE(sign->GetElement(QLatin1String(tier))) << where << " lacks " << tier;
            // Every token of the token-string tiers is a symbol of the table.
            for (const char *tier : { "hamnosys", "hand", "loc" }) {
                const QString tokens = textOf(sign->GetElement(QLatin1String(tier)));
                // Empty text is passed over, as splitting it would give one empty token to look
                // up. The hand and loc tiers may stay empty; hamnosys must have text, which is
                // checked after this loop.
                if (tokens.isEmpty())
                    continue;
                for (const QString &token : tokens.split(HamNoSysTokens::HamSeparators[2]))
                    EXPECT_FALSE(HamNoSysTokens::name2ham(token.trimmed()).isEmpty())
                        << where << " " << tier << ": " << token.toStdString();
            }
            EXPECT_FALSE(textOf(sign->GetElement(QStringLiteral("hamnosys"))).isEmpty()) << where;
            const QStringList face
                = textOf(sign->GetElement(QStringLiteral("facialexpression"))).split(QLatin1Char(' '));
            // Empty parts count towards the four: "AB  CD" with two blanks splits into "AB", ""
            // and "CD", which makes three.
            EXPECT_LE(face.size(), 4) << where;
            for (const QString &code : face)
                EXPECT_TRUE(faceCodes.contains(code)) << where << " face " << code.toStdString();
            const auto limbs = sign->GetElement(QStringLiteral("limbs"));
            for (const char *part : { "body", "shoulders", "head" }) {
                // The part needs a check of its own: if it were missing, textOf would give empty
                // text, which limbsCodes accepts.
                ASSERT_TRUE(limbs->GetElement(QLatin1String(part))) << where << " lacks " << part;
                EXPECT_TRUE(limbsCodes.contains(textOf(limbs->GetElement(QLatin1String(part)))))
                    << where << " " << part;
            }
            const QString mouth = textOf(sign->GetElement(QStringLiteral("mouth")));
            // Only a mouth value that is a gesture needs a picture; its code is the file's base
            // name in the Mouth folder.
            if (MouthValue::isGesture(mouth)) {
                EXPECT_TRUE(QFileInfo::exists(QStringLiteral(ORVIK_DATA_DIR "/Mouth/") + MouthValue::gestureCode(mouth)
                    + QStringLiteral(".pict")))
                    << where;
            }
        }
    }
    // Each name has to occur somewhere in the joined list in any letter case, so a mark called
    // "Question 1" would do for "question".
    for (const QString &name : names)
        EXPECT_TRUE(marks.join(QLatin1Char('|')).contains(name, Qt::CaseInsensitive)) << name.toStdString();
    // A lower bound, so that the loops above cannot pass by having hardly anything to look at.
    EXPECT_GE(signs, 5);
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(ShippedMarks, AppendWithTheirNotationAndLocks)
{
    PlainUtterance utterance;
    int expected = 0;
    // The entries come sorted by name, so entry.number is what leads back to the mark's element
    // under root.
    for (const IntonationMarks::Entry &entry : IntonationMarks::entries(*root)) {
        const auto mark = root->GetElement(entry.number);
        for (int j = 1; j <= mark->ElementCount(); ++j)
            SignAppending::appendMarkSign(utterance, *mark->GetElement(j));
        expected += mark->ElementCount();
    }
    // The loop below asks for signs up to expected, so the count has to be right before it starts.
    ASSERT_EQ(utterance.signCount(), expected);
    for (int n = 1; n <= expected; ++n) {
        EXPECT_FALSE(utterance.tier(n, QStringLiteral("hamnosys")).isEmpty()) << n;
        // Signs are numbered from 1 but rows from 0, hence n - 1. Cell 8 shows the notation as
        // characters, while the tier keeps it as tokens.
        EXPECT_EQ(utterance.rows.at(n - 1).cells[8],
            HamNoSysTokens::Tokens2Ham(utterance.tier(n, QStringLiteral("hamnosys"))));
        EXPECT_EQ(
            utterance.tierAttribute(n, QStringLiteral("src"), QStringLiteral("editable")), QStringLiteral("false"));
    }
    EXPECT_TRUE(prompter.events().isEmpty());
}
