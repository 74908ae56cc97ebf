// The New Sign dialog driven as a person drives it: through real clicks and
// keys on its controls, searching a local lexicon file and appending to a
// plain utterance.

#include "PlainUtterance.h"
#include "SignLexicon.h"

#include "choosers/windows/AddButton.h"
#include "choosers/windows/InputManager.h"
#include "notation/HamNoSysTokens.h"
#include "notation/NewNumbers.h"
#include "platform/windows/Anchoring.h"
#include "platform/windows/RecordingPrompter.h"
#include "signentry/IntonationMarks.h"
#include "signentry/windows/NewSign.h"
#include "signentry/windows/SignSearchModel.h"
#include "support/QtPrinters.h"
#include "support/Seams.h"
#include "support/WindowTestSupport.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/KeyboardManagement.h"
#include "windowkit/WindowGlobals.h"
#include "xml/MyXMLContainer.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using IntonationMarksScope = SeamScope<IntonationMarks::Source, &IntonationMarks::setSource>;

namespace {
// A control's place in the window's layout.
QRect place(QWidget *control)
{
    // A control without an anchoring gives an empty rectangle, which then fails the comparison
    // with a real place.
    const Anchoring *anchoring = Anchoring::of(control);
    return anchoring ? anchoring->logicalGeometry(control) : QRect();
}

// Turns token names into the characters that the fields and cells hold. The token table must be
// loaded, so call it from a test body, after SetUp.
QString ham(const char *tokens)
{
    return HamNoSysTokens::Tokens2Ham(QString::fromLatin1(tokens));
}

class NewSignTest : public testing::Test
{
protected:
    // The order counts: the token table and the lexicon's rows are in place before the dialog
    // exists, and the owner is active before the dialog is opened over it.
    void SetUp() override
    {
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        ASSERT_TRUE(lexicon.error().isEmpty()) << lexicon.error().toStdString();
        // The glosses are chosen for the searches: "HOUS" finds all three, "SING" only HOUSING and
        // "GREEN" only GREENHOUSE. They are not added in alphabetical order, so a sorted list can
        // be told from an unsorted one. Among the notations, only that of HOUSE has hamextfingeru.
        lexicon.add(1, QStringLiteral("HOUSE"), QStringLiteral("N"), QStringLiteral("hamflathand,hamextfingeru"),
            QStringLiteral("haUs"), false, true, false);
        lexicon.add(2, QStringLiteral("GREENHOUSE"), QStringLiteral("N"), QStringLiteral("hamfinger23,hamextfingero"),
            QString());
        lexicon.add(3, QStringLiteral("HOUSING"), QStringLiteral("V"), QStringLiteral("hamfist"), QString());
        owner.resize(500, 400);
        ASSERT_TRUE(activate(&owner));
        dialog = std::make_unique<NewSign>(&owner, &utterance);
        ASSERT_TRUE(activate(dialog.get()));
    }

    void TearDown() override
    {
        // The dialog goes first, then whatever palette it opened. The loop ends when
        // GetInputManager() gives null, so it relies on a palette's destruction clearing that
        // pointer.
        dialog.reset();
        while (InputManager *palette = WindowGlobals::GetInputManager())
            delete palette;
    }

    void click(QWidget *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The keys go in at the cursor and add to what the field holds: typing "5" and then "0" leaves
    // "50". Clear the field first to replace its text.
    void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // Clicks the tab itself, as a person does, instead of setting the index. The enum value serves
    // as the tab's index, so NewSign::Tab must keep the order of the tabs. A click on the tab
    // already shown changes nothing.
    void chooseTab(NewSign::Tab tab)
    {
        QTest::mouseClick(
            dialog->TabPanel1->tabBar(), Qt::LeftButton, {}, dialog->TabPanel1->tabBar()->tabRect(tab).center());
    }
    // Searches for a gloss fragment by Return in the gloss field.
    void searchGloss(const QString &fragment)
    {
        // Needed because type() adds to the text of an earlier search.
        dialog->gloss->clear();
        type(dialog->gloss, fragment);
        QTest::keyClick(dialog->gloss, Qt::Key_Return);
    }
    // Gives the glosses in the order of the model's rows, so the tests can see sorting as well as
    // filtering.
    QStringList glosses() const
    {
        QStringList result;
        for (int row = 0; row < dialog->signListModel()->rowCount(); ++row)
            result.append(dialog->signListModel()->field(row, SignSearch::Gloss));
        return result;
    }
    void selectRow(int row)
    {
        // visualRect is in the viewport's coordinates, so the click has to go to the viewport and
        // not to the list itself.
        const QRect cell = dialog->signList->visualRect(dialog->signListModel()->index(row, 0));
        QTest::mouseClick(dialog->signList->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString selectedGloss() const
    {
        const QModelIndexList rows = dialog->signList->selectionModel()->selectedRows();
        return rows.isEmpty() ? QStringLiteral("<none>")
                              : dialog->signListModel()->field(rows.first().row(), SignSearch::Gloss);
    }
    // The dialog took the sign and hid itself.
    bool ended() const { return !dialog->isVisible() && dialog->QDialog::result() == QDialog::Accepted; }

    RecordingPrompter prompter;
    SignLexicon lexicon { SignLexicon::Store::Local };
    PlainUtterance utterance;
    QWidget owner;
    // The dialog is a child of owner and is also held by this pointer. Declared last, it is
    // destroyed first; if owner went before it, owner would delete its child and the pointer would
    // then delete it again.
    std::unique_ptr<NewSign> dialog;
};
} // namespace

TEST_F(NewSignTest, OpensOnTheLexiconTabWithEmptyFields)
{
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New Sign"));
    EXPECT_TRUE(dialog->isModal());
    // Modal to its window and not to the application, so input is blocked for the owner while
    // unrelated windows stay usable.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->parentWidget(), &owner);
    EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(dialog->minimumSize(), QSize(64, 64));
    QStringList tabs;
    for (int i = 0; i < dialog->TabPanel1->count(); ++i)
        tabs.append(dialog->TabPanel1->tabText(i));
    // The order here is the order of NewSign::Tab, which chooseTab relies on.
    EXPECT_EQ(tabs, QStringList({ "Lexicon", "Form", "Alpha", "Number", "Intonation Marker" }));
    EXPECT_EQ(dialog->TabPanel1->currentIndex(), NewSign::LexiconTab);
    // If the tabs needed more width than the panel has, the bar could not show them all at once,
    // and chooseTab clicks on them where they stand.
    EXPECT_LE(dialog->TabPanel1->tabBar()->sizeHint().width(), dialog->TabPanel1->width()) << "every tab shown";
    for (QWidget *shown : std::initializer_list<QWidget *> { dialog->gloss, dialog->HamNoSys4, dialog->signList,
             dialog->StaticText7, dialog->SelectButton, dialog->Cancel })
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    // These controls are on the other tabs' pages; a widget on a page that is not shown reports
    // itself as not visible.
    for (QWidget *hidden : std::initializer_list<QWidget *> { dialog->hamnosys, dialog->useInputManager, dialog->alpha,
             dialog->StaticText1, dialog->number, dialog->measure, dialog->Marks })
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(dialog->SelectButton->isDefault());
    EXPECT_EQ(dialog->PopupMenu1->currentText(), QStringLiteral("all"));
    EXPECT_EQ(dialog->PopupMenu1->count(), 6);
    EXPECT_EQ(dialog->PopupMenu1->itemText(5), QStringLiteral("Interj (Interjection)"));
    // With the number field empty there is nothing to measure, so the box starts disabled, on an
    // entry without text. The tests choose "o'clock" by its index, 1.
    EXPECT_FALSE(dialog->measure->isEnabled());
    EXPECT_EQ(dialog->measure->currentText(), QString());
    EXPECT_EQ(dialog->measure->itemText(1), QStringLiteral("o'clock"));
    EXPECT_EQ(dialog->signListModel()->rowCount(), 0);
    EXPECT_EQ(dialog->signList->model()->headerData(2, Qt::Horizontal), QStringLiteral("HamNoSys"));
    EXPECT_EQ(dialog->Marks->count(), 0);
    // Focus may arrive only after the event loop has run, so it is waited for and not read at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == dialog->gloss; }));
    // The design's places, for controls whose neighbours leave them there.
    EXPECT_EQ(place(dialog->gloss), QRect(6, 50, 123, 22));
    EXPECT_EQ(place(dialog->signList).topLeft(), QPoint(5, 160));
    EXPECT_EQ(place(dialog->Marks), QRect(20, 32, 332, 318));
    EXPECT_EQ(place(dialog->SelectButton).x(), 223);
    // Every text is shown whole, on every tab.
    for (int tab = 0; tab < NewSign::TabCount; ++tab) {
        dialog->TabPanel1->setCurrentIndex(tab);
        EXPECT_EQ(cutOffTexts(dialog.get()), QStringList()) << tab;
    }
}

TEST_F(NewSignTest, TabKeyGoesThroughTheShownTabsControlsThenTheButtons)
{
    // Returns the name of the starting control and one more for each Tab press. Ten steps give
    // eleven names, and the last repeats the first when the chain closes.
    const auto order = [](QWidget *first, int steps) {
        first->setFocus();
        if (!QTest::qWaitFor([first] { return QApplication::focusWidget() == first; }))
            return QStringList { QStringLiteral("no focus") };
        QStringList names { first->objectName() };
        for (int i = 0; i < steps && QApplication::focusWidget(); ++i) {
            // The focus widget is asked for anew at each step, because the key has to go to the
            // control the previous Tab reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.append(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
        }
        return names;
    };
    // Ten controls and then gloss again. The palette button BevelButton1 is not a stop.
    EXPECT_EQ(order(dialog->gloss, 10),
        QStringList({ "gloss", "HamNoSys1", "HamNoSys2", "HamNoSys3", "HamNoSys4", "PopupMenu1", "signList",
            "SearchSign", "SelectButton", "Cancel", "gloss" }));
    dialog->TabPanel1->setCurrentIndex(NewSign::NumberTab);
    // A number has to be there first: measure is disabled while the field is empty, and Tab passes
    // over disabled controls.
    QTest::keyClicks(dialog->number, QStringLiteral("5"));
    EXPECT_EQ(order(dialog->number, 4), QStringList({ "number", "measure", "SelectButton", "Cancel", "number" }));
    dialog->TabPanel1->setCurrentIndex(NewSign::IntonationMarkerTab);
    EXPECT_EQ(order(dialog->Marks, 3), QStringList({ "Marks", "SelectButton", "Cancel", "Marks" }));
}

TEST_F(NewSignTest, ChoosingATabPutsTheFocusInItsFirstField)
{
    // LexiconTab comes last because the dialog opens on it; clicked first, it would not be a
    // change of tab.
    const std::pair<NewSign::Tab, QWidget *> tabs[] = { { NewSign::FormTab, dialog->hamnosys },
        { NewSign::AlphaTab, dialog->alpha }, { NewSign::NumberTab, dialog->number },
        { NewSign::IntonationMarkerTab, dialog->Marks }, { NewSign::LexiconTab, dialog->gloss } };
    for (const auto &[tab, first] : tabs) {
        chooseTab(tab);
        // The pair's part is copied into a capture of its own, since C++17 does not let a lambda
        // capture a structured binding directly.
        EXPECT_TRUE(QTest::qWaitFor([first = first] { return QApplication::focusWidget() == first; }))
            << tab << " has the focus in "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    }
    // Typed at once, the text lands in the shown field.
    chooseTab(NewSign::AlphaTab);
    // There is no wait here on purpose: the keys go to whatever has the focus right after the
    // click, so the focus must already have moved by then.
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClicks(focus, QStringLiteral("abc"));
    EXPECT_EQ(dialog->alpha->text(), QStringLiteral("abc"));
    EXPECT_EQ(dialog->gloss->text(), QString());
}

TEST_F(NewSignTest, ResizingMovesTheButtonsAndGrowsTheListsAndFields)
{
    const QSize before = dialog->size();
    QList<QRect> design;
    // The order is used by index below: 0 to 3 are the controls that grow, 4 to 7 those that move
    // right, 8 and 9 those that stay.
    const QList<QWidget *> controls { dialog->signList, dialog->hamnosys, dialog->alpha, dialog->number,
        dialog->measure, dialog->BevelButton1, dialog->useInputManager, dialog->hyphenate, dialog->gloss,
        dialog->Marks };
    for (QWidget *control : controls)
        design.append(place(control));

    dialog->resize(500, 600);
    // The panel leaves 5 pixels at the right and 50 at the bottom: 500 by 600 gives 495 by 550,
    // and 100 by 100 further down gives 95 by 50. The buttons stand 30 above the bottom edge, at
    // 600 - 30 = 570.
    EXPECT_EQ(dialog->TabPanel1->geometry(), QRect(0, 0, 495, 550));
    EXPECT_EQ(dialog->SelectButton->y(), 570);
    EXPECT_EQ(dialog->Cancel->y(), 570);
    EXPECT_EQ(dialog->Cancel->x(), place(dialog->Cancel).x());
    const int dx = 500 - before.width();
    const int dy = 600 - before.height();
    // adjusted() with zeros in front moves only the right and bottom edges, so the control grows
    // and its top left corner stays. The controls that move are compared with translated(), which
    // keeps their size.
    EXPECT_EQ(place(dialog->signList), design[0].adjusted(0, 0, dx, dy));
    EXPECT_EQ(place(dialog->hamnosys), design[1].adjusted(0, 0, 0, dy));
    EXPECT_EQ(place(dialog->alpha), design[2].adjusted(0, 0, dx, 0));
    EXPECT_EQ(place(dialog->number), design[3].adjusted(0, 0, dx, 0));
    for (int i = 4; i <= 7; ++i)
        EXPECT_EQ(place(controls[i]), design[i].translated(dx, 0)) << i;
    EXPECT_EQ(place(dialog->gloss), design[8]);
    EXPECT_EQ(place(dialog->Marks), design[9]);
    // The result list's columns share its width 40, 10 and 50 percent.
    const int width = dialog->signList->viewport()->width();
    // Whole-number division rounds down: a viewport 333 wide gives 133 and 33.
    EXPECT_EQ(dialog->signList->columnWidth(0), width * 40 / 100);
    EXPECT_EQ(dialog->signList->columnWidth(1), width * 10 / 100);

    // Smaller than the layout and back: every place comes back.
    dialog->resize(100, 100);
    EXPECT_EQ(dialog->TabPanel1->geometry(), QRect(0, 0, 95, 50));
    dialog->resize(before);
    for (int i = 0; i < controls.size(); ++i)
        EXPECT_EQ(place(controls[i]), design[i]) << i;
}

TEST_F(NewSignTest, ReturnInTheGlossFieldSearchesAndNothingElse)
{
    searchGloss(QStringLiteral("hous"));
    // The search puts the typed text into capitals in the field. It matches anywhere in a gloss,
    // which is why GREENHOUSE is found, and the rows come in the order in which the fixture added
    // them.
    EXPECT_EQ(dialog->gloss->text(), QStringLiteral("HOUS"));
    EXPECT_EQ(glosses(), QStringList({ "HOUSE", "GREENHOUSE", "HOUSING" }));
    // The notation shows as HamNoSys characters in the HamNoSys font.
    const QModelIndex notation = dialog->signListModel()->index(0, SignSearchModel::HamNoSysColumn);
    EXPECT_EQ(notation.data().toString(), ham("hamflathand,hamextfingeru"));
    EXPECT_EQ(notation.data(Qt::FontRole).value<QFont>().pixelSize(), 16);
    // The model keeps the tokens beside the shown characters: field() gives the stored text, while
    // data() on the index gives what is drawn.
    EXPECT_EQ(dialog->signListModel()->field(0, SignSearch::HamNoSys), QStringLiteral("hamflathand,hamextfingeru"));

    // With a row selected, Return searches again and still appends nothing.
    selectRow(0);
    // Select is the default button, which a QDialog presses on Return. The gloss field has to use
    // the key up itself, or the selected row would be appended and the dialog would end.
    QTest::keyClick(dialog->gloss, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(utterance.signCount(), 0);
    EXPECT_EQ(selectedGloss(), QStringLiteral("HOUSE"));
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(NewSignTest, ResultCellsHaveTheListsBorders)
{
    searchGloss(QStringLiteral("HOUS"));
    // The pixels are looked up by the cells' viewport coordinates, which agree with the image's at
    // a device pixel ratio of 1.
    const QImage image = dialog->signList->viewport()->grab().toImage();
    const QRgb line = dialog->signList->palette().color(QPalette::Mid).rgb();
    for (int column = 0; column < SignSearchModel::VisibleColumns; ++column) {
        const QRect cell = dialog->signList->visualRect(dialog->signListModel()->index(1, column));
        // A solid line on the right edge, a dotted one along the bottom.
        int right = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            right += image.pixel(cell.right(), y) == line;
        int bottom = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            bottom += image.pixel(x, cell.bottom()) == line;
        // Each comparison adds 1 for a pixel in the line colour, so a solid edge counts the full
        // height of the cell.
        EXPECT_EQ(right, cell.height()) << "column " << column;
        EXPECT_GT(bottom, 0) << "column " << column;
        // A solid bottom line would count the whole width, or one less without the corner it
        // shares with the right edge. For a cell 100 wide a dotted line must therefore stay below
        // 99.
        EXPECT_LT(bottom, cell.width() - 1) << "column " << column;
    }
}

TEST_F(NewSignTest, AHeadingClickSortsTheRowsUntilTheNextSearch)
{
    searchGloss(QStringLiteral("HOUS"));
    selectRow(0);
    QHeaderView *header = dialog->signList->horizontalHeader();
    EXPECT_EQ(header->sortIndicatorSection(), -1) << "no heading is marked";
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    // Sorting moves HOUSE from row 0 to row 1, so the check after this one shows that the
    // selection follows the sign and not the row number.
    EXPECT_EQ(glosses(), QStringList({ "GREENHOUSE", "HOUSE", "HOUSING" }));
    EXPECT_EQ(selectedGloss(), QStringLiteral("HOUSE")) << "the selection stays with its row";
    // A new search brings back the lexicon's order and takes the mark off the heading, so a sort
    // lasts for one result only.
    searchGloss(QStringLiteral("HOUS"));
    EXPECT_EQ(glosses(), QStringList({ "HOUSE", "GREENHOUSE", "HOUSING" }));
    EXPECT_EQ(header->sortIndicatorSection(), -1);
}

TEST_F(NewSignTest, AHeadingClickSortsWithoutRegardToLetterCase)
{
    // Compared by character code, a small g comes after every capital and this gloss would be
    // last. Without regard to case it comes first, since "gl" is before "gr".
    lexicon.add(4, QStringLiteral("glasshouse"), QStringLiteral("N"), QStringLiteral("hamfist"), QString());
    searchGloss(QStringLiteral("HOUS"));
    ASSERT_EQ(glosses().size(), 4);
    QHeaderView *header = dialog->signList->horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    EXPECT_EQ(glosses(), QStringList({ "glasshouse", "GREENHOUSE", "HOUSE", "HOUSING" }));
}

TEST_F(NewSignTest, SearchFiltersByHamNoSysAndPartOfSpeech)
{
    // Only HOUSE has hamextfingeru; GREENHOUSE has hamextfingero, so the two are told apart by a
    // single token. The token is second in the notation of HOUSE, and the second field is used.
    dialog->HamNoSys2->setText(ham("hamextfingeru"));
    click(dialog->SearchSign);
    EXPECT_EQ(glosses(), QStringList({ "HOUSE" }));
    dialog->HamNoSys2->clear();
    dialog->gloss->setText(QStringLiteral("house"));
    dialog->PopupMenu1->setCurrentIndex(3); // "V (Verb)"
    click(dialog->SearchSign);
    // The filters are combined: the two glosses with HOUSE in them are nouns, and the verb HOUSING
    // does not contain HOUSE. Finding nothing is not an error, so no beep or message follows.
    EXPECT_EQ(glosses(), QStringList());
    EXPECT_EQ(dialog->gloss->text(), QStringLiteral("HOUSE"));
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(NewSignTest, NothingToSearchForBeepsAndKeepsTheRows)
{
    searchGloss(QStringLiteral("GREEN"));
    ASSERT_EQ(glosses(), QStringList({ "GREENHOUSE" }));
    dialog->gloss->clear();
    // A part of speech alone is not enough to search for. The button and the Return key are both
    // refused, with one beep each, which makes the two counted below.
    dialog->PopupMenu1->setCurrentIndex(2);
    click(dialog->SearchSign);
    QTest::keyClick(dialog->gloss, Qt::Key_Return);
    EXPECT_EQ(prompter.beeps(), 2);
    EXPECT_EQ(glosses(), QStringList({ "GREENHOUSE" }));
}

TEST_F(NewSignTest, ASearchKeepsTheSelectedSignWhenItFindsItAgain)
{
    searchGloss(QStringLiteral("HOUS"));
    selectRow(2);
    EXPECT_EQ(selectedGloss(), QStringLiteral("HOUSING"));
    // HOUSING was in row 2 and is now the only row, so it is found again as a sign and not by its
    // position. The search for GREEN does not return it, and then nothing is selected.
    searchGloss(QStringLiteral("SING"));
    EXPECT_EQ(selectedGloss(), QStringLiteral("HOUSING"));
    searchGloss(QStringLiteral("GREEN"));
    EXPECT_EQ(selectedGloss(), QStringLiteral("<none>"));
}

TEST_F(NewSignTest, AFailingSearchReportsAndLeavesTheListEmpty)
{
    searchGloss(QStringLiteral("HOUS"));
    // Removing the table behind the dialog's back makes the next query fail, while the list still
    // holds three rows from the search before.
    ASSERT_TRUE(lexicon.direct().exec(QStringLiteral("DROP TABLE sign")));
    searchGloss(QStringLiteral("HOUS"));
    const QStringList messages = prompter.messages();
    // The count is fatal because the messages are read by index next. Only the beginnings of the
    // first two are compared, leaving out the database's own wording.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[0].startsWith(QLatin1String("Error in SQLSelect: "))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith(QLatin1String("QueryListBox::RunQuery: SQL error? SELECT gloss,pos,")));
    EXPECT_EQ(dialog->signListModel()->rowCount(), 0);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(NewSignTest, SelectOnTheLexiconTabAppendsTheChosenRow)
{
    // The sign is put into both the XML and the rows, so that sign 2 and rows.at(1) belong to the
    // same appended sign below.
    utterance.AddNewSignToXML(QStringLiteral("BEFORE"), QString());
    utterance.appendRow(QStringLiteral("BEFORE"));
    // No row is selected yet, so Select beeps and the dialog stays open.
    click(dialog->SelectButton);
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_TRUE(dialog->isVisible());

    searchGloss(QStringLiteral("HOUS"));
    selectRow(0);
    QTest::mouseDClick(dialog->signList->viewport(), Qt::LeftButton, {},
        dialog->signList->visualRect(dialog->signListModel()->index(0, 0)).center());
    EXPECT_TRUE(dialog->isVisible()) << "a double-click takes nothing";
    click(dialog->SelectButton);
    ASSERT_TRUE(ended());
    ASSERT_EQ(utterance.signCount(), 2);
    EXPECT_EQ(utterance.signAttribute(2, QStringLiteral("gloss")), QStringLiteral("HOUSE"));
    EXPECT_EQ(utterance.signAttribute(2, QStringLiteral("signid")), QStringLiteral("1"));
    // The tier stores tokens, while cell 8 of the row, checked below, holds the same notation as
    // characters.
    EXPECT_EQ(utterance.tier(2, QStringLiteral("hamnosys")), QStringLiteral("hamflathand,hamextfingeru"));
    EXPECT_EQ(utterance.tier(2, QStringLiteral("mouth")), QStringLiteral("haUs"));
    EXPECT_EQ(utterance.tierAttribute(2, QStringLiteral("gol"), QStringLiteral("editable")), QStringLiteral("true"));
    EXPECT_EQ(utterance.tierAttribute(2, QStringLiteral("src"), QStringLiteral("editable")), QStringLiteral("false"));
    EXPECT_EQ(utterance.rows.at(1).cells[8], ham("hamflathand,hamextfingeru"));
    // Only the appended row gets the borders here.
    EXPECT_FALSE(utterance.rows.at(0).bordered);
    EXPECT_TRUE(utterance.rows.at(1).bordered);
    // One refresh for one appended sign; the intonation mark with two signs brings two.
    EXPECT_EQ(utterance.documentRefreshes, 1);
}

TEST_F(NewSignTest, FormAndAlphaTabsRefuseEmptyFieldsAndAppendProducedSigns)
{
    chooseTab(NewSign::FormTab);
    ASSERT_TRUE(dialog->hamnosys->isVisible());
    click(dialog->SelectButton);
    chooseTab(NewSign::AlphaTab);
    click(dialog->SelectButton);
    // One beep from each tab. Neither refusal closes the dialog, so the test can go on with the
    // Alpha tab.
    EXPECT_EQ(prompter.beeps(), 2);
    EXPECT_EQ(utterance.signCount(), 0);

    type(dialog->alpha, QStringLiteral("new york"));
    click(dialog->hyphenate);
    // The letters become capitals joined by dashes within each word, while the blank between the
    // words stays a blank.
    EXPECT_EQ(dialog->alpha->text(), QStringLiteral("N-E-W Y-O-R-K"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == dialog->alpha; }))
        << "the dash button takes no focus";
    click(dialog->SelectButton);
    ASSERT_TRUE(ended());
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$ALPHA:N-E-W Y-O-R-K"));
    EXPECT_TRUE(utterance.rows.at(0).bordered);
}

TEST_F(NewSignTest, FormTabAppendsTheTypedNotationAsAProductiveSign)
{
    chooseTab(NewSign::FormTab);
    // The field holds characters but the tier is expected to hold tokens, so the notation is
    // turned back on its way into the sign.
    dialog->hamnosys->setText(ham("hamfist,hamextfingeru"));
    QTest::keyClick(dialog->hamnosys, Qt::Key_Return); // Return presses Select
    ASSERT_TRUE(ended());
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$PROD"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), QStringLiteral("hamfist,hamextfingeru"));
    EXPECT_EQ(utterance.tierAttribute(1, QStringLiteral("hand"), QStringLiteral("editable")), QStringLiteral("false"));
}

TEST_F(NewSignTest, NumberTabTakesAMeasureOnlyWhileItCanBeChosen)
{
    chooseTab(NewSign::NumberTab);
    type(dialog->number, QStringLiteral("5"));
    EXPECT_TRUE(dialog->measure->isEnabled());
    dialog->measure->setCurrentIndex(1);
    // The second digit makes the number 50, for which a measure cannot be chosen. The box is
    // disabled but keeps its text, so whether it counts has to depend on its being enabled.
    type(dialog->number, QStringLiteral("0"));
    EXPECT_EQ(dialog->number->text(), QStringLiteral("50"));
    EXPECT_FALSE(dialog->measure->isEnabled());
    EXPECT_EQ(dialog->measure->currentText(), QStringLiteral("o'clock")) << "the choice stays";
    click(dialog->SelectButton);
    ASSERT_TRUE(ended());
    // The part after the second colon is empty: the disabled "o'clock" was left out. The notation
    // is likewise compared with that for 50 and an empty measure.
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$NUM:50:"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), NewNumbers::ComputeNumberIncorporationHNS(50, QString()));
    EXPECT_EQ(utterance.tierAttribute(1, QStringLiteral("loc"), QStringLiteral("editable")), QStringLiteral("<none>"));
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(NewSignTest, NumberTabAppendsTheNumberWithItsMeasure)
{
    chooseTab(NewSign::NumberTab);
    type(dialog->number, QStringLiteral("3"));
    dialog->measure->setCurrentIndex(1);
    click(dialog->SelectButton);
    ASSERT_TRUE(ended());
    // The expected tokens come from the same function, so what is tested is that the number and
    // the measure reach it, not the notation it makes.
    const QString tokens = NewNumbers::ComputeNumberIncorporationHNS(3, QStringLiteral("o'clock"));
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$NUM:3:o'clock"));
    EXPECT_EQ(utterance.tier(1, QStringLiteral("hamnosys")), tokens);
    EXPECT_EQ(utterance.rows.at(0).cells[8], HamNoSysTokens::Tokens2Ham(tokens));
}

TEST_F(NewSignTest, NumberTabRefusesColonsEmptyAndOutOfRangeNumbers)
{
    chooseTab(NewSign::NumberTab);
    click(dialog->SelectButton);
    // An empty field gives a beep and then the message, in that order. A number outside the range,
    // further down, gives the message alone.
    EXPECT_EQ(prompter.events(),
        QList<RecordingPrompter::Event>({ { RecordingPrompter::Kind::Beep, QString() },
            { RecordingPrompter::Kind::Message, QStringLiteral("Please enter a number between 0 and 9999.") } }));
    // The prompter gathers events until it is cleared, so each case starts from an empty record.
    prompter.clear();

    // The colon is also what separates the parts of a number's gloss, as in "$NUM:3:o'clock". It
    // is dropped with one beep while both digits stay, and the cursor is left after the second of
    // them.
    type(dialog->number, QStringLiteral("1:2"));
    EXPECT_EQ(dialog->number->text(), QStringLiteral("12"));
    EXPECT_EQ(dialog->number->cursorPosition(), 2);
    EXPECT_EQ(prompter.beeps(), 1);
    prompter.clear();

    // Values on either side of the range 0 to 9999, put in without typing so that the check made
    // by Select is what refuses them.
    for (const char *refused : { "10000", "-1" }) {
        dialog->number->setText(QString::fromLatin1(refused));
        click(dialog->SelectButton);
        EXPECT_EQ(prompter.messages(), QStringList({ "Please enter a number between 0 and 9999." })) << refused;
        EXPECT_EQ(prompter.beeps(), 0) << refused;
        prompter.clear();
    }
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(utterance.signCount(), 0);
    // The lower bound is accepted: zero must not be taken for an empty field.
    dialog->number->setText(QStringLiteral("0"));
    click(dialog->SelectButton);
    ASSERT_TRUE(ended());
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("$NUM:0:"));
}

TEST_F(NewSignTest, IntonationMarkerTabListsTheMarksByNameEachTimeItIsChosen)
{
    // The marks are in the order b, a, while the list shows a, b, so row 0 has to lead to the
    // second utterance. Mark a has two signs, one with its own number and locked src tier and one
    // with a gloss only.
    const auto marks = std::make_shared<MyXMLContainer>(
        QStringLiteral("<signedtext><utterance spoken=\"b\"><sign gloss=\"B1\"/></utterance>"
                       "<utterance spoken=\"a\"><sign gloss=\"A1\" signid=\"4\"><src editable=\"false\"/></sign>"
                       "<sign gloss=\"A2\"/></utterance></signedtext>"),
        false);
    // The source has to be set before the tab is chosen, because choosing the tab is what fills
    // the list.
    IntonationMarksScope source([marks] { return marks; });
    chooseTab(NewSign::IntonationMarkerTab);
    ASSERT_EQ(dialog->Marks->count(), 2);
    EXPECT_EQ(dialog->Marks->item(0)->text(), QStringLiteral("a"));
    EXPECT_EQ(dialog->Marks->item(1)->text(), QStringLiteral("b"));
    dialog->Marks->setCurrentRow(1);
    chooseTab(NewSign::AlphaTab);
    chooseTab(NewSign::IntonationMarkerTab);
    // Still two items and not four: the old ones are removed before the list is filled again, and
    // the selected row goes with them. Select then has nothing to take and beeps.
    EXPECT_EQ(dialog->Marks->count(), 2);
    EXPECT_TRUE(dialog->Marks->selectedItems().isEmpty()) << "the list is filled anew";
    click(dialog->SelectButton);
    EXPECT_EQ(prompter.beeps(), 1);

    QTest::mouseClick(
        dialog->Marks->viewport(), Qt::LeftButton, {}, dialog->Marks->visualItemRect(dialog->Marks->item(0)).center());
    click(dialog->SelectButton);
    ASSERT_TRUE(ended());
    // One chosen mark appends all its signs in their order, and each gets its own bordered row and
    // its own refresh.
    ASSERT_EQ(utterance.signCount(), 2);
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("gloss")), QStringLiteral("A1"));
    EXPECT_EQ(utterance.signAttribute(1, QStringLiteral("signid")), QStringLiteral("4"));
    EXPECT_EQ(utterance.tierAttribute(1, QStringLiteral("src"), QStringLiteral("editable")), QStringLiteral("false"));
    EXPECT_EQ(utterance.signAttribute(2, QStringLiteral("gloss")), QStringLiteral("A2"));
    EXPECT_TRUE(utterance.rows.at(0).bordered);
    EXPECT_TRUE(utterance.rows.at(1).bordered);
    EXPECT_EQ(utterance.documentRefreshes, 2);
}

TEST_F(NewSignTest, IntonationMarkerTabWithoutMarksOrRoot)
{
    {
        // Having no marks document at all is an ordinary state: the list stays empty without a
        // message, and only Select beeps.
        IntonationMarksScope none(nullptr);
        chooseTab(NewSign::IntonationMarkerTab);
        EXPECT_EQ(dialog->Marks->count(), 0);
        click(dialog->SelectButton);
        EXPECT_EQ(prompter.beeps(), 1);
        EXPECT_TRUE(prompter.messages().isEmpty());
    }
    // There is a document here, but its outer element is not signedtext. That does bring a
    // message, unlike having no document.
    const auto noRoot
        = std::make_shared<MyXMLContainer>(QStringLiteral("<marks><utterance spoken=\"a\"/></marks>"), false);
    IntonationMarksScope source([noRoot] { return noRoot; });
    // The marker tab is still the current one, so another has to be chosen first for the next
    // click to count as a change and fill the list.
    chooseTab(NewSign::FormTab);
    chooseTab(NewSign::IntonationMarkerTab);
    EXPECT_EQ(prompter.messages(), QStringList({ IntonationMarks::missingRootMessage() }));
    EXPECT_EQ(dialog->Marks->count(), 0);
    EXPECT_EQ(utterance.signCount(), 0);
}

TEST_F(NewSignTest, CancelAndEscapeLeaveTheUtteranceAsItWas)
{
    searchGloss(QStringLiteral("HOUS"));
    selectRow(0);
    // The dialog's own text member hides QDialog::result(), which is why ended() names the base
    // class. It is given a value here so that Cancel can be seen to empty it.
    dialog->result = QStringLiteral("x");
    click(dialog->Cancel);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result, QString());
    EXPECT_EQ(utterance.signCount(), 0);
    EXPECT_EQ(utterance.documentRefreshes, 0);

    // The first dialog has ended, so Escape is tried on a new one over the same owner and
    // utterance.
    NewSign second(&owner, &utterance);
    ASSERT_TRUE(activate(&second));
    QTest::keyClick(second.gloss, Qt::Key_Escape);
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(utterance.signCount(), 0);
}

TEST_F(NewSignTest, PaletteButtonsOpenThePaletteForTheirFields)
{
    dialog->HamNoSys3->setFocus();
    // The palette types into HamNoSysTarget, which follows the focus, so the test waits until it
    // has changed before pressing the button.
    ASSERT_TRUE(QTest::qWaitFor([this] { return KeyboardManagement::HamNoSysTarget == dialog->HamNoSys3; }));
    click(dialog->BevelButton1);
    InputManager *palette = WindowGlobals::GetInputManager();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(KeyboardManagement::HamNoSysTarget, dialog->HamNoSys3);

    // The gloss field takes no HamNoSys, so the button moves the focus to the first field that
    // does. When the focus was already in HamNoSys3, the target was left alone.
    dialog->gloss->setFocus();
    click(dialog->BevelButton1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == dialog->HamNoSys1; }));
    EXPECT_EQ(WindowGlobals::GetInputManager(), palette) << "one palette";

    chooseTab(NewSign::FormTab);
    click(dialog->useInputManager);
    EXPECT_TRUE(QTest::qWaitFor([this] { return KeyboardManagement::HamNoSysTarget == dialog->hamnosys; }));
    // Placed one button width right of the button, level with its top.
    const QPoint button = dialog->useInputManager->mapToGlobal(QPoint());
    // Twice the width, because it is measured from the button's left edge: a button 20 wide at x
    // 100 ends at 120, and the palette starts at 140.
    EXPECT_EQ(palette->geometry().topLeft(), button + QPoint(2 * dialog->useInputManager->width(), 0));
}

// The dialog is modal to its utterance window, yet the palette it opens
// takes clicks as the window system delivers them.
TEST_F(NewSignTest, ThePaletteTypesIntoTheModalDialog)
{
    dialog->HamNoSys2->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return KeyboardManagement::HamNoSysTarget == dialog->HamNoSys2; }));
    click(dialog->BevelButton1);
    InputManager *palette = WindowGlobals::GetInputManager();
    ASSERT_NE(palette, nullptr);
    // The click below goes to the native window, which has to be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(palette));
    ASSERT_FALSE(palette->buttons().isEmpty());
    QWidget *button = palette->buttons().first();
    QWidget *window = button->window();
    // Sent to the window and not to the widget, so that Qt's own check for modal blocking takes
    // part; a click given straight to the button would pass it by. The position is therefore
    // mapped to the window's coordinates.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
    // The button's tool tip holds its tokens, so the expected text follows from whichever button
    // comes first.
    const QString tokens = button->toolTip();
    EXPECT_EQ(dialog->HamNoSys2->text(), HamNoSysTokens::Tokens2Ham(tokens, QString(), QStringLiteral(","), QString()));
    // Without this the comparison above would also hold if both texts were empty.
    EXPECT_FALSE(dialog->HamNoSys2->text().isEmpty());
    EXPECT_EQ(prompter.beeps(), 0);
}
