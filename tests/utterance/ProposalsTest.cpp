// The phrase proposals of a new utterance window: the sentence as the server
// is asked about it, and the proposals window on the stand-in of the lexicon
// server.

#include "LexiconTestSupport.h"

#include "lexicon/windows/DragItems.h"
#include "lexicon/windows/QueryListModel.h"
#include "lexicon/windows/QueryListbox.h"
#include "utterance/windows/Proposals.h"
#include "utterance/windows/UtteranceWindow.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace LexiconTestSupport;

TEST(Proposals, TheSentenceLosesItsPunctuationAndOuterBlanks)
{
    const QList<std::pair<QString, QString>> cases {
        { QStringLiteral("Good morning?"), QStringLiteral("Good morning") },
        { QStringLiteral("Good morning ?"), QStringLiteral("Good morning") },
        { QStringLiteral("„Guten Morgen“, sagte er. ¿Qué?"), QStringLiteral("Guten Morgen sagte er Qué") },
        { QStringLiteral("”quoted”; done!"), QStringLiteral("quoted done") },
        { QStringLiteral("He said \"don't\": well-known"), QStringLiteral("He said \"don't\": well-known") },
        { QStringLiteral("?!"), QString() },
        { QStringLiteral("   "), QStringLiteral("   ") },
        { QStringLiteral("  word  "), QStringLiteral("word") },
        { QStringLiteral(" two  words "), QStringLiteral("two  words") },
        // Only the blank counts: a tab stays.
        { QStringLiteral("\tword "), QStringLiteral("\tword") },
    };
    for (const auto &[sentence, text] : cases)
        EXPECT_EQ(Proposals::ProposalText(sentence), text) << sentence.toStdString();
}

namespace {
class ProposalsTest : public StandInFixture
{
protected:
    void TearDown() override
    {
        delete Proposals::openWindow();
        StandInFixture::TearDown();
    }

    static QStringList rows(const Proposals &window)
    {
        QStringList result;
        const QueryListbox *list = window.typesAndTags;
        for (int row = 0; row < list->ListCount(); ++row) {
            result.append(list->Cell(row, 0) + QLatin1Char('|') + list->Cell(row, 1) + QLatin1Char('|')
                + list->Cell(row, 2) + QLatin1Char('|') + list->RowID(row));
        }
        return result;
    }
};
} // namespace

TEST_F(ProposalsTest, ANewUtteranceGetsTheServersProposals)
{
    MyXMLElement utterance(QStringLiteral("utterance"));
    Proposals::OpenHelperWindow(QStringLiteral("Good morning, my friend!"), &utterance, false);
    EXPECT_EQ(m_gateway.lastStatement(),
        QStringLiteral("select * FROM orvik_proposal(?) order by upperandunumlaut(meaning),1"));
    QPointer<Proposals> window = Proposals::openWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Potential Phrases"));
    EXPECT_EQ(window->typesAndTags->Heading(0), QStringLiteral("Signs"));
    EXPECT_EQ(window->typesAndTags->Heading(1), QStringLiteral("Meaning"));
    EXPECT_EQ(rows(*window),
        (QStringList { QStringLiteral("FRIEND|friend|types|7"), QStringLiteral("GOOD|good|types|3"),
            QStringLiteral("GOOD MORNING|good morning|tags|1"), QStringLiteral("MORNING|morning|types|4") }));
    // The order names no column the list can sort by.
    EXPECT_EQ(window->typesAndTags->HeadingIndex(), -1);
    EXPECT_EQ(window->typesAndTags->sortKeyColumn(), -2);

    // A click in any column of a phrase, then a drag: "tags.id=" and its id.
    QueryListbox *list = window->typesAndTags;
    const QModelIndex phrase = list->listModel()->index(2, 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(phrase).center());
    EXPECT_EQ(list->primaryKeyName(), QStringLiteral("tags.id"));
    std::unique_ptr<QMimeData> data(list->DragRow());
    EXPECT_EQ(DragItems::texts(data.get()), QStringList { QStringLiteral("tags.id=1") });
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->listModel()->index(0, 0)).center());
    EXPECT_EQ(list->dragTexts(), QStringList { QStringLiteral("types.id=7") });

    // A second new utterance fills the same window again, where it stands.
    const QPoint where = window->pos();
    Proposals::OpenHelperWindow(QStringLiteral("thank you my friend"), nullptr, false);
    EXPECT_EQ(Proposals::openWindow(), window.data());
    EXPECT_EQ(window->pos(), where);
    EXPECT_EQ(rows(*window),
        (QStringList {
            QStringLiteral("FRIEND|friend|types|7"), QStringLiteral("THANK-YOU FRIEND|thank you my friend|tags|2") }));
    // The key name stays with the kind last clicked.
    EXPECT_EQ(list->primaryKeyName(), QStringLiteral("types.id"));

    // An utterance that already holds a sign opens without proposals.
    utterance.AddObject(std::make_shared<MyXMLElement>(QStringLiteral("sign")));
    Proposals::OpenHelperWindow(QStringLiteral("Good morning"), &utterance, false);
    EXPECT_EQ(rows(*window).size(), 2);
    // Unless forced.
    Proposals::OpenHelperWindow(QStringLiteral("Good morning"), &utterance, true);
    EXPECT_EQ(rows(*window).size(), 3);

    // A quote reaches the server as part of the bound sentence; a sentence
    // without words gets no proposals and no error.
    Proposals::OpenHelperWindow(QStringLiteral("Don't say ' or ''; good!"), nullptr, false);
    EXPECT_EQ(rows(*window), QStringList { QStringLiteral("GOOD|good|types|3") });
    Proposals::OpenHelperWindow(QStringLiteral("?!"), nullptr, false);
    EXPECT_EQ(rows(*window), QStringList());
    // An empty sentence asks nothing.
    Proposals::OpenHelperWindow(QString(), nullptr, false);
    EXPECT_TRUE(m_prompter.events().isEmpty()) << m_prompter.messages().join(QLatin1Char('\n')).toStdString();

    // Closed, the next new utterance opens a new window.
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    Proposals::OpenHelperWindow(QStringLiteral("Good"), nullptr, false);
    ASSERT_TRUE(Proposals::openWindow());
    EXPECT_EQ(rows(*Proposals::openWindow()), QStringList { QStringLiteral("GOOD|good|types|3") });
}

TEST_F(ProposalsTest, AnUtteranceWindowAsksForItsOwnSentence)
{
    QPointer<UtteranceWindow> window = new UtteranceWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    const auto utterance = std::make_shared<MyXMLElement>(QStringLiteral("utterance"));
    window->SetContent(utterance);
    window->SetSourceText(QStringLiteral("Good morning!"));
    window->OpenHelperWindow(false);
    ASSERT_TRUE(Proposals::openWindow());
    EXPECT_EQ(rows(*Proposals::openWindow()),
        (QStringList { QStringLiteral("GOOD|good|types|3"), QStringLiteral("GOOD MORNING|good morning|tags|1"),
            QStringLiteral("MORNING|morning|types|4") }));

    // With a sign, only when forced.
    utterance->AddObject(std::make_shared<MyXMLElement>(QStringLiteral("sign")));
    window->SetSourceText(QStringLiteral("Good"));
    window->OpenHelperWindow(false);
    EXPECT_EQ(rows(*Proposals::openWindow()).size(), 3);
    window->OpenHelperWindow(true);
    EXPECT_EQ(rows(*Proposals::openWindow()), QStringList { QStringLiteral("GOOD|good|types|3") });
    window->close();
}

TEST(ProposalsOnOtherStores, NoWindowOpens)
{
    LocalLexicon lexicon;
    ASSERT_TRUE(lexicon.isConnected());
    RecordingPrompter prompter;
    Proposals::OpenHelperWindow(QStringLiteral("Good morning"), nullptr, true);
    EXPECT_EQ(Proposals::openWindow(), nullptr);
    EXPECT_TRUE(lexicon.gateway().lastStatement().isEmpty());
    EXPECT_TRUE(prompter.events().isEmpty());
}
