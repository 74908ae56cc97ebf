/*
 * Drops rows, plain text and text files on document windows and checks that the list and the XML
 * tree gain the same utterances in the same order. Dragged rows travel as text:
 * "TextWindow;2;1;3;" names window 2 and its utterances 1 and 3, counted from 1. The fixture
 * builds the drag events by hand and sends them to the native window as enter, move and drop,
 * going on only while the window accepts. Items of a drop are handled one after the other; a
 * failing one ends the drop with a single message and leaves what was added before it. rows()
 * shows the list and tree() the document, so comparing them reveals when the two drift apart.
 */
#include "DocumentTestSupport.h"
#include "ProbeUtteranceWindow.h"

#include "document/SignedText.h"
#include "document/UtteranceDragText.h"
#include "document/UtteranceListModel.h"
#include "document/windows/TextWindow.h"
#include "platform/Guarded.h"
#include "platform/windows/RecordingPrompter.h"
#include "platform/windows/WindowRegistry.h"
#include "support/TestFolder.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace DocumentTestSupport;

namespace {

// Expected when a number in a drag text names no window or no utterance.
const QString NilObject = Guard::internalErrorText(QStringLiteral("NilObjectException"));

// What a drop did: whether the window took it, with which action.
struct DropResult
{
    // The defaults describe a refused drag, and drop() returns them unchanged when the enter or
    // the move event is not accepted.
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

class UtteranceDragDropTest : public testing::Test
{
protected:
    // Closes what a test left open while prompter and folder still exist.
    void TearDown() override { closeAllWindows(); }

    // A document window on a file holding these utterances (XML of their content).
    TextWindow *open(const QString &name, const QStringList &utterances)
    {
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
                                            "<signedtext database=\"SignData.rsd\" language=\"sgn-gb\" "
                                            "spokenlanguage=\"en\">%1</signedtext>")
                                 .arg(utterances.join(QString()));
        TextWindow *window = openDocument(folder.write(name, text.toUtf8()));
        EXPECT_TRUE(window);
        // A fixed height leaves free room below a few rows, which a drop under the last row needs,
        // and lets two windows stand one above the other.
        window->resize(window->width(), 420);
        return window;
    }

    // Neither value is escaped, so the caller passes text that is already valid inside XML. Both
    // places are filled by one arg call, so a "%2" inside spoken would not be replaced by the
    // signs.
    static QString utterance(const QString &spoken, const QString &signs = QString())
    {
        return QStringLiteral("<utterance spoken=\"%1\">%2</utterance>").arg(spoken, signs);
    }

    static QList<bool> borders(const TextWindow *window)
    {
        QList<bool> result;
        for (int row = 0; row < window->utterancesModel()->rowCount(); ++row)
            result.append(window->utterancesModel()->isBordered(row));
        return result;
    }

    // In viewport coordinates, as the mouse events need them. The row has to be in view, since
    // visualRect is empty for a hidden one.
    static QPoint rowCenter(TextWindow *window, int row)
    {
        return window->utterances->visualRect(window->utterancesModel()->index(row, 0)).center();
    }

    // Drags data over a widget of a window and drops it there, as the
    // system delivers a drag: to the window, which finds the widget under
    // the pointer.
    static DropResult drop(QWidget *over, const QPoint &point, const QMimeData &data,
        Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
    {
        QWidget *top = over->window();
        // The native window has to exist before its handle is used, so callers show the window
        // first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(top));
        QWindow *handle = top->windowHandle();
        // The point is given relative to the widget but the events go to the native window, so it
        // is converted by way of global coordinates.
        const QPointF at = handle->mapFromGlobal(over->mapToGlobal(point));
        QDragEnterEvent enter(at.toPoint(), actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(handle, &enter);
        DropResult result;
        // A refused enter is followed by a leave, as the pointer would move off again, so no
        // half-finished drag stays behind for the next drop.
        if (!enter.isAccepted()) {
            QDragLeaveEvent leave;
            QApplication::sendEvent(handle, &leave);
            return result;
        }
        QDragMoveEvent move(at.toPoint(), actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(handle, &move);
        if (!move.isAccepted())
            return result;
        QDropEvent dropped(at, actions, &data, Qt::LeftButton, {});
        QApplication::sendEvent(handle, &dropped);
        result.accepted = dropped.isAccepted();
        // Read after delivery, because the receiver may choose another action than the one
        // proposed: with copy and move offered, the rows of another window come out as a copy.
        result.action = dropped.dropAction();
        return result;
    }

    // A drop on the window beside the list (next to its buttons).
    static DropResult dropBesideList(TextWindow *window, const QMimeData &data)
    {
        window->show();
        // A height of 20 lies in the button strip, above the list, which starts at 49. The drop
        // therefore reaches the window's own handling and not the list's.
        return drop(window->appendButton->parentWidget(), QPoint(300, 20), data);
    }

    static DropResult dropOnList(TextWindow *window, const QMimeData &data)
    {
        window->show();
        // Sent to the viewport, the part of the list that lies under the pointer.
        return drop(window->utterances->viewport(), QPoint(20, 20), data);
    }

    static std::unique_ptr<QMimeData> text(const QString &value)
    {
        auto data = std::make_unique<QMimeData>();
        data->setText(value);
        return data;
    }

    static std::unique_ptr<QMimeData> files(const QStringList &paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls.append(QUrl::fromLocalFile(path));
        // Local paths become file URLs, the form in which dropped files are offered.
        data->setUrls(urls);
        // File managers also offer the names as text: not an item of its own.
        data->setText(paths.join(QLatin1Char('\n')));
        return data;
    }

    // Ends with a semicolon so that a test can append utterance numbers directly, as in "1;3;".
    static QString dragTextOf(TextWindow *window)
    {
        return QStringLiteral("TextWindow;%1;").arg(WindowRegistry::instance().number(window));
    }

    RecordingPrompter prompter;
    TestFolder folder;
};

} // namespace

TEST(UtteranceDragText, IsReadFieldByField)
{
    // Rows are passed counted from 0 and written counted from 1: rows 0 and 2 of window 2 give
    // "TextWindow;2;1;3;".
    EXPECT_EQ(UtteranceDragText::make(2, { 0, 2 }), QStringLiteral("TextWindow;2;1;3;"));
    EXPECT_EQ(UtteranceDragText::make(7, {}), QStringLiteral("TextWindow;7;"));

    struct Case
    {
        QString text;
        bool dragText;
        int window;
        QList<int> utterances;
    };
    // The word in front is compared without regard to case but otherwise exactly, so an extra
    // letter or a leading space makes it ordinary text. A number is read up to its first other
    // character, "12z" giving 12, and one that is too large stops at the largest int.
    const Case cases[] = {
        { QStringLiteral("TextWindow;2;1;3;"), true, 2, { 1, 3 } },
        { QStringLiteral("textwindow;4;5;"), true, 4, { 5 } },
        { QStringLiteral("TEXTWINDOW;4"), true, 4, {} },
        // The numbers end at the first empty field.
        { QStringLiteral("TextWindow;3;2;;4;"), true, 3, { 2 } },
        // Not numbers: 0, which names nothing.
        { QStringLiteral("TextWindow;x;y;12z;"), true, 0, { 0, 12 } },
        { QStringLiteral("TextWindow;99999999999;-1;"), true, std::numeric_limits<int>::max(), { -1 } },
        { QStringLiteral("TextWindow"), true, 0, {} },
        { QStringLiteral("TextWindows;1;1;"), false, 1, { 1 } },
        { QStringLiteral(" TextWindow;1;"), false, 1, {} },
        { QString(), false, 0, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(UtteranceDragText::isDragText(c.text), c.dragText);
        // Parsing does not check the word in front: "TextWindows;1;1;" still gives window 1 and
        // utterance 1. Callers have to ask isDragText first.
        const UtteranceDragText::Parsed parsed = UtteranceDragText::parse(c.text);
        EXPECT_EQ(parsed.windowNumber, c.window);
        EXPECT_EQ(parsed.utterances, c.utterances);
    }
}

TEST_F(UtteranceDragDropTest, ADragCarriesTheWindowsNumberAndEverySelectedRow)
{
    TextWindow *source = open(QStringLiteral("source.orvik"),
        { utterance(QStringLiteral("A")), utterance(QStringLiteral("B")), utterance(QStringLiteral("C")) });
    TextWindow *other = open(QStringLiteral("other.orvik"), { utterance(QStringLiteral("O")) });
    const int number = WindowRegistry::instance().number(source);
    ASSERT_GT(number, 0);
    EXPECT_EQ(source->GetSelfWindowID(), number);

    // Selected in the order 2, 0, yet the drag text below lists 1 and 3: the order follows the
    // list, not the selection.
    selectRows(source, { 2, 0 });
    // Whichever row the drag starts on, and whatever window is in front.
    for (int row : { 0, 2 }) {
        // The caller owns the returned data, so a unique_ptr takes it over.
        std::unique_ptr<QMimeData> data(source->utterances->dragData(row, 1));
        EXPECT_EQ(data->text(), QStringLiteral("TextWindow;%1;1;3;").arg(number));
    }
    ASSERT_TRUE(activate(other));
    ASSERT_TRUE(activate(source));
    // Bringing the windows to the front in turn must not renumber them, or a drag text would name
    // the wrong window by the time it is dropped.
    ASSERT_TRUE(activate(other));
    EXPECT_EQ(source->GetSelfWindowID(), number);
    EXPECT_NE(other->GetSelfWindowID(), number);
}

TEST_F(UtteranceDragDropTest, RowsDraggedToAnotherWindowAreCopiedToItsEnd)
{
    // Holds attributes, nested elements, texts and a comment, so that comparing the XML further
    // down shows whether a copy kept the whole subtree.
    const QString signs = QStringLiteral(
        "<sign gloss=\"HOUSE\" signid=\"12\" holdover=\"false\" stop=\"true\"><mouth>haus</mouth>"
        "<src editable=\"false\">s1</src><gol>g1</gol><loc>3:2</loc><hand>hamfist</hand>"
        "<limbs>t s h<body>t</body></limbs><face>gaze</face><hamnosys>hamflathand,hamextfingeru</hamnosys>"
        "<!-- kept --></sign><sign gloss=\"BIG\"/>");
    TextWindow *source = open(QStringLiteral("source.orvik"),
        { utterance(QStringLiteral("First"), signs), utterance(QStringLiteral("Second")),
            utterance(QStringLiteral("Third"), QStringLiteral("<sign gloss=\"G3\"/>")) });
    TextWindow *target = open(QStringLiteral("target.orvik"), { utterance(QStringLiteral("Mine")) });
    ProbeUtteranceWindow *probe = WindowMenuWindow::create<ProbeUtteranceWindow>();
    probe->setWindowTitle(QStringLiteral("target.orvikSentence1"));
    // Ties the probe to row 0 of the target as an open utterance window would be. Rows are added
    // at the end, so this row number must stay valid.
    probe->father = target;
    probe->id = 0;
    source->move(0, 0);
    // The windows are 420 high, so placing the second at 440 keeps it from covering the first.
    target->move(0, 440);
    ASSERT_TRUE(activate(source));
    target->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(target));

    // Rows 0 and 2 selected by clicks, then the mouse drags row 0 away.
    QWidget *viewport = source->utterances->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCenter(source, 0));
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ControlModifier, rowCenter(source, 2));
    ASSERT_EQ(source->utterances->selectionModel()->selectedRows().size(), 2);
    // Pressing on a selected row leaves the selection as it is until release, so both selected
    // rows go along in the drag.
    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCenter(source, 0));
    for (int step = 1; step <= 3; ++step) {
        // The first step already covers the distance at which Qt starts a drag. The events are
        // built by hand so that they carry the left button as held down.
        const QPoint at = rowCenter(source, 0) + QPoint(0, step * QApplication::startDragDistance());
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &move);
    }
    // The system's drag has ended (this platform runs none); its data is
    // what the list handed to it.
    QDrag *drag = source->utterances->findChild<QDrag *>();
    // Fatal, because without a drag object there is no data to drop.
    ASSERT_TRUE(drag);
    ASSERT_TRUE(drag->mimeData());
    const QString dragText = drag->mimeData()->text();
    EXPECT_EQ(dragText, dragTextOf(source) + QStringLiteral("1;3;"));
    // The drag owns its data, so each format is copied into an object of the test's own, which
    // stays valid whatever becomes of the drag.
    QMimeData carried;
    for (const QString &format : drag->mimeData()->formats())
        carried.setData(format, drag->mimeData()->data(format));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCenter(source, 0));

    // Dropped over the other window's list: copied, not reordered there.
    const DropResult result = dropOnList(target, carried);
    EXPECT_TRUE(result.accepted);
    // Copy and move were both offered. Taking the move would let the source remove its rows, so
    // copy is the required answer.
    EXPECT_EQ(result.action, Qt::CopyAction);
    EXPECT_EQ(rows(target), QStringList({ "Mine|", "First|HOUSE BIG ", "Third|G3 " }));
    EXPECT_EQ(tree(target), rows(target));
    // The row read from the file is bordered, the two appended ones are not.
    EXPECT_EQ(borders(target), QList<bool>({ true, false, false }));
    EXPECT_TRUE(target->GetNeedsSave());
    EXPECT_TRUE(prompter.messages().isEmpty());

    // The source is unchanged, and shares nothing with the copies.
    EXPECT_EQ(tree(source), QStringList({ "First|HOUSE BIG ", "Second|", "Third|G3 " }));
    EXPECT_FALSE(source->GetNeedsSave());
    // Elements count from 1: the source's first utterance is element 1, and its copy is element 2
    // of the target, behind Mine.
    const auto original = SignedText::Root(*source->container)->GetElement(1);
    const auto copy = SignedText::Root(*target->container)->GetElement(2);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->GetXMLString(), original->GetXMLString());
    EXPECT_EQ(
        copy->GetElement(1)->GetElement(QStringLiteral("limbs"))->GetElement(QStringLiteral("body"))->GetXMLString(),
        QStringLiteral("<body>t</body>"));
    // Equal text does not rule out shared children, so a nested sign of the copy is changed and
    // the original is then checked for its old gloss.
    copy->GetElement(1)->SetAttribute(QStringLiteral("gloss"), QStringLiteral("CHANGED"));
    EXPECT_EQ(original->GetElement(1)->GetAttribute(QStringLiteral("gloss"))->GetValue(), QStringLiteral("HOUSE"));

    // The open utterance window of the target keeps its row and title.
    EXPECT_EQ(probe->id, 0);
    EXPECT_EQ(probe->windowTitle(), QStringLiteral("target.orvikSentence1"));
    // The selection stays as it was.
    EXPECT_TRUE(target->utterances->selectionModel()->selectedRows().isEmpty());
}

TEST_F(UtteranceDragDropTest, OwnRowsReorderTheListButAreCopiedWhenDroppedBesideIt)
{
    TextWindow *window = open(QStringLiteral("story.orvik"),
        { utterance(QStringLiteral("A"), QStringLiteral("<sign gloss=\"GA\"/>")), utterance(QStringLiteral("B")),
            utterance(QStringLiteral("C")) });
    selectRows(window, { 0, 1 });
    // Carries utterances 1 and 2 by number, not by content. What they stand for is looked up at
    // the drop, which matters for the second drop below.
    std::unique_ptr<QMimeData> data(window->utterances->dragData(0, 2));

    // On its own list the drag reorders: rows A and B dropped below C.
    window->show();
    // Two pixels above the lower edge, which is below the last row, so the rows go to the end.
    const QPoint belowLast(20, window->utterances->viewport()->height() - 2);
    EXPECT_TRUE(drop(window->utterances->viewport(), belowLast, *data).accepted);
    // A, B, C becomes C, A, B: the moved rows keep their order between themselves.
    EXPECT_EQ(rows(window), QStringList({ "C|", "A|GA ", "B|" }));
    EXPECT_EQ(tree(window), rows(window));

    // Beside the list it copies utterances 1 and 2 as they are now (C and A),
    // each read before the one before it is appended.
    EXPECT_TRUE(dropBesideList(window, *data).accepted);
    // The numbers 1 and 2 now name C and A, because the first drop changed the order. The copies
    // go behind the five, which leaves B uncopied.
    EXPECT_EQ(rows(window), QStringList({ "C|", "A|GA ", "B|", "C|", "A|GA " }));
    EXPECT_EQ(tree(window), rows(window));

    // Moving a copy afterwards keeps list and tree in step.
    window->utterances_DragReorderRows(4, 1, 0);
    // The last row, A at 4, moved to 0 and the other four went down by one. The copy carries its
    // gloss along.
    EXPECT_EQ(rows(window), QStringList({ "A|GA ", "C|", "A|GA ", "B|", "C|" }));
    EXPECT_EQ(tree(window), rows(window));
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(UtteranceDragDropTest, DroppedTextBecomesOneUtterancePerLine)
{
    struct Case
    {
        QString dropped;
        QStringList added;
    };
    // Carriage return, line feed and the pair of them each end a line, and empty lines are left
    // out. Blanks count as content and are kept: "\r\rone\r\r\n\ntwo  \n\r" gives "one" and "two
    // ", and a line of blanks alone is an utterance too.
    const Case cases[] = {
        { QStringLiteral("one"), { "one" } },
        { QStringLiteral("one\rtwo"), { "one", "two" } },
        { QStringLiteral("one\ntwo\n"), { "one", "two" } },
        { QStringLiteral("one\r\ntwo\r\n"), { "one", "two" } },
        { QStringLiteral("\r\rone\r\r\n\ntwo  \n\r"), { "one", "two  " } },
        { QStringLiteral("  \t"), { "  \t" } },
        { QStringLiteral("Grüße, \u4e16"), { "Grüße, \u4e16" } },
        // Not a drag text: an ordinary line.
        { QStringLiteral("TextWindows;1;1;"), { "TextWindows;1;1;" } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dropped.toStdString());
        TextWindow *window = open(QStringLiteral("story.orvik"), { utterance(QStringLiteral("Old")) });
        // Stands in for an open utterance window on row 0, whose row number must survive the
        // appending.
        ProbeUtteranceWindow *probe = WindowMenuWindow::create<ProbeUtteranceWindow>();
        probe->father = window;
        probe->id = 0;
        // Over the list and beside it alike.
        std::unique_ptr<QMimeData> data = text(c.dropped);
        EXPECT_TRUE(dropOnList(window, *data).accepted);
        QStringList expected({ "Old|" });
        for (const QString &line : c.added)
            expected.append(line + QLatin1Char('|'));
        EXPECT_EQ(rows(window), expected);
        EXPECT_EQ(tree(window), expected);
        EXPECT_TRUE(window->GetNeedsSave());
        // mid(1) skips the row read from the file, which is bordered; none of the dropped ones may
        // be.
        EXPECT_FALSE(borders(window).mid(1).contains(true));
        EXPECT_EQ(probe->id, 0);

        EXPECT_TRUE(dropBesideList(window, *data).accepted);
        // Dropping again appends the same lines once more. For "one\rtwo" the tree becomes Old,
        // one, two, one, two.
        EXPECT_EQ(tree(window), expected + expected.mid(1));
        EXPECT_EQ(rows(window), tree(window));
        // The next case opens story.orvik again, so the window and the probe that points to it
        // have to go first.
        closeAllWindows();
    }
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(UtteranceDragDropTest, TextWithoutLinesAddsNothing)
{
    TextWindow *window = open(QStringLiteral("story.orvik"), { utterance(QStringLiteral("Old")) });
    for (const QString &dropped : { QStringLiteral("\r\n\r\n"), QStringLiteral("\n"), QStringLiteral("") }) {
        std::unique_ptr<QMimeData> data = text(dropped);
        // The result is not checked, because what counts here is that no row appears and the
        // document stays unmarked.
        dropBesideList(window, *data);
    }
    // A drag text naming a window but no utterance adds nothing either.
    std::unique_ptr<QMimeData> named = text(dragTextOf(window).toLower());
    // In lower case it is still a drag text, so it is not added as a line. The drop is accepted
    // although it has nothing to copy.
    EXPECT_TRUE(dropBesideList(window, *named).accepted);
    EXPECT_EQ(rows(window), QStringList({ "Old|" }));
    EXPECT_FALSE(window->GetNeedsSave());
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(UtteranceDragDropTest, ALineShowsAsDroppedAndIsStoredDecoded)
{
    TextWindow *window = open(QStringLiteral("story.orvik"), {});
    std::unique_ptr<QMimeData> data = text(QStringLiteral("Tom &amp; Jerry <3"));
    dropBesideList(window, *data);
    // For the moment list and tree differ: the cell keeps "&amp;" as dropped while the tree holds
    // "&". The lone "<" is no entity and passes through unchanged.
    EXPECT_EQ(rows(window), QStringList({ "Tom &amp; Jerry <3|" }));
    EXPECT_EQ(tree(window), QStringList({ "Tom & Jerry <3|" }));
    // Reading the list again from the tree replaces the dropped wording with the stored one.
    window->ReadTableFromXML();
    EXPECT_EQ(rows(window), QStringList({ "Tom & Jerry <3|" }));
}

TEST_F(UtteranceDragDropTest, DroppedFilesAreReadAsUtf8OrElseMacRoman)
{
    TextWindow *window = open(QStringLiteral("story.orvik"), { utterance(QStringLiteral("Old")) });
    // The literals are split after the last hex escape because the next character, "e", is a hex
    // digit and would be read as part of the escape.
    const QString utf8 = folder.write(QStringLiteral("utf8.txt"),
        QByteArrayLiteral("Gr\xc3\xbc\xc3\x9f"
                          "e\r\nBye\n\nLast"));
    // "Grüße" and "€1" in Mac Roman, which is no valid UTF-8.
    const QString macRoman = folder.write(QStringLiteral("roman.TEXT"),
        QByteArrayLiteral("Gr\x9f\xa7"
                          "e\r\xdb"
                          "1"));
    // The content is plain ASCII, so its refusal below cannot come from bytes that fail to decode.
    const QString picture = folder.write(QStringLiteral("picture.png"), QByteArrayLiteral("not text"));

    // A source that would move the file away is refused.
    std::unique_ptr<QMimeData> moved = files({ utf8 });
    window->show();
    // Only a move is offered. Accepting it would tell the source that it may delete the file.
    EXPECT_FALSE(drop(window->utterances->viewport(), QPoint(20, 20), *moved, Qt::MoveAction).accepted);
    EXPECT_EQ(tree(window), QStringList({ "Old|" }));

    // A file of another kind alone is refused.
    std::unique_ptr<QMimeData> refused = files({ picture });
    EXPECT_FALSE(dropBesideList(window, *refused).accepted);
    EXPECT_FALSE(dropOnList(window, *refused).accepted);

    // Text files in the order of the drop; the other kind and the names as text are left out.
    std::unique_ptr<QMimeData> data = files({ utf8, picture, macRoman });
    EXPECT_TRUE(dropOnList(window, *data).accepted);
    // The UTF-8 file gives Grüße, Bye and Last, without its empty line; the Mac Roman file gives
    // Grüße and €1, split at a carriage return. The picture between them is passed over without
    // ending the drop.
    EXPECT_EQ(tree(window), QStringList({ "Old|", "Grüße|", "Bye|", "Last|", "Grüße|", "€1|" }));
    EXPECT_EQ(rows(window), tree(window));
    EXPECT_TRUE(window->GetNeedsSave());
    EXPECT_TRUE(prompter.messages().isEmpty());

    // A text file holding a drag text copies as the drag text would.
    const QString named
        = folder.write(QStringLiteral("named.txt"), (dragTextOf(window) + QStringLiteral("2;")).toUtf8());
    std::unique_ptr<QMimeData> namedData = files({ named });
    dropBesideList(window, *namedData);
    // Utterance 2 of this window is the first Grüße, behind Old. A copy of it at the end brings
    // the six rows to seven, and the drag text itself does not become a line.
    EXPECT_EQ(tree(window).last(), QStringLiteral("Grüße|"));
    EXPECT_EQ(tree(window).size(), 7);
}

TEST_F(UtteranceDragDropTest, AFileThatCannotBeReadEndsTheDropAfterWhatCameBefore)
{
    TextWindow *window = open(QStringLiteral("story.orvik"), {});
    const QString first = folder.write(QStringLiteral("first.txt"), QByteArrayLiteral("One\nTwo"));
    // A path in the folder to which no file is written, so that reading it fails.
    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    const QString last = folder.write(QStringLiteral("last.txt"), QByteArrayLiteral("Three"));
    std::unique_ptr<QMimeData> data = files({ first, missing, last });
    EXPECT_TRUE(dropBesideList(window, *data).accepted);
    // Both lines of the first file stay, and the file behind the missing one is not added,
    // although it could be read.
    EXPECT_EQ(tree(window), QStringList({ "One|", "Two|" }));
    EXPECT_EQ(rows(window), tree(window));
    ASSERT_EQ(prompter.messages().size(), 1);
    // Only the beginning and the end are compared, which leaves the wording of the cause open.
    EXPECT_TRUE(prompter.messages().first().startsWith(QStringLiteral("Internal error: ")));
    EXPECT_TRUE(prompter.messages().first().endsWith(QStringLiteral("\nProceed with caution.")));
}

TEST_F(UtteranceDragDropTest, AForgedOrStaleDragTextShowsOneInternalErrorAndKeepsWhatCameBefore)
{
    TextWindow *source = open(QStringLiteral("source.orvik"),
        { utterance(QStringLiteral("A")), utterance(QStringLiteral("B")), utterance(QStringLiteral("C")) });
    TextWindow *target = open(QStringLiteral("target.orvik"), { utterance(QStringLiteral("T")) });
    // A registered window that is not a text window: its number is found, but the cast fails,
    // which gives another error than an unknown number.
    ProbeWindow *probe = WindowMenuWindow::create<ProbeWindow>();
    const int probeNumber = WindowRegistry::instance().number(probe);
    const QString valid = dragTextOf(source);

    struct Case
    {
        QString dropped;
        QStringList added;
        QString message;
    };
    // Utterances are copied one by one until a number names nothing: "2;-1;1;" copies B, fails at
    // -1 and does not reach 1. In "3;1;x;2;" the x reads as 0, so C and A stay. The window is
    // looked up first, so "TextWindow;-3;" fails without naming an utterance.
    const Case cases[] = {
        { QStringLiteral("TextWindow;2000000000;1;"), {}, NilObject },
        { QStringLiteral("TextWindow;0;1;"), {}, NilObject },
        { QStringLiteral("TextWindow;-3;"), {}, NilObject },
        { QStringLiteral("TextWindow;%1;1;").arg(probeNumber), {},
            Guard::internalErrorText(QStringLiteral("IllegalCastException")) },
        { valid + QStringLiteral("0;1;"), {}, NilObject },
        { valid + QStringLiteral("4;"), {}, NilObject },
        { valid + QStringLiteral("2;-1;1;"), { "B|" }, NilObject },
        { valid + QStringLiteral("3;1;x;2;"), { "C|", "A|" }, NilObject },
        { valid + QStringLiteral("1;2147483647;"), { "A|" }, NilObject },
        { valid + QStringLiteral("1;99999999999999999999;"), { "A|" }, NilObject },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dropped.toStdString());
        prompter.clear();
        // The target keeps its rows from one case to the next, so a case is measured against the
        // tree as it stood before.
        const QStringList before = tree(target);
        // Cleared so that the check below shows whether this case marked the document, not an
        // earlier one.
        target->SetNeedsSave(false);
        std::unique_ptr<QMimeData> data = text(c.dropped);
        // Accepted even when the content turns out to be wrong: the drop is taken first and the
        // error shown while it is handled.
        EXPECT_TRUE(dropBesideList(target, *data).accepted);
        EXPECT_EQ(tree(target), before + c.added);
        EXPECT_EQ(rows(target), tree(target));
        // Rows added before the failure are a real change and must mark the document; a drop that
        // added none must not.
        EXPECT_EQ(target->GetNeedsSave(), !c.added.isEmpty());
        EXPECT_EQ(prompter.messages(), QStringList({ c.message }));
    }
    // Failed drops must leave the source as it was too.
    EXPECT_EQ(tree(source), QStringList({ "A|", "B|", "C|" }));

    // A window that has closed since the drag started: its number names nothing any more.
    selectRows(source, { 0 });
    // Holds the window's number as text, so it remains usable as data after the window is gone.
    std::unique_ptr<QMimeData> stale(source->utterances->dragData(0, 1));
    QPointer<TextWindow> closing = source;
    source->close();
    // Closing leaves the deletion as a posted event. It is delivered here so that the window is
    // gone before the stale text is dropped, and the assertion makes sure of it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(closing);
    prompter.clear();
    const QStringList before = tree(target);
    dropBesideList(target, *stale);
    // The closed window's number must not reach a window that is still open, such as the target.
    EXPECT_EQ(tree(target), before);
    EXPECT_EQ(prompter.messages(), QStringList({ NilObject }));
}

TEST_F(UtteranceDragDropTest, AFailingItemEndsTheDropThere)
{
    TextWindow *source = open(QStringLiteral("source.orvik"), { utterance(QStringLiteral("A")) });
    TextWindow *target = open(QStringLiteral("target.orvik"), {});
    // These files hold drag texts, so their content is handled like rows dragged from the source
    // and not as lines.
    const QString good = folder.write(QStringLiteral("good.txt"), (dragTextOf(source) + "1;").toUtf8());
    const QString forged = folder.write(QStringLiteral("forged.txt"), QByteArrayLiteral("TextWindow;2000000000;1;"));
    const QString after = folder.write(QStringLiteral("after.txt"), QByteArrayLiteral("After"));
    std::unique_ptr<QMimeData> data = files({ good, forged, after });
    dropBesideList(target, *data);
    // The first file copies A, the second names a window that does not exist, and the third is not
    // reached, although it holds an ordinary line. One message is shown for the whole drop.
    EXPECT_EQ(tree(target), QStringList({ "A|" }));
    EXPECT_EQ(prompter.messages(), QStringList({ NilObject }));
}
