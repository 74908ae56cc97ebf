/*
 * Drives a document window's Save, Save As, Export SiGML and close-with-save actions and checks
 * the result in four places: the bytes on disk, the window's title, its needs-save flag and the
 * messages shown. The dialogs are answered by a scripted prompter, so a test queues its file name
 * or button before it runs the action. Failures are provoked by a path that runs through a regular
 * file, by a container without content, or by a file size limit. After such a failure the old file
 * must still hold its old bytes and the window must still count as unsaved.
 */
#include "DocumentTestSupport.h"

#include "document/SignedText.h"
#include "document/windows/TextWindow.h"
#include "platform/FolderItem.h"
#include "platform/windows/RecordingPrompter.h"
#include "support/FileSizeLimit.h"
#include "support/TestFolder.h"
#include "xml/MyXMLAttribute.h"
#include "xml/MyXMLContainer.h"
#include "xml/MyXMLElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include <functional>

using namespace DocumentTestSupport;

namespace {

// The tests compare messages in full, so new wording in the program must be repeated here. A
// failed Save ends with this text, also when it was started from the close question.
const QString SaveFailed = QStringLiteral("Saving the document failed. Try 'Save as'.");
// Save As and Export SiGML share this message.
const QString SaveAsFailed = QStringLiteral("Problem with saving: NilObjectException on top level.");
// The reason a file below a file cannot be written, as a failed save adds it.
const QString NotADirectory = QStringLiteral("\n\n") + QString::fromLocal8Bit(std::strerror(ENOTDIR));

// The test framework builds a new fixture for each test, so queued answers, recorded messages and
// files do not carry over from one test to the next.
class SavingTest : public testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so windows a test left open are closed
    // while the prompter and the folder still exist.
    void TearDown() override { closeAllWindows(); }

    // Writes the bytes into the test folder first and opens the resulting path. The result can be
    // null when opening fails, which is why callers assert it before use.
    TextWindow *openFile(const QString &name, const QByteArray &bytes)
    {
        return openDocument(folder.write(name, bytes));
    }

    // Cuts out the part from the root's start tag up to, but without, its end tag. The prolog is
    // left out because a read and a save change the line breaks there. A text lacking either tag,
    // such as one with a self-closed root, gives an empty string.
    static QString rootText(const QByteArray &bytes)
    {
        const QString text = QString::fromUtf8(bytes);
        const qsizetype start = text.indexOf(QLatin1String("<signedtext"));
        const qsizetype end = text.indexOf(QLatin1String("</signedtext>"));
        return start < 0 || end < 0 ? QString() : text.mid(start, end - start);
    }

    // Lists the root's attributes as name=value in tree order, so a comparison also catches an
    // attribute that moved. Attributes are counted from 1, hence the inclusive upper bound.
    QStringList rootAttributes(TextWindow *window) const
    {
        QStringList names;
        const auto root = SignedText::Root(*window->container);
        for (int i = 1; i <= root->AttributeCount(); ++i)
            names.append(root->GetAttribute(i)->GetName() + QLatin1Char('=') + root->GetAttribute(i)->GetValue());
        return names;
    }

    // Hands out the queued file names and records what was asked and shown. With no name queued,
    // the save dialog counts as cancelled; several tests rely on this.
    RecordingPrompter prompter;
    TestFolder folder;
};

} // namespace

TEST_F(SavingTest, ANameGivenWithoutExtensionGetsTheTypes)
{
    // Save As and Export SiGML: what the dialog returns, the file written.
    const struct
    {
        const char *given;
        const char *written;
    } cases[] = { { "story", "story.orvik" }, { "notes.XML", "notes.XML" }, { "v2.draft", "v2.draft" } };
    // "story" has no extension and becomes "story.orvik". "notes.XML" and "v2.draft" already have
    // one and are kept as given, letter case included.
    for (const auto &c : cases) {
        TextWindow *window = newDocument();
        prompter.queueFileName(folder.filePath(QString::fromLatin1(c.given)));
        EXPECT_TRUE(window->SaveContentsAs()) << c.given;
        EXPECT_TRUE(QFileInfo::exists(folder.filePath(QString::fromLatin1(c.written)))) << c.given;
        // The title follows the name written, with the added extension, not the name typed.
        EXPECT_EQ(window->Title(), QString::fromLatin1(c.written));
    }
    // A file under the bare name would mean that something was written before the extension was
    // added.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("story"))));

    TextWindow *window = newDocument();
    prompter.queueFileName(folder.filePath(QStringLiteral("signed")));
    // Same rule as for saving, but the extension added is "sigml". The messages are checked first,
    // so that a failed export prints its reason.
    window->_FileExportSiGML_Action();
    EXPECT_TRUE(prompter.messages().isEmpty()) << prompter.messages().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("signed.sigml"))));
}

TEST_F(SavingTest, NewDocumentSavedAtOnce)
{
    TextWindow *window = newDocument();
    const QString path = folder.filePath(QStringLiteral("first.orvik"));
    prompter.queueFileName(path);
    window->_FileSave_Action();
    // A document without a file has no folder to propose, so the proposal is the bare title plus
    // the extension.
    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("New Document.orvik"));
    EXPECT_TRUE(prompter.messages().isEmpty());
    // Lines end in a carriage return alone. The title attribute is absent from a new document;
    // saving adds it last, as "first", the chosen file name without its extension. With no
    // utterances the root is written self-closed.
    const QByteArray expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r"
                                               "<!DOCTYPE signedtext SYSTEM \"%1\">\r"
                                               "<signedtext database=\"%2\" language=\"sgn-gb\" "
                                               "spokenlanguage=\"en\" title=\"first\"/>\r")
                                    .arg(SignedText::doctypeSystemId(), databaseReference())
                                    .toUtf8();
    EXPECT_EQ(folder.read(QStringLiteral("first.orvik")), expected);
    EXPECT_EQ(window->Title(), QStringLiteral("first.orvik"));
    EXPECT_EQ(window->GetFilename(), QStringLiteral("first.orvik"));
    EXPECT_FALSE(window->GetNeedsSave());

    // A second Save writes to the same file without asking.
    window->CreateNewXMLUtterance(1, QStringLiteral("Hello"));
    // Drops the events of the first save, so that the empty list below proves that no dialog came
    // up this time.
    prompter.clear();
    window->_FileSave_Action();
    EXPECT_TRUE(prompter.events().isEmpty());
    EXPECT_TRUE(folder.read(QStringLiteral("first.orvik")).contains("<utterance spoken=\"Hello\"/>"));
    EXPECT_FALSE(window->GetNeedsSave());
}

TEST_F(SavingTest, OpenSaveRoundTripKeepsTheDocument)
{
    const QByteArray original = sampleDocument(false);
    TextWindow *window = openFile(QStringLiteral("story.orvik"), original);
    ASSERT_TRUE(window);
    // Nothing was edited, so the flag is set by hand; otherwise the cleared flag checked after the
    // save would prove nothing.
    window->SetNeedsSave(true);
    ASSERT_TRUE(window->SaveContents());
    const QByteArray saved = folder.read(QStringLiteral("story.orvik"));
    // The root and everything in it come back byte for byte.
    EXPECT_EQ(rootText(saved), rootText(original));
    // The file holds exactly the container's text in UTF-8; the save path adds nothing of its own.
    EXPECT_EQ(saved, window->container->GetXMLString().toUtf8());
    // Between the top-level nodes the line breaks read stay and the writer
    // adds its own: one more after the processing instruction and the DOCTYPE.
    QByteArray expected = original;
    // Each place had one carriage return when read and gets another from the writer, which makes
    // two.
    expected.replace("?>\r<!DOCTYPE", "?>\r\r<!DOCTYPE");
    expected.replace(".dtd\">\r<signedtext", ".dtd\">\r\r<signedtext");
    EXPECT_EQ(saved, expected);
    EXPECT_FALSE(window->GetNeedsSave());

    // Saving again without reading gives the same bytes.
    ASSERT_TRUE(window->SaveContents());
    // The breaks grow through reading a file back in, not through writing, so a second save of the
    // same tree must not add more.
    EXPECT_EQ(folder.read(QStringLiteral("story.orvik")), saved);
    MyXMLContainer reread { QFileInfo(folder.filePath(QStringLiteral("story.orvik"))) };
    // Compares the root alone, since the line breaks before it differ after a read and a save.
    EXPECT_EQ(rootText(reread.GetXMLString().toUtf8()), rootText(original));
}

TEST_F(SavingTest, SaveAsNamingAndAttributes)
{
    QByteArray bytes = sampleDocument();
    // Takes the title away so that Save As has one to add, and gives an outdated database so that
    // its rewriting can be seen.
    bytes.replace(" title=\"story\"", "");
    bytes.replace("database=\"SignData.rsd\"", "database=\"old.rsd\"");
    TextWindow *window = openFile(QStringLiteral("story.xml"), bytes);
    ASSERT_TRUE(window);
    const QString database = QStringLiteral("database=") + databaseReference();

    const QString target = folder.filePath(QStringLiteral("renamed.orvik"));
    prompter.queueFileName(target);
    window->_FileSaveAs_Action();
    // The proposal keeps the folder of the open file and swaps "xml" for the document extension.
    EXPECT_EQ(prompter.lastProposedPath(), QDir(folder.path()).filePath(QStringLiteral("story.orvik")));
    EXPECT_TRUE(prompter.messages().isEmpty());
    // The database is replaced where it stood, while the missing title goes to the end, taken from
    // the new file name: "renamed.orvik" gives "renamed".
    EXPECT_EQ(
        rootAttributes(window), QStringList({ database, "language=sgn-gb", "spokenlanguage=en", "title=renamed" }));
    EXPECT_EQ(window->Title(), QStringLiteral("renamed.orvik"));
    EXPECT_EQ(window->GetFilename(), QStringLiteral("renamed.orvik"));
    EXPECT_FALSE(window->GetNeedsSave());
    EXPECT_TRUE(folder.read(QStringLiteral("renamed.orvik")).contains("title=\"renamed\""));
    // The old file is left as it was.
    EXPECT_EQ(folder.read(QStringLiteral("story.xml")), bytes);

    // A second Save As keeps the title and writes the current database again.
    SignedText::Root(*window->container)->SetAttribute(QStringLiteral("database"), QStringLiteral("edited"));
    // The title attribute now exists, so it must stay "renamed" although the file becomes
    // "third.XML". The database, just changed to "edited", is set again on every Save As.
    prompter.queueFileName(folder.filePath(QStringLiteral("third.XML")));
    EXPECT_TRUE(window->SaveContentsAs());
    // The proposal follows the file of the last successful save, not the file first opened.
    EXPECT_EQ(prompter.lastProposedPath(), QDir(folder.path()).filePath(QStringLiteral("renamed.orvik")));
    EXPECT_EQ(
        rootAttributes(window), QStringList({ database, "language=sgn-gb", "spokenlanguage=en", "title=renamed" }));
    EXPECT_EQ(window->Title(), QStringLiteral("third.XML"));

    // Cancelling changes nothing and says nothing.
    prompter.clear();
    // No name is queued, so the dialog is cancelled.
    EXPECT_FALSE(window->SaveContentsAs());
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(window->Title(), QStringLiteral("third.XML"));
}

TEST_F(SavingTest, ProposedNameFromAHostileTitleStaysInTheFolder)
{
    TextWindow *window = newDocument();
    // The proposal loses the "xml" extension, the separators and the leading dots.
    // "../../.secret/name" shrinks to "secretname", and the document extension is added.
    window->SetTitle(QStringLiteral("../../.secret/name.xml"));
    // The dialog is cancelled here, but the path it proposed has been recorded by then.
    EXPECT_FALSE(window->SaveContentsAs());
    EXPECT_EQ(prompter.lastProposedPath(), QStringLiteral("secretname.orvik"));
}

TEST_F(SavingTest, DocumentNamedNewDocumentCountsAsNeverSaved)
{
    // Whether a document was saved before is judged by its title, so a real file with this name
    // still brings up the save dialog.
    TextWindow *window = openFile(QStringLiteral("New Document"), sampleDocument());
    ASSERT_TRUE(window);
    window->SetNeedsSave(true);
    window->_FileSave_Action();
    // The save dialog came, was cancelled, and Save reports the failure.
    EXPECT_EQ(prompter.events().first().kind, RecordingPrompter::Kind::SaveFile);
    EXPECT_EQ(prompter.messages(), QStringList({ SaveFailed }));
    EXPECT_TRUE(window->GetNeedsSave());
    EXPECT_EQ(folder.read(QStringLiteral("New Document")), sampleDocument());
}

TEST_F(SavingTest, SaveFailures)
{
    // A window without a file that is not titled "New Document".
    {
        // The changed title keeps Save from turning to the save dialog. It then finds no file to
        // write to and shows two messages: the missing file item first, then the general failure.
        TextWindow *window = newDocument();
        window->SetTitle(QStringLiteral("lost.orvik"));
        window->SetNeedsSave(true);
        window->_FileSave_Action();
        EXPECT_EQ(prompter.messages(), QStringList({ "myfolderItem is nil", SaveFailed }));
        EXPECT_TRUE(window->GetNeedsSave());
        EXPECT_TRUE(window->isWindowModified());
    }
    // The file's folder has gone: the write fails.
    {
        prompter.clear();
        TextWindow *window = openFile(QStringLiteral("gone.orvik"), sampleDocument());
        ASSERT_TRUE(window);
        // "gone.orvik" is a regular file, so a path that continues below it cannot exist and the
        // system answers with ENOTDIR.
        window->SetFolderItem(
            std::make_shared<FolderItem>(folder.filePath(QStringLiteral("gone.orvik/inside/gone.orvik"))));
        window->SetNeedsSave(true);
        window->_FileSave_Action();
        EXPECT_EQ(prompter.messages(), QStringList({ SaveFailed + NotADirectory }));
        EXPECT_TRUE(window->GetNeedsSave());
        EXPECT_EQ(folder.read(QStringLiteral("gone.orvik")), sampleDocument());
    }
    // The writer gives no text: the old file stays whole.
    {
        prompter.clear();
        TextWindow *window = openFile(QStringLiteral("empty.orvik"), sampleDocument());
        ASSERT_TRUE(window);
        // A container without nodes yields an empty text. Writing that would wipe the document on
        // disk, so the save has to fail instead.
        window->container = std::make_shared<MyXMLContainer>();
        window->SetNeedsSave(true);
        EXPECT_FALSE(window->SaveContents());
        EXPECT_TRUE(window->GetNeedsSave());
        EXPECT_EQ(folder.read(QStringLiteral("empty.orvik")), sampleDocument());
    }
}

TEST_F(SavingTest, SaveAsFailureKeepsTitleAndFile)
{
    TextWindow *window = openFile(QStringLiteral("story.orvik"), sampleDocument());
    ASSERT_TRUE(window);
    // The chosen path lies below the regular file "story.orvik", so the write fails after the
    // dialog was answered.
    prompter.queueFileName(folder.filePath(QStringLiteral("story.orvik/cannot.orvik")));
    EXPECT_FALSE(window->SaveContentsAs());
    EXPECT_EQ(prompter.messages(), QStringList({ SaveAsFailed + NotADirectory }));
    // Title and file name may change only once the write has succeeded; otherwise the next Save
    // would aim at a file that does not exist.
    EXPECT_EQ(window->Title(), QStringLiteral("story.orvik"));
    EXPECT_EQ(window->GetFilename(), QStringLiteral("story.orvik"));
    // The database was rewritten in place, so the document counts as modified.
    EXPECT_TRUE(window->GetNeedsSave());
    // The new database is in the tree in memory; the file on disk has not seen it.
    EXPECT_EQ(folder.read(QStringLiteral("story.orvik")), sampleDocument());
}

TEST_F(SavingTest, FailedSaveFromTheCloseQuestionKeepsTheWindowOpen)
{
    // A QPointer turns null when its window is deleted, so the test can tell a window that stayed
    // from one that was destroyed.
    QPointer<TextWindow> window = openFile(QStringLiteral("story.orvik"), sampleDocument());
    ASSERT_TRUE(window);
    window->SetFolderItem(std::make_shared<FolderItem>(folder.filePath(QStringLiteral("story.orvik/no/story.orvik"))));
    window->SetNeedsSave(true);
    // Queued beforehand, because close() asks the question and saves before it returns.
    queueSaveChangesAnswer(prompter, QStringLiteral("DoSave"));
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window.isNull());
    EXPECT_EQ(prompter.messages(), QStringList({ SaveFailed + NotADirectory }));
    EXPECT_TRUE(window->GetNeedsSave());
    EXPECT_EQ(folder.read(QStringLiteral("story.orvik")), sampleDocument());
}

TEST_F(SavingTest, AFailedWriteSaysWhyAndKeepsTheOldFile)
{
    // A file size limit fails the write as a full disk does: at once, or
    // after part of the text is in. Each way of writing the document keeps
    // its message and adds the system's reason as a paragraph of its own.
    const QString reason = QStringLiteral("\n\n") + FileSizeLimit::reason();
    // The first two cases write to the window's own file and leave the queued name unused. The
    // other two ask for a name and write to a second file.
    const struct
    {
        const char *what;
        const char *target; // the file written, which holds "old" before
        std::function<void(TextWindow *)> write;
        QString message;
    } cases[] = {
        { "Save", "story.orvik", [](TextWindow *window) { window->_FileSave_Action(); }, SaveFailed },
        { "Save from the close question", "story.orvik",
            [this](TextWindow *window) {
                queueSaveChangesAnswer(prompter, QStringLiteral("DoSave"));
                EXPECT_FALSE(window->close());
            },
            SaveFailed },
        { "Save As", "other.orvik", [](TextWindow *window) { window->_FileSaveAs_Action(); }, SaveAsFailed },
        { "Export SiGML", "other.sigml", [](TextWindow *window) { window->_FileExportSiGML_Action(); }, SaveAsFailed },
    };
    for (const auto &c : cases) {
        // With 0 no byte gets through; with 50 the failure comes after writing has begun.
        for (const rlim_t limit : { rlim_t(0), rlim_t(50) }) {
            const QString target = QString::fromLatin1(c.target);
            QPointer<TextWindow> window = openFile(QStringLiteral("story.orvik"), sampleDocument());
            ASSERT_TRUE(window) << c.what;
            // Has to follow the opening: in the Save cases the target is the opened file itself,
            // and the window would otherwise read "old" as its document.
            folder.write(target, "old");
            window->SetNeedsSave(true);
            prompter.clear();
            prompter.queueFileName(folder.filePath(target));
            {
                // The limit applies to this block alone. The writes to the folder in the next
                // round need it lifted.
                FileSizeLimit full(limit);
                c.write(window);
            }
            EXPECT_EQ(prompter.messages(), QStringList({ c.message + reason })) << c.what << ' ' << limit;
            // The target must not be emptied or cut short even when part of the new text was
            // already written.
            EXPECT_EQ(folder.read(target), QByteArray("old")) << c.what << ' ' << limit;
            // Stops the test here, since the lines below use the window, which the close case must
            // have kept open.
            ASSERT_FALSE(window.isNull()) << c.what;
            EXPECT_TRUE(window->GetNeedsSave()) << c.what;
            EXPECT_EQ(window->Title(), QStringLiteral("story.orvik")) << c.what;
            // Clears the flag so that close() has no unsaved changes to ask about.
            window->SetNeedsSave(false);
            window->close();
        }
    }

    // Save of a document never saved goes through Save As: both say why.
    TextWindow *fresh = newDocument();
    // The target exists before the save, so the test can see that the failed write left it alone.
    folder.write(QStringLiteral("new.orvik"), "old");
    prompter.clear();
    prompter.queueFileName(folder.filePath(QStringLiteral("new.orvik")));
    {
        FileSizeLimit full(0);
        fresh->_FileSave_Action();
    }
    // The inner Save As reports first and Save adds its own message. Both carry the same reason,
    // so it must still be known after the first message was shown.
    EXPECT_EQ(prompter.messages(), QStringList({ SaveAsFailed + reason, SaveFailed + reason }));
    EXPECT_EQ(folder.read(QStringLiteral("new.orvik")), QByteArray("old"));
    // The title is unchanged, so the document still counts as never saved and the next Save asks
    // for a name again.
    EXPECT_EQ(fresh->Title(), QStringLiteral("New Document"));
}
