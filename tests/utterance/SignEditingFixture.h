/*
 * Sets up a real utterance window for the editing tests and gives them ways to look at it from
 * both sides. SetUp loads the token table and an empty lexicon; a test may then swap in its own
 * lexicon rows, and openOn writes a document, opens it and returns the window of one utterance.
 * The helpers read the table model as well as the XML elements beneath it, so that a test can
 * compare the two.
 */
#pragma once

#include "ScriptedChoosers.h"
#include "UtteranceTestSupport.h"

#include "document/DocumentTestSupport.h"
#include "document/UtteranceListModel.h"
#include "document/windows/TextWindow.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/Seams.h"
#include "support/TestFolder.h"
#include "support/WindowTestSupport.h"
#include "utterance/SignElement.h"
#include "utterance/TierColumn.h"
#include "utterance/windows/SignTableModel.h"
#include "utterance/windows/UtteranceWindow.h"
#include "utterance/windows/UtteranceWindows.h"
#include "windowkit/WindowGlobals.h"
#include "xml/MyXMLElement.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

// An utterance window on a document of a test folder, with a local lexicon,
// the Prompter recorder and scripted choosers.
class SignEditingFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        useLexicon({});
    }
    // Runs before the members are destroyed, so the windows close while the lexicon, the prompter
    // and the choosers still exist.
    void TearDown() override { closeAllWindows(); }

    void useLexicon(const QStringList &rows)
    {
        // The old lexicon has to go first: assignment alone would build the new one in the same
        // folder while the old one was still open.
        lexicon.reset();
        lexicon = std::make_unique<UtteranceTestSupport::TestLexicon>(folder, rows);
    }

    // The document of these utterances and the window of its first one.
    UtteranceWindow *openOn(const QString &utterances, int row = 0)
    {
        father = DocumentTestSupport::openDocument(
            folder.write(QStringLiteral("story.orvik"), UtteranceTestSupport::document(utterances)));
        // The ASSERT macros need a function that returns void, so the failure is recorded here and
        // the null pointer is returned by hand.
        EXPECT_TRUE(father);
        if (!father)
            return nullptr;
        return UtteranceTestSupport::openRow(*father, row);
    }

    static void select(UtteranceWindow *window, std::initializer_list<int> rows)
    {
        // Rows count from 0 here and in cell(), whereas sign() counts positions from 1: the sign
        // of row 2 is sign(window, 3).
        QItemSelectionModel *selection = window->signs->selectionModel();
        selection->clearSelection();
        for (int row : rows) {
            selection->select(
                window->signsModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    static QString cell(UtteranceWindow *window, int row, int column)
    {
        return window->signsModel()->cellText(row, column);
    }

    static QStringList column(UtteranceWindow *window, int column)
    {
        return UtteranceTestSupport::column(window, column);
    }

    static MyXMLElementRef sign(UtteranceWindow *window, int position)
    {
        return window->contents->GetElement(position);
    }

    static QStringList glosses(UtteranceWindow *window)
    {
        QStringList result;
        for (int i = 1; i <= window->contents->ElementCount(); ++i)
            result.append(SignElement::gloss(*sign(window, i)));
        return result;
    }

    // Reads the document's first utterance, whichever row openOn was given, and needs an opened
    // document.
    QString documentRow() const { return father->utterancesModel()->cellText(0, UtteranceListModel::GlossesColumn); }

    static QString ham(const QString &tokens) { return HamNoSysTokens::Tokens2Ham(tokens); }

    // Declared first and therefore destroyed last, after the lexicon that was made in it.
    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
    std::unique_ptr<UtteranceTestSupport::TestLexicon> lexicon;
    ScriptedChoosers choosers;
    TextWindow *father = nullptr;
};
