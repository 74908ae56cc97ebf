/*
 * Drives the utterance window through layout, table reading, lexicon lookups, edits, saving,
 * avatar playing and the New Sign dialog. The fixture supplies a temporary folder, a prompter that
 * records messages and gives queued answers, and a current lexicon. A test typically writes a
 * story into the folder, opens it as a document window and opens one of its rows as an utterance
 * window. Edits go from there into the document's XML, and GetNeedsSave of the document window
 * tells whether something was written. Table and list rows count from 0, while the signs of an
 * utterance count from 1 in the XML calls.
 */
#include "UtteranceTestSupport.h"

#include "controls/windows/SmartSplitter.h"
#include "document/DocumentTestSupport.h"
#include "document/SignedText.h"
#include "document/UtteranceListModel.h"
#include "document/windows/TextWindow.h"
#include "notation/HamNoSysTokens.h"
#include "platform/windows/HamNoSysFont.h"
#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "sigml/SiGML.h"
#include "signentry/windows/NewSign.h"
#include "support/AvatarPlayer.h"
#include "support/FileSizeLimit.h"
#include "support/Seams.h"
#include "support/TestFolder.h"
#include "support/WindowSeams.h"
#include "support/WindowTestSupport.h"
#include "utterance/SignElement.h"
#include "utterance/windows/LexiconNotation.h"
#include "utterance/windows/SignCellDelegate.h"
#include "utterance/windows/SignTableModel.h"
#include "utterance/windows/UtteranceWindow.h"
#include "utterance/windows/UtteranceWindows.h"
#include "windowkit/HamNosysField.h"
#include "windowkit/Menu.h"
#include "windowkit/WindowClass.h"
#include "windowkit/WindowGlobals.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace DocumentTestSupport;
using namespace UtteranceTestSupport;

namespace {

// The protected members a test looks at.
class ExposedWindow : public UtteranceWindow
{
public:
    using UtteranceWindow::clickColumn;
    using UtteranceWindow::EnsureUTF8;
};

// Makes initStyleOption callable, so that a test can read the font and features the delegate gives
// a cell without painting it.
class ExposedDelegate : public SignCellDelegate
{
public:
    using SignCellDelegate::initStyleOption;
};

// Has a number, a locked src and a location. If the lexicon knows 12, the table shows the
// lexicon's notation with hamshoulders put in; if the lookup gives nothing, it shows the stored
// hamfist as it stands.
const QString HouseSign = QStringLiteral(
    "<sign gloss=\"HOUSE\" signid=\"12\"><mouth>haus</mouth><src editable=\"false\">12</src><gol>34</gol>"
    "<loc>hamshoulders</loc><hand/><limbs/><facialexpression/><hamnosys>hamfist</hamnosys></sign>");
// Has no number, so its stored hamflathand is what the table shows. Its src is 12 as in HouseSign
// but unlocked, which makes the two a pair for the test of locked cells.
const QString BigSign = QStringLiteral(
    "<sign gloss=\"BIG\" signid=\"\"><mouth/><src>12</src><gol/><loc/><hand/><limbs/><facialexpression/>"
    "<hamnosys>hamflathand</hamnosys></sign>");
// Differs from the hamfist stored in HouseSign, so a cell shows which of the two it was read from.
const QString LexiconHouse = QStringLiteral("hamfinger2,hamextfingeru,hampalml,hamchest,hammoveo");

// Runs a test against documents and a lexicon in a folder of its own. TearDown closes the windows
// first; then the members go in reverse order, the lexicon before the prompter and before the
// folder that holds its file.
class UtteranceWindowTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        // An empty lexicon answers its queries with nothing found, so signs with a number keep
        // their stored notation and no message appears.
        useLexicon({});
    }
    void TearDown() override { closeAllWindows(); }

    // A local lexicon of these rows in place of the one before.
    void useLexicon(const QStringList &rows, bool withHamNoSysColumn = true)
    {
        // The old lexicon has to go first. Assigning alone would build the new one while the old
        // gateway still had the file, and the two current-gateway scopes would end out of order.
        lexicon.reset();
        lexicon = std::make_unique<TestLexicon>(folder, rows, withHamNoSysColumn);
    }

    TextWindow *openStory(const QString &utterances)
    {
        TextWindow *window = openDocument(folder.write(QStringLiteral("story.orvik"), document(utterances)));
        // ASSERT_TRUE cannot stand in a function that returns a value, so a failed open is
        // reported here and the null pointer goes on to the caller.
        EXPECT_TRUE(window);
        return window;
    }

    // This member hides the shared function of the same name, so the call has to name the
    // namespace.
    static UtteranceWindow *openRow(TextWindow *father, int row) { return UtteranceTestSupport::openRow(*father, row); }

    // A window set up on a row as the document window sets one up, of the exposed class.
    static ExposedWindow *exposedOn(TextWindow *father, int row)
    {
        // Built by hand because UtteranceWindows::Open offers no way to choose the class. The
        // content has to be set before the table is read: a window without an utterance reads no
        // rows.
        auto *window = new ExposedWindow;
        window->Event_Open();
        window->SetSourceText(father->utterancesModel()->cellText(row, 0));
        window->SetUtteranceID(row);
        window->SetContent(father->document().utterance(row));
        window->SetFatherWindow(father);
        window->ReadTableFromXML();
        window->show();
        return window;
    }

    // The XML holds token names and the table cells hold characters of the notation font; this
    // turns the first into the second for comparing.
    static QString ham(const QString &tokens) { return HamNoSysTokens::Tokens2Ham(tokens); }
    static QString spoken(TextWindow *window, int row)
    {
        // Reads the XML attribute itself and not the field or the list, so a sentence typed but
        // not yet written does not show here.
        return window->document().utterance(row)->GetAttribute(QStringLiteral("spoken"))->GetValue();
    }

    // Declared first and so destroyed last: the stories and the lexicon file lie in it.
    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
    std::unique_ptr<TestLexicon> lexicon;
};

} // namespace

// Fixes the starting geometry, texts and menu state of a window opened on the first row. One sign
// is enough, but there must be one, as the alignments below are read from row 0.
TEST_F(UtteranceWindowTest, LayoutOfANewWindow)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"Hello\">") + HouseSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    ASSERT_TRUE(window);
    EXPECT_EQ(WindowGlobals::CastToUtteranceWindow(window), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("story.orvikSentence1"));
    EXPECT_EQ(window->minimumSize(), QSize(220, 220));
    QWidget *content = window->centralWidget();
    EXPECT_EQ(content->size(), QSize(802, 292));
    EXPECT_EQ(window->sourceText->geometry(), QRect(0, 0, 802, 40));
    EXPECT_EQ(window->splitter->geometry(), QRect(0, 40, 802, 13));
    // The bar takes pixel rows 40 to 52 and the table starts at 52, so they share one row. The
    // table reaches the content's edges: 59 + 743 = 802 and 52 + 240 = 292.
    EXPECT_EQ(window->signs->geometry(), QRect(59, 52, 743, 240));
    EXPECT_EQ(window->sourceText->toPlainText(), QStringLiteral("Hello"));
    EXPECT_EQ(window->sourceText->font().pointSize(), 9);

    // The buttons stand 48 pixels apart, at 60, 108 and 156; the third lies one pixel further
    // left.
    const struct
    {
        QToolButton *button;
        QRect geometry;
        const char *helpTag;
    } buttons[] = {
        { window->addButton1, { 10, 60, 38, 38 }, "Adds a new sign to the utterance" },
        { window->deleteButton, { 10, 108, 38, 38 }, "Deletes the selected signs" },
        { window->KelvoSiGML, { 9, 156, 38, 38 }, "Lets the avatar sign the selected signs" },
    };
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->geometry(), b.geometry) << b.helpTag;
        EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.helpTag));
        // A button that takes no focus leaves it in the sentence field, so a click on one does not
        // by itself set off the write that follows a loss of focus.
        EXPECT_EQ(b.button->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(b.button->icon().isNull());
    }

    const QStringList headings { "Gloss", "Mouth", "SRC", "GOL", "LOC", "Hand", "Limbs", "Face", "HamNoSys", "Hold",
        "Stop", "URL", "Slide" };
    // Together 715 pixels, less than the table's width of 743.
    const int widths[] = { 85, 65, 35, 35, 40, 40, 40, 50, 160, 45, 40, 40, 40 };
    ASSERT_EQ(window->signsModel()->columnCount(), 13);
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(window->signsModel()->headerData(c, Qt::Horizontal).toString(), headings.at(c));
        EXPECT_EQ(window->signs->columnWidth(c), widths[c]) << c;
        const int alignment = window->signsModel()->index(0, c).data(Qt::TextAlignmentRole).toInt();
        // Columns 2 to 7 and 9 to 12 are centred. That leaves Gloss, Mouth and HamNoSys, the
        // columns 0, 1 and 8.
        const bool centred = (c >= 2 && c <= 7) || c >= 9;
        EXPECT_EQ(bool(alignment & Qt::AlignHCenter), centred) << c;
    }
    EXPECT_EQ(window->signs->verticalHeader()->defaultSectionSize(), 22);
    EXPECT_EQ(window->signs->font().pointSize(), 9);
    EXPECT_EQ(window->signs->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Sorting would break the link between table and XML, where row n is sign n + 1.
    EXPECT_FALSE(window->signs->isSortingEnabled());

    // The File and Window items while it is in front.
    WindowRegistry::instance().bringToFront(window);
    // The items are set for the window in front, so bringing this one forward has to come before.
    Menu::instance().enableMenuItems();
    for (QAction *item : { Menu::FileClose(), Menu::FileSave(), Menu::FileSaveAs(), Menu::WindowMinimize() })
        EXPECT_TRUE(item->isEnabled()) << qPrintable(item->objectName());
    for (const char *name : { "FileClose", "FileSave", "FileSaveAs", "WindowMinimize", "WindowZoom" })
        EXPECT_TRUE(window->hasMenuHandler(QString::fromUtf8(name))) << name;
    // Opening a window and filling its table are reading and must leave the document unmarked.
    EXPECT_FALSE(father->GetNeedsSave());
}

// Checks which sides follow the window: the table grows both ways, the field and the bar in width,
// and the buttons stay where they are.
TEST_F(UtteranceWindowTest, EnlargingTheWindowEnlargesTheTableAndTheField)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"Hello\"/>"));
    UtteranceWindow *window = openRow(father, 0);
    // The layout is compared after real resize events, so the window has to be on screen before
    // its size changes.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->resize(window->width() + 100, window->height() + 50);
    QApplication::processEvents();
    // 743 + 100 = 843 wide and 240 + 50 = 290 high, with the top left corner unmoved.
    EXPECT_EQ(window->signs->geometry(), QRect(59, 52, 843, 290));
    EXPECT_EQ(window->sourceText->geometry(), QRect(0, 0, 902, 40));
    EXPECT_EQ(window->splitter->geometry().width(), 902);
    EXPECT_EQ(window->addButton1->geometry(), QRect(10, 60, 38, 38));
    EXPECT_EQ(window->KelvoSiGML->geometry(), QRect(9, 156, 38, 38));
    EXPECT_EQ(cutOffTexts(window), QStringList());
}

// Goes through the list's own mouse handling instead of openRow, to show that a double-click opens
// the right row and that a second one opens no second window.
TEST_F(UtteranceWindowTest, ADoubleClickOnTheGlossesOpensTheWindowOnceThroughRealEvents)
{
    TextWindow *father = newDocument();
    ASSERT_TRUE(father);
    for (int i = 0; i < 3; ++i)
        father->appendButton_Action();
    // This call counts utterances from 1: number 3 is list row 2, as the texts read below confirm.
    father->SetMyXMLAttribute(QStringLiteral("spoken"), 3, QStringLiteral("Third one"));
    // Clears whatever building the rows marked, so that the last check speaks of the opening
    // alone.
    father->SetNeedsSave(false);
    father->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(father));
    ReorderTableView *list = father->utterances;
    // Column 1 of the list holds the glosses; column 0 holds the sentence.
    const QRect glosses = list->visualRect(list->model()->index(2, 1));
    // The second round meets the window opened by the first and must not add another.
    for (int twice = 0; twice < 2; ++twice) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, glosses.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, glosses.center());
        QApplication::processEvents();
    }
    QList<UtteranceWindow *> opened;
    // Counts in the registry, where a second window would turn up; looking the row up in father
    // would give back just one in either case.
    for (QWidget *w : WindowRegistry::instance().windows()) {
        if (auto *window = WindowClass<UtteranceWindow>::tryCast(w))
            opened.append(window);
    }
    ASSERT_EQ(opened.size(), 1);
    UtteranceWindow *window = opened.first();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New DocumentSentence3"));
    EXPECT_EQ(window->sourceText->toPlainText(), QStringLiteral("Third one"));
    // The ID is the list row, 2, while the title counts from 1 and says Sentence3.
    EXPECT_EQ(window->GetUtteranceID(), 2);
    EXPECT_EQ(window->GetFatherWindow(), father);
    EXPECT_EQ(window->contents, father->document().utterance(2));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(father->GetNeedsSave());
}

// Follows the notation of five signs from the XML and the lexicon into the table, and then reads
// the table again after a change in the lexicon.
TEST_F(UtteranceWindowTest, ReadingTheTableWithTheLexicon)
{
    useLexicon({ "12|HOUSE|" + LexiconHouse + "|haus|true|false|0" });
    // Five cases: a number the lexicon has, no number, a key that is no whole number, a number the
    // lexicon lacks, and a gloss beginning with $NUM.
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + BigSign
        + "<sign gloss=\"ODD\" signid=\"12a\"><hamnosys>hamfist</hamnosys></sign>"
          "<sign gloss=\"GONE\" signid=\"77\"><loc>hamchest</loc><hamnosys>hamfist</hamnosys></sign>"
          "<sign gloss=\"$NUM:21\" signid=\"12\"><hamnosys>hamfist</hamnosys></sign>"
          "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    EXPECT_EQ(column(window, TierColumn::Gloss), QStringList({ "HOUSE", "BIG", "ODD", "GONE", "$NUM:21" }));
    // HOUSE gets the lexicon's notation with its location put in; BIG, ODD and GONE keep the
    // stored one. GONE's hamchest is left out, as the lexicon gave nothing to put it into. The
    // fifth value comes from the table itself, so this comparison leaves it open and the next
    // check deals with it.
    EXPECT_EQ(column(window, TierColumn::HamNoSys),
        QStringList({ ham(HamNoSysTokens::SubstituteLocation(LexiconHouse, QStringLiteral("hamshoulders"))),
            ham("hamflathand"), ham("hamfist"), ham("hamfist"), column(window, TierColumn::HamNoSys).at(4) }));
    EXPECT_NE(column(window, TierColumn::HamNoSys).at(4), ham("hamfist"));
    // A sign without a src element gives an empty cell.
    EXPECT_EQ(column(window, TierColumn::SRC), QStringList({ "12", "12", "", "", "" }));
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(window->signsModel()->isBordered(row));
    EXPECT_TRUE(prompter.events().isEmpty()) << prompter.messages().join('\n').toStdString();
    EXPECT_FALSE(father->GetNeedsSave());

    // A second reading replaces the rows; the lexicon is asked again.
    lexicon->gateway().SQLExecute(QStringLiteral("update sign set hamnosys=? where signID=12"), { "hamflathand" });
    window->ReadTableFromXML();
    EXPECT_EQ(window->signsModel()->rowCount(), 5);
    // A notation kept from the first reading would still begin with hamfinger2 here.
    EXPECT_EQ(column(window, TierColumn::HamNoSys).at(0),
        ham(HamNoSysTokens::SubstituteLocation(QStringLiteral("hamflathand"), QStringLiteral("hamshoulders"))));
}

TEST_F(UtteranceWindowTest, AFailedLexiconQueryShowsItsMessageOncePerSignAndTheStoredNotation)
{
    // The gateway is connected but the table lacks the hamnosys column, so the lookup fails as a
    // statement and not for want of a connection.
    useLexicon({ "12|HOUSE" }, false);
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + HouseSign
        + "<sign gloss=\"NOKEY\" signid=\"' or 1=1 --\"><hamnosys>hamfist</hamnosys></sign></utterance>");
    UtteranceWindow *window = openRow(father, 0);
    // A failed lookup falls back to the stored notation, here without the location hamshoulders
    // put in.
    EXPECT_EQ(column(window, TierColumn::HamNoSys), QStringList({ ham("hamfist"), ham("hamfist"), ham("hamfist") }));
    // Two signs with a whole-number key asked, the third asked nothing.
    const QStringList messages = prompter.messages();
    // The two HOUSE signs share the number 12 and still bring a message each: a failed statement
    // does not stop the next sign from asking.
    ASSERT_EQ(messages.size(), 2);
    for (const QString &message : messages) {
        EXPECT_TRUE(message.startsWith(QStringLiteral("Error in SQLSelect: "))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral(": select hamnosys from sign where signid=?")))
            << message.toStdString();
    }
}

// The counterpart of a failing statement: with no connection, one message has to do for a whole
// reading, however many signs would ask.
TEST_F(UtteranceWindowTest, WithoutALexiconATableReadShowsTheFailureOnce)
{
    LexiconGateway unconnected;
    // Replaces the fixture's lexicon for this test. Declared after the gateway, so it ends before
    // the gateway does.
    CurrentGatewayScope current(&unconnected);
    QString signs;
    // Twenty signs with a number would give twenty messages if they were reported sign by sign.
    for (int i = 0; i < 20; ++i)
        signs += HouseSign;
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + signs + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    EXPECT_EQ(column(window, TierColumn::HamNoSys), QStringList(20, ham("hamfist")));
    const QStringList once { QStringLiteral("Error in SQLSelect: ") + LexiconGateway::notConnectedMessage()
        + QStringLiteral(": select hamnosys from sign where signid=?") };
    // The first lookup reports the failure and the other 19 stay silent, yet the cells above still
    // show the stored notation.
    EXPECT_EQ(prompter.messages(), once);
    // Every reading of the table again: once more.
    prompter.clear();
    // The silence lasts for one reading: a new reading asks again and reports again.
    window->ReadTableFromXML();
    EXPECT_EQ(prompter.messages(), once);
}

// Reading, listing glosses, writing an attribute and adding a sign have to cope with a window that
// was given neither utterance nor document window.
TEST_F(UtteranceWindowTest, AWindowWithoutAnUtteranceHasNoRows)
{
    auto *window = new UtteranceWindow;
    window->ReadTableFromXML();
    EXPECT_EQ(window->signsModel()->rowCount(), 0);
    EXPECT_EQ(window->GetAllGlossesFromXML(), QString());
    // With no utterance to write to, this and the next call pass by returning without effect.
    window->UpdateXML(QStringLiteral("spoken"), QStringLiteral("x"));
    window->AddNewSignToXML(QStringLiteral("G"), QString());
    delete window;
}

// Compares painted pixels of locked and open cells that hold the same text, so a difference in the
// picture comes from the lock and not from the content.
TEST_F(UtteranceWindowTest, LockedCellsShowTheFillColourAndNoText)
{
    // The %1 takes the editable attribute or nothing, so the two ARM signs differ in the lock of
    // their hand and in nothing else.
    const QString hand = QStringLiteral("<hand%1>hamflathand,hamextfingero,hampalmd</hand>");
    const QString armSigns = QStringLiteral("<sign gloss=\"ARM\" signid=\"\"><mouth/><src/><gol/><loc/>%1<limbs/>"
                                            "<facialexpression/><hamnosys>hamfist</hamnosys></sign>");
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + BigSign
        + armSigns.arg(hand.arg(QStringLiteral(" editable=\"false\""))) + armSigns.arg(hand.arg(QString()))
        + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_FALSE(window->signsModel()->isLocked(0, TierColumn::Mouth));
    // There are four rows, so row 7 does not exist; such a row counts as not locked.
    EXPECT_FALSE(window->signsModel()->isLocked(7, TierColumn::SRC));
    // With the rows selected, the checks also demand that a locked cell keeps its fill colour
    // instead of the selection's.
    window->signs->selectAll();

    // Grabbing the viewport paints it at that moment, so the pictures show the current state
    // without waiting for a paint event.
    const auto cellPixels = [window](int row, int column) {
        const QRect cell = window->signs->visualRect(window->signsModel()->index(row, column));
        // Inside the borders.
        return window->signs->viewport()->grab(cell.adjusted(1, 1, -2, -2)).toImage();
    };
    // Compares exact colours, so a single pixel of text is enough to make a cell not uniform.
    const auto uniform = [](const QImage &image, QColor colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != colour)
                    return false;
        return true;
    };
    const QColor fill = window->signs->palette().color(QPalette::Window);
    // Each pair holds the same text in the column, locked in the first row only.
    const struct
    {
        int column;
        int locked;
        int open;
    } cases[] = { { TierColumn::SRC, 0, 1 }, { TierColumn::Hand, 2, 3 } };
    // SRC compares HOUSE with BIG, both 12; Hand compares the two ARM signs in rows 2 and 3.
    for (const auto &c : cases) {
        SCOPED_TRACE(TierColumn::heading(c.column).toStdString());
        // The same text in both rows, and not an empty one: otherwise a blank cell would prove
        // nothing about the lock.
        EXPECT_EQ(window->signsModel()->cellText(c.locked, c.column), window->signsModel()->cellText(c.open, c.column));
        EXPECT_FALSE(window->signsModel()->cellText(c.open, c.column).isEmpty());
        EXPECT_TRUE(window->signsModel()->isLocked(c.locked, c.column));
        EXPECT_FALSE(window->signsModel()->isLocked(c.open, c.column));
        EXPECT_TRUE(uniform(cellPixels(c.locked, c.column), fill));
        // Pixel 0,0 stands for the cell's background; a pixel that differs from it means that text
        // was drawn.
        EXPECT_FALSE(uniform(cellPixels(c.open, c.column), cellPixels(c.open, c.column).pixelColor(0, 0)));
    }

    // Unlocked in the document: the text shows at the next paint, without a new reading.
    window->UpdateXML(1, QStringLiteral("src"), QStringLiteral("editable"), QStringLiteral("true"));
    // Sign 1 is table row 0. The table was not read again, so the lock is looked up in the XML at
    // the time of asking.
    EXPECT_FALSE(window->signsModel()->isLocked(0, TierColumn::SRC));
    EXPECT_FALSE(uniform(cellPixels(0, TierColumn::SRC), fill));
    EXPECT_TRUE(father->GetNeedsSave());
}

// Asks the delegate about the columns one by one: three of them get the notation font at 16 points
// without wrapping, the rest keep the table's font.
TEST_F(UtteranceWindowTest, NotationColumnsUseTheHamNoSysFont)
{
    // The family has to be known to Qt before the delegate names it, or font matching would fall
    // back to another one.
    ASSERT_TRUE(HamNoSysFont::load());
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    ExposedDelegate delegate;
    for (int column = 0; column < TierColumn::Count; ++column) {
        QStyleOptionViewItem option;
        option.initFrom(window->signs);
        option.font = window->signs->font();
        // Set beforehand, so that the check below can see the delegate take it away.
        option.features |= QStyleOptionViewItem::WrapText;
        delegate.initStyleOption(&option, window->signsModel()->index(0, column));
        const bool notation = column == TierColumn::LOC || column == TierColumn::Hand || column == TierColumn::HamNoSys;
        if (notation) {
            // QFontInfo names the family that was actually matched, where the font itself would
            // name the one asked for.
            EXPECT_EQ(QFontInfo(option.font).family().compare(HamNoSysFont::family(), Qt::CaseInsensitive), 0);
            EXPECT_EQ(option.font.pointSize(), 16);
            EXPECT_FALSE(option.features.testFlag(QStyleOptionViewItem::WrapText));
        } else {
            EXPECT_EQ(option.font, window->signs->font()) << column;
        }
    }
}

// Goes through the writing calls and separates two effects: marking the document as changed and
// refreshing its row in the list.
TEST_F(UtteranceWindowTest, WritersMarkTheDocumentAndRefreshItsRowAsTheySay)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"Hello\">") + BigSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    const UtteranceListModel *list = father->utterancesModel();

    // Four calls that leave the document unmarked: sign 0 and sign 2 do not exist beside the one
    // sign, src has no editable attribute that an empty value could change, and SPOKEN and HELLO
    // differ from what is stored in letter case alone.
    window->UpdateXML(0, QStringLiteral("mouth"), QStringLiteral("m"));
    window->UpdateXML(2, QStringLiteral("mouth"), QStringLiteral("m"));
    window->UpdateXML(1, QStringLiteral("src"), QStringLiteral("editable"), QString());
    window->UpdateXML(QStringLiteral("SPOKEN"), QStringLiteral("HELLO"));
    EXPECT_FALSE(father->GetNeedsSave());

    // A new sign: marked, but the row's glosses wait for the caller's refresh.
    window->AddNewSignToXML(QStringLiteral("NEW"), QString());
    EXPECT_TRUE(father->GetNeedsSave());
    // A blank follows each gloss, the last one too. NEW is in the XML already but not yet in the
    // list's text.
    EXPECT_EQ(list->cellText(0, 1), QStringLiteral("BIG "));
    EXPECT_EQ(window->contents->ElementCount(), 2);

    father->SetNeedsSave(false);
    // Sign 2 exists by now, so the number that had no effect above reaches the new sign.
    window->UpdateXML(2, QStringLiteral("limbs"), QStringLiteral("lean shrug nod"));
    EXPECT_TRUE(father->GetNeedsSave());
    // Worked out from the XML, so it is current whatever the list shows.
    EXPECT_EQ(SignedText::GlossesText(*window->contents), QStringLiteral("BIG NEW "));

    // The sentence: row refreshed and marked.
    father->SetNeedsSave(false);
    // Changes the element behind the window's back. That NEWER appears in the list afterwards
    // shows that writing the sentence refreshes the whole row and not the sentence alone.
    window->contents->GetElement(2)->SetAttribute(QStringLiteral("gloss"), QStringLiteral("NEWER"));
    window->UpdateXML(QStringLiteral("spoken"), QStringLiteral("Hello you"));
    EXPECT_TRUE(father->GetNeedsSave());
    EXPECT_EQ(list->cellText(0, 0), QStringLiteral("Hello you"));
    EXPECT_EQ(list->cellText(0, 1), QStringLiteral("BIG NEWER "));
}

// Typing alone changes the field; the XML, the list and the mark follow when the focus leaves, and
// then only if the text differs.
TEST_F(UtteranceWindowTest, TheSentenceIsWrittenWhenItsFieldLosesTheFocus)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"Hello\">") + BigSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    // Focus events reach a widget in the active window, so without this the write would not be set
    // off.
    ASSERT_TRUE(activate(window));
    window->sourceText->setFocus();
    // The cursor stands at the start of the text; End puts it behind Hello, so that the typed
    // words are appended.
    QTest::keyClick(window->sourceText, Qt::Key_End);
    QTest::keyClicks(window->sourceText, QStringLiteral(" there"));
    EXPECT_EQ(spoken(father, 0), QStringLiteral("Hello"));
    EXPECT_FALSE(father->GetNeedsSave());
    // Leaving the field for the table.
    QTest::mouseClick(window->signs->viewport(), Qt::LeftButton, {},
        window->signs->visualRect(window->signsModel()->index(0, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(spoken(father, 0), QStringLiteral("Hello there"));
    // The list shows the new sentence at once, without a refresh called for by the test.
    EXPECT_EQ(father->utterancesModel()->cellText(0, 0), QStringLiteral("Hello there"));
    EXPECT_TRUE(father->GetNeedsSave());

    // Entering and leaving it again without a change writes nothing.
    father->SetNeedsSave(false);
    // In and out with the same text: a write at each loss of focus would mark the document here.
    window->sourceText->setFocus();
    window->signs->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(father->GetNeedsSave());
}

// A sentence still in its field has to reach the document before a save or the question at
// closing, since neither of them takes the focus away first.
TEST_F(UtteranceWindowTest, OpenWindowsCommitTheirSentenceBeforeSavingAndClosing)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"Hello\"/><utterance spoken=\"Bye\"/>"));
    UtteranceWindow *first = openRow(father, 0);
    // Held in a QPointer because closing the document may delete the window before it is looked at
    // again.
    QPointer<UtteranceWindow> second = openRow(father, 1);
    // Typed, the focus still in the field: Save from the utterance window's menu.
    first->sourceText->setPlainText(QStringLiteral("Hello again"));
    first->_FileSave_Action();
    // Read from the disk, so the sentence must have gone into the XML before the file was written.
    EXPECT_TRUE(folder.read(QStringLiteral("story.orvik")).contains("spoken=\"Hello again\""));
    EXPECT_FALSE(father->GetNeedsSave());
    EXPECT_TRUE(prompter.messages().isEmpty());

    // The close question comes for a sentence typed and not yet written.
    second->sourceText->setPlainText(QStringLiteral("Bye now"));
    QString question;
    // Queued beforehand because close() returns after the question has been answered. The
    // question's text goes into the local string, which therefore has to outlive the call.
    queueSaveChangesAnswer(prompter, QStringLiteral("DontSave"), &question);
    EXPECT_TRUE(father->close());
    QApplication::processEvents();
    // Nothing was written to the document since the save, so the question can come just from the
    // text still in the second window's field.
    EXPECT_EQ(question, QStringLiteral("Do you want to save changes in story.orvik?"));
    // A closed window may be deleted already or still wait for its deletion; both will do.
    EXPECT_TRUE(second.isNull() || second->isClosed());
}

// The danger is a late write by row number: once row 0 is deleted, B takes its place, and the text
// typed for A would land in B.
TEST_F(UtteranceWindowTest, AWindowWhoseUtteranceIsDeletedWritesNothing)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"A\"/><utterance spoken=\"B\"/>"));
    QPointer<UtteranceWindow> window = openRow(father, 0);
    ASSERT_TRUE(activate(window));
    window->sourceText->setFocus();
    // Leaves a changed sentence in a field that has the focus, which closing the window would
    // otherwise write.
    window->sourceText->setPlainText(QStringLiteral("typed"));
    father->utterances->selectRow(0);
    father->deleteButton_Action();
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || window->isClosed());
    ASSERT_EQ(father->document().utteranceCount(), 1);
    // Checked in the XML and in the list, as a stray write could show in either.
    EXPECT_EQ(spoken(father, 0), QStringLiteral("B"));
    EXPECT_EQ(father->utterancesModel()->cellText(0, 0), QStringLiteral("B"));
}

// A cancelled file dialog and a good save, both started from the utterance window.
TEST_F(UtteranceWindowTest, SavingFromTheUtteranceWindowReportsAFailedSave)
{
    TextWindow *father = newDocument();
    father->appendButton_Action();
    UtteranceWindow *window = openRow(father, 0);
    // Save of a document never saved asks for a file; cancelling it is a failure here.
    window->_FileSave_Action();
    window->_FileSaveAs_Action();
    // No file name is queued, so both dialogs end as cancelled: one message for Save and one for
    // Save As.
    EXPECT_EQ(prompter.messages(), QStringList({ "Problem beim Sichern", "Problem beim Sichern" }));

    prompter.clear();
    prompter.queueFileName(folder.filePath(QStringLiteral("saved.orvik")));
    window->_FileSaveAs_Action();
    EXPECT_TRUE(prompter.messages().isEmpty());
    // After saving, the title has the new file name and the row in brackets, unlike the Sentence1
    // form of a window just opened.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("saved.orvik (0)"));
}

// Lets Save and Save As fail while writing and checks the message, the file on the disk and the
// mark of the document.
TEST_F(UtteranceWindowTest, AFailedWriteFromTheUtteranceWindowSaysWhyAndKeepsTheOldFile)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"Hello\"/>"));
    // The bytes before the failing save, to be compared with the file after it.
    const QByteArray saved = folder.read(QStringLiteral("story.orvik"));
    UtteranceWindow *window = openRow(father, 0);
    ASSERT_TRUE(window);
    window->sourceText->setPlainText(QStringLiteral("typed"));
    const QString reason = QStringLiteral("\n\n") + FileSizeLimit::reason();
    {
        // The block confines the limit of 0 to the save, so the checks after it run without it.
        FileSizeLimit full(0);
        window->_FileSave_Action();
    }
    EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("Problem beim Sichern") + reason });
    EXPECT_EQ(folder.read(QStringLiteral("story.orvik")), saved);
    // The sentence was taken over but did not reach the disk, so the document still has to ask for
    // a save.
    EXPECT_TRUE(father->GetNeedsSave());

    prompter.clear();
    prompter.queueFileName(folder.filePath(QStringLiteral("other.orvik")));
    {
        FileSizeLimit full(0);
        window->_FileSaveAs_Action();
    }
    // Save As brings two messages where Save brought one. The first is checked by its ending
    // alone; the second equals the one Save gave.
    ASSERT_EQ(prompter.messages().size(), 2);
    EXPECT_TRUE(prompter.messages().at(0).endsWith(reason));
    EXPECT_EQ(prompter.messages().at(1), QStringLiteral("Problem beim Sichern") + reason);
    EXPECT_TRUE(father->GetNeedsSave());
}

// Edits are written straight into the document, so closing the utterance window has nothing left
// to ask; the mark stays with the document window.
TEST_F(UtteranceWindowTest, ClosingAfterEditsAsksNothingAndTheEditsStay)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"A\">") + BigSign + "</utterance>");
    QPointer<UtteranceWindow> window = openRow(father, 0);
    window->UpdateXML(1, QStringLiteral("mouth"), QStringLiteral("mm"));
    window->_FileClose_Action();
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || window->isClosed());
    EXPECT_TRUE(prompter.events().isEmpty());
    EXPECT_TRUE(father->GetNeedsSave());
    // Read through the document after the window has closed, so the text cannot come from the
    // window's own table.
    EXPECT_EQ(father->document()
                  .utterance(0)
                  ->GetElement(1)
                  ->GetElement(QStringLiteral("mouth"))
                  ->GetTextSection()
                  ->GetText(),
        QStringLiteral("mm"));
}

// Joining and moving rows shifts the row numbers the open windows hold. Each remaining window has
// to follow its own utterance, or its next write would go to another one.
TEST_F(UtteranceWindowTest, ListEditingWithOpenUtteranceWindows)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"Good\"><sign gloss=\"G1\"/><sign gloss=\"G2\"/>"
                                                  "</utterance><utterance spoken=\"morning\"><sign gloss=\"G3\"/>"
                                                  "<sign gloss=\"G4\"/></utterance><utterance spoken=\"C\"/>"));
    UtteranceWindow *first = openRow(father, 0);
    QPointer<UtteranceWindow> second = openRow(father, 1);
    UtteranceWindow *third = openRow(father, 2);
    father->utterances->selectRow(0);
    // Joins the selected row 0 with the row after it: the signs are appended in order and the
    // sentences are joined with a blank.
    father->joinButton_Action();
    QApplication::processEvents();
    EXPECT_EQ(column(first, TierColumn::Gloss), QStringList({ "G1", "G2", "G3", "G4" }));
    EXPECT_EQ(first->sourceText->toPlainText(), QStringLiteral("Good morning"));
    EXPECT_TRUE(second.isNull() || second->isClosed());
    // Row 1 went into row 0, so the third window moves up from 2 to 1.
    EXPECT_EQ(third->GetUtteranceID(), 1);
    EXPECT_EQ(third->windowTitle(), QStringLiteral("story.orvik (1)"));
    // One entry for each window still open, and the second one has gone.
    EXPECT_EQ(father->GetAllUWsIDandTexts().count(QStringLiteral(" ID: ")), 2);

    // Moved up before the first row: both windows follow, their tables stay.
    father->utterances_DragReorderRows(1, 1, 0);
    EXPECT_EQ(third->GetUtteranceID(), 0);
    // The moved row took place 0 and pushed the joined one to 1.
    EXPECT_EQ(first->GetUtteranceID(), 1);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("story.orvik (1)"));
    // Number and element have to agree after the move, as both are used to find the utterance.
    EXPECT_EQ(first->contents, father->document().utterance(1));
    EXPECT_EQ(first->signsModel()->rowCount(), 4);
}

// Mouse clicks on cells and on a heading: the window notes the clicked column while the selection
// works by rows.
TEST_F(UtteranceWindowTest, TheTableThroughRealEvents)
{
    TextWindow *father
        = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + BigSign + BigSign + "</utterance>");
    // clickColumn is protected in UtteranceWindow, so the exposed class is needed.
    ExposedWindow *window = exposedOn(father, 0);
    ASSERT_TRUE(activate(window));
    QWidget *viewport = window->signs->viewport();
    const auto centre = [window](int row, int column) {
        return window->signs->visualRect(window->signsModel()->index(row, column)).center();
    };
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(1, TierColumn::HamNoSys));
    EXPECT_EQ(window->clickColumn, int(TierColumn::HamNoSys));
    // Shift extends the selection from row 1 to row 2, hence first row 1 and two rows; the noted
    // column still changes to the one just clicked.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, centre(2, TierColumn::Mouth));
    EXPECT_EQ(window->clickColumn, int(TierColumn::Mouth));
    EXPECT_EQ(window->firstSelectedRow(), 1);
    EXPECT_EQ(window->selectedRowCount(), 2);

    // A pressed heading neither sorts nor selects.
    QHeaderView *header = window->signs->horizontalHeader();
    // Ten pixels into the first heading, away from the edge where a press would start changing the
    // column's width.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    // Sorting by gloss would have put BIG before HOUSE.
    EXPECT_EQ(column(window, TierColumn::Gloss), QStringList({ "HOUSE", "BIG", "BIG" }));
    EXPECT_EQ(window->selectedRowCount(), 2);
    EXPECT_FALSE(father->GetNeedsSave());
}

// Calls that compute and return something; the last check makes sure that none of them marks the
// document.
TEST_F(UtteranceWindowTest, SmallReadingOperations)
{
    // Besides HOUSE, two signs whose notation is empty, written once as a closed tag and once as a
    // pair of tags.
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign
        + "<sign gloss=\"BIG\"><hamnosys/></sign><sign gloss=\"X\"><hamnosys></hamnosys></sign></utterance>");
    ExposedWindow *window = exposedOn(father, 0);
    EXPECT_EQ(window->GetAllGlossesFromXML(), QStringLiteral("HOUSE ,BIG ,X ,"));

    // Takes sign 1's stored hamfist, puts the location in and hands the result back without
    // storing it.
    EXPECT_EQ(window->AddLocationHNST(1, QStringLiteral("hamchest")),
        HamNoSysTokens::SubstituteLocation(QStringLiteral("hamfist"), QStringLiteral("hamchest")));
    EXPECT_TRUE(prompter.events().isEmpty());
    // Sign 2 exists but has no notation: a beep and an empty result, with no message.
    EXPECT_EQ(window->AddLocationHNST(2, QStringLiteral("hamchest")), QString());
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_TRUE(prompter.messages().isEmpty());
    prompter.clear();
    // The places just outside 1 to 3. Here the beep comes with a message that names the position.
    for (int position : { 0, 4 }) {
        EXPECT_EQ(window->AddLocationHNST(position, QStringLiteral("hamchest")), QString());
    }
    EXPECT_EQ(prompter.beeps(), 2);
    EXPECT_EQ(prompter.messages(), QStringList({ "No sign at position0", "No sign at position4" }));

    // The byte 8a alone is no valid UTF-8; it is ä in Mac OS Roman. The two bytes below are ä in
    // UTF-8 already and are read as such.
    EXPECT_EQ(window->EnsureUTF8(QByteArray("\x8a")), QStringLiteral("ä"));
    EXPECT_EQ(window->EnsureUTF8(QByteArray("\xc3\xa4")), QStringLiteral("ä"));
    EXPECT_FALSE(father->GetNeedsSave());
}

TEST_F(UtteranceWindowTest, TheAddButtonOpensTheRegisteredNewSignDialog)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\"/>"));
    UtteranceWindow *window = openRow(father, 0);
    QList<UtteranceWindow *> opened;
    // The opener is shared by the class and not held by one window. It refers to the local list,
    // so the previous one has to be put back before the test ends.
    const auto previous = UtteranceWindow::setNewSignOpener([&opened](UtteranceWindow &w) { opened.append(&w); });
    QTest::mouseClick(window->addButton1, Qt::LeftButton);
    UtteranceWindow::setNewSignOpener(previous);
    // Called once, and with the window whose button was clicked.
    EXPECT_EQ(opened, QList<UtteranceWindow *>({ window }));
}

// Uses the lookup without a window. The gateway's last statement tells whether a key was sent to
// the lexicon or turned away before.
TEST_F(UtteranceWindowTest, LexiconNotationsAreAskedOnlyForWholeNumbers)
{
    useLexicon({ "12|HOUSE|hamfist|haus", "-3|NEG|hamflathand" });
    LexiconGateway &gateway = lexicon->gateway();
    {
        // The block ends the lookup object, so that the update below can show the file open for
        // writing again.
        LexiconNotation notation(&gateway);
        EXPECT_EQ(notation(QStringLiteral("12")), QStringLiteral("hamfist"));
        // Blanks around the number do no harm, while the blank inside "1 2" below makes it no
        // number.
        EXPECT_EQ(notation(QStringLiteral(" 12 ")), QStringLiteral("hamfist"));
        EXPECT_EQ(notation(QStringLiteral("-3")), QStringLiteral("hamflathand"));
        EXPECT_EQ(notation(QStringLiteral("99")), QString());
        // 99 is a proper number that the lexicon lacks, so the statement was run and simply found
        // nothing.
        EXPECT_EQ(gateway.lastStatement(), LexiconNotation::statement());
        // Keys that are no whole number reach no statement.
        gateway.SQLValue(QStringLiteral("select 1"));
        // "-" has a sign but no digits, and the last key has 20 digits, more than a 64-bit integer
        // can hold.
        for (const char *key : { "12a", "1 2", "' or 1=1 --", "", "-", "99999999999999999999" })
            EXPECT_EQ(notation(QString::fromUtf8(key)), QString()) << key;
        // Still the statement run just before the loop, so none of the six keys reached the
        // lexicon.
        EXPECT_EQ(gateway.lastStatement(), QStringLiteral("select 1"));
    }
    // The reading is over: the file takes a write again.
    gateway.SQLExecute(QStringLiteral("update sign set gloss=? where signID=12"), { QStringLiteral("HOME") });
    EXPECT_FALSE(gateway.DatabaseError()) << gateway.DatabaseErrorMessage().toStdString();
    EXPECT_TRUE(prompter.messages().isEmpty());
}

// Reads what the avatar button sends from a player listening on this machine, first without a
// selection and then with a gap in it.
TEST_F(UtteranceWindowTest, TheAvatarButtonPlaysTheBlockFromTheFirstSelectedSign)
{
    LoopbackAvatar avatar;
    ASSERT_TRUE(avatar.isListening());
    TextWindow *father
        = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + BigSign + BigSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    QTest::mouseClick(window->KelvoSiGML, Qt::LeftButton);
    EXPECT_EQ(prompter.messages(), QStringList({ "No sign selected." }));
    // A connection still on its way would be missed by counting at once, so the test waits before
    // it demands zero.
    ASSERT_TRUE(avatar.player().waitForEarlierConnections());
    EXPECT_EQ(avatar.player().connections(), 0u);

    // Rows 0 and 2 selected: the signs of rows 0 and 1 are played.
    window->signs->selectionModel()->select(
        window->signsModel()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    window->signs->selectionModel()->select(
        window->signsModel()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The block is found from the first selected row, 0, and the number of selected rows, 2, and
    // not from the rows one by one.
    QTest::mouseClick(window->KelvoSiGML, Qt::LeftButton);
    // The text travels over a connection, so one has to be complete before it is read. The lexicon
    // is empty here, so the notations are the stored ones. BIG has no mouth text, which leaves its
    // nonmanual part without a picture.
    ASSERT_TRUE(avatar.player().waitForTexts(1));
    // HOUSE's location goes into its notation.
    EXPECT_EQ(QString::fromUtf8(avatar.player().finished().front()),
        QStringLiteral("<sigml>\r"
                       "\t<hns_sign gloss=\"HOUSE\">\r"
                       "\t\t<hamnosys_nonmanual>\r"
                       "\t\t\t<hnm_mouthpicture picture=\"haus\"/>\r"
                       "\t\t</hamnosys_nonmanual>\r"
                       "\t\t<hamnosys_manual>\r"
                       "\t\t\t<hamfist/>\r"
                       "\t\t\t<hamshoulders/>\r"
                       "\t\t</hamnosys_manual>\r"
                       "\t</hns_sign>\r"
                       "\r"
                       "\t<hns_sign gloss=\"BIG\">\r"
                       "\t\t<hamnosys_nonmanual>\r"
                       "\t\t</hamnosys_nonmanual>\r"
                       "\t\t<hamnosys_manual>\r"
                       "\t\t\t<hamflathand/>\r"
                       "\t\t</hamnosys_manual>\r"
                       "\t</hns_sign>\r"
                       "\r"
                       "</sigml>"));
    EXPECT_FALSE(father->GetNeedsSave());
}

// Goes further than the family name: it compares the font used for a cell with the font file
// itself.
TEST_F(UtteranceWindowTest, AHamNoSysCellIsDrawnWithTheLoadedHamNoSysFont)
{
    {
        // Directs the program folder to the directory with the font file while the font is loaded;
        // the block ends that before the document opens.
        ProgramFolderScope programFolder { QStringLiteral(ORVIK_PROGRAM_DIR) };
        ASSERT_TRUE(HamNoSysFont::load());
    }
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    ExposedDelegate delegate;
    QStyleOptionViewItem option;
    option.initFrom(window->signs);
    delegate.initStyleOption(&option, window->signsModel()->index(0, TierColumn::HamNoSys));
    // Named as the table always named it; font matching ignores letter case.
    EXPECT_EQ(option.font.family().compare(HamNoSysFont::family(), Qt::CaseInsensitive), 0);
    EXPECT_EQ(option.font.pointSize(), 16);
    // The glyphs come from the font file the program brings, not from a stand-in.
    const QRawFont drawn = QRawFont::fromFont(option.font);
    // Opened straight from the file. The size has no part in the comparison, which is about the
    // font's tables.
    const QRawFont file(QStringLiteral(ORVIK_PROGRAM_DIR "/") + HamNoSysFont::fileName(), 16);
    ASSERT_TRUE(drawn.isValid() && file.isValid());
    // Two missing tables would compare as equal, so there has to be something to compare.
    ASSERT_FALSE(file.fontTable("cmap").isEmpty());
    // cmap maps characters to glyphs and glyf holds their outlines; equal bytes in both mean the
    // same drawn signs.
    EXPECT_EQ(drawn.fontTable("cmap"), file.fontTable("cmap"));
    EXPECT_EQ(drawn.fontTable("glyf"), file.fontTable("glyf"));
    const QString cell = window->signsModel()->cellText(0, TierColumn::HamNoSys);
    ASSERT_FALSE(cell.isEmpty());
    // A character the font lacks would be drawn as a box or from another font, though the name and
    // tables were right.
    for (const QChar symbol : cell)
        EXPECT_TRUE(drawn.supportsCharacter(symbol)) << int(symbol.unicode());
}

// Follows the overlay through a resize and a drag of the bar. Its place is given in the table's
// coordinates, so it keeps its top left corner even when the table itself moves.
TEST_F(UtteranceWindowTest, TheLinkOverlayLiesOverTheRowsAndGrowsWithTheTable)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + HouseSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(window->DragCanvas);
    // The table is its parent and not the table's viewport, so positions inside the viewport have
    // to be mapped before comparing.
    EXPECT_EQ(window->DragCanvas->parentWidget(), window->signs);
    EXPECT_EQ(window->DragCanvas->focusPolicy(), Qt::NoFocus);
    // Its top is the top of the first row.
    const QRect rows = window->DragCanvas->geometry();
    const QRect firstRow = window->signs->visualRect(window->signsModel()->index(0, 0));
    // The first row begins at the top of the viewport, which lies below the headings; mapTo adds
    // that distance.
    EXPECT_EQ(rows.top(), window->signs->viewport()->mapTo(window->signs, firstRow.topLeft()).y());
    EXPECT_EQ(rows.left(), window->signs->frameWidth());

    window->resize(window->width() + 100, window->height() + 50);
    QApplication::processEvents();
    // Wider by 100 and higher by 50, as the table is; the corner at the first row stays.
    EXPECT_EQ(window->DragCanvas->geometry(), rows.adjusted(0, 0, 100, 50));
    // Clicks go through to the table's rows.
    QTest::mouseClick(window->signs->viewport(), Qt::LeftButton, {}, firstRow.center());
    EXPECT_EQ(window->selectedRowCount(), 1);

    // The bar moved down: the table's top follows it, and the overlay still
    // begins at its first row.
    const auto send = [](QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
        // In Qt a move event names no button as its cause; the ones held down are passed in
        // buttons.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    };
    SmartSplitter *bar = window->splitter;
    const int tableTop = window->signs->y();
    // The middle of the bar, so that the press surely hits it.
    const QPoint grip(bar->width() / 2, bar->height() / 2);
    send(bar, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    send(bar, QEvent::MouseMove, grip + QPoint(0, 30), Qt::LeftButton);
    const QPoint global = bar->parentWidget()->mapToGlobal(bar->geometry().topLeft()) + grip + QPoint(0, 30);
    send(bar, QEvent::MouseButtonRelease, bar->mapFromGlobal(global), Qt::NoButton);
    QApplication::processEvents();
    // The table's top follows the bar by the 30 pixels of the move.
    ASSERT_EQ(window->signs->y(), tableTop + 30);
    // The table's bottom stays at the window's edge, so moving its top down by 30 takes 30 from
    // its height. Of the 50 gained before, 20 are left.
    EXPECT_EQ(window->DragCanvas->geometry(), rows.adjusted(0, 0, 100, 50 - 30));
}

// The whole way of a new sign: button, dialog, XML, table row and the glosses in the document's
// list.
TEST_F(UtteranceWindowTest, TheAddButtonAppendsThroughANewSignDialogModalToTheWindow)
{
    TextWindow *father = openStory(QStringLiteral("<utterance spoken=\"s\">") + BigSign + "</utterance>");
    UtteranceWindow *window = openRow(father, 0);
    ASSERT_FALSE(father->GetNeedsSave());
    // Becomes null when the dialog is deleted, which is how the test notices that it has gone.
    QPointer<NewSign> opened;
    // Queued before the click, because the click returns once the dialog is done. The function
    // plays the person at the dialog, and its return value stands for the dialog's result.
    prompter.queueModal([&](QDialog *dialog) {
        auto *newSign = qobject_cast<NewSign *>(dialog);
        if (!newSign) {
            ADD_FAILURE() << "not a New Sign dialog";
            // Zero is QDialog's rejected result, so the click can return after the failure.
            return 0;
        }
        opened = newSign;
        EXPECT_EQ(newSign->parentWidget(), window);
        // The dialog knows the window as a SignAppendTarget. The cast compares the same base,
        // whose address may differ from that of the whole object.
        EXPECT_EQ(newSign->utterance, static_cast<SignAppendTarget *>(window));
        newSign->TabPanel1->setCurrentIndex(NewSign::FormTab);
        newSign->hamnosys->setText(ham(QStringLiteral("hamfist,hamextfingeru")));
        newSign->SelectButton->click();
        return newSign->QDialog::result();
    });
    QTest::mouseClick(window->addButton1, Qt::LeftButton);
    EXPECT_FALSE(opened) << "each click has a dialog of its own";

    ASSERT_EQ(window->contents->ElementCount(), 2);
    // BIG is sign 1, so the appended one is sign 2 and table row 1.
    const auto sign = window->contents->GetElement(2);
    // The form got a notation and no gloss; the sign is then filed under $PROD.
    EXPECT_EQ(SignElement::gloss(*sign), QStringLiteral("$PROD"));
    // Characters of the notation font went into the field, and the XML holds them turned back into
    // token names.
    EXPECT_EQ(SignElement::tierValue(*sign, SignTier::HamNoSys), QStringLiteral("hamfist,hamextfingeru"));
    EXPECT_TRUE(SignElement::isLocked(*sign, SignTier::Hand));
    // The new row is there without a second reading by the test.
    ASSERT_EQ(window->signsModel()->rowCount(), 2);
    EXPECT_EQ(window->signsModel()->cellText(1, TierColumn::Gloss), QStringLiteral("$PROD"));
    EXPECT_EQ(window->signsModel()->cellText(1, TierColumn::HamNoSys), ham(QStringLiteral("hamfist,hamextfingeru")));
    EXPECT_TRUE(window->signsModel()->isBordered(1));
    EXPECT_TRUE(father->GetNeedsSave());
    // The list is up to date as well, which AddNewSignToXML alone leaves to its caller.
    EXPECT_TRUE(father->utterancesModel()->cellText(0, 1).contains(QStringLiteral("$PROD")));
}
