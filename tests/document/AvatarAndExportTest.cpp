// The document window's avatar button and its SiGML and SiGML+ exports.
#include "DocumentTestSupport.h"

#include "document/SignedTextDocument.h"
#include "document/UtteranceListModel.h"
#include "document/windows/TextWindow.h"
#include "platform/windows/RecordingPrompter.h"
#include "sigml/KelvoManagement.h"
#include "support/AvatarPlayer.h"
#include "support/ConverterStandIn.h"
#include "support/PreviewWindows.h"
#include "support/SiGMLSeams.h"
#include "support/TestFolder.h"
#include "windowkit/Menu.h"
#include "windowkit/MenuItems.h"
#include "xml/MyXMLElement.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

using namespace DocumentTestSupport;

namespace {

// Five utterances of a sign or two each.
QByteArray fiveUtterances()
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                      "<signedtext title=\"Five\">";
    for (int i = 0; i < 5; ++i) {
        const QByteArray n = QByteArray::number(i);
        text += "<utterance spoken=\"Sentence " + n + "\"><sign gloss=\"G" + n + "\"><mouth>m" + n
            + "</mouth><hamnosys>hamfist</hamnosys></sign><sign gloss=\"H" + n + "\"/></utterance>";
    }
    return text + "</signedtext>";
}

// The SiGML of utterance n of fiveUtterances(), as the signs are written:
// G<n> with its mouth picture and notation, H<n> with neither.
QString utteranceSiGML(int n)
{
    // One arg(n) call fills in all three places of %1. The block ends with an empty line of its
    // own, so whatever a caller puts between blocks comes on top of that.
    return QStringLiteral("\t<hns_sign gloss=\"G%1\">\r"
                          "\t\t<hamnosys_nonmanual>\r"
                          "\t\t\t<hnm_mouthpicture picture=\"m%1\"/>\r"
                          "\t\t</hamnosys_nonmanual>\r"
                          "\t\t<hamnosys_manual>\r"
                          "\t\t\t<hamfist/>\r"
                          "\t\t</hamnosys_manual>\r"
                          "\t</hns_sign>\r"
                          "\r"
                          "\t<hns_sign gloss=\"H%1\">\r"
                          "\t\t<hamnosys_nonmanual>\r"
                          "\t\t</hamnosys_nonmanual>\r"
                          "\t\t<hamnosys_manual>\r"
                          "\t\t</hamnosys_manual>\r"
                          "\t</hns_sign>\r"
                          "\r")
        .arg(n);
}

// Paragraph n of the SiGML+ export of fiveUtterances() through the echoing
// converter stand-in: glosses numbered, each tab a line break and two blanks.
QString paragraphSiGMLplus(int n)
{
    // The list is split at the line ends, and a tab opens a new entry that starts with two blanks.
    // So a CR and two tabs before a tag become an empty entry, one of two blanks, and the tag
    // behind two blanks. The two empty strings at the end make the paragraph finish with two CRs.
    const QStringList lines
        = { "<paragraph>", "<spoken>Sentence %1</spoken>", "<sigml>", "", "", "  <hns_sign gloss=\"1\">", "", "  ",
              "  <hamnosys_nonmanual>", "", "  ", "  ", "  <hnm_mouthpicture picture=\"m%1\"/>", "", "  ",
              "  </hamnosys_nonmanual>", "", "  ", "  <hamnosys_manual>", "", "  ", "  ", "  <hamfist/>", "", "  ",
              "  </hamnosys_manual>", "", "  </hns_sign>", "", "", "  <hns_sign gloss=\"2\">", "", "  ",
              "  <hamnosys_nonmanual>", "", "  ", "  </hamnosys_nonmanual>", "", "  ", "  <hamnosys_manual>", "", "  ",
              "  </hamnosys_manual>", "", "  </hns_sign>", "", "</sigml>", "</paragraph>", "", "" };
    return lines.join(u'\r').arg(n);
}

// Read without text mode, so the CRs stay as they were written. A file that cannot be opened gives
// an empty array, which the comparisons with a full document then report as a difference.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens documents with a player listening in the test itself, so that a test can check both what
// was sent and that nothing was sent. The prompter collects the messages the window would show.
class DocumentAvatarTest : public ::testing::Test
{
protected:
    // A failure here keeps the test body from running, so no test waits for a player that cannot
    // be reached.
    void SetUp() override { ASSERT_TRUE(avatar.isListening()); }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so the windows go while the
        // player, the prompter and the folder still exist.
        closePreviewWindows();
        closeAllWindows();
    }

    TextWindow *openFive()
    {
        TextWindow *window = openDocument(folder.write(QStringLiteral("five.orvik"), fiveUtterances()));
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and so cannot be
        // used in a function that returns one.
        EXPECT_NE(window, nullptr);
        return window;
    }

    static void selectRows(TextWindow *window, std::initializer_list<int> rows)
    {
        // The selections below add to what is there, so an earlier choice has to be cleared first.
        window->utterances->clearSelection();
        for (const int row : rows) {
            window->utterances->selectionModel()->select(
                window->utterancesModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    LoopbackAvatar avatar;
    // Refers into avatar, which therefore has to be declared before it.
    AvatarPlayer &player = avatar.player();
    RecordingPrompter prompter;
    TestFolder folder;
};

// Rows 1 and 4 selected (from 0): the block of two utterances from row 1,
// joined by one CR and wrapped once.
TEST_F(DocumentAvatarTest, TheButtonPlaysTheBlockFromTheFirstSelectedRow)
{
    TextWindow *window = openFive();
    // Row 4 is selected before row 1 to show that the order of selecting does not matter. The
    // lowest row gives the start and the number of selected rows the length, so utterances 1 and 2
    // are played, not 1 and 4.
    selectRows(window, { 4, 1 });
    QTest::mouseClick(window->KelvoSiGML, Qt::LeftButton);
    // Has to hold before at(0) is used, which needs an entry in the list.
    ASSERT_TRUE(player.waitForTexts(1));
    EXPECT_EQ(QString::fromUtf8(player.finished().at(0)),
        QStringLiteral("<sigml>\r") + utteranceSiGML(1) + u'\r' + utteranceSiGML(2) + QStringLiteral("</sigml>"));

    // One row: its signs alone.
    selectRows(window, { 0 });
    window->KelvoSiGML_Action();
    // The player keeps the first text, so the count to wait for is 2 and the new text is at index
    // 1.
    ASSERT_TRUE(player.waitForTexts(2));
    EXPECT_EQ(QString::fromUtf8(player.finished().at(1)),
        QStringLiteral("<sigml>\r") + utteranceSiGML(0) + QStringLiteral("</sigml>"));
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_FALSE(window->GetNeedsSave());
}

TEST_F(DocumentAvatarTest, NoSelection)
{
    TextWindow *window = openFive();
    window->utterances->clearSelection();
    window->KelvoSiGML_Action();
    EXPECT_EQ(prompter.messages(), QStringList({ QStringLiteral("No sign selected.") }));
    // A count of zero proves something only once any connection already made has been taken in, so
    // the wait comes before the check.
    ASSERT_TRUE(player.waitForEarlierConnections());
    EXPECT_EQ(player.connections(), 0u);
}

TEST_F(DocumentAvatarTest, OptionOpensThePreview)
{
    TextWindow *window = openFive();
    selectRows(window, { 3 });
    {
        // Alt, which is the Option key on a Mac, counts as held until the end of this block, so
        // both actions run with it.
        KeysScope keys { Qt::AltModifier };
        window->KelvoSiGML_Action();
        // A second action opens a second window and does not reuse the first, hence the two
        // previews below.
        window->KelvoSiGML_Action();
    }
    const QList<sigmlWindow *> previews = previewWindows();
    ASSERT_EQ(previews.size(), 2);
    EXPECT_EQ(previews.at(0)->text(), QStringLiteral("<sigml>\r") + utteranceSiGML(3) + QStringLiteral("</sigml>"));
    ASSERT_TRUE(player.waitForEarlierConnections());
    EXPECT_EQ(player.connections(), 0u);
}

// Each document window reads the address file when it opens.
TEST_F(DocumentAvatarTest, OpeningReadsTheAddressFile)
{
    folder.write(QStringLiteral("KelvoIPAddress.txt"), "player.example\n");
    // The address is kept outside the windows and could be left from an earlier test; emptied
    // here, it can only come from the file.
    KelvoManagement::setKelvoIPAddress(QString());
    openFive();
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("player.example"));
    // Changing the file alone has no effect; the new address is seen only after newDocument()
    // below. The line end in the file is not part of the address.
    folder.write(QStringLiteral("KelvoIPAddress.txt"), "127.0.0.1\n");
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("player.example"));
    newDocument();
    EXPECT_EQ(KelvoManagement::KelvoIPAddress(), QStringLiteral("127.0.0.1"));
}

// Exports to files in a temporary folder. The file names are queued in the prompter before the
// export asks for them.
class DocumentExportTest : public ::testing::Test
{
protected:
    void TearDown() override { closeAllWindows(); }

    RecordingPrompter prompter;
    TestFolder folder;
};

TEST_F(DocumentExportTest, ExportSiGML)
{
    // The ending is in capitals to show that it is dropped whatever its letter case: "Five.XML" is
    // proposed as "Five.sigml".
    TextWindow *window = openDocument(folder.write(QStringLiteral("Five.XML"), fiveUtterances()));
    ASSERT_TRUE(window);
    const QString path = folder.filePath(QStringLiteral("out.sigml"));
    prompter.queueFileName(path);
    Menu::instance().invoke(MenuItems::FileExportSiGML);

    // The document's folder and its name less ".xml".
    EXPECT_EQ(prompter.lastProposedPath(), folder.filePath(QStringLiteral("Five.sigml")));
    EXPECT_EQ(prompter.lastFolder(), QFileInfo(folder.path()).absoluteFilePath());
    // One line end before each utterance.
    QString document = QStringLiteral("<sigml>\r");
    // Unlike the text sent to the player, which has the extra CR only between utterances, the
    // export has it before the first one too.
    for (int n = 0; n < 5; ++n)
        document += u'\r' + utteranceSiGML(n);
    EXPECT_EQ(contents(path), (document + QStringLiteral("</sigml>")).toUtf8());
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_FALSE(window->GetNeedsSave());

    // Cancel writes nothing; a file that cannot be written says so and stays as it was.
    QFile::remove(path);
    // No file name is queued here, which the prompter treats as Cancel. The file was removed
    // first, so its absence shows that nothing was written.
    window->_FileExportSiGML_Action();
    EXPECT_FALSE(QFile::exists(path));
    // The folder "missing" does not exist, so opening the file fails with ENOENT. The expected
    // message takes its last part from strerror(), as that text depends on the system.
    prompter.queueFileName(folder.filePath(QStringLiteral("missing/out.sigml")));
    window->_FileExportSiGML_Action();
    EXPECT_EQ(prompter.messages(),
        QStringList({ QStringLiteral("Problem with saving: NilObjectException on top level.\n\n")
            + QString::fromLocal8Bit(std::strerror(ENOENT)) }));
}

TEST_F(DocumentExportTest, ExportSiGMLOfANewDocument)
{
    TextWindow *window = newDocument();
    ASSERT_TRUE(window);
    const QString path = folder.filePath(QStringLiteral("new.sigml"));
    prompter.queueFileName(path);
    window->_FileExportSiGML_Action();
    // A document without a file has no folder to propose, so only the name is expected. With no
    // utterances the export is just the two sigml tags with a CR between them.
    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("New Document.sigml"));
    EXPECT_EQ(contents(path), QByteArray("<sigml>\r</sigml>"));
}

TEST_F(DocumentExportTest, ExportSiGMLplus)
{
    ConverterStandIn converter;
    ORVIK_REQUIRE_CONVERTER(converter);
    TextWindow *window = openDocument(folder.write(QStringLiteral("five.orvik"), fiveUtterances()));
    ASSERT_TRUE(window);
    const QString path = folder.filePath(QStringLiteral("five.SIGMLplus"));
    prompter.queueFileName(path);
    Menu::instance().invoke(MenuItems::FileExportSiGMLplus);

    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("five.SIGMLplus"));
    EXPECT_EQ(prompter.lastFolder(), QFileInfo(folder.path()).absoluteFilePath());
    // The converter is run once for each utterance, not once for the whole document.
    EXPECT_EQ(converter.runs(), 5);
    QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                                      "<!DOCTYPE sigmlplus SYSTEM \"https://orvik-editor.org/Orvik/SiGMLPlus.dtd\">\r"
                                      "<sigmlplus title=\"Five\">\r"
                                      "\r");
    for (int n = 0; n < 5; ++n)
        expected += paragraphSiGMLplus(n);
    // The last paragraph ends with two CRs already, so three stand before the closing tag.
    EXPECT_EQ(contents(path), (expected + QStringLiteral("\r</sigmlplus>\r")).toUtf8());
    EXPECT_EQ(prompter.messages(), QStringList());
    EXPECT_FALSE(window->GetNeedsSave());
}

} // namespace
