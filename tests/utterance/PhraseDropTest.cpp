// Signs and phrases of the lexicon server dropped on an utterance window's
// sign table, as the proposals window drags them.

#include "LexiconTestSupport.h"

#include "lexicon/windows/DragItems.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "notation/HamNoSysTokens.h"
#include "utterance/SignElement.h"
#include "utterance/windows/Proposals.h"
#include "utterance/windows/SignTableModel.h"
#include "utterance/windows/UtteranceWindow.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

namespace {

// Drops lexicon items on the table of an utterance window that starts without signs, then compares
// the XML and the table with what the lexicon holds.
class PhraseDropTest : public StandInFixture
{
protected:
    void SetUp() override
    {
        // Set before the base class's SetUp runs, so the choice of folder contents is in place by
        // then.
        m_folderContents = TestFolder::Contents::ProgramData;
        StandInFixture::SetUp();
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        window = new UtteranceWindow;
        // The window gets the fixture's own element, so signs() can read the dropped signs
        // straight from it.
        window->SetContent(utterance);
        window->ReadTableFromXML();
        window->show();
    }
    void TearDown() override
    {
        // Both windows go before the base class is torn down. Either pointer may be null, as when
        // a test opened no proposals or SetUp stopped early, and deleting null does nothing.
        delete Proposals::openWindow();
        delete window.data();
        StandInFixture::TearDown();
    }

    // Takes ownership of the data. sendEvent returns only after the event is handled, so the data
    // can be deleted at the end.
    void drop(QMimeData *data)
    {
        // Qt delivers a drop to the widget that took the drag's entry.
        QWidget *viewport = window->signs->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QDropEvent event(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &event);
        EXPECT_TRUE(event.isAccepted());
        delete data;
    }

    // Describes a sign as gloss, id, locks and the table's first cell. The locks stand for SRC,
    // GOL, LOC and Hand in that order: "GOOD|3|LL--|GOOD" has only SRC and GOL locked. The gloss
    // appears twice, from the XML and from the table, so a table that was not updated shows up.
    QStringList signs() const
    {
        QStringList result;
        for (int i = 1; i <= utterance->ElementCount(); ++i) {
            const MyXMLElement &sign = *utterance->GetElement(i);
            QString locks;
            for (SignTier tier : { SignTier::Src, SignTier::Gol, SignTier::Loc, SignTier::Hand })
                locks += SignElement::isLocked(sign, tier) ? QLatin1Char('L') : QLatin1Char('-');
            // Elements are counted from 1 but table rows from 0, hence i - 1.
            result.append(SignElement::gloss(sign) + QLatin1Char('|') + SignElement::signID(sign) + QLatin1Char('|')
                + locks + QLatin1Char('|') + window->signsModel()->cellText(i - 1, 0));
        }
        return result;
    }

    MyXMLElementRef utterance = std::make_shared<MyXMLElement>(QStringLiteral("utterance"));
    QPointer<UtteranceWindow> window;
};

} // namespace

TEST_F(PhraseDropTest, PhrasesAndSignsAreAppendedInTheLexiconsOrder)
{
    // Two phrases in one drop: each phrase's signs once, in signing order.
    drop(DragItems::create({ QStringLiteral("tags.id=2"), QStringLiteral("TAGS.ID=1") }, QString()));
    // Phrase 2 was named first in the drop, so its two signs come before those of phrase 1. The
    // key in capitals works like the one in small letters.
    EXPECT_EQ(signs(),
        (QStringList {
            "THANK-YOU|2|LLL-|THANK-YOU", "FRIEND|7|LLL-|FRIEND", "GOOD|3|LL--|GOOD", "MORNING|4|LLL-|MORNING" }));
    // Row 2 is GOOD, the third sign.
    EXPECT_EQ(window->signsModel()->cellText(2, TierColumn::Mouth), QStringLiteral("gUd"));

    // A phrase without signs and an unknown sign: no sign, a beep for the sign only.
    drop(DragItems::create({ QStringLiteral("tags.id=99"), QStringLiteral("types.id=99") }, QString()));
    // These are the four signs of the first drop; the second was accepted too, but added none.
    EXPECT_EQ(utterance->ElementCount(), 4);
    EXPECT_EQ(m_prompter.beeps(), 1);
    EXPECT_TRUE(m_prompter.messages().isEmpty()) << m_prompter.messages().join('\n').toStdString();
}

TEST_F(PhraseDropTest, ADragFromTheProposalsWindow)
{
    Proposals::OpenHelperWindow(QStringLiteral("Good morning, my friend!"), nullptr, false);
    ASSERT_TRUE(Proposals::openWindow());
    QueryListbox *list = Proposals::openWindow()->typesAndTags;
    // "GOOD MORNING" is the third proposal, "FRIEND" the first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->listModel()->index(2, 0)).center());
    // DragRow() describes the row just clicked, so the click must come first; drop() deletes the
    // object it returns.
    drop(list->DragRow());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->listModel()->index(0, 0)).center());
    drop(list->DragRow());
    // The signs stand in the order of the drops, not of the list: the phrase brings GOOD and
    // MORNING, and FRIEND follows although it is listed above them.
    EXPECT_EQ(signs(), (QStringList { "GOOD|3|LL--|GOOD", "MORNING|4|LLL-|MORNING", "FRIEND|7|LLL-|FRIEND" }));
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join('\n').toStdString();
}
