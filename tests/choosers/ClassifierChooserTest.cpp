/*
 * Tests the classifier chooser against the shipped lexicon, from its lists to its result and its
 * avatar preview. The fixture loads the notation tokens, opens the lexicon and makes it the
 * current gateway before a chooser is built, because the chooser fills its handshape list from
 * there. Selecting a handshape row fills the classifier list, and a selected classifier row is
 * what Select and the preview button work on, so the tests go through the two lists in that order.
 * Results are read from the classifier property or from the return value of the entry point. The
 * preview is observed through replaced sender and viewer functions, and once through a listening
 * player.
 */
#include "ChooserTestSupport.h"

#include "choosers/windows/AvatarPreview.h"
#include "choosers/windows/ClassifierChooser.h"
#include "choosers/windows/Editors.h"
#include "choosers/windows/HandshapePictureDelegate.h"
#include "lexicon/LexiconGateway.h"
#include "notation/HamNoSysTokens.h"
#include "support/AvatarPlayer.h"
#include "support/Seams.h"
#include "support/TestFolder.h"
#include "support/WindowSeams.h"

#include <QImage>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {
using SenderScope = SeamScope<AvatarPreview::Sender, &AvatarPreview::setSender>;
using ViewerScope = SeamScope<AvatarPreview::Viewer, &AvatarPreview::setViewer>;

// The chooser on the shipped lexicon.
class ClassifierChooserTest : public ::testing::Test
{
protected:
    // Fatal checks here keep the test body from running at all, so no test works on a lexicon that
    // did not open. The tokens are needed because expected notation is built with Tokens2Ham.
    void SetUp() override
    {
        ASSERT_TRUE(HamNoSysTokens::InitHamNosysTokens());
        ConnectionSettings settings;
        settings.type = QStringLiteral("REALSqlDatabase");
        settings.name = QStringLiteral("SignData.rsd");
        ASSERT_TRUE(gateway.attempt(settings));
    }

    // Reads one column from top to bottom, so comparisons check the order too. Each cell must hold
    // an item, as the pointer is used unchecked.
    static QStringList column(QTableWidget *list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list->rowCount(); ++row)
            texts.append(list->item(row, column)->text());
        return texts;
    }
    // Selecting the row stands for the person's click and makes the chooser refill its classifier
    // list.
    static void selectHandshape(ClassifierChooser &chooser, const QString &name)
    {
        const int row = column(chooser.HshList, 0).indexOf(name);
        // indexOf gives -1 for an unknown name. The ASSERT leaves only this helper, so the calling
        // test goes on with the selection unchanged.
        ASSERT_GE(row, 0) << name.toStdString();
        chooser.HshList->selectRow(row);
    }

    // The order of these members matters. They are destroyed from last to first, so the current
    // gateway is reset before the gateway goes, and the gateway goes before the folder with its
    // data.
    TestFolder folder { TestFolder::Contents::ProgramData };
    RecordingPrompter prompter;
    LexiconGateway gateway;
    CurrentGatewayScope current { &gateway };
};

TEST_F(ClassifierChooserTest, HandshapesOnceEachAndTheirClassifiers)
{
    ClassifierChooser chooser;
    chooser.FillList(); // as the opener does, after the window's own Open
    // The list has been filled twice by now, so a fill that appended instead of starting afresh
    // would show these thirteen names double.
    EXPECT_EQ(column(chooser.HshList, 0),
        (QStringList { "a", "am", "b", "bn", "c", "cn", "e", "eq", "fnq", "fr", "g", "i", "k" }));
    EXPECT_TRUE(chooser.HshList->selectedItems().isEmpty());
    EXPECT_EQ(chooser.classifiers->rowCount(), 0);

    selectHandshape(chooser, QStringLiteral("b"));
    EXPECT_EQ(column(chooser.classifiers, 0), (QStringList { "CL-FLAT-VEHICLE", "CL-FLAT-WALL", "CL-FLAT-PAPER" }));
    // Column 0 holds the gloss and column 1 the notation. Row 1 is CL-FLAT-WALL, whose tokens are
    // converted here to the characters the cell shows.
    EXPECT_EQ(chooser.classifiers->item(1, 1)->text(),
        HamNoSysTokens::Tokens2Ham(QStringLiteral("hamflathand,hamextfingeru,hampalml")));
    EXPECT_EQ(chooser.classifiers->item(1, 1)->font().family(), QStringLiteral("HamNoSysUnicode"));
    // Row 1 is selected before the handshape changes. The new list also has a row 1, so a
    // selection left over would silently mark CL-FIST-HANDLE.
    chooser.classifiers->selectRow(1);
    selectHandshape(chooser, QStringLiteral("a"));
    EXPECT_EQ(column(chooser.classifiers, 0), (QStringList { "CL-FIST-HEAD", "CL-FIST-HANDLE" }));
    EXPECT_TRUE(chooser.classifiers->selectedItems().isEmpty());
    chooser.HshList->clearSelection();
    EXPECT_EQ(chooser.classifiers->rowCount(), 0);
    EXPECT_TRUE(prompter.events().isEmpty());
}

TEST_F(ClassifierChooserTest, SelectCancelEscapeCloseBoxAndDelete)
{
    const QString preset = QStringLiteral("\uE000");
    const QString wall = HamNoSysTokens::Tokens2Ham(QStringLiteral("hamflathand,hamextfingeru,hampalml"));
    // Every call builds its own chooser and brings it to the same state, with CL-FLAT-WALL
    // selected, before the given step ends it. The preset differs from that classifier, so the
    // result tells which of the two was returned.
    const auto run = [&](const std::function<void(ClassifierChooser &)> &person) {
        ClassifierChooser chooser;
        chooser.classifier = preset;
        chooser.FillList();
        EXPECT_TRUE(runChooser<ClassifierChooser>(prompter, chooser, [&](ClassifierChooser &c) {
            selectHandshape(c, QStringLiteral("b"));
            c.classifiers->selectRow(1);
            person(c);
        }));
        return chooser.classifier;
    };
    EXPECT_EQ(run([](ClassifierChooser &c) { click(c.SelectCL); }), wall);
    EXPECT_EQ(run([](ClassifierChooser &c) { click(c.Cancel); }), preset);
    EXPECT_EQ(run([](ClassifierChooser &c) { escape(&c); }), preset);
    EXPECT_EQ(run([](ClassifierChooser &c) { c.close(); }), preset);
    EXPECT_EQ(run([](ClassifierChooser &c) { click(c.DelCL); }), QString());
    // Select without a classifier row does nothing at all: the window stays.
    EXPECT_EQ(run([](ClassifierChooser &c) {
        // Only the classifier row is cleared and the handshape stays selected. The final Cancel is
        // needed because runChooser expects the chooser to be hidden at the end.
        c.classifiers->clearSelection();
        click(c.SelectCL);
        EXPECT_TRUE(c.isVisible());
        click(c.Cancel);
    }),
        preset);
    // One event for each of the six runs: the Select without a row added no message.
    EXPECT_TRUE(prompter.events().size() == 6);
}

// Through the entry point: the window's own Open and the opener's FillList
// list each handshape once.
TEST_F(ClassifierChooserTest, TheEntryPointRunsTheChooser)
{
    const QString preset = QStringLiteral("\uE000");
    const QString wall = HamNoSysTokens::Tokens2Ham(QStringLiteral("hamflathand,hamextfingeru,hampalml"));
    const auto choose = [&](Way way, bool pickClassifier = true) {
        bool hidden = false;
        // This only queues the person's part. It runs when ChooseClassifier below shows its own
        // chooser modally, so it must be queued first.
        whenShown<ClassifierChooser>(prompter, [&](ClassifierChooser &c) {
            EXPECT_EQ(column(c.HshList, 0),
                (QStringList { "a", "am", "b", "bn", "c", "cn", "e", "eq", "fnq", "fr", "g", "i", "k" }));
            selectHandshape(c, QStringLiteral("b"));
            if (pickClassifier)
                c.classifiers->selectRow(1);
            leave(c, way, c.SelectCL, c.Cancel, c.DelCL);
            if (!pickClassifier) {
                // Select without a classifier does nothing at all: the window stays.
                EXPECT_TRUE(c.isVisible());
                leave(c, Way::Cancel, c.SelectCL, c.Cancel);
            }
            // Taken inside the callback, because the entry point destroys its chooser before it
            // returns.
            hidden = !c.isVisible();
        });
        const QString result = Editors::ChooseClassifier(preset);
        EXPECT_TRUE(hidden);
        // The chooser must be deleted, not just hidden, or each call would leave another window
        // behind.
        EXPECT_EQ(windowsLeft<ClassifierChooser>(), 0);
        return result;
    };
    EXPECT_EQ(choose(Way::Select), wall);
    EXPECT_EQ(choose(Way::Cancel), preset);
    EXPECT_EQ(choose(Way::Escape), preset);
    EXPECT_EQ(choose(Way::CloseBox), preset);
    EXPECT_EQ(choose(Way::Delete), QString());
    EXPECT_EQ(choose(Way::Select, false), preset);
    EXPECT_EQ(prompter.events().size(), 6);
}

// The classifier "am" row 0 as the avatar gets it.
const QString FistPreview = QStringLiteral("<sigml>\r"
                                           "\t<hns_sign gloss=\"Orvik Classifier Preview\">\r"
                                           "\t\t<hamnosys_manual>\r"
                                           "\t\t\t<hamfist/>\r"
                                           "\t\t\t<hamthumboutmod/>\r"
                                           "\t\t\t<hamextfingero/>\r"
                                           "\t\t\t<hampalml/>\r"
                                           "\t\t</hamnosys_manual>\r"
                                           "  </hns_sign>\r"
                                           "</sigml>");

// The preview acts on the shown chooser and leaves it open and unanswered.
TEST_F(ClassifierChooserTest, PreviewSendsTheBareClassifierOrShowsItWithOption)
{
    QStringList sent;
    QStringList shown;
    // The sender hands out the address of this object, and both functions write to the lists
    // above, so all of these are declared before the scopes and outlive them.
    QObject connection;
    SenderScope sender([&](const QString &sigml) {
        sent.append(sigml);
        return &connection;
    });
    ViewerScope viewer([&](const QString &sigml) { shown.append(sigml); });
    const QString preset = QStringLiteral("\uE000");
    ClassifierChooser chooser;
    chooser.classifier = preset;
    chooser.FillList();
    EXPECT_TRUE(runChooser<ClassifierChooser>(prompter, chooser, [&](ClassifierChooser &c) {
        // Without a selected row the preview asks for one and sends nothing, and the message does
        // not close the chooser.
        click(c.PushButton1);
        EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("Please select a classifier.") });
        EXPECT_TRUE(sent.isEmpty());
        EXPECT_TRUE(c.isVisible());

        selectHandshape(c, QStringLiteral("am"));
        c.classifiers->selectRow(0);
        click(c.PushButton1);
        EXPECT_EQ(sent, QStringList { FistPreview });
        EXPECT_TRUE(shown.isEmpty());
        {
            // The braces limit the held Alt key to the two clicks, which go to the viewer. The
            // sender's count stays at one from the plain click before.
            KeysScope option(Qt::AltModifier);
            click(c.PushButton1);
            click(c.PushButton1);
        }
        EXPECT_EQ(shown, (QStringList { FistPreview, FistPreview }));
        EXPECT_EQ(sent.size(), 1);
        EXPECT_TRUE(c.isVisible());
        // Previewing must not count as an answer: the property still holds the preset although
        // another classifier is selected.
        EXPECT_EQ(c.classifier, preset);
        click(c.Cancel);
    }));
    EXPECT_EQ(chooser.classifier, preset);
}

TEST_F(ClassifierChooserTest, AnEmptyTableLeavesBothListsEmpty)
{
    // The rows are deleted before the chooser is built, as it reads the lexicon while opening.
    gateway.SQLExecute(QStringLiteral("DELETE FROM classifier"));
    ClassifierChooser chooser;
    chooser.classifier = QStringLiteral("x");
    EXPECT_EQ(chooser.HshList->rowCount(), 0);
    // The three clicks rely on their order. Select does nothing without a row, the preview asks
    // for a classifier, and Delete closes the chooser and turns x into an empty value.
    runChooser<ClassifierChooser>(prompter, chooser, [](ClassifierChooser &c) {
        click(c.SelectCL);
        click(c.PushButton1);
        click(c.DelCL);
    });
    EXPECT_EQ(chooser.classifier, QString());
    // A single message shows that only the preview complained and Select stayed silent.
    EXPECT_EQ(prompter.messages(), QStringList { QStringLiteral("Please select a classifier.") });
}

TEST_F(ClassifierChooserTest, HandshapeRowsShowTheirPictures)
{
    ClassifierChooser chooser;
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    const QImage shot = chooser.HshList->viewport()->grab().toImage();
    // The cell's rectangle is in viewport coordinates, which is why the viewport was grabbed and
    // not the whole table.
    const QRect cell = chooser.HshList->visualItemRect(chooser.HshList->item(0, 1));
    // Some pixel of the picture area differs from the cell's background.
    const QRgb background = shot.pixel(cell.left() + 2, cell.top() + 2);
    // Searches a part of the cell 60 pixels high, from 30 to 100 pixels right of its edge. Both
    // loop conditions test the flag, so the search stops at the first pixel that differs.
    bool drawn = false;
    for (int y = cell.top(); y < cell.top() + 60 && !drawn; ++y) {
        for (int x = cell.left() + 30; x < cell.left() + 100 && !drawn; ++x)
            drawn = shot.pixel(x, y) != background;
    }
    EXPECT_TRUE(drawn);
    // A name that would lead out of the folder has no picture.
    auto *pictures = qobject_cast<HandshapePictureDelegate *>(chooser.HshList->itemDelegateForColumn(1));
    // The cast gives null when the column has no delegate or one of another class, and the lines
    // below use the pointer directly.
    ASSERT_NE(pictures, nullptr);
    EXPECT_FALSE(pictures->picture(QStringLiteral("b")).isNull());
    EXPECT_TRUE(pictures->picture(QStringLiteral("../CL/b")).isNull());
    EXPECT_TRUE(pictures->picture(QStringLiteral("zz")).isNull());
}
} // namespace

// Through the program's own avatar link: the classifier's SiGML reaches the
// avatar player on its address and port.
TEST_F(ClassifierChooserTest, KelvoReachesTheAvatarPlayer)
{
    LoopbackAvatar avatar;
    // The player must be listening before the button is clicked, or the chooser's link would find
    // nobody to connect to.
    ASSERT_TRUE(avatar.isListening());
    ClassifierChooser chooser;
    // FillList is not called here: the list that the chooser fills while opening is enough to
    // select from.
    selectHandshape(chooser, QStringLiteral("am"));
    chooser.classifiers->selectRow(0);
    click(chooser.PushButton1);
    // The text arrives over a socket while events are processed, so it has to be awaited. The
    // ASSERT also guards the access to the first finished text below.
    ASSERT_TRUE(avatar.player().waitForTexts(1));
    EXPECT_EQ(QString::fromUtf8(avatar.player().finished().at(0)), FistPreview);
    EXPECT_TRUE(prompter.messages().isEmpty());
}
